/*
 * Exercises ResumeFile on a real folder. save() writes the level id, the separator and the payload
 * to lastpath.txt, restore() hands the payload to a reader that may refuse it, and clear() leaves
 * a bare 1. Writing goes by way of lastpath.txt.tmp, so two tests put something else in its place
 * and check what survives.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "frame/rules/ResumeFile.h"
#include "support/LogCapture.h"

namespace frame {
namespace {

class ResumeFileTest : public testing::Test {
protected:
    bool restore(int level) {
        return resume.restore(level, '|', [this](std::string_view text) -> Status {
            if (text.ends_with('^')) return fail("cut short");
            payload = text;
            return {};
        });
    }

    // Must stay declared above resume, whose initializer reads its path.
    TempFolder folder;
    ResumeFile resume{folder.path() + "/"};
    std::string payload;
};

TEST_F(ResumeFileTest, GivesThePayloadBackToItsOwnLevelOnly) {
    LogCapture log;
    EXPECT_FALSE(restore(57));
    resume.save(57, '|', "0^1^2^7|24^19|");
    EXPECT_EQ(*file::read(folder / "lastpath.txt"), "57|0^1^2^7|24^19|");
    // 5 is the beginning of 57, so the whole id has to match and not just its first digits.
    EXPECT_FALSE(restore(5));
    EXPECT_TRUE(restore(57));
    EXPECT_EQ(payload, "0^1^2^7|24^19|");

    resume.clear();
    EXPECT_EQ(*file::read(folder / "lastpath.txt"), "1");
    // The cleared text looks like the id of level 1, but without a separator it is no position,
    // and reading it logs nothing.
    EXPECT_FALSE(restore(1));
    EXPECT_TRUE(log.problems().empty());
}

// Each write goes over the file that the one before put aside, longer or shorter than it.
TEST_F(ResumeFileTest, EachPositionReadsBackWholeWhateverCameBefore) {
    const std::string lines[] = {"57|0^1^2^7|24^19|", "57|0^1|", "57|0^1^2^3^4^5^6^7^8^9|", "57|0|", "57|0^1^2|"};
    for (const std::string& line : lines) {
        // Cuts off the leading "57|", which save() puts back.
        resume.save(57, '|', line.substr(3));
        EXPECT_EQ(*file::read(folder / "lastpath.txt"), line);
    }
    resume.clear();
    EXPECT_EQ(*file::read(folder / "lastpath.txt"), "1");
}

TEST_F(ResumeFileTest, AnotherFileLinkedInAsTheTemporaryIsNotWrittenOver) {
    const TempFolder outside;
    resume.save(57, '|', "0^1|");
    resume.save(57, '|', "0^1^2|");
    ASSERT_TRUE(file::write(outside / "kept", "kept"));
    ASSERT_TRUE(file::remove(folder / "lastpath.txt.tmp"));
    // A hard link makes both names one file, so writing into the temporary in place would change
    // the outside file as well.
    ASSERT_EQ(link((outside / "kept").c_str(), (folder / "lastpath.txt.tmp").c_str()), 0);
    resume.save(57, '|', "0^1^2^3|");
    EXPECT_EQ(*file::read(outside / "kept"), "kept");
    EXPECT_TRUE(restore(57));
    EXPECT_EQ(payload, "0^1^2^3|");
}

TEST_F(ResumeFileTest, ADamagedFileRestoresNothingAndLogsOneLine) {
    // The second text tests sheer size. The third has a zero byte inside, so its length of 7 is
    // given; otherwise the string would end there. The last begins with 57 but has no separator.
    const std::string damaged[] = {"57|0^1^",
                                   "57|" + std::string(2'000'000, '1'),
                                   std::string("57|0\0^\xff", 7),
                                   "level|0^1|",
                                   "99999999999999|0^1|",
                                   "57000"};
    for (const std::string& content : damaged) {
        LogCapture log;
        ASSERT_TRUE(file::write(folder / "lastpath.txt", content));
        EXPECT_FALSE(restore(57)) << content.substr(0, 20);
        EXPECT_EQ(log.problems().size(), 1u) << content.substr(0, 20);
    }
    EXPECT_EQ(payload, "");
}

TEST_F(ResumeFileTest, AFailedWriteKeepsTheEarlierPosition) {
    LogCapture log;
    resume.save(57, '|', "0^1|");
    // A folder under the temporary's name makes the write fail while lastpath.txt still holds the
    // earlier line.
    ASSERT_TRUE(file::makeFolder(folder / "lastpath.txt.tmp"));
    resume.save(57, '|', "0^1^2|");
    EXPECT_TRUE(restore(57));
    EXPECT_EQ(payload, "0^1|");
    EXPECT_TRUE(log.contains("not saved"));
}

}  // namespace
}  // namespace frame
