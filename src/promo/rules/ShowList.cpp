#include "promo/rules/ShowList.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/Random.h"
#include "promo/rules/Config.h"

namespace promo {
namespace {

/// The largest number a rotation file may hold; more is no position of any list.
constexpr int kMaxRotation = 1'000'000;

bool isAlwaysShown(const Config& config, int game) {
    const auto always = config.GetCfgDataInt(game, "awaysShow");
    return always && *always > 0;
}

bool isInstalled(const Config& config, int game, const IsInstalled& installed) {
    if (!installed) return false;
    const auto package = config.GetCfgDataString(game, "packageName");
    return package && installed(*package);
}

ShowPlan failed(ShowPlan plan, std::string message, bool always = false) {
    plan.ok = false;
    plan.message = std::move(message);
    plan.messageAlways = always;
    return plan;
}

/// The window of always-shown games that starts at the kept position and wraps round.
void rotateAlwaysShown(const Config& config, ShowPlan& plan, int eligible, const IsInstalled& installed,
                       const Rotation& files) {
    int start = 0;
    if (files.always) {
        start = *files.always < eligible ? *files.always : 0;
        plan.write.always = start + 1;
    } else {
        plan.write.always = 1;
    }
    const int count = config.gameCount();
    while (static_cast<int>(plan.showList.size()) < plan.showNumber) {
        int seen = 0;
        for (int game = 0; game < count && static_cast<int>(plan.showList.size()) < plan.showNumber; ++game) {
            if (!isAlwaysShown(config, game) || isInstalled(config, game, installed)) continue;
            if (seen++ >= start) plan.showList.push_back(game);
        }
        if (start == 0) break;  // A whole pass from the first game found all there are.
        start = 0;
    }
}

}  // namespace

int readRotation(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        if (value > kMaxRotation) return 0;
    }
    return static_cast<int>(value);
}

ShowPlan GenRandShow(Config& config, const ShowPlan& current, const IsInstalled& installed, Random& random,
                     const Rotation& files) {
    ShowPlan plan = current;
    plan.write = {};
    config.removeNeverShown();
    const int count = config.gameCount();
    if (count == 0) return failed(plan, "--unitypushad-- config data error, data is not array");
    plan.showList.clear();
    if (plan.showNumber <= 0) return failed(plan, "--unitypushad-- set not show", true);

    int sum = 0;
    if (plan.showNumber >= count) {
        for (int game = 0; game < count; ++game) {
            if (isInstalled(config, game, installed)) continue;
            if (isAlwaysShown(config, game)) ++sum;
            plan.showList.push_back(game);
        }
        plan.showNumber = static_cast<int>(plan.showList.size());
    } else {
        int eligible = 0;
        for (int game = 0; game < count; ++game) {
            if (isAlwaysShown(config, game) && !isInstalled(config, game, installed)) ++eligible;
        }
        if (eligible >= plan.showNumber) {
            rotateAlwaysShown(config, plan, eligible, installed, files);
        } else {
            std::vector<int> candidates;
            for (int game = 0; game < count; ++game) {
                if (!isAlwaysShown(config, game) || sum >= plan.showNumber) {
                    candidates.push_back(game);
                } else if (!isInstalled(config, game, installed)) {
                    plan.showList.push_back(game);
                    ++sum;
                }
            }
            for (int draw = sum; draw < plan.showNumber && !candidates.empty(); ++draw) {
                const int pick = random.below(static_cast<int>(candidates.size()));
                const int game = candidates[pick];
                candidates.erase(candidates.begin() + pick);
                if (!isInstalled(config, game, installed)) plan.showList.push_back(game);
            }
            plan.showNumber = static_cast<int>(plan.showList.size());
        }
    }

    if (sum >= 1) {
        plan.curIndex = files.loop && *files.loop < sum ? *files.loop : 0;
        plan.write.loop = plan.curIndex + 1;
    }
    // The position is read wherever the list is used, so it never points past the list's end.
    if (plan.curIndex >= static_cast<int>(plan.showList.size())) plan.curIndex = 0;

    if (plan.showList.empty()) {
        plan.smallWH = 0;
        plan.ok = true;
        return plan;
    }
    const int first = plan.showList.front();
    const auto side = config.GetCfgDataFloat(first, "smallWH");
    const auto width = config.GetCfgDataFloat(first, "widthOffset");
    const auto bottom = config.GetCfgDataFloat(first, "bottomOffset");
    if (!side || !width || !bottom) {
        plan.smallWH = 0;
        return failed(plan, "--unitypushad-- config data error, no smallwh or widthoffset or bottomoffset");
    }
    plan.smallWH = *side;
    plan.widthOffset = *width;
    plan.bottomOffset = *bottom;
    plan.ok = true;
    return plan;
}

GameFilesResult LoadGameFiles(const Config& config, const std::vector<int>& showList, std::string_view folder) {
    GameFilesResult result;
    if (showList.empty()) {
        result.message = "--unitypushad-- config data error, no data to show";
        return result;
    }
    static constexpr std::array kKeys{"name",       "nameSmall",    "playAnim",      "bgImage",     "playImage",
                                      "closeImage", "privacyImage", "scrollBgImage", "smallBgImage"};
    GameFiles& files = result.files;
    for (const int game : showList) {
        std::array<std::string, kKeys.size()> values;
        for (std::size_t key = 0; key < kKeys.size(); ++key) {
            auto value = config.GetCfgDataString(game, kKeys[key]);
            if (!value) {
                result.message = "--unitypushad-- config data error, no name or snamesmall or";
                return result;
            }
            values[key] = *std::move(value);
        }
        const std::string gameFolder = std::string(folder) + values[0] + "/";
        const auto path = [&](const std::string& file) { return file.empty() ? std::string() : gameFolder + file; };
        const auto anim = [&](const std::string& stem) {
            return stem.empty() ? GameFiles::Anim() : GameFiles::Anim(stem, gameFolder + stem);
        };
        files.anim.push_back(anim(values[0]));
        files.smallAnim.push_back(anim(values[1]));
        files.playAnim.push_back(anim(values[2]));
        files.bgImages.push_back(path(values[3]));
        files.playImages.push_back(path(values[4]));
        files.closeImages.push_back(path(values[5]));
        files.privacyImages.push_back(path(values[6]));
        files.scrollBgImages.push_back(path(values[7]));
        files.smallBgImages.push_back(path(values[8]));
    }
    result.ok = true;
    return result;
}

}  // namespace promo
