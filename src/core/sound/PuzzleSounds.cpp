/*
 * Maps puzzle events to effect ids, choosing among variants at random or climbing a run of tones
 * by an offset from its first id.
 */
#include "core/sound/PuzzleSounds.h"

#include <algorithm>

#include "base/Random.h"

namespace {

constexpr int kColourTones = 20;
constexpr int kPipeTurnVariants = 3;
constexpr int kShortestChain = 2;
constexpr int kLinkTones = 8;

}  // namespace

int PuzzleSounds::playOneOf(Sfx first, int variants) {
    return core::play(first + Random::shared().below(variants));
}

int PuzzleSounds::playEffectFlowColour(int step) {
    // The three link-up ids share one file and stopping goes by file, so this also cuts LinkUp1
    // and LinkUp2.
    SoundManager::getInstance()->MyStopEffets(Sfx::LinkUp3);
    return core::play(m_nFlowColourId + step);
}

int PuzzleSounds::playEffectPipesMove() {
    if (m_nPipesMoveEffectId) SoundManager::getInstance()->MyStopEffets(*m_nPipesMoveEffectId);
    m_nPipesMoveEffectId = Sfx::PipeTurn1 + Random::shared().below(kPipeTurnVariants);
    return core::play(*m_nPipesMoveEffectId);
}

int PuzzleSounds::playEffectLogicLink(int length) {
    if (length < kShortestChain) return SoundManager::kNotPlayed;
    // Length 2 gives the first tone, 9 the eighth, and longer chains stay there.
    return core::play(Sfx::LogicLink1 + (std::min(length, kShortestChain + kLinkTones - 1) - kShortestChain));
}

int PuzzleSounds::playEffectUnicursalConnect(int n) {
    return core::play(Sfx::ColourTone1 + n % kColourTones);
}
