#pragma once

#include <optional>

#include "core/sound/SoundManager.h"

/// The sounds of the puzzles, named for what happens. Each answers what `SoundManager::PlayEffect` does.
class PuzzleSounds {
public:
    // Connect
    /// The rising tone for a path's step, from 0. It cuts the link sound short.
    int playEffectFlowColour(int step);
    /// Starts the rising tones from their lowest again.
    void clearFlowColourId() { m_nFlowColourId = Sfx::ColourTone1; }
    int playEffectFlowLinkUp() { return playOneOf(Sfx::LinkUp1, 3); }
    int playEffectFlowCancelConnection() { return core::play(Sfx::CancelConnection); }

    // Blocks and tangram
    int playEffectBlocksChoose() { return core::play(Sfx::ShapeChoose); }
    int playEffectBlocksGiveUp() { return core::play(Sfx::ShapeGiveUp); }
    int playEffectBlocksComplete() { return playOneOf(Sfx::ShapeComplete1, 3); }

    // Escape
    int playEffectUnblockAnxia() { return playOneOf(Sfx::UnblockStart1, 2); }
    int playEffectUnblockTaiqi() { return playOneOf(Sfx::UnblockEnd1, 3); }
    int playEffectUnblockSuccessMove() { return playOneOf(Sfx::UnblockSuccess1, 2); }

    // Rolling ball
    int playEffectUnrollMove() { return core::play(Sfx::BlockMove); }
    int playEffectUnrollNoMove() { return core::play(Sfx::Prohibit); }
    int playEffectUnrollBallStart() { return core::play(Sfx::BallStart); }
    int playEffectUnrollBallOver() { return core::play(Sfx::BallOver); }
    /// Loops until it is stopped.
    int playEffectUnrollBallMove() { return SoundManager::getInstance()->PlayEffect(Sfx::BallMove, true); }
    void stopEffectUnrollBallMove() { SoundManager::getInstance()->MyStopEffets(Sfx::BallMove); }

    // Pipes
    /// Stops the previous turning sound first, so that quick turns do not pile up.
    int playEffectPipesMove();
    int playEffectPipesLinkUp() { return core::play(Sfx::PipeLinkUp); }

    // Regions, number chains and bridges
    int playEffectShikakuMove() { return core::play(Sfx::ShikakuMove); }
    /// The rising tone for a chain of that length. A chain begins to sound at 2.
    int playEffectLogicLink(int length);
    int playEffectLogicCancel() { return core::play(Sfx::LogicCancel); }
    int playEffectLogicComlete() { return core::play(Sfx::LogicComplete); }
    int playEffectBridgeLink1() { return core::play(Sfx::BridgeLink1); }
    int playEffectBridgeLink2() { return core::play(Sfx::BridgeLink1 + 1); }

    // Colours
    int playEffectLoveClick() { return core::play(Sfx::HueClick); }
    int playEffectLoveDown() { return core::play(Sfx::HuePutDown); }
    int playEffectLoveDisable() { return core::play(Sfx::HueDisabled); }

    // Sokoban
    int playEffectSokobanMove() { return core::play(Sfx::SokobanMove); }
    int playEffectSokobanMoveComplete() { return core::play(Sfx::SokobanComplete); }
    int playEffectSokobanClick() { return core::play(Sfx::SokobanClick); }
    int playEffectSokobanUndo() { return core::play(Sfx::Undo); }

    // Lasers
    int playEffectRaruzuMove() { return core::play(Sfx::ShapeChoose); }
    int playEffectRaruzuEnd() { return core::play(Sfx::UnblockEnd1 + 1); }
    int playEffectRaruzuComplete() { return core::play(Sfx::LogicComplete); }

    // The small grid games
    int playEffectFillLink() { return core::play(Sfx::FillLink); }
    int playEffectFillComplete() { return core::play(Sfx::FillComplete); }
    int playEffectSudokuClick() { return core::play(Sfx::ShapeChoose); }
    int playEffectVediRizHecheng() { return core::play(Sfx::BoxMerge); }
    /// The rising tone for the n-th line of a one-stroke drawing; after the highest comes the lowest.
    int playEffectUnicursalConnect(int n);

private:
    static int playOneOf(Sfx first, int variants);

    Sfx m_nFlowColourId = Sfx::ColourTone1;
    std::optional<Sfx> m_nPipesMoveEffectId;
};
