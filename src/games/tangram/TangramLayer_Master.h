#pragma once

#include <optional>
#include <vector>

#include "frame/PuzzleCore.h"
#include "games/tangram/rules/Classic.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace tangram {
class PieceView;
}

/// The screen of classic tangram: tap a piece to turn it by an eighth, drag it onto the silhouette, where its corners
/// snap to the silhouette's. It turns touches into moves of a tangram::Classic, which keeps every pose in level units.
///
/// The probe names "piece/N" (a point inside piece N) and "target/N" (the middle of its place in the silhouette). It
/// counts "hint" (starred pieces), "lesson" (the lesson's marks), "snapped" (1 while a dragged piece is held on a
/// corner) and "misplaced" (pieces that do not rest where the position has them).
class TangramLayer_Master : public frame::PuzzleCore {
public:
    TangramLayer_Master();

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;

    const tangram::Classic& puzzle() const { return *m_puzzle; }
    /// Where a point of the level's design space shows in this node.
    Vec2 onScreen(Vec2 design) const { return m_base + design; }
    /// A point inside the piece, where a finger takes it.
    Vec2 gripOf(int piece) const;
    /// The piece that a finger holds, if any.
    std::optional<int> heldPiece() const { return m_held ? std::optional(m_held->piece) : std::nullopt; }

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
        tangram::Pose from;
        Vec2 pressedAt;
        /// From the piece's middle to the point that the finger took.
        Vec2 grip;
        bool tap = true;
        bool snapped = false;
    };

    std::optional<int> pieceAt(Vec2 point) const;
    bool atSolution(int piece) const;
    bool showsSolutionTurn(int piece) const;
    /// The band under the start layout, like the other boards' trays, clear of the silhouette.
    /// How high the start layout reaches, in the board's own units, and where the silhouette begins above it.
    struct StartExtent {
        float low = 1e6f;
        float high = -1e6f;
        float silhouette = 1e6f;
    };
    StartExtent startExtent() const;
    /// Gives each loose piece room to turn in place, in rows that stand where the level's start layout began.
    void spreadStarts();
    void raiseOverBanner();
    void addBand();
    void drawSilhouette();
    void drawPiece(int piece);
    /// Moves the piece's view to its pose, gliding when it jumps.
    void place(int piece, bool glide);
    void raise(int piece);
    /// The screen but for a thin margin.
    Rect screenArea() const;
    /// How far (design units) the piece in that pose must move to lie in the area, or to stand in its middle where it
    /// is too large.
    Vec2 shiftIntoView(int piece, tangram::Pose pose, Rect area) const;
    /// Where a tap leaves the piece: turned by an eighth, and back in the tray or on the screen if the turn swung it
    /// out.
    tangram::Pose turned(int piece, tangram::Pose pose) const;

    std::optional<tangram::Classic> m_puzzle;
    Vec2 m_base;
    float m_deadZone = 15;
    float m_window = 15;
    float m_keep = 25;
    std::vector<int> m_hintOrder;
    /// The pieces from the bottom of the drawing order to the top.
    std::vector<int> m_stack;
    std::optional<Held> m_held;
    bool m_triedOther = false;

    std::vector<tangram::PieceView*> m_pieces;
    engine::Canvas* m_silhouette = nullptr;
    engine::Sprite* m_band = nullptr;
    /// Where the lesson's line stands, the same for all its steps.
    std::optional<float> m_sayingHeight;
};
