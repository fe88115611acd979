#pragma once

#include <optional>
#include <vector>

#include "base/Carry.h"
#include "frame/PuzzleCore.h"
#include "frame/skin/WoodGround.h"
#include "games/tangram/rules/Catalogue.h"
#include "games/tangram/rules/Picture.h"
#include "games/tangram/rules/Tray.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace tangram {
class PieceView;
}

/// The screen of the picture tangram: drag the pieces from the tray back into the square picture. It turns touches
/// into drops of a tangram::Puzzle, which decides every place in whole cells; the view only follows it.
///
/// The probe names "piece/N" (where to take piece N), "home/N" (the middle of its place in the picture) and
/// "cell/N" (the middle of a cell, row by row from the bottom left). It counts "hint" (starred pieces), "tray" (pieces
/// in the tray), "preview", "lesson" (the lesson's marks), "fixed", "wood" and "misplaced" (pieces that do not rest
/// where the position has them).
class TangramLayer : public frame::PuzzleCore {
public:
    explicit TangramLayer(tangram::BoardKind kind = tangram::BoardKind::Picture);

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;

    const tangram::Puzzle& puzzle() const { return *m_puzzle; }
    const tangram::TrayLayout& tray() const { return m_tray; }
    /// Where the piece's lower left corner shows at rest, in this node's space.
    Vec2 cornerOf(int piece) const;
    /// Where the finger takes the piece at rest.
    Vec2 gripOf(int piece) const;
    /// The middle of the piece's home.
    Vec2 homeOf(int piece) const;
    /// Where a finger that took the piece at `gripOf` lets go to put its lower left corner on that corner of the cells.
    Vec2 dropPoint(int piece, tangram::Corner at) const;
    /// The piece that a finger carries, if any.
    std::optional<int> heldPiece() const { return m_held ? std::optional(m_held->piece) : std::nullopt; }
    float cellSize() const { return m_cell; }
    Vec2 origin() const { return m_origin; }

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override { return m_hintOrder; }
    bool undo() override { return false; }
    std::string position() const override { return m_puzzle->position(); }
    Status restore(std::string_view text) override;
    void endMove() override;
    bool isMoving() const override { return m_held.has_value(); }
    void celebrate() override;

    void refreshSkin() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Held {
        int piece = 0;
        Carry carry;
        Vec2 corner;  ///< Its lower left corner, at full size.
    };

    /// The piece drawn under the finger on the board, else the tray's.
    std::optional<int> pieceAt(Vec2 point) const;
    /// How the piece follows a finger that takes it at `finger`.
    Carry carryFrom(int piece, Vec2 finger) const;
    int trayPlaceOf(int piece) const;
    Vec2 cellCorner(tangram::Corner at) const;
    std::optional<tangram::Corner> slotUnder(const Held& held) const;
    void showPreview();
    /// The held piece shows its layers again, as it does when it holds still.
    void stopCarrying();
    /// Takes the picture of the next piece that a finger may lift and has none, one a frame, so that a lift does not
    /// wait for its picture.
    void takeNextPicture();
    /// Whether the board beneath the preview is kept as one picture, as it is while a piece is held.
    void keepBoardStill(bool still);
    void showWood();
    void paintPiece(int piece);
    std::vector<std::vector<Vec2>> polygonsOf(int piece) const;
    /// The piece that the lesson shows: the first of the tray, in its order, not yet at home. The others may be
    /// laid home first.
    std::optional<int> taughtPiece() const;
    bool standsRight(int piece) const;

    const tangram::BoardKind m_kind;
    std::optional<tangram::Level> m_board;
    std::optional<tangram::Puzzle> m_puzzle;
    tangram::TrayLayout m_tray;
    std::vector<Color> m_colours;
    std::vector<int> m_hintOrder;
    Vec2 m_origin;
    float m_cell = 0;
    std::optional<Held> m_held;
    bool m_triedOther = false;

    std::vector<tangram::PieceView*> m_pieces;
    engine::Sprite* m_ground = nullptr;
    engine::Sprite* m_band = nullptr;
    frame::WoodGround m_wood;
    engine::Canvas* m_lines = nullptr;
    engine::Canvas* m_preview = nullptr;
    /// The line that says what the pieces fill, on the first levels after the lesson.
    engine::Node* m_fillWord = nullptr;
};

/// The square of rectangles around grey pieces fixed at home.
class TangramLayer_Rect : public TangramLayer {
public:
    TangramLayer_Rect() : TangramLayer(tangram::BoardKind::Rectangles) {}
};
