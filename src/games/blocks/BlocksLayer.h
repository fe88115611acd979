#pragma once

#include <optional>

#include "frame/IGameBase.h"
#include "games/blocks/rules/Layout.h"

namespace blocks {
class BoardView;
struct Variant;
}  // namespace blocks

/// The screen of Blocks: drag the pieces from the tray until they cover the board. It turns touches into moves of a
/// blocks::Puzzle and has a blocks::BoardView show the result. By itself it plays on squares.
class BlocksLayer : public IGameBase {
public:
    explicit BlocksLayer(blocks::BoardKind kind = blocks::BoardKind::Square);

    /// Fails, and logs why, when the level is missing or does not parse.
    bool init() override;

    /// Fixes the first piece that is not in its place there, and clears what is in its way.
    int showHint() override;
    void runRollBack() override;
    void saveLastStr() override;
    void initLastByStr() override;
    /// The board without the tray, with a margin.
    Rect pictureArea() const override;

    const blocks::Puzzle& puzzle() const { return *m_puzzle; }
    const blocks::Layout& layout() const { return *m_layout; }
    /// There from the moment the screen is in the scene.
    const blocks::BoardView& view() const { return *m_view; }

protected:
    void onEnter() override;
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// Lays again the hints that were bought before a replay.
    void showUseHint();
    /// Ends a drag, if there is one: at that place when the piece fits there, else in the tray.
    void release(blocks::Place place);
    void checkSuccess();

    blocks::PieceId taughtPiece() const { return m_board->tray[m_tutorialStep]; }
    bool tutorialAllows(blocks::PieceId piece);
    void checkTutorialStep();
    void showHand();

    const blocks::Variant& m_variant;
    std::optional<blocks::Level> m_board;
    std::optional<blocks::Layout> m_plainLayout;
    std::optional<blocks::Layout> m_layout;
    std::optional<blocks::Puzzle> m_puzzle;
    blocks::BoardView* m_view = nullptr;
    std::optional<blocks::PieceId> m_held;
    /// The tutorial has reported a touch on the wrong piece since the right one was last taken.
    bool m_triedOther = false;
};

/// Plays on hexagons.
class BlocksLayer_Hexagon : public BlocksLayer {
public:
    BlocksLayer_Hexagon() : BlocksLayer(blocks::BoardKind::Hexagon) {}
};

/// A triangle fits only on one that points the same way.
class BlocksLayer_Triangle : public BlocksLayer {
public:
    BlocksLayer_Triangle() : BlocksLayer(blocks::BoardKind::Triangle) {}
};

/// Every square must be covered twice.
class BlocksLayer_two : public BlocksLayer {
public:
    BlocksLayer_two() : BlocksLayer(blocks::BoardKind::TwoLayer) {}
};
