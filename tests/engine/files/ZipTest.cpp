/*
 * Writes small archives with minizip, then opens, reads and unpacks them with ZipReader. Opening
 * checks the list of entries and refuses the whole archive for a bad name, a repeated one or a
 * broken limit; the data of an entry is checked only when it is read or unpacked. Unpacking
 * replaces the target folder as a whole, by way of the neighbours ".out.part" and ".out.old", so a
 * failure leaves the target as it was and a success leaves neither neighbour behind.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <zip.h>
#include <zlib.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/files/Zip.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Member {
    std::string name;
    std::string bytes;
    /// Written as the size in the list, in place of the true one, when set.
    std::optional<std::uint64_t> claimedSize = {};
};

/// Writes an archive of deflated entries, or stored ones where a size is claimed.
void writeZip(const std::string& path, const std::vector<Member>& members) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Member& member : members) {
        const zip_fileinfo info{};
        // In raw mode minizip takes the bytes as already packed and believes the size given when
        // the entry is closed, which is what lets a test write a false one.
        const bool raw = member.claimedSize.has_value();
        ASSERT_EQ(zipOpenNewFileInZip2(zip, member.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                       raw ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION, raw),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, member.bytes.data(), static_cast<unsigned>(member.bytes.size())), ZIP_OK);
        if (raw) {
            // The checksum is of the true bytes, so the size is the only thing wrong with the
            // entry.
            const auto sum = crc32(0, reinterpret_cast<const Bytef*>(member.bytes.data()), member.bytes.size());
            ASSERT_EQ(zipCloseFileInZipRaw64(zip, *member.claimedSize, sum), ZIP_OK);
        } else {
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// Gives a fixed text for a file that cannot be read, so that a comparison fails with a message
// instead of using a missing value.
std::string contents(const std::string& path) {
    const Result<std::string> text = file::read(path);
    return text ? *text : "(none)";
}

class Zip : public testing::Test {
protected:
    std::string archive() const { return folder / "pack.zip"; }
    TempFolder folder;
};

TEST_F(Zip, ListsReadsAndUnpacksItsEntriesInTheirFolders) {
    writeZip(archive(), {{"levels/", ""}, {"levels/one.csv", "1,2,3"}, {"art/a/b.png", std::string(5000, 'p')}});
    const Result<ZipReader> reader = ZipReader::open(archive());
    ASSERT_TRUE(reader) << reader.error();
    ASSERT_EQ(reader->entries().size(), 3u);
    EXPECT_TRUE(reader->entries()[0].isFolder());
    // The size is that of the unpacked bytes, although the entry is stored deflated.
    EXPECT_EQ(reader->entries()[2].size, 5000u);
    EXPECT_EQ(*reader->read("levels/one.csv"), "1,2,3");
    EXPECT_THAT(reader->read("levels/two.csv").error(), HasSubstr("no \"levels/two.csv\""));

    ASSERT_TRUE(file::makeFolder(folder / "out"));
    // A file that the archive does not hold: it must vanish, since unpacking replaces the folder
    // and does not merge into it.
    ASSERT_TRUE(file::write(folder / "out/stale", "from before"));
    ASSERT_TRUE(reader->extractTo(folder / "out"));
    EXPECT_EQ(contents(folder / "out/levels/one.csv"), "1,2,3");
    EXPECT_EQ(contents(folder / "out/art/a/b.png"), std::string(5000, 'p'));
    EXPECT_FALSE(file::exists(folder / "out/stale"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".out.part"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".out.old"));
}

TEST_F(Zip, UnpacksForItsOwnerAloneAndReplacesALinkAtTheFolderWithoutFollowingIt) {
    namespace fs = std::filesystem;
    writeZip(archive(), {{"levels/", ""}, {"art/a/b.png", "p"}});
    const Result<ZipReader> reader = ZipReader::open(archive());
    ASSERT_TRUE(reader) << reader.error();
    ASSERT_TRUE(file::makeFolder(folder / "outside") && file::write(folder / "outside/keep", "mine"));
    fs::permissions(folder / "outside", fs::perms(0755));
    // The target is a link to a folder with its own file and permissions. Emptying the target or
    // changing its mode through the link would show in "outside".
    fs::create_directory_symlink(folder / "outside", folder / "out");
    ASSERT_TRUE(reader->extractTo(folder / "out"));
    EXPECT_FALSE(fs::is_symlink(folder / "out"));
    EXPECT_EQ(contents(folder / "outside/keep"), "mine");
    EXPECT_EQ(fs::status(folder / "outside").permissions(), fs::perms(0755));
    // The archive has no entries for "art" and "art/a"; they are made on the way to the picture
    // and need the same mode as the listed folder.
    for (const char* path : {"out", "out/levels", "out/art", "out/art/a"}) {
        EXPECT_EQ(fs::status(folder / path).permissions(), fs::perms(0700)) << path;
    }
    EXPECT_EQ(fs::status(folder / "out/art/a/b.png").permissions(), fs::perms(0600));
}

TEST_F(Zip, WhatAnUnpackingCutShortLeftBesideItsFolderIsClearedByTheNext) {
    writeZip(archive(), {{"one.csv", "1"}});
    const Result<ZipReader> reader = ZipReader::open(archive());
    ASSERT_TRUE(reader) << reader.error();
    // As a process killed between taking the old folder away and putting the new one in place would leave them.
    ASSERT_TRUE(file::makeFolder(folder / ".out.part") && file::write(folder / ".out.part/half", "h"));
    ASSERT_TRUE(file::makeFolder(folder / ".out.old") && file::write(folder / ".out.old/one.csv", "0"));
    ASSERT_TRUE(reader->extractTo(folder / "out"));
    EXPECT_EQ(contents(folder / "out/one.csv"), "1");
    // Had the old ".out.part" been filled further instead of cleared, its file would have come
    // along into the new folder.
    EXPECT_FALSE(file::exists(folder / "out/half"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".out.part"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".out.old"));
}

TEST_F(Zip, RefusesAWholeArchiveWithANameThatLeavesItsFolder) {
    // A ".." is harmful once it climbs above the start: "a/../../evil" goes down one and up two.
    // Backslashes and drive letters count too, as do "." and "./", which name the folder itself
    // and no entry in it.
    for (const char* name :
         {"../evil", "a/../../evil", "/tmp/evil", "a\\..\\evil", "C:evil", "a/./../../evil", ".", "./"}) {
        // The good entry comes first, to show that one bad name refuses the whole archive and is
        // not merely skipped.
        writeZip(archive(), {{"fine.txt", "fine"}, {name, "evil"}});
        const Result<ZipReader> reader = ZipReader::open(archive());
        ASSERT_FALSE(reader) << name;
        EXPECT_THAT(reader.error(), HasSubstr("leaves its folder")) << name;
    }
}

TEST_F(Zip, TakesANameWithAnEmptyOrADotPartAsTheNameItMeans) {
    writeZip(archive(), {{"a//b.txt", "1"}, {"c/./d.txt", "2"}, {"./e.txt", "3"}, {"f//", ""}});
    const Result<ZipReader> reader = ZipReader::open(archive());
    ASSERT_TRUE(reader) << reader.error();
    // Entries are listed under the cleaned name, so "c/./d.txt" is found as "c/d.txt".
    EXPECT_EQ(*reader->read("c/d.txt"), "2");
    ASSERT_TRUE(file::makeFolder(folder / "out"));
    ASSERT_TRUE(reader->extractTo(folder / "out"));
    EXPECT_EQ(contents(folder / "out/a/b.txt"), "1");
    EXPECT_EQ(contents(folder / "out/c/d.txt"), "2");
    EXPECT_EQ(contents(folder / "out/e.txt"), "3");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "out/f"));

    // The names differ as written but mean one file, so the search for repeats has to compare
    // cleaned names; otherwise the second would overwrite the first.
    writeZip(archive(), {{"a/b.txt", "1"}, {"a//b.txt", "2"}});
    EXPECT_THAT(ZipReader::open(archive()).error(), HasSubstr("\"a/b.txt\" twice"));
}

TEST_F(Zip, RefusesTooManyEntriesTooManyBytesAndANameTwice) {
    // Each archive breaks one limit. In the second, both entries of 6 bytes are under 10, and only
    // their sum of 12 is over.
    const struct {
        std::vector<Member> members;
        ZipLimits limits;
        const char* error;
    } cases[] = {
        {{{"a", "1"}, {"b", "2"}, {"c", "3"}}, {.entries = 2}, "more than 2"},
        {{{"a", std::string(6, 'x')}, {"b", std::string(6, 'x')}}, {.totalBytes = 10}, "more than 10 bytes"},
        {{{"a", "1"}, {"a", "2"}}, {}, "\"a\" twice"},
    };
    for (const auto& [members, limits, error] : cases) {
        writeZip(archive(), members);
        const Result<ZipReader> reader = ZipReader::open(archive(), limits);
        ASSERT_FALSE(reader) << error;
        EXPECT_THAT(reader.error(), HasSubstr(error));
    }
}

TEST_F(Zip, AnEntryThatHoldsMoreThanItsListSaysIsRefused) {
    // The list says 10 bytes, within the limit of 100, so opening succeeds. Only unpacking can
    // find the other 990, and it must stop there.
    writeZip(archive(), {{"small", std::string(1000, 'x'), 10}});
    const Result<ZipReader> reader = ZipReader::open(archive(), {.totalBytes = 100});
    ASSERT_TRUE(reader) << reader.error();
    EXPECT_FALSE(reader->read("small"));
    EXPECT_FALSE(reader->extractTo(folder / "out"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(Zip, ADamagedEntryFailsAndLeavesTheFolderAsItWas) {
    const std::string text(2000, 'z');
    writeZip(archive(), {{"good", "good"}, {"text", text}});
    std::string bytes = contents(archive());
    // The second entry's data begins after its local header, which follows the first entry.
    const size_t second = bytes.find("text", 40);
    ASSERT_NE(second, std::string::npos);
    // The name takes 4 bytes and the packed data follows it, so this changes the fifth byte of the
    // data. The headers stay whole, and the archive still opens.
    bytes[second + 8] = static_cast<char>(bytes[second + 8] ^ 0x5a);
    ASSERT_TRUE(file::write(archive(), bytes));

    ASSERT_TRUE(file::makeFolder(folder / "out"));
    ASSERT_TRUE(file::write(folder / "out/kept", "kept"));
    const Result<ZipReader> reader = ZipReader::open(archive());
    ASSERT_TRUE(reader) << reader.error();
    // Damage in one entry does not keep the others from being read, but it fails the unpacking as
    // a whole.
    EXPECT_EQ(*reader->read("good"), "good");
    EXPECT_THAT(reader->read("text").error(), HasSubstr("damaged"));
    EXPECT_FALSE(reader->extractTo(folder / "out"));
    EXPECT_EQ(contents(folder / "out/kept"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder / ".out.part"));
}

TEST_F(Zip, ATruncatedOrForeignFileIsNotAnArchive) {
    // Starts as an entry does but lacks the list at the end, without which nothing can be found.
    ASSERT_TRUE(file::write(archive(), "PK\x03\x04 and then nothing"));
    EXPECT_THAT(ZipReader::open(archive()).error(), HasSubstr("not a zip archive"));
    EXPECT_FALSE(ZipReader::open(folder / "missing.zip"));
}

}  // namespace
}  // namespace engine
