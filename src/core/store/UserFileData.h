#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/store/Key.h"

/// What was wrong with the save file at start, for the player to be told.
struct LoadTrouble {
    enum class Kind {
        None,
        /// It could not be read; it was moved to `path`, and the game goes on from the mirror.
        FromBackup,
        /// It could not be read and is left at `path`. Nothing is saved in this run.
        NotSaved,
        /// It was damaged and there was no mirror; what could be read is used, and the file is kept at `path`.
        Damaged,
    };
    Kind kind = Kind::None;
    std::string path;
};

/// The player's progress: text values under text keys, held in memory and usable from any thread.
///
/// A thread of its own writes the save file within two seconds of a change. Every value is also mirrored in the
/// engine's settings store, from which a lost or damaged save file is rebuilt.
class UserFileData {
public:
    /// The game's store, loaded on first use.
    static UserFileData* GetInstance();
    /// Saves, ends the save thread and destroys the game's store. The next `GetInstance` loads it afresh.
    static void purgeInstance();

    /// An empty store over the save file of the writable folder; `InitData` loads it.
    UserFileData();
    /// Ends the save thread without saving.
    ~UserFileData();

    /// The stored value, or the key's default.
    int get(const Key<int>& key) const { return GetIntForKey(key.name, key.fallback); }
    std::int64_t get(const Key<std::int64_t>& key) const { return GetInt64ForKey(key.name, key.fallback); }
    bool get(const Key<bool>& key) const { return GetBoolForKey(key.name, key.fallback); }
    float get(const Key<float>& key) const { return GetFloatForKey(key.name, key.fallback); }
    double get(const Key<double>& key) const { return GetDoubleForKey(key.name, key.fallback); }
    std::string get(const Key<std::string>& key) const { return GetStringForKey(key.name, key.fallback); }

    /// Stores the value.
    void set(const Key<int>& key, int value) { SetIntForKey(key.name, value); }
    void set(const Key<std::int64_t>& key, std::int64_t value) { SetStringForKey(key.name, std::to_string(value)); }
    void set(const Key<bool>& key, bool value) { SetBoolForKey(key.name, value); }
    void set(const Key<float>& key, float value) { SetFloatForKey(key.name, value); }
    void set(const Key<double>& key, double value) { SetDoubleForKey(key.name, value); }
    void set(const Key<std::string>& key, std::string_view value) { SetStringForKey(key.name, value); }

    /// Adds to a number in one step, stopping at the ends of an int's range. Answers the new value.
    int add(const Key<int>& key, int amount);

    /// Runs `changes` as one step: no save and no other thread sees only a part of its sets.
    void transaction(const std::function<void()>& changes);

    /// Reads a key whose name is made at run time. A text that spells no number reads as 0.
    std::string GetStringForKey(std::string_view key, std::string_view fallback = {}) const;
    int GetIntForKey(std::string_view key, int fallback = 0) const;
    /// For times in seconds, which outgrow an int in 2038. An int stored earlier reads as the same number.
    std::int64_t GetInt64ForKey(std::string_view key, std::int64_t fallback = 0) const;
    bool GetBoolForKey(std::string_view key, bool fallback = false) const;
    float GetFloatForKey(std::string_view key, float fallback = 0) const;
    double GetDoubleForKey(std::string_view key, double fallback = 0) const;

    /// Writes such a key. A "#" in the key, or CR LF or anything but UTF-8 in either, is refused and logged.
    void SetStringForKey(std::string_view key, std::string_view value);
    void SetIntForKey(std::string_view key, int value);
    void SetBoolForKey(std::string_view key, bool value);
    void SetFloatForKey(std::string_view key, float value);
    void SetDoubleForKey(std::string_view key, double value);

    /// Whether anything is stored under the key.
    bool findKey(std::string_view key) const;
    /// Calls `visit` with each entry whose key starts with `prefix`, in the order of the keys, while no other thread
    /// changes the store. `visit` must not change it either.
    void forEachWithPrefix(std::string_view prefix,
                           const std::function<void(std::string_view key, std::string_view value)>& visit) const;
    /// All entries as the text of a save file.
    std::string Seriasize() const;

    /// Makes the next save cycle write even though nothing changed. Always true.
    bool Save();
    /// One save cycle on the caller's thread. True when the save file holds every change made before the call.
    bool saveNow();
    /// Whether the last save cycle had changes to write and could not write them, as in a folder that is full,
    /// read-only or gone. A run that saves nothing after a failed load is not counted.
    bool isSaveFailing() const;

    /// `load`, then starts the save thread.
    void InitData();
    /// Fills the store from the save file, or from the mirror when that file is lost or damaged.
    /// A file that exists but cannot be read (a folder, one out of reach, one larger than `core::kLargestSave`) is
    /// moved to the name of a damaged save when the mirror can stand in for it. Otherwise it stays where it is, the
    /// mirror's entries are used if there are any, and nothing is written in this run.
    void load();
    /// Whether the entries were rebuilt from the mirror.
    bool isRecovered() const;
    /// What the player must be told about the load: the first time it is asked, and `None` after that.
    LoadTrouble takeLoadTrouble();

    /// Replaces all entries with those of another save file. False, with nothing changed, unless it is whole.
    bool ReloadDataFromFile(const std::string& path);

    /// Deletes the player's data from memory, the mirror and the disk. Nothing more is saved in this run.
    void ClearAll();

private:
    struct State;

    std::optional<std::string> find(std::string_view key) const;
    void adoptAtStart(const std::string& text);
    void ThreadFun();

    std::unique_ptr<State> m_state;
};

namespace core {

/// The game's store: `core::store().get(key::kCoins)`.
inline UserFileData& store() {
    return *UserFileData::GetInstance();
}

}  // namespace core
