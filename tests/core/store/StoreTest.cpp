/*
 * Exercises the player's store end to end on real files in a temporary folder. A typical test
 * changes entries, runs a save cycle with saveNow, calls restart to drop what is only in memory,
 * and checks what load brings back. Progress is kept in two copies, the enciphered Game.dat and a
 * mirror among the engine settings, so many tests spoil or remove one copy and expect the other to
 * fill in. The last two tests bring in threads: one goes through the shared core::store(), the
 * other saves from two threads at once.
 */
#include <climits>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "core/cipher/DataCipher.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "core/support/CoreTest.h"
#include "engine/files/Settings.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kIdentity[] = "110101199003070000";

/// A store without its thread, so that each test decides when a save cycle runs.
class Store : public CoreTest {
protected:
    Store() { restart(); }

    /// As after a crash: what has not reached the disk is gone.
    void restart() {
        // The settings hold the mirror, so they are read from disk again before load runs.
        // Otherwise mirror values that were never flushed would outlive the simulated crash.
        engine::Settings::shared().reload();
        m_store = std::make_unique<UserFileData>();
        m_store->load();
    }

    // Leaves four entries in both copies. An ASSERT in a helper ends only the helper, so after a
    // failed save the calling test still runs on.
    void saveSomeProgress() {
        m_store->set(key::kCoins, 4321);
        m_store->set(key::kPlayerLevel, 7);
        m_store->SetBoolForKey("id_md_FLOW_0_0", true);
        m_store->SetBoolForKey("lock_20000", true);
        ASSERT_TRUE(m_store->saveNow());
    }

    std::string savePath() const { return m_folder / "Game.dat"; }
    std::string downloadPath() const { return m_folder / "Game_download.dat"; }
    static void write(const std::string& path, std::string_view bytes) { ASSERT_TRUE(file::write(path, bytes)); }

    /// What all files of the writable folder hold, both as it is and deciphered.
    std::string everythingOnDisk() const {
        // Both forms of each file are joined, so a search finds a value whether the file holding
        // it is plain or enciphered.
        std::string all;
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            const std::string bytes = *file::read(entry.path());
            all += bytes + core::decipher(bytes);
        }
        return all;
    }

    std::unique_ptr<UserFileData> m_store;
};

TEST_F(Store, AFirstStartIsEmptyAndQuiet) {
    EXPECT_EQ(m_store->get(key::kDeepLinkGame), -1);
    // With nothing changed, a save cycle counts as a success and still creates no file.
    EXPECT_TRUE(m_store->saveNow());
    EXPECT_FALSE(file::exists(savePath()));
    EXPECT_THAT(m_services.events, IsEmpty());
    EXPECT_THAT(m_log.problems(), IsEmpty());
}

TEST_F(Store, SavesSortedRecordsPaddedWithZeros) {
    m_store->set(key::kCoins, -3);
    m_store->SetFloatForKey("half", 0.5F);
    m_store->set(key::kLastLevel, "0#1#2");
    m_store->set(key::kNoAds, true);
    EXPECT_THAT(everythingOnDisk(), IsEmpty()) << "a set must not wait for the disk";
    ASSERT_TRUE(m_store->saveNow());

    // Keys sort by byte value, so capitals come before small letters, and the zzzz record closes
    // the list. The records take 9 + 15 + 13 + 13 + 11 = 61 bytes, and resize adds three zero
    // bytes to reach 64.
    std::string expected = "NOADS#1\r\nhalf#0.500000\r\nid_98#0#1#2\r\nui_coins#-3\r\nzzzz#zzzz\r\n";
    expected.resize(64);
    EXPECT_EQ(core::decipher(*file::read(savePath())), expected);
    EXPECT_EQ(m_services.properties["gold"], "-3");
}

TEST_F(Store, LongAndUnusualValuesSurviveARestart) {
    // Each value strains the record format in its own way. "a#b\r" is stored as "id_84#a#b\r\r\n":
    // the key must end at the first "#", and the line at the first full "\r\n", which leaves the
    // value its own "\r". The default "missing" tells a stored empty value from an absent one.
    const std::string values[] = {std::string(5000, 'x'), "", "a#b\r", "\n日本語"};
    for (const std::string& value : values) {
        m_store->SetStringForKey("id_84", value);
        ASSERT_TRUE(m_store->saveNow());
        restart();
        EXPECT_EQ(m_store->GetStringForKey("id_84", "missing"), value);
        EXPECT_FALSE(m_store->isRecovered());
    }
}

TEST_F(Store, RefusesWhatWouldBreakTheFileAndLogsOnlyTheKey) {
    // A "#" in a key would move the split, and a "\r\n" would start a new record: the value of
    // "lines" would read back as 9 coins. The byte 0xff is never valid in UTF-8, and zzzz is the
    // key of the closing record.
    const std::pair<const char*, const char*> entries[] = {{"a#b", "secret"},
                                                           {"a\r\nb", "secret"},
                                                           {"lines", "secret\r\nui_coins#9"},
                                                           {"bytes", "secret\xff"},
                                                           {"zzzz", "secret"}};
    for (const auto& [key, value] : entries) {
        m_store->SetStringForKey(key, value);
        EXPECT_TRUE(m_log.contains(key));
    }
    EXPECT_EQ(m_store->Seriasize(), "zzzz#zzzz\r\n");
    EXPECT_FALSE(m_log.contains("secret"));
}

TEST_F(Store, VisitsTheEntriesOfAPrefixInOrder) {
    // In byte order "ab_10" comes before "ab_2". "ab" sorts just before the wanted range and "abc"
    // just after it, so the visit must neither start too early nor run on. The prefix "b" sorts
    // after all six keys and must visit none.
    for (const char* key : {"ab_2", "ab_10", "ab", "abc", "aa_1", "ab_1"}) m_store->SetStringForKey(key, key);
    std::vector<std::string> seen;
    m_store->forEachWithPrefix("ab_", [&](std::string_view key, std::string_view value) {
        EXPECT_EQ(key, value);
        seen.emplace_back(key);
    });
    EXPECT_THAT(seen, ElementsAre("ab_1", "ab_10", "ab_2"));
    m_store->forEachWithPrefix("b", [](std::string_view key, std::string_view) { ADD_FAILURE() << key; });
}

TEST_F(Store, NumbersClampInsteadOfWrapping) {
    // Set as text, the number gets past the int setter. It is too large for an int, so it reads as
    // INT_MAX, and adding 5 has to stop there too.
    m_store->SetStringForKey(key::kCoins.name, "99999999999");
    EXPECT_EQ(m_store->add(key::kCoins, 5), INT_MAX);
}

TEST_F(Store, NumbersFromASaveStayWithinWhatPlayReachesAndAPlayersOwnAreKept) {
    struct Case {
        const char* record;
        const Key<int>& key;
        int read;
    };
    // Negative coins, levels and experience read as 0, while kDeepLinkGame keeps its -1, which is
    // also what it reads on a first start. The rule is for reading only: a -3 set during play is
    // written as it is.
    const Case cases[] = {
        {"ui_coins#-2147483648", key::kCoins, 0},  {"ui_coins#-1", key::kCoins, 0},
        {"ui_coins#-99999999999", key::kCoins, 0}, {"ui_coins#2147483647", key::kCoins, INT_MAX},
        {"ui_coins#4321", key::kCoins, 4321},      {"ui_coins#0", key::kCoins, 0},
        {"ui_level#-7", key::kPlayerLevel, 0},     {"ui_level#12", key::kPlayerLevel, 12},
        {"ui_level_exp#-3", key::kLevelExp, 0},    {"id_142#-1", key::kDeepLinkGame, -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.record);
        const std::string records = std::string(one.record) + "\r\nzzzz#zzzz\r\n";
        write(savePath(), core::encipher(records));
        restart();
        EXPECT_EQ(m_store->get(one.key), one.read);
        // A copy from the cloud is read by the same rule, and so is the mirror that it leaves.
        m_store->set(one.key, 5);
        write(downloadPath(), core::encipher(records));
        ASSERT_TRUE(m_store->ReloadDataFromFile(downloadPath()));
        EXPECT_EQ(m_store->get(one.key), one.read);
        // Once Game.dat is removed, the last read can come only from the mirror.
        ASSERT_TRUE(m_store->Save() && m_store->saveNow());
        fs::remove(savePath());
        restart();
        EXPECT_EQ(m_store->get(one.key), one.read);
    }
}

TEST_F(Store, ABlockedSaveKeepsTheOldFileAndCatchesUpWithoutAnotherChange) {
    saveSomeProgress();
    const std::string before = *file::read(savePath());
    // A save is first written to tmpdata.dat and then renamed over Game.dat. A folder of that name
    // makes the first step fail, so the old save must stay byte for byte the same.
    fs::create_directory(m_folder / "tmpdata.dat");
    m_store->add(key::kCoins, 1);
    EXPECT_FALSE(m_store->saveNow());
    EXPECT_TRUE(m_log.contains("tmpdata.dat"));
    EXPECT_EQ(*file::read(savePath()), before);

    fs::remove(m_folder / "tmpdata.dat");
    // Nothing is set between the two calls, so the failed cycle must have kept its change pending
    // for this one to write 4321 + 1.
    EXPECT_TRUE(m_store->saveNow());
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 4322);
}

TEST_F(Store, AFailedRenameIsAFailedSave) {
    // A file can't be renamed over a folder, so the write succeeds and only the last step fails.
    // Both overloads have to report that.
    fs::create_directory(savePath());
    EXPECT_FALSE(CCMyUserDefault().saveFile("text"));
    EXPECT_FALSE(CCMyUserDefault().saveFile("text", 4, savePath()));
}

TEST_F(Store, ALostOrDamagedSaveIsRebuiltWholeFromTheMirror) {
    saveSomeProgress();
    const std::string records = m_store->Seriasize();
    const std::string good = *file::read(savePath());
    std::string flipped = good;
    flipped[20] ^= 1;
    // In turn: no file, an empty one, two cuts, one flipped bit, and text that was never
    // enciphered. In plain text the first two records take 18 + 14 = 32 bytes, so a cut there can
    // leave whole lines, and only the absent zzzz record shows the loss.
    const std::optional<std::string> damages[] = {std::nullopt,       "",      good.substr(0, 32),
                                                  good.substr(0, 41), flipped, records};

    for (const auto& bytes : damages) {
        fs::remove(savePath());
        if (bytes) write(savePath(), *bytes);
        restart();
        EXPECT_TRUE(m_store->isRecovered());
        if (bytes && !bytes->empty()) {
            EXPECT_EQ(*file::read(m_folder / "Game.dat.damaged"), *bytes);
        }

        // No entry is changed after the recovery, yet this save must write Game.dat anew, or the
        // next start would have to recover again.
        ASSERT_TRUE(m_store->saveNow());
        restart();
        EXPECT_FALSE(m_store->isRecovered());
        EXPECT_EQ(m_store->Seriasize(), records);
    }
    // The missing file is the first case, so its two events come first. The 7 in "lv7" is the
    // level that saveSomeProgress stored.
    EXPECT_EQ(m_services.events[0], "userfileerror:filenotexist_1:lv7");
    EXPECT_EQ(m_services.events[1], "userfileerror:filenotexist_1:root00");
    EXPECT_FALSE(m_log.contains("4321"));
}

TEST_F(Store, ALostMirrorIsRebuiltFromTheSave) {
    saveSomeProgress();
    fs::remove(engine::Settings::shared().path());
    restart();
    // This one change must bring the whole mirror back, not only the theme, because the coins are
    // later read from the mirror alone.
    m_store->set(key::kTheme, 2);
    ASSERT_TRUE(m_store->saveNow());

    fs::remove(savePath());
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 4321);
}

TEST_F(Store, WithoutAMirrorTheRecordsBeforeTheCutAreKept) {
    // The records take 12 + 13 + 7 = 32 bytes, and the "1" of the cut record stands at index 31,
    // as the event tells. Of the two ui_coins records the first counts, and the cut one is dropped
    // although it has a key and a value.
    write(savePath(), core::encipher("ui_coins#5\r\nui_coins#66\r\nui_le#1"));
    restart();
    EXPECT_EQ(m_store->Seriasize(), "ui_coins#5\r\nzzzz#zzzz\r\n");
    EXPECT_THAT(m_services.events, ElementsAre("userfileerror:len32_pos31_keyui_le_val1"));
}

TEST_F(Store, ALineWithoutItsSplitCostsOnlyItselfAndIsWarnedAbout) {
    saveSomeProgress();
    const std::string text = "id_md_FLOW_0_0 1\r\nlock_20000#1\r\nui_coins#4321\r\nui_level#7\r\nzzzz#zzzz\r\n";
    // The mirrored pass has to come first, since the other removes the mirror. Each pass captures
    // its own log, so a warning from the first can't satisfy the second.
    for (const bool mirrored : {true, false}) {
        if (!mirrored) fs::remove(engine::Settings::shared().path());
        write(savePath(), core::encipher(text));
        const LogCapture log;
        restart();
        EXPECT_EQ(m_store->isRecovered(), mirrored);
        EXPECT_EQ(m_store->GetBoolForKey("id_md_FLOW_0_0"), mirrored) << "the mirror has it";
        EXPECT_TRUE(m_store->GetBoolForKey("lock_20000")) << mirrored;
        EXPECT_EQ(m_store->get(key::kCoins), 4321);
        EXPECT_TRUE(log.contains("Game.dat: 1 line has no \"#\" and is left out, first line 1")) << mirrored;
    }
}

TEST_F(Store, AMirrorWithCarriageReturnsIsReadAsItIs) {
    saveSomeProgress();
    std::string mirror = *file::read(engine::Settings::shared().path());
    // The insert moves the "\n" one place on, so the search resumes two places later. A step of
    // one would find the same "\n" forever.
    for (std::size_t at = 0; (at = mirror.find('\n', at)) != std::string::npos; at += 2) mirror.insert(at, "\r");
    write(engine::Settings::shared().path(), mirror);
    fs::remove(savePath());
    restart();
    EXPECT_TRUE(m_store->isRecovered());
    EXPECT_EQ(m_store->get(key::kCoins), 4321);
    EXPECT_TRUE(m_store->GetBoolForKey("lock_20000"));
    EXPECT_FALSE(m_log.contains("damaged"));
}

TEST_F(Store, AnUnreadableSaveIsSetAsideWholeAndRebuiltFromTheMirror) {
    saveSomeProgress();
    fs::remove(savePath());
    // A link that points to itself exists but can't be opened, whatever rights the test runs with.
    // It stands for a save that is there but fails to read. Finding a link under the damaged name
    // shows that it was moved, not copied.
    fs::create_symlink("Game.dat", savePath());
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 4321);
    EXPECT_TRUE(fs::is_symlink(m_folder / "Game.dat.damaged"));
    const LoadTrouble trouble = m_store->takeLoadTrouble();
    EXPECT_EQ(trouble.kind, LoadTrouble::Kind::FromBackup);
    EXPECT_EQ(trouble.path, m_folder / "Game.dat.damaged");
    EXPECT_EQ(m_store->takeLoadTrouble().kind, LoadTrouble::Kind::None) << "the player is told once";
    EXPECT_THAT(m_services.events, ElementsAre("userfileerror:filereaderror"));

    m_store->set(key::kCoins, 100);
    ASSERT_TRUE(m_store->saveNow());
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 100);
}

// A save that can't be read is not the same as a first start. Writing 100 coins would replace
// progress nobody has seen, so saveNow refuses, the link stays where it is, and no mirror is
// written that could later pass for the real progress.
TEST_F(Store, AnUnreadableSaveWithoutAMirrorFreezesBothCopies) {
    saveSomeProgress();
    ASSERT_TRUE(file::remove(engine::Settings::shared().path()));
    fs::remove(savePath());
    fs::create_symlink("Game.dat", savePath());
    restart();
    m_store->set(key::kCoins, 100);
    EXPECT_FALSE(m_store->saveNow());
    EXPECT_TRUE(fs::is_symlink(savePath()));
    EXPECT_EQ(m_store->takeLoadTrouble().kind, LoadTrouble::Kind::NotSaved);
    EXPECT_FALSE(file::exists(engine::Settings::shared().path()));
}

TEST_F(Store, TheIdentityNumberIsNeitherMirroredNorReported) {
    m_store->set(key::kIdentityChecked, true);
    m_store->set(key::kIdentityNumber, kIdentity);
    ASSERT_TRUE(m_store->saveNow());
    restart();
    ASSERT_TRUE(m_store->saveNow());
    EXPECT_EQ(m_store->get(key::kIdentityNumber), kIdentity);
    EXPECT_THAT(*file::read(engine::Settings::shared().path()), Not(HasSubstr("id_15")));

    // The report of a cut save can quote the key and value at the cut, as "keyui_le_val1" does
    // above. "1990" is a run of digits within kIdentity, so even a partly quoted number would be
    // found.
    fs::resize_file(savePath(), 32);
    restart();
    EXPECT_THAT(m_services.events, ElementsAre(Not(HasSubstr("1990")), Not(HasSubstr("1990"))));
}

TEST_F(Store, DeletingLeavesNoTraceAndLaterRunsCanRecoverAgain) {
    saveSomeProgress();
    engine::Settings::shared().setBool("SoundOn", false);
    // Each of these names can hold a whole copy of the progress, so ClearAll has to reach them as
    // well as Game.dat and the mirror.
    for (const char* name : {"tmpdata.dat", "Game_download.dat", "Game.dat.damaged"}) {
        fs::copy_file(savePath(), m_folder / name);
    }
    m_store->ClearAll();
    EXPECT_EQ(m_store->get(key::kCoins), 0);
    // After ClearAll the store writes nothing more until the next start, so late changes of the
    // running game can't bring the save back. The sound setting shares a file with the mirror and
    // must survive.
    m_store->set(key::kCoins, 4321);
    EXPECT_FALSE(m_store->saveNow());
    ASSERT_TRUE(engine::Settings::shared().flush());
    EXPECT_THAT(everythingOnDisk(), Not(HasSubstr("4321")));

    restart();
    EXPECT_FALSE(m_store->isRecovered());
    EXPECT_EQ(m_store->Seriasize(), "zzzz#zzzz\r\n");
    EXPECT_FALSE(engine::Settings::shared().getBool("SoundOn", true));

    saveSomeProgress();
    fs::remove(savePath());
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 4321);
}

TEST_F(Store, ABadCloudCopyChangesNothing) {
    saveSomeProgress();
    const std::string records = m_store->Seriasize();
    EXPECT_FALSE(m_store->ReloadDataFromFile(downloadPath()));
    EXPECT_FALSE(m_store->ReloadDataFromFile(m_folder.path()));
    // Refused are an empty copy, one without the closing record, one whose closing record is cut
    // short, and one with a byte that is not valid UTF-8. All are judged before any entry changes.
    for (const char* text : {"", "ui_coins#9\r\n", "ui_coins#9\r\nzzzz#zz\r\n", "ui_coins#\x9f\r\nzzzz#zzzz\r\n"}) {
        write(downloadPath(), core::encipher(text));
        EXPECT_FALSE(m_store->ReloadDataFromFile(downloadPath())) << text;
    }
    EXPECT_EQ(m_store->Seriasize(), records);
    EXPECT_TRUE(m_store->Save() && m_store->saveNow());
}

TEST_F(Store, AGoodCloudCopyReplacesTheSaveAndTheMirror) {
    // The copy has coins only, so the level and both flags must disappear from the save and the
    // mirror instead of being merged in.
    const std::string copy = "ui_coins#9\r\nzzzz#zzzz\r\n";
    saveSomeProgress();
    write(downloadPath(), core::encipher(copy));
    ASSERT_TRUE(m_store->ReloadDataFromFile(downloadPath()));
    ASSERT_TRUE(m_store->saveNow());
    EXPECT_EQ(*file::read(savePath()), core::encipher(copy));

    fs::remove(savePath());
    restart();
    EXPECT_EQ(m_store->Seriasize(), copy);
}

TEST_F(Store, TheThreadSavesByItselfAndQuittingSavesTheRest) {
    core::store().set(key::kCoins, 1);
    while (!file::exists(savePath())) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    core::store().set(key::kCoins, 2);
    // Ending the shared store writes the 2 if its thread has not done so yet. It must end before
    // restart, which reads the same files through another store.
    UserFileData::purgeInstance();
    restart();
    EXPECT_EQ(m_store->get(key::kCoins), 2);
}

TEST_F(Store, NoSaveSplitsATransactionOrOutlivesADeletion) {
    saveSomeProgress();
    m_store->set(key::kCoins, 7);
    ASSERT_TRUE(m_store->saveNow());
    // Each transaction ends with coins equal to the level, and both start at 7. A save in its
    // middle would hold level 8 with 7 coins. The calls inside use the store again, so its lock
    // must let the same thread in twice.
    const std::jthread player([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            m_store->transaction([this] {
                m_store->add(key::kPlayerLevel, 1);
                m_store->SetIntForKey(key::kCoins.name, m_store->get(key::kPlayerLevel));
            });
            m_store->saveNow();
        }
    });
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(m_store->saveNow());
        core::SaveEntries saved = core::parseRecords(core::decipher(*file::read(savePath()))).entries;
        ASSERT_EQ(saved["ui_coins"], saved["ui_level"]);
    }
    // The player thread is still changing and saving here, since it is stopped and joined only
    // when the test returns. Its later saves must not create the file again.
    m_store->ClearAll();
    m_store->saveNow();
    EXPECT_FALSE(file::exists(savePath()));
}

}  // namespace
