#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "core/store/SaveRecords.h"

namespace engine {
class Settings;
}

namespace core {

/// The second copy of the progress, kept in the engine's settings store under the same keys.
///
/// That store also holds preferences of the device, such as the sound switch, so the mirror lists its own keys there
/// and touches no others. It is plain text, so personal data stays out. The owner keeps two changes of the entries
/// from running at once; the marks and `flush` are safe on any thread.
class SaveMirror {
public:
    explicit SaveMirror(std::shared_ptr<engine::Settings> settings) : m_settings(std::move(settings)) {}

    /// Mirrors one entry, in memory.
    void set(std::string_view key, std::string_view value);
    /// Mirrors exactly these entries, in memory.
    void replace(const SaveEntries& entries);
    /// Everything that is mirrored.
    SaveEntries entries() const;

    /// Whether a save file has ever been written on this device.
    bool hasSaved() const;
    /// Whether the player deleted the data and nothing has been saved since.
    bool wasDeleted() const;
    /// Notes a good save.
    void markSaved();
    /// Notes the deletion, and removes what copies of the settings file there are.
    void markDeleted();

    /// Writes the settings file if it has changed. A failure is logged.
    void flush();

private:
    std::shared_ptr<engine::Settings> m_settings;
};

}  // namespace core
