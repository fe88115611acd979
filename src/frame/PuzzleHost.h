#pragma once

#include <functional>

#include "frame/IGameBase.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleTable.h"

namespace frame {

/// The puzzle of the in-game screen: builds it from its row, with its level table and sheets, and keeps the record of
/// where the player left off.
class PuzzleHost {
public:
    /// `wire` sets the callbacks of each puzzle before it enters the scene.
    PuzzleHost(engine::Node& screen, std::function<void(IGameBase&)> wire);

    /// The puzzle in play; null when the level has none.
    IGameBase* puzzle() const { return m_gameLayer.get(); }
    /// Of the package last built.
    const PuzzleTraits& traits() const { return m_row.traits; }
    /// Whether the level in play shows a skip button.
    bool isSkippable() const;

    /// How a level comes to be built.
    enum class Opening {
        /// The player opens it: a level left unfinished goes on where it was left.
        Opened,
        /// The player starts it again: it starts from the beginning, and that is what is left to continue.
        Replayed,
    };

    /// Replaces the puzzle by a new one of `level`. A level that cannot be played is logged and leaves none.
    void build(const LevelRef& level, Opening opening);
    /// Gives a puzzle that paints its own background the theme's colour.
    void paintBackground();
    /// Leaves nothing to continue.
    static void forgetPosition();

    void removeGamePlayPlist();

private:
    Status createPuzzle();
    void removePuzzle();
    void changeGamePlayData() const;
    void addGamePlayPlist() const;
    void savePlayLevel(Opening opening);

    engine::Node& m_screen;
    std::function<void(IGameBase&)> m_wire;
    engine::Ref<IGameBase> m_gameLayer;
    /// The puzzle's own background, under the bars.
    engine::Ref<engine::Node> m_background;
    LevelRef m_level;
    PuzzleRow m_row;
};

}  // namespace frame
