/*
 * Loads arbitrary bytes as preferences, configuration lines and a save, then checks that the
 * loaded data can be written and found again unchanged. The round trips use a second object, so
 * the comparison is with what reached the disk and not with memory. The save reader also goes
 * through the shared settings, which must be reloaded before each load.
 */
#include <cmath>

#include "core/cipher/DataCipher.h"
#include "core/config/Setting.h"
#include "core/store/CCMyUserDefault.h"
#include "core/store/SaveRecords.h"
#include "core/store/UserFileData.h"
#include "engine/files/Settings.h"
#include "fuzz/readers/Readers.h"

namespace fuzz {
namespace {

bool readPreferences(std::string_view input) {
    engine::Settings first(place("device.txt", input));
    // Looked at before set below, which would add a key even to a file that gave none.
    const bool anyRead = !first.keys().empty();
    first.set(input, input);
    require(static_cast<bool>(first.flush()), "preferences can be written after any input");

    const engine::Settings second(first.path());
    require(second.keys() == first.keys(), "preferences read back with the same keys");
    for (const std::string& key : first.keys()) require(second.get(key) == first.get(key), "and the same values");
    return anyRead;
}

void readConfiguration(std::string_view input) {
    core::loadSettingsFile(place(core::kSettingsFileName, input));
    core::NumberSetting{"number"}.get();
    core::SwitchSetting{"switch"}.get();
    require(core::TextSetting{"text"}.get().find('\n') == std::string::npos, "a setting ends with its line");
}

}  // namespace

/// The save's text before it is enciphered, a form feed, and the file that holds the mirror.
bool readSave(std::string_view input) {
    // With "abc", a form feed and "xyz", "abc" is enciphered as the save and "xyz" becomes the
    // preferences file.
    const std::string_view text = take(input, '\f');
    place(core::kSaveFileName, core::encipher(text));
    place("preferences.txt", input);
    // The shared settings outlive one call, so without this the first load could see the previous
    // input's values.
    engine::Settings::shared().reload();

    UserFileData first;
    first.load();
    const core::ParsedSave loaded = core::parseRecords(first.Seriasize());
    require(loaded.whole, "whatever was loaded makes a whole save");
    for (const auto& [key, value] : loaded.entries) {
        first.GetIntForKey(key);
        require(std::isfinite(first.GetFloatForKey(key)) && std::isfinite(first.GetDoubleForKey(key)),
                "stored numbers are finite");
    }
    require(first.Save() && first.saveNow(), "saving works after any input");

    engine::Settings::shared().reload();
    UserFileData second;
    second.load();
    require(!second.isRecovered() && second.Seriasize() == first.Seriasize(), "the next start finds the same");
    // Judged on the raw text, because the loaded data has to be whole for any input and would tell
    // nothing.
    return core::parseRecords(text).whole;
}

/// The same bytes as either settings file.
bool readSettings(std::string_view input) {
    readConfiguration(input);
    return readPreferences(input);
}

}  // namespace fuzz
