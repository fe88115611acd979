#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "promo/rules/Config.h"
#include "promo/rules/ShowList.h"

namespace promo {

/// The files the module keeps in the writable folder.
inline constexpr const char* kConfigFile = "config.json";
inline constexpr const char* kAlwaysShowFile = "awaysshow.txt";
inline constexpr const char* kLoopShowFile = "loopshow.txt";

/// What a pack may hold at most.
struct PackLimits {
    std::uint64_t packBytes = 32u << 20;
    std::uint64_t unpackedBytes = 128u << 20;
    int files = 2000;
};

/// Unpacks the zip archive at `zipPath` into `folder`, which holds only its entries afterwards, or is left as it was.
/// Refuses an entry that would leave the folder, and an archive over the limits.
using Unpacker = std::function<Status(const std::string& zipPath, const std::string& folder, const PackLimits& limits)>;

/// Unpacks with the engine's zip reader.
Status unpackPack(const std::string& zipPath, const std::string& folder, const PackLimits& limits);

/// One piece of work for the module's worker: unpack the packs that arrived and keep the new configuration, or only
/// choose the next show list. Either way it ends by reading the configuration in force into a new show list.
struct Job {
    enum class Kind { Update, Refresh };
    Kind kind = Kind::Refresh;
    /// The writable folder, ending in "/".
    std::string folder;
    std::string key;
    /// Update: the deciphered configuration to keep once every pack is in place. Refresh: the one in force.
    std::string configText;
    /// Update: the names of the packs that arrived, each as folder + name + ".zip", in ascending order.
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
/// does the update again.
Outcome runJob(const Job& job, std::stop_token stop);

}  // namespace promo
