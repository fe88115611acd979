#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Random;

namespace promo {

class Config;

/// The numbers kept in the two rotation files: none where a file is missing.
struct Rotation {
    /// Where the next window of always-shown games starts ("awaysshow.txt").
    std::optional<int> always;
    /// The position of the next game to present ("loopshow.txt").
    std::optional<int> loop;
};

/// A rotation file's number: its leading digits. Anything else, or a number too large to be a position, is 0.
int readRotation(std::string_view text);

/// Which games are shown, in which order, and which is presented first.
struct ShowPlan {
    /// Indices into "data" in show order.
    std::vector<int> showList;
    int showNumber = 0;
    /// The position in `showList` of the game presented now.
    int curIndex = 0;
    /// What to write into the rotation files, where a file changes.
    Rotation write;
    float smallWH = 0;
    float widthOffset = 20;
    float bottomOffset = 10;

    bool ok = false;
    /// Why it failed, or empty.
    std::string message;
    /// Whether the message is written whatever the log level.
    bool messageAlways = false;
};

/// Answers whether a store package is installed on this device.
using IsInstalled = std::function<bool(const std::string& package)>;

/// Builds the show list from the configuration in force, which loses its never-shown games for good. Always-shown
/// games come first and rotate from run to run; the others fill the rest at random, an installed game taking its
/// draw and leaving the place empty. `current` carries the present counts and offsets in, and the new ones out.
ShowPlan GenRandShow(Config& config, const ShowPlan& current, const IsInstalled& installed, Random& random,
                     const Rotation& files);

/// The files the pages need of each listed game, one entry per listed game in show order, empty where the game has
/// no such file. Animations are pairs of the stem that pages look up and the path without extension.
struct GameFiles {
    using Anim = std::pair<std::string, std::string>;
    std::vector<Anim> anim, smallAnim, playAnim;
    std::vector<std::string> bgImages, playImages, closeImages, privacyImages, scrollBgImages, smallBgImages;
};

/// Reads the nine file keys of each listed game, with `folder` (which ends in "/") before each game's name. The
/// reason of a failure is the message for the log.
struct GameFilesResult {
    GameFiles files;
    bool ok = false;
    std::string message;
};
GameFilesResult LoadGameFiles(const Config& config, const std::vector<int>& showList, std::string_view folder);

}  // namespace promo
