#pragma once

#include <string_view>

namespace game_ui {

/// What the cloud says of its copy of the save.
struct CloudMetadata {
    static constexpr int kUnknown = -1;

    enum class Verdict {
        Unreadable,
        /// Written by a version of the game whose data this one cannot read.
        TooNew,
        /// It holds no progress, so the local save may replace it unasked.
        Empty,
        Choose,
    };

    /// Reads {"coin": "250", "level": "7", "cloudversion": "1"}. Whatever spells no count stays unknown.
    static CloudMetadata parse(std::string_view text);

    /// What a build that reads data up to `readableVersion` does about the copy.
    Verdict verdict(int readableVersion) const;

    /// A copy that is there but cannot be read, which only this device's progress can replace.
    static CloudMetadata damagedCopy() { return {.damaged = true}; }

    int coins = kUnknown;
    int level = kUnknown;
    int version = kUnknown;
    bool damaged = false;
};

}  // namespace game_ui
