/*
 * Holds the progress as a sorted map of texts under one lock, and brings it to disk from a
 * background thread. Each set changes the map and the mirror and raises a version number; a save
 * cycle compares that number with the last one saved, takes the text under the map lock and writes
 * it under the file lock. At start the entries come from the save file or, if that is lost or
 * damaged, from the mirror. A frozen store still takes changes in memory, but they reach neither
 * the file nor the mirror.
 */
#include "core/store/UserFileData.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/services/PlatformServices.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/Keys.h"
#include "core/store/LoadReport.h"
#include "core/store/SaveMirror.h"
#include "core/store/SaveRecords.h"
#include "core/store/StoredRanges.h"
#include "core/util/Clamp.h"
#include "core/util/CommUtils.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"

using core::LoadReport;
using core::SaveEntries;

namespace {

/// Leaves time for the write itself within the two seconds that a crash may cost.
constexpr std::chrono::milliseconds kSaveInterval{1800};

std::unique_ptr<UserFileData>& instance() {
    static std::unique_ptr<UserFileData> store;
    return store;
}

void warnIfFailed(const Status& status) {
    if (!status) Log::warning("{}", status.error());
}

/// Keeps a copy of a bad save file, which the next save is about to replace.
void setAside(const std::string& path) {
    const Result<std::string> bytes = file::read(path);
    if (bytes) warnIfFailed(file::replace(engine::files::writablePath(core::kDamagedSaveFileName), *bytes));
}

/// Moves a save file that cannot be read out of the way of the next save, whole, without reading it.
bool moveAside(const std::string& path, const std::string& aside) {
    // The last damaged save gives way; a folder in its place would stay, and then so does the file.
    if (const Status removed = file::remove(aside); !removed) Log::warning("{}", removed.error());
    const Status moved = file::rename(path, aside);
    if (!moved) Log::warning("{}", moved.error());
    return static_cast<bool>(moved);
}

core::ParsedSave parseAndReport(const std::string& text, const LoadReport& report, const core::SaveMirror& mirror) {
    core::ParsedSave save = core::parseRecords(text);
    if (save.cutRecord != text.npos) report.cutRecord(text, save.cutRecord);
    if (!save.brokenLines.empty()) {
        Log::warning("{}: {} {} no \"#\" and {} left out, first line {}", core::kSaveFileName, save.brokenLines.size(),
                     save.brokenLines.size() == 1 ? "line has" : "lines have",
                     save.brokenLines.size() == 1 ? "is" : "are", save.brokenLines.front());
    }
    if (save.whole || !mirror.hasSaved()) return save;
    if (text.empty()) {
        report.missing(CommUtils::stringToInt(mirror.entries()[std::string(key::kPlayerLevel.name)]));
    } else {
        report.damaged(text);
    }
    return save;
}

}  // namespace

/// Whoever holds the file lock never takes the map lock, so a set never waits for the disk.
struct UserFileData::State {
    // Recursive, because `transaction` and `add` hold it while they call getters and setters,
    // which lock it again.
    std::recursive_mutex mapLock;
    SaveEntries entries;
    std::uint64_t version = 0;  ///< Rises with every change.
    bool recovered = false;

    std::mutex fileLock;
    CCMyUserDefault file;
    // Atomic, because `saveNow` first reads it under the map lock, while another thread may write
    // it under the file lock.
    std::atomic<std::uint64_t> savedVersion = 0;
    std::atomic<bool> failing = false;

    core::SaveMirror mirror{engine::Settings::held()};
    LoadTrouble trouble;
    /// Set by a failed load and by a deletion: neither the file nor the mirror may change for the rest of the run.
    std::atomic<bool> frozen = false;

    std::mutex stopLock;
    std::condition_variable stopSignal;
    bool stop = false;
    std::thread saveThread;

    void replaceEntries(SaveEntries replacement) {
        entries = std::move(replacement);
        std::erase_if(entries, [](const auto& entry) { return !core::fitsInRecord(entry.first, entry.second); });
        if (const int kept = core::keepNumbersInRange(entries); kept > 0) {
            Log::warning("the save held {} {} that no play reaches, brought back into range", kept,
                         kept == 1 ? "number" : "numbers");
        }
        // `fitsInRecord` refuses the marker's key, so the filter above has dropped it. Without it
        // here, the next file written would not count as whole.
        entries[core::kEndMarker] = core::kEndMarker;
        if (!frozen) mirror.replace(entries);
    }
};

UserFileData* UserFileData::GetInstance() {
    if (!instance()) {
        instance() = std::make_unique<UserFileData>();
        instance()->InitData();
    }
    return instance().get();
}

void UserFileData::purgeInstance() {
    if (instance()) instance()->saveNow();
    instance().reset();
}

UserFileData::UserFileData() : m_state(std::make_unique<State>()) {}

UserFileData::~UserFileData() {
    {
        // Set under the lock, so that the save thread cannot test `stop`, miss the change and then
        // sleep through the signal. The scope ends before the join, because the thread needs this
        // lock to finish.
        const std::lock_guard lock(m_state->stopLock);
        m_state->stop = true;
    }
    m_state->stopSignal.notify_one();
    if (m_state->saveThread.joinable()) m_state->saveThread.join();
}

std::optional<std::string> UserFileData::find(std::string_view key) const {
    const std::lock_guard lock(m_state->mapLock);
    const auto found = m_state->entries.find(key);
    if (found == m_state->entries.end()) return std::nullopt;
    return found->second;
}

bool UserFileData::findKey(std::string_view key) const {
    const std::lock_guard lock(m_state->mapLock);
    return m_state->entries.contains(key);
}

void UserFileData::forEachWithPrefix(std::string_view prefix,
                                     const std::function<void(std::string_view, std::string_view)>& visit) const {
    const std::lock_guard lock(m_state->mapLock);
    const SaveEntries& entries = m_state->entries;
    // Keys with a common prefix lie side by side in the sorted map. For "a_" the loop starts at
    // the first key not below it, visits "a_1" and "a_2", and stops at "b".
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        visit(entry->first, entry->second);
    }
}

std::string UserFileData::GetStringForKey(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

int UserFileData::GetIntForKey(std::string_view key, int fallback) const {
    const auto text = find(key);
    return text ? CommUtils::stringToInt(*text) : fallback;
}

std::int64_t UserFileData::GetInt64ForKey(std::string_view key, std::int64_t fallback) const {
    const auto text = find(key);
    return text ? CommUtils::stringToInt64(*text) : fallback;
}

bool UserFileData::GetBoolForKey(std::string_view key, bool fallback) const {
    return GetIntForKey(key, fallback ? 1 : 0) != 0;
}

float UserFileData::GetFloatForKey(std::string_view key, float fallback) const {
    const auto text = find(key);
    return text ? CommUtils::stringToFloat(*text) : fallback;
}

double UserFileData::GetDoubleForKey(std::string_view key, double fallback) const {
    const auto text = find(key);
    return text ? CommUtils::stringToDouble(*text) : fallback;
}

void UserFileData::SetStringForKey(std::string_view key, std::string_view value) {
    // The end marker's key is refused as well, so no caller can spoil the proof that a file is
    // complete. A refused call leaves the old value and the version as they were.
    if (!core::fitsInRecord(key, value)) {
        Log::error("the progress store cannot hold the entry \"{}\"", key);
        return;
    }
    const std::lock_guard lock(m_state->mapLock);
    m_state->entries[std::string(key)] = value;
    if (!m_state->frozen) m_state->mirror.set(key, value);
    ++m_state->version;
}

void UserFileData::SetIntForKey(std::string_view key, int value) {
    const std::string text = std::to_string(value);
    // Integer sets, those made by `add` among them, pass the coins on to the platform services; a
    // text set directly through `SetStringForKey` does not.
    if (key == key::kCoins.name) core::platformServices().mySetTGAUserProperties({"gold"}, {text});
    SetStringForKey(key, text);
}

void UserFileData::SetBoolForKey(std::string_view key, bool value) {
    SetStringForKey(key, value ? "1" : "0");
}

void UserFileData::SetFloatForKey(std::string_view key, float value) {
    SetDoubleForKey(key, value);
}

void UserFileData::SetDoubleForKey(std::string_view key, double value) {
    // Six decimals are kept: 0.1234567 is stored as "0.123457", and 0.0000001 as "0.000000".
    SetStringForKey(key, fmt::format("{:f}", value));
}

int UserFileData::add(const Key<int>& key, int amount) {
    const std::lock_guard lock(m_state->mapLock);
    // Summed in 64 bits, then limited: 2147483647 plus 1 gives 2147483648 and is stored as
    // 2147483647. The lock spans reading and writing, so no other thread's addition is lost.
    const int sum = core::clampToInt(std::int64_t{get(key)} + amount);
    set(key, sum);
    return sum;
}

void UserFileData::transaction(const std::function<void()>& changes) {
    const std::lock_guard lock(m_state->mapLock);
    changes();
}

std::string UserFileData::Seriasize() const {
    const std::lock_guard lock(m_state->mapLock);
    return core::writeRecords(m_state->entries);
}

bool UserFileData::Save() {
    const std::lock_guard lock(m_state->mapLock);
    ++m_state->version;
    return true;
}

bool UserFileData::saveNow() {
    State& state = *m_state;
    std::unique_lock mapLock(state.mapLock);
    const std::uint64_t version = state.version;
    // Version and text are taken under one hold of the lock, so the number describes exactly this
    // text. With nothing new to save, the copying is spared.
    const std::string text = version > state.savedVersion ? Seriasize() : "";
    mapLock.unlock();

    const std::lock_guard fileLock(state.fileLock);
    // Asked only once the file lock is held. `ClearAll` sets the flag before it takes that lock,
    // so a save either ends before the deletion or stops here, and no file reappears.
    if (state.frozen) return false;
    // Another thread may have saved a later version meanwhile, which this one must not replace.
    if (version > state.savedVersion && state.file.saveFile(text)) {
        state.savedVersion = version;
        state.mirror.markSaved();
    }
    // Runs even when the save file could not be written, so that the mirror's settings file can
    // still receive the changes.
    state.mirror.flush();
    // Say this call took version 7. If another thread has written 8, that save covers it and the
    // answer is true; if the write failed and 6 is the last one saved, it is false.
    const bool saved = version <= state.savedVersion;
    state.failing = !saved;
    return saved;
}

bool UserFileData::isSaveFailing() const {
    return m_state->failing && !m_state->frozen;
}

void UserFileData::ThreadFun() {
    std::unique_lock lock(m_state->stopLock);
    while (!m_state->stop) {
        // Released during the save, so that the destructor can set `stop` while the disk is busy.
        // The first cycle runs at once, without waiting.
        lock.unlock();
        saveNow();
        lock.lock();
        m_state->stopSignal.wait_for(lock, kSaveInterval, [this] { return m_state->stop; });
    }
}

void UserFileData::InitData() {
    // A second call must not load again over changes made since, nor assign to a running thread,
    // which would end the program.
    if (m_state->saveThread.joinable()) return;
    load();
    m_state->saveThread = std::thread(&UserFileData::ThreadFun, this);
}

void UserFileData::load() {
    std::string text;
    if (m_state->file.LoadFile(text)) return adoptAtStart(text);

    State& state = *m_state;
    LoadReport::startUp().unreadable();
    const bool mirrored = state.mirror.hasSaved() && !state.mirror.wasDeleted();
    const std::string path = state.file.getSaveFilePath();
    const std::string aside = engine::files::writablePath(core::kDamagedSaveFileName);
    if (mirrored && moveAside(path, aside)) {
        Log::warning("{} cannot be read; it is kept as {}, and the progress is rebuilt from its mirror",
                     core::kSaveFileName, core::kDamagedSaveFileName);
        state.trouble = {LoadTrouble::Kind::FromBackup, aside};
        state.recovered = true;
        state.replaceEntries(state.mirror.entries());
        // Versions start at 0, the same as `savedVersion`. Raising it to 1 makes the first save
        // cycle write the rebuilt file.
        ++state.version;
        return;
    }

    Log::warning("{} cannot be read; it is kept, and nothing is saved in this run", core::kSaveFileName);
    state.trouble = {LoadTrouble::Kind::NotSaved, path};
    // Set before the entries are replaced, since `replaceEntries` would otherwise overwrite the
    // mirror, perhaps with nothing.
    state.frozen = true;
    state.replaceEntries(mirrored ? state.mirror.entries() : SaveEntries());
}

void UserFileData::adoptAtStart(const std::string& text) {
    State& state = *m_state;
    core::ParsedSave save = parseAndReport(text, LoadReport::startUp(), state.mirror);
    const bool damaged = !text.empty() && !save.whole;
    // An empty text is a lost save only if one was ever written; otherwise it is a first start,
    // and neither flag is set.
    const bool lost = text.empty() && state.mirror.hasSaved();
    if (damaged) {
        Log::warning("{} is damaged; a copy is kept as {}", core::kSaveFileName, core::kDamagedSaveFileName);
        setAside(state.file.getSaveFilePath());
        if (!state.mirror.hasSaved()) {
            state.trouble = {LoadTrouble::Kind::Damaged, engine::files::writablePath(core::kDamagedSaveFileName)};
        }
    }
    if (lost) {
        Log::info("+++m_isNeedReadFromXml+++++++++++++++");
        LoadReport::startUp().rootChecks();
    }

    // A deletion also leaves an empty text, so `wasDeleted` keeps data that the player removed
    // from being rebuilt.
    state.recovered = (damaged && state.mirror.hasSaved()) || (lost && !state.mirror.wasDeleted());
    if (state.recovered) Log::warning("rebuilding {} from its mirror", core::kSaveFileName);
    state.replaceEntries(state.recovered ? state.mirror.entries() : std::move(save.entries));
    if (state.recovered) ++state.version;
}

LoadTrouble UserFileData::takeLoadTrouble() {
    const std::lock_guard lock(m_state->mapLock);
    return std::exchange(m_state->trouble, {});
}

bool UserFileData::isRecovered() const {
    const std::lock_guard lock(m_state->mapLock);
    return m_state->recovered;
}

bool UserFileData::ReloadDataFromFile(const std::string& path) {
    std::string text;
    // The file lock lasts only for this `if` statement, so it is free again before the map lock is
    // taken below.
    if (const std::lock_guard lock(m_state->fileLock); !m_state->file.LoadFile(text, path)) return false;
    core::ParsedSave save = parseAndReport(text, LoadReport::reload(), m_state->mirror);
    if (!save.whole) {
        Log::warning("{} is missing or damaged; the progress stays as it is", path);
        return false;
    }

    const std::lock_guard lock(m_state->mapLock);
    m_state->replaceEntries(std::move(save.entries));
    m_state->recovered = false;
    // The entries may come from another path, so the raised version has the next cycle write them
    // to the game's own save file, unless the store is frozen.
    ++m_state->version;
    return true;
}

void UserFileData::ClearAll() {
    State& state = *m_state;
    transaction([&] {
        state.frozen = true;
        state.replaceEntries({});
        // `replaceEntries` leaves the mirror alone once the store is frozen, so it is emptied here
        // directly. In memory only the end marker remains.
        state.mirror.replace({});
    });

    // The mirror goes first: should the process die in between, the next start must not rebuild the file from it.
    const std::lock_guard lock(state.fileLock);
    state.mirror.markDeleted();
    state.mirror.flush();
    for (const char* name : {core::kSaveFileName, core::kTemporarySaveFileName, core::kDamagedSaveFileName,
                             core::kDownloadedSaveFileName, core::kResumeFileName}) {
        warnIfFailed(file::remove(engine::files::writablePath(name)));
    }
}
