/*
 * Checks the settings file and the lock on the writable folder against a real file system. A
 * second Settings opened on the same path stands for the next start of the game: it sees only what
 * a flush has written. The shared settings and the open folder belong to the whole process, so
 * each test that needs them opens its own folder first.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(Settings, AnyTextSurvivesARestart) {
    const TempFolder folder;
    // The length is given because the text holds a zero byte, where a plain C string would end.
    // The rest are characters that a file of key=value lines must escape: the equals sign, the
    // backslash and both line ends.
    const std::string awkward("a=b\\n\r\n\0z", 9);
    Settings settings(folder / "settings");
    settings.set(awkward, awkward);
    settings.set("gone", "1");
    settings.erase("gone");
    ASSERT_TRUE(settings.flush());

    const Settings again(folder / "settings");
    EXPECT_THAT(again.keys(), testing::ElementsAre(awkward));
    EXPECT_EQ(again.get(awkward), awkward);
}

TEST(Settings, ADamagedFileIsKeptAsideAndItsWholeLinesAreRead) {
    const TempFolder folder;
    // Only the first line is whole: the second has no equals sign, and the third has no line end,
    // so its value may have been cut short.
    const std::string damaged = "coins=120\nnoise\nlevel=1";
    ASSERT_TRUE(file::write(folder / "settings", damaged));
    const LogCapture log;
    const Settings settings(folder / "settings");
    EXPECT_THAT(settings.keys(), testing::ElementsAre("coins"));
    EXPECT_TRUE(log.contains("settings is damaged"));
    EXPECT_EQ(*file::read(folder / "settings.bad"), damaged);
}

TEST(Settings, AFailedFlushKeepsTheOldFileAndIsTriedAgain) {
    const TempFolder folder;
    Settings settings(folder / "settings");
    settings.set("coins", "1");
    ASSERT_TRUE(settings.flush());

    // A folder stands where the temporary file must go.
    ASSERT_EQ(mkdir((folder / "settings.tmp").c_str(), 0700), 0);
    settings.set("coins", "2");
    EXPECT_FALSE(settings.flush());
    EXPECT_EQ(Settings(folder / "settings").get("coins"), "1");
    ASSERT_EQ(rmdir((folder / "settings.tmp").c_str()), 0);
    // Nothing is set between the two flushes, so this passes only if the failed one left the
    // change marked as unwritten.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(folder / "settings").get("coins"), "2");
}

TEST(Settings, TheSharedOneHeldWhenTheFolderChangesKeepsToItsOwnFile) {
    const TempFolder folder;
    ASSERT_TRUE(files::openWritableFolder(folder / "first"));
    // Holding a share keeps these settings alive when opening another folder replaces the shared
    // ones.
    const std::shared_ptr<Settings> first = Settings::held();
    first->set("coins", "1");

    ASSERT_TRUE(files::openWritableFolder(folder / "second"));
    const Settings& second = Settings::shared();
    EXPECT_EQ(second.path(), folder / "second/preferences.txt");
    EXPECT_FALSE(second.get("coins"));

    // Whoever took the first before the change, such as a store made early, still holds a living one.
    first->set("coins", "2");
    ASSERT_TRUE(first->flush());
    EXPECT_EQ(Settings(folder / "first/preferences.txt").get("coins"), "2");
    EXPECT_FALSE(second.get("coins"));
}

TEST(WritableFolder, IsLockedAgainstOtherProcesses) {
    const TempFolder folder;
    // The command flock takes the lock on the folder itself and fails at once if another process
    // holds it, so a status other than 0 means locked.
    const std::string tryLock = "flock --nonblock " + folder / "game" + " true";
    ASSERT_TRUE(files::openWritableFolder(folder / "game"));
    EXPECT_NE(std::system(tryLock.c_str()), 0);
    // The same folder under another spelling must open again and stay locked; only moving to
    // another folder releases it.
    ASSERT_TRUE(files::openWritableFolder(folder / "game/"));
    EXPECT_NE(std::system(tryLock.c_str()), 0);
    ASSERT_TRUE(files::openWritableFolder(folder / "other"));
    EXPECT_EQ(std::system(tryLock.c_str()), 0);
}

TEST(WritableFolder, OneThatCannotBeMadeIsReportedByName) {
    const TempFolder folder;
    ASSERT_TRUE(file::write(folder / "file", ""));
    EXPECT_THAT(files::openWritableFolder(folder / "file/game").error(), testing::HasSubstr("file/game"));
}

}  // namespace
}  // namespace engine
