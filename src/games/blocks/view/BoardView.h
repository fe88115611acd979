#pragma once

#include <vector>

#include "games/blocks/rules/Grip.h"
#include "games/blocks/view/PieceView.h"

namespace blocks {

/// Shows a puzzle: its board, its tray and its pieces. It changes nothing of the position.
class BoardView : public engine::Node {
public:
    /// Both must outlive the view.
    BoardView(const Puzzle& puzzle, const Layout& layout);
    bool init();

    const std::vector<bgItemByBlocks*>& cells() const { return m_cells; }
    PieceView& piece(PieceId piece) const { return *m_pieces[piece]; }

    /// Raises a piece that the puzzle has just lifted to where the finger carries it.
    void lift(PieceId piece, const Pose& carried, bool translucent);
    /// Moves the raised piece to where the finger carries it, and previews the cells that it would take.
    void carry(PieceId piece, const Pose& carried);
    /// Sends every piece to where the puzzle has it, the raised one too, and stars the hinted ones.
    void showPuzzle();
    /// A wave of light over the solved board.
    void celebrate();
    /// Blinks on the piece's place in the answer, until it is removed.
    engine::Ref<engine::Node> addTargetMarks(PieceId piece);
    void refreshSkin();

private:
    void addTray();
    void addBgKuang();
    void addGround(const std::string& picture, Vec2 position, Vec2 anchor, bool flipped, bool withLip);
    void addPieces();

    /// Keeps the board beneath the previews as one picture, with the resting pieces where the marks allow.
    void keepBoardStill();
    /// The carried piece has not moved for a moment.
    void holdStill();
    /// Previews the cells where the piece would land.
    void showLanding(PieceId piece);
    void settle(PieceId piece);
    void showTranslucency();
    /// In `picture` where it is given, else in the row's own tinted `color`.
    void showPreview(const Cells& cells, Color color, const engine::SpriteFrame& picture);
    void showStars(float delaySeconds);

    const Puzzle& m_puzzle;
    const Layout& m_layout;
    FaceSheet m_faceSheet;
    engine::Node* m_trayBar = nullptr;
    /// The plates and the frame, and their copies that make the lip.
    engine::Node* m_ground = nullptr;
    engine::Node* m_lip = nullptr;
    engine::Node* m_stars = nullptr;
    /// Of every square cell, drawn above them all; none on other boards, whose cells hold their own.
    engine::Node* m_previews = nullptr;
    std::vector<bgItemByBlocks*> m_cells;
    std::vector<PieceView*> m_pieces;
    std::vector<PieceId> m_starred;
    std::optional<PieceId> m_raised;
    std::optional<PieceId> m_carriedLast;
};

}  // namespace blocks
