#include "frame/rules/ExperienceFill.h"

#include <algorithm>
#include <cstdint>

namespace frame {
namespace {

constexpr float kPause = 0.1f;
/// One solve gains a level or two. More comes from a damaged save, and must not keep the player waiting.
constexpr std::int64_t kMostFullBars = 10;

float fraction(int experience, int barSize) {
    return barSize > 0 ? std::clamp(static_cast<float>(experience) / barSize, 0.f, 1.f) : 0.f;
}

}  // namespace

ExperienceFill ExperienceFill::between(PlayerRank before, PlayerRank after, const std::function<int(int)>& barSize) {
    const std::int64_t gained = std::int64_t{after.level} - before.level;
    return {.moves = before != after,
            .from = fraction(before.experience, barSize(before.level)),
            .to = fraction(after.experience, barSize(after.level)),
            .fullBars = static_cast<int>(std::clamp<std::int64_t>(gained, 0, kMostFullBars))};
}

float ExperienceFill::lastFillStart() const {
    return fullBars > 0 ? fullBars - from + kPause : kPause;
}

int ExperienceFill::ticks() const {
    return moves ? static_cast<int>((lastFillStart() + to + kPause) / kTickSeconds) + 1 : 0;
}

}  // namespace frame
