/*
 * Plants symbolic links, hard links and pipes where the game or its file functions are about to
 * write, then checks that nothing beyond a link was changed. The tests at game level run the game
 * in a process of its own through `earlierRun` and look at the folder afterwards; the others call
 * the `file::` functions directly on temporary folders. Files outside start with a known text and
 * folders outside with mode 0755, so a write or a chmod that passed through a link shows up as a
 * difference. Private folders are expected at 0700 and the files in them at 0600.
 */
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace {

using core::store;
namespace fs = std::filesystem;

constexpr char kOutside[] = "outside the data folder";

/// The names that the game writes to in its folder, each with a link planted there to a file elsewhere.
constexpr const char* kPlanted[] = {
    core::kTemporarySaveFileName, "preferences.txt.tmp",  core::kDamagedSaveFileName,
    "preferences.txt.bad",        "standin/events.jsonl", "standin/state.txt.tmp",
};

// Gives the error text when the read fails, so a comparison with the expected content fails and
// prints the reason.
std::string textOf(const std::string& path) {
    const Result<std::string> text = file::read(path);
    return text ? *text : text.error();
}

// Uses lstat, so for a link this is the mode of the link itself and not of what it leads to. The
// mask drops the file type bits and keeps the permissions with setuid, setgid and sticky: a plain
// file of 0100600 gives 0600.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

/// A damaged save and damaged preferences, so that the game writes copies of both aside as it starts.
class Links : public GameTest {
protected:
    void SetUp() override {
        // This run comes before the planting because create_symlink throws when the parent folder,
        // such as `standin`, does not exist.
        earlierRun([](drive::Driver& game) { ASSERT_TRUE(game.home()); });
        ASSERT_TRUE(file::write(folder / core::kSaveFileName, "garbled"));
        ASSERT_TRUE(file::write(folder / "preferences.txt", "a line without its end"));
        for (const char* name : kPlanted) {
            // Only the last part of the name is kept, so `standin/state.txt.tmp` leads to
            // `state.txt.tmp` in `elsewhere`. Two planted names with the same last part would
            // share one target.
            const fs::path target = elsewhere / fs::path(name).filename().string();
            ASSERT_TRUE(file::write(target, kOutside));
            // create_symlink throws if the name is already taken, so whatever the first run left
            // there has to go.
            ASSERT_TRUE(file::remove(folder / name));
            fs::create_symlink(target, folder / name);
        }
    }

    TempFolder elsewhere;
};

TEST_F(Links, PlantedInTheDataFolderAreNeverWrittenThrough) {
    {
        const LogCapture log;
        earlierRun([](drive::Driver& game) {
            ASSERT_TRUE(game.home());
            store().set(key::kCoins, 555);
            EXPECT_TRUE(store().saveNow());
        });
    }
    for (const char* name : kPlanted) {
        const fs::path target = elsewhere / fs::path(name).filename().string();
        EXPECT_EQ(textOf(target), kOutside) << name;
    }
    // The copies set aside are in the folder, in place of the links.
    EXPECT_EQ(textOf(folder / "preferences.txt.bad"), "a line without its end");
    // A link left in place would lead to a file that exists, so the absence of a link is checked
    // apart from the existence of the copy.
    EXPECT_FALSE(fs::is_symlink(folder / core::kDamagedSaveFileName));
    EXPECT_TRUE(file::exists(folder / core::kDamagedSaveFileName));
    // The planted links must not cost the player the save: the 555 coins set in the earlier run
    // are read back.
    EXPECT_EQ(game().coins(), 555);
}

using StandInFolder = GameTest;

TEST_F(StandInFolder, ALinkInItsPlaceIsRefusedAndNothingIsWrittenThrough) {
    const TempFolder outside;
    chmod(outside.path().c_str(), 0755);
    fs::create_symlink(outside.path(), folder / "standin");
    // `/` binds tighter than `+`, so the path is joined first and then put into the message.
    const std::string refusal = "cannot use the folder " + folder / "standin" + ": it is a symbolic link";
    // The run is a process of its own, which starts with a copy of the capture.
    const LogCapture log;
    earlierRun([&refusal, &log](drive::Driver& game) {
        ASSERT_TRUE(game.home());
        store().set(key::kCoins, 7);
        EXPECT_TRUE(store().saveNow());
        // Checked inside the run, because what that process logs goes to its own copy of the
        // capture and not to the one out here.
        EXPECT_TRUE(log.contains(refusal)) << testing::PrintToString(log.problems());
    });
    EXPECT_TRUE(fs::is_empty(outside.path()));
    // The refusal must also come before any tightening of rights, since chmod follows links and
    // would turn 0755 into 0700 on the folder outside.
    EXPECT_EQ(modeOf(outside.path()), 0755u);
    EXPECT_EQ(game().coins(), 7);
}

using PrivateFiles = GameTest;

TEST_F(PrivateFiles, TheDataFolderIsTheOwnersAloneAndSoIsEveryFileInIt) {
    const fs::path data = folder / "made/by/the/game";
    options.dataDir = data;
    earlierRun([](drive::Driver& game) {
        ASSERT_TRUE(game.home());
        store().set(key::kCoins, 9);
        ASSERT_TRUE(store().saveNow());
    });
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data / core::kSaveFileName), 0600u);
    EXPECT_EQ(modeOf(data / "preferences.txt"), 0600u);
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        // lstat reports the mode of the link itself, which says nothing about a file's privacy,
        // while `is_directory` would answer for the target.
        if (entry.is_symlink()) continue;
        EXPECT_EQ(modeOf(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
    }
}

TEST(PrivateFolder, OneThatOthersCouldReadIsTightened) {
    const TempFolder data;
    // Set explicitly, so the test does not depend on the mode that TempFolder gives.
    chmod(data.path().c_str(), 0755);
    ASSERT_TRUE(file::makePrivateFolder(data.path()));
    EXPECT_EQ(modeOf(data.path()), 0700u);
}

// The second argument of `makePrivateFolder` marks where trust in links ends. `home/data` is
// itself a link to `disk/data` and is followed; `standin` below it is a link to `disk/elsewhere`
// and is refused.
TEST(PrivateFolder, BelowTheGamesOwnFolderNoLinkIsFollowedButAboveItOneIs) {
    const TempFolder home;
    const TempFolder disk;
    // The user keeps the data on another disk; inside it a link was planted where the game makes a folder.
    fs::create_directory(disk / "data");
    fs::create_directory(disk / "elsewhere");
    chmod((disk / "elsewhere").c_str(), 0755);
    fs::create_directory_symlink(disk / "data", home / "data");
    fs::create_directory_symlink(disk / "elsewhere", disk / "data/standin");

    ASSERT_TRUE(file::makePrivateFolder(home / "data/own", home / "data"));
    const Status made = file::makePrivateFolder(home / "data/standin/cloud", home / "data");
    ASSERT_FALSE(made);
    // The message names the part of the path that is the link, `standin`, and not the whole path
    // asked for, which ends in `cloud`.
    EXPECT_NE(made.error().find(home / "data/standin: it is a symbolic link"), std::string::npos) << made.error();
    EXPECT_FALSE(fs::exists(disk / "elsewhere/cloud"));
    EXPECT_EQ(modeOf(disk / "elsewhere"), 0755u);
}

// One way of writing a file. The lambdas below capture nothing, so they convert to plain function
// pointers and the table can be constexpr.
struct LinkCase {
    const char* name;
    Status (*write)(const std::string& path);
};

constexpr LinkCase kWrites[] = {
    {"write", [](const std::string& path) { return file::write(path, "new"); }},
    {"writeNew", [](const std::string& path) { return file::writeNew(path, "new"); }},
    {"replace", [](const std::string& path) { return file::replace(path, "new"); }},
    {"replaceOften", [](const std::string& path) { return file::replaceOften(path, "new"); }},
    {"append",
     [](const std::string& path) {
         file::Appender appender;
         const Result<std::size_t> opened = appender.open(path);
         return opened ? appender.append("new") : Status(opened.failure());
     }},
};

// One way of planting a link, with the words that a refused write must have in its error.
struct Planting {
    const char* name;
    void (*plant)(const fs::path& target, const fs::path& link);
    const char* refusal;
};

constexpr Planting kPlantings[] = {
    {"symbolic", [](const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); },
     "symbolic link"},
    {"hard", [](const fs::path& target, const fs::path& link) { fs::create_hard_link(target, link); }, "hard link"},
};

TEST(FileWrites, NeverGoThroughALink) {
    for (const Planting& planting : kPlantings) {
        for (const LinkCase& write : kWrites) {
            SCOPED_TRACE(fmt::format("{} through a {} link", write.name, planting.name));
            // Fresh folders for each pair, so a link that one write replaced is planted anew for
            // the next.
            const TempFolder inside;
            const TempFolder outside;
            ASSERT_TRUE(file::write(outside / "target", kOutside));
            planting.plant(outside / "target", inside / "name");
            // A temporary of the same name is no way round it either.
            planting.plant(outside / "target", inside / "name.tmp");

            // Both outcomes are accepted: the write may refuse, or put a new file in place of the
            // link. The text outside must be unchanged either way.
            const Status written = write.write(inside / "name");
            EXPECT_EQ(textOf(outside / "target"), kOutside);
            if (written) {
                EXPECT_FALSE(fs::is_symlink(inside / "name"));
                // With hard links planted, the target's file has three names: `target`, `name` and
                // `name.tmp`. A count of 1 therefore shows that `name` is now a file of its own.
                EXPECT_EQ(fs::hard_link_count(inside / "name"), 1u);
                EXPECT_EQ(textOf(inside / "name"), "new");
            } else {
                EXPECT_NE(written.error().find(planting.refusal), std::string::npos) << written.error();
            }
        }
    }
}

// Opening a pipe for writing normally blocks until a reader opens it, and there is none here, so a
// write that waited would hang the test instead of failing it.
TEST(FileWrites, WaitOnNoPipe) {
    const TempFolder inside;
    ASSERT_EQ(mkfifo((inside / "pipe").c_str(), 0600), 0);
    for (const LinkCase& write : kWrites) {
        SCOPED_TRACE(write.name);
        const Status written = write.write(inside / "pipe");
        if (!written) {
            EXPECT_NE(written.error().find("not a plain file"), std::string::npos) << written.error();
        }
    }
}

TEST(PrivateFolder, ALinkInItsPlaceIsRefusedAndWhatItLeadsToKeepsItsRights) {
    const TempFolder inside;
    const TempFolder outside;
    chmod(outside.path().c_str(), 0755);
    fs::create_symlink(outside.path(), inside / "link");
    // A trailing slash or `/.` makes the system resolve the link, so a check on the path as given
    // would see an ordinary folder. These spellings must be refused like the bare name.
    for (const std::string& path : {inside / "link", inside / "link/", inside / "link//."}) {
        SCOPED_TRACE(path);
        const Status made = file::makePrivateFolder(path);
        ASSERT_FALSE(made);
        EXPECT_NE(made.error().find("it is a symbolic link"), std::string::npos) << made.error();
        EXPECT_EQ(modeOf(outside.path()), 0755u);
    }
}

TEST(FileReads, RefuseAFolderAPipeAndAnOversizedFileWithoutWaitingOrReadingThemWhole) {
    const TempFolder folder;
    fs::create_directory(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    ASSERT_TRUE(file::write(folder / "large", std::string(100, 'x')));
    EXPECT_NE(file::read(folder / "folder").error().find("is a folder"), std::string::npos);
    EXPECT_NE(file::read(folder / "pipe").error().find("not a plain file"), std::string::npos);
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_NE(file::read(folder / "large", 99).error().find("larger than 99 bytes"), std::string::npos);
    EXPECT_TRUE(file::read(folder / "large", 100));
}

}  // namespace
