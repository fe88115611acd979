#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Perspective.h"
#include "frame/PuzzleCore.h"
#include "frame/rules/BoardGrid.h"
#include "games/folding/rules/Puzzle.h"

namespace folding {

/// What outlasts a board of the folding game while its level is built again: the picture of each region, which a
/// replay keeps and any other build draws afresh.
struct RunState {
    std::map<int, int> textures;
    bool keepTextures = false;
};

}  // namespace folding

/// The folding game: pick a piece and swipe, and it folds over its edge onto the free cells beyond, until the
/// board is covered. It turns swipes into folds of a folding::Puzzle, which takes the cells at once, and shows each
/// fold turning over in three dimensions, one step a frame; a refused fold lifts half-way and falls back.
///
/// The hint builds the level afresh and paints each region in the colour of its piece. There is no undo and no
/// position to resume.
///
/// The probe names "cell/N", and counts the marks "cube" (cells shown covered), "fold" (folds turning over),
/// "refused" (refused folds in the air) and "hint" (tiles painted by the hint).
class FoldingBlocks : public frame::PuzzleCore {
public:
    FoldingBlocks();

    void replay() override;
    void hint() override;

    std::vector<frame::ProbeStroke> solvingStrokes() const override;
    std::optional<Vec2> whereIs(std::string_view thing) const override;
    int marksShown(std::string_view kind) const override;
    Rect pictureArea() const override;

    const folding::Puzzle& puzzle() const { return *m_puzzle; }
    /// The middle of a cell on the board's plane, in this node's space.
    Vec2 centreOf(int cell) const;
    /// The board cell seen at a point of the screen, on the level `height` above the board.
    std::optional<int> cellAt(Vec2 point, float height) const;
    /// The cell of the piece block seen at a point: its top, or its near side.
    std::optional<int> pieceCellAt(Vec2 point) const;
    /// Where a point of the board, `height` above it, shows on the screen.
    Vec2 shownAt(Vec2 point, float height) const;
    /// The point of the board plane at `height` seen at a point of the screen.
    std::optional<Vec2> boardAt(Vec2 point, float height) const;
    /// The texture number that a region shows.
    int textureOf(int region) const;

protected:
    Status load() override;
    void build() override;
    void show() override;
    bool solved() const override { return m_puzzle->solved() && m_allowed.empty(); }
    std::optional<int> nextHint() const override;
    void layHint(int hint) override;
    std::vector<int> hints() const override;
    bool undo() override { return false; }
    std::string position() const override { return {}; }
    /// Nothing is saved, so nothing comes back.
    Status restore(std::string_view text) override;
    void celebrate() override;

    void update(float seconds) override;
    void setBgColor(Color color) override;
    engine::Ref<engine::Node> background() override;
    void tutorial() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    frame::BoardGrid grid() const;
    /// A fold turning over, one step a frame: an allowed one all the way, a refused one half-way and back.
    struct Turning {
        int piece = 0;
        folding::Fold fold = folding::Fold::Right;
        std::vector<int> cells;  ///< The cells of the shape that turns, as it was.
        std::vector<int> lands;  ///< Where they land.
        bool allowed = true;
        int step = 1;
        bool returning = false;
    };

    void pickTextures();
    void redraw();
    void advance(Turning& turning, bool& done);
    /// Where a piece cell stands, turned by a fold in the air.
    void addCube(std::vector<engine::Box>& boxes, int cell, int texture, const Turning* turning) const;

    std::optional<folding::Puzzle> m_puzzle;
    Vec2 m_origin;
    /// The board is drawn this many times its own size, so that a small one is as easy to read and touch.
    float m_zoom = 1;
    /// The plate under everything, the whole screen in the theme's colour.
    engine::Ref<engine::ColorRect> m_background;
    engine::Perspective* m_plate = nullptr;
    engine::Perspective* m_tiles = nullptr;
    /// The blocks, resting and turning.
    engine::Perspective* m_view = nullptr;
    /// For each cell, the piece that shows on it, or -1: a fold shows its cells once it has turned over.
    std::vector<int> m_shown;
    std::vector<Turning> m_allowed;
    std::vector<Turning> m_refused;
    int m_selected = -1;
    bool m_touchActive = false;
    Vec2 m_touchStart;
    bool m_painted = false;
};
