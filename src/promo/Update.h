#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "promo/rules/Config.h"
#include "promo/rules/ShowList.h"

namespace promo {

/// The module's folder below the writable one. All that the module writes lies inside it, so that no name from a
/// server can reach the player's files.
inline constexpr const char* kFolder = "promotion";
/// In the module's folder: the configuration of the last complete update and the rotation.
inline constexpr const char* kConfigFile = "config.json";
inline constexpr const char* kAlwaysShowFile = "awaysshow.txt";
inline constexpr const char* kLoopShowFile = "loopshow.txt";
/// The packs, each unpacked in the folder of its game's name.
inline constexpr const char* kPacksFolder = "packs/";
/// The downloads of the update under way, each as its game's name + ".zip". Emptied at the end of every update.
inline constexpr const char* kIncomingFolder = "incoming/";

/// What a pack may hold at most, what all of them together may, and what one update may fetch.
struct PackLimits {
    std::uint64_t packBytes = 32u << 20;
    std::uint64_t unpackedBytes = 128u << 20;
    int files = 2000;
    std::uint64_t allUnpackedBytes = 256u << 20;
    int allFiles = 4000;
    std::uint64_t fetchedBytes = 64u << 20;
    int downloadsAtOnce = 3;
};

/// The configuration that the last complete update kept in the module's folder `folder` (which ends in "/").
struct KeptConfig {
    /// None when there is none, or none that can be used.
    std::optional<std::string> text;
    /// Why one that is there cannot be used: it cannot be read, or a link stands at its name, which is never read
    /// through. Either way the next complete update replaces it.
    std::string problem;
};
KeptConfig readKeptConfig(const std::string& folder);

/// Makes the module's folder, 0700 like the folders in it, and refuses one that is a link or another user's.
Status makeFolders(const std::string& folder);

/// Removes what an update left in `incoming/`.
void clearIncoming(const std::string& folder);

/// Removes what an update left in `incoming/`, and every pack that the configuration of that text does not name.
void tidy(const std::string& folder, std::string_view configText);

/// Unpacks the zip archive at `zipPath` into `folder`, which holds only its entries afterwards, or is left as it was.
/// Refuses an entry that would leave the folder, and an archive over the limits.
using Unpacker = std::function<Status(const std::string& zipPath, const std::string& folder, const PackLimits& limits)>;

/// Unpacks with the engine's zip reader.
Status unpackPack(const std::string& zipPath, const std::string& folder, const PackLimits& limits);

/// One piece of work for the module's worker: unpack the packs that arrived and keep the new configuration, or only
/// choose the next show list. Either way it ends by reading the configuration in force into a new show list. After a
/// failed download it only removes what the update brought.
struct Job {
    enum class Kind { Update, Refresh, Tidy };
    Kind kind = Kind::Refresh;
    /// The module's folder, ending in "/".
    std::string folder;
    std::string key;
    /// Update: the deciphered configuration to keep once every pack is in place. Refresh: the one in force.
    std::string configText;
    /// Update: the names of the games whose packs arrived in `incoming/`, in ascending order.
    std::vector<std::string> packs;
    PackLimits limits;
    Unpacker unpack;
    /// The present counts and offsets of the show list.
    ShowPlan current;
    IsInstalled installed;
    std::uint32_t seed = 0;
};

/// A log line of the worker: whether it is written at every level, and its text.
struct Line {
    bool always = false;
    std::string text;
};

/// What the worker hands back: a whole new state to take, or why there is none.
struct Outcome {
    bool ready = false;
    std::vector<Line> lines;
    std::string configText;
    BaseConfig base;
    ShowPlan plan;
    GameFiles files;
};

/// Runs the job. Stopping leaves every folder as it was or whole, and keeps no configuration, so that the next start
/// does the update again. An update that fails removes what it brought.
Outcome runJob(const Job& job, std::stop_token stop);

}  // namespace promo
