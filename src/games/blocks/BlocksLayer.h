#pragma once

#include <optional>

#include "frame/PuzzleCore.h"
#include "games/blocks/rules/Grip.h"
#include "games/blocks/rules/Layout.h"

namespace blocks {
class BoardView;
struct Variant;
}  // namespace blocks

/// The screen of Blocks: drag the pieces from the tray until they cover the board. It turns touches into moves of a
/// blocks::Puzzle and has a blocks::BoardView show the result. By itself it plays on squares.
class BlocksLayer : public frame::PuzzleCore {
public:
    explicit BlocksLayer(blocks::BoardKind kind = blocks::BoardKind::Square);

    /// Clears away what lies wrong, the upper layer first, and lays the answer in the order of the tray, as the
    /// tutorials want it. Each stroke's part is its piece.
    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    /// "piece/N" is where to take piece N, "cell/N" the middle of the board's cell N, counted row by row from the
    /// bottom left.
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    /// "hint" counts stars, "lesson" the cells that the tutorial marks, "preview" the cells that a carried piece would
    /// take, "misplaced" the pieces that do not rest where the position has them, and "translucent/N" the cells of
    /// piece N that wait for another layer.
    int marksShown(std::string_view kind) const override;
    /// The board without the tray, with a margin.
    Rect pictureArea() const override;

    const blocks::Puzzle& puzzle() const { return *m_puzzle; }
    const blocks::Layout& layout() const { return *m_layout; }

protected:
    void refreshSkin() override;
    void tutorial() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override { return m_puzzle->nextHint(); }
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return m_puzzle->runRollBack(); }
    std::string position() const override;
    Status restore(std::string_view text) override;
    void endMove() override { release(std::nullopt); }
    bool isMoving() const override { return m_held.has_value(); }
    void celebrate() override;

private:
    /// Ends a drag, if there is one: at that place when the piece fits there, else in the tray.
    void release(blocks::Place place);

    /// The piece that the lesson shows: the first of the tray, in its order, not yet in its place. The others may
    /// be laid first.
    std::optional<blocks::PieceId> taughtPiece() const;
    bool tutorialAllows(blocks::PieceId piece);
    void checkTutorialStep(blocks::PieceId piece);
    void showHand();
    bool restsInPlace(blocks::PieceId piece) const;

    const blocks::Variant& m_variant;
    std::optional<blocks::Level> m_board;
    std::optional<blocks::Layout> m_plainLayout;
    std::optional<blocks::Layout> m_layout;
    std::optional<blocks::Puzzle> m_puzzle;
    blocks::BoardView* m_view = nullptr;
    std::optional<blocks::PieceId> m_held;
    std::optional<blocks::Grip> m_grip;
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
