/*
 * Mirrors the state of a painting onto one node per cell, over a canvas that holds the frame and
 * the grid lines. The constructor settles one colour per clue, init builds the canvas and the
 * cells, and showPainting and refreshSkin then push colours, marks and stars from the painting
 * into them. Cells are kept in grid order, so one number indexes the grid, the level and m_cells
 * alike. The cells share the board's colour table by reference, and the board holds the painting
 * and the geometry by reference, so both must outlive it.
 */
#include "games/regions/view/PaintBoardView.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "frame/skin/SkinRows.h"
#include "games/regions/rules/Clues.h"

namespace regions {
namespace {

namespace act = engine::act;

constexpr char kCellRow[] = "shikakuItem";
constexpr char kSmallRow[] = "shikakuSmall";
constexpr char kEmptyRow[] = "shikakuBg1";
constexpr char kFrameRow[] = "shikaku_Cla_line_l";
constexpr char kGridRow[] = "shikaku_Cla_line_s";
constexpr char kPointPicture[] = "shikakuPoint.png";

// Child order within the board: the wood lies beneath the lines, and the cells lie above both.
enum Depth { kWood = -1, kLines = 1, kCells = 2 };

constexpr float kFrameRadius = 4;
constexpr float kGridRadius = 2;
constexpr float kGridInset = 20;
// The clue, number, star and point sizes are meant for a cell of 125 and are multiplied by m_side
// / 125 where they are used. A number of size 80 thus becomes 64 in a cell of 100.
constexpr float kClueScale = 0.8f;
constexpr float kNumberSize = 80;
/// A count is ringed in a shade that deepens whatever colour lies under it, so that it reads on the palest ones.
constexpr Color kNumberRim = Color::rgb(0, 0, 0, 100);
constexpr float kNumberRimShare = 0.1f;
constexpr int kOverlayOpacity = 155;
constexpr float kStarScale = 0.4f;
constexpr int kStarOpacity = 200;
constexpr float kPointScale = 0.7f;
constexpr float kWoodMargin = 100;
constexpr float kBumpSeconds = 0.12f;

// Squared distance in RGB. The root is left out because only the order of distances matters, and
// the largest value, 3 * 255 * 255 = 195075, fits easily in an int.
int distance(Color a, Color b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

/// The colour that each clue shows: the palette handed out clue by clue, each clue taking the colour furthest from
/// those of the regions its answer region touches, so that neighbours differ clearly.
std::vector<Color> shownColours(const PaintLevel& level) {
    // The answer regions have to cover the whole grid, because clueOf is used as an index into
    // touches and -1 is only its starting value.
    const Grid& grid = level.grid;
    const int clues = static_cast<int>(level.clues.size());
    std::vector<int> clueOf(grid.cellCount(), -1);
    for (int k = 0; k < clues; ++k) {
        for (const int cell : level.answer[level.regionOfClue[k]]) clueOf[cell] = k;
    }
    std::vector<std::vector<bool>> touches(clues, std::vector<bool>(clues, false));
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        for (const Direction direction : kDirections) {
            const auto beside = grid.neighbour(cell, direction);
            if (beside && clueOf[*beside] != clueOf[cell]) touches[clueOf[cell]][clueOf[*beside]] = true;
        }
    }
    std::vector<Color> shown(clues);
    std::vector<bool> used(std::size(kCluePalette), false);
    // Greedy choice in clue order: only clues before k have a colour yet, so a clue is compared
    // with its earlier neighbours alone. A colour is given out once, so a level may hold no more
    // clues than the palette has entries.
    for (int k = 0; k < clues; ++k) {
        int best = -1, bestDistance = -1;
        for (int p = 0; p < std::ssize(kCluePalette); ++p) {
            if (used[p]) continue;
            // Starts above any real distance. A clue with no coloured neighbour leaves all free
            // colours tied at this value, and the strict comparison below then keeps the first of
            // them; clue 0 therefore gets palette entry 0.
            int nearest = 1 << 30;
            for (int other = 0; other < k; ++other) {
                if (touches[k][other]) nearest = std::min(nearest, distance(kCluePalette[p], shown[other]));
            }
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = p;
            }
        }
        used[best] = true;
        shown[k] = kCluePalette[best];
    }
    return shown;
}

}  // namespace

/// One cell: its coloured square, the clue it holds, the mark of a clue that holds and the star of a hint.
class PaintCell : public engine::Node {
public:
    // The clue is copied into the cell, but the colour table is kept by reference, so the vector
    // passed in must outlive the cell.
    PaintCell(float size, const Clue* clue, const std::vector<Color>& colours)
        : m_side(size), m_clue(clue ? std::optional<Clue>(*clue) : std::nullopt), m_colours(colours) {}

    bool init() {
        setSize({m_side, m_side});
        setAnchor({0, 0});
        m_square = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kCellRow).frame), 0);
        m_square->setAnchor({0, 0});
        // Fits the square to the cell by its width; the floor of 1 keeps a picture without width
        // from causing a division by zero.
        m_square->setScale(m_side / std::max(1.f, m_square->size().width));
        m_point = addChild(engine::Sprite::create(kPointPicture), 3);
        m_point->setScale(kPointScale * m_side / 125);
        // The mark sits near the top edge: at a side of 125 its centre is at 62.5 + 41.7 + 12,
        // about 116 up.
        m_point->setPosition(m_side / 2, m_side / 2 + m_side / 3 + 12 * m_side / 125);
        m_point->setVisible(false);
        if (m_clue) addClue();
        return true;
    }

    // The colour is an index into m_colours or kWhite, which has to be tested before indexing. On
    // a white cell the overlay keeps the colour it had.
    void show(int colour, bool holds, bool hinted) {
        const bool white = colour == kWhite;
        m_square->setColor(white ? frame::skinColor(kEmptyRow) : m_colours[colour]);
        if (m_overlay && !white) m_overlay->setColor(m_colours[colour]);
        // Acts only when the state changes, so that repeated updates of the board do not restart
        // the pop from 0.2 to full size.
        if (m_clue && holds != m_point->isVisible()) {
            m_point->setVisible(holds);
            if (holds) {
                m_point->setScale(0.2f);
                m_point->run(act::scaleTo(0.2f, kPointScale * m_side / 125, engine::Ease::BackOut));
            }
        }
        // The check on m_star prevents a second star when a hinted cell is shown again. Cells with
        // a clue get none.
        if (hinted && !m_star && !m_clue) {
            m_star = addChild(engine::Sprite::create(frame::kHintStarPicture), 10);
            m_star->setPosition(m_side / 2, m_side / 2);
            m_star->setScale(kStarScale * m_side / 125);
            m_star->setOpacity(kStarOpacity);
        }
    }

    void refreshSkin(int colour) {
        m_square->setColor(colour == kWhite ? frame::skinColor(kEmptyRow) : m_colours[colour]);
    }

    // The resting scale is worked out afresh from the side and the picture, not read from the
    // running action, so bumps that interrupt each other do not shrink the square for good.
    void bump() {
        m_square->stopAllActions();
        m_square->setScale(m_side / std::max(1.f, m_square->size().width) * 0.9f);
        m_square->run(
            act::scaleTo(kBumpSeconds, m_side / std::max(1.f, m_square->size().width), engine::Ease::BackOut));
    }

private:
    // Needs m_clue to be set, which init checks. A count is written as its id; other kinds use a
    // picture turned in quarter turns, and an id with no kind or picture adds nothing.
    void addClue() {
        const auto kind = clueKindOf(m_clue->id);
        const Vec2 middle{m_side / 2, m_side / 2};
        if (kind && kind->family == Family::Count) {
            engine::Label* number =
                addChild(engine::Label::create(fmt::format("{}", m_clue->id), kNumberSize * m_side / 125), 1);
            number->setPosition(middle);
            number->setOutline(kNumberRim, kNumberRimShare * number->fontSize());
            return;
        }
        if (!kind || kind->picture.empty()) return;
        engine::Sprite* picture = addChild(engine::Sprite::create(std::string(kind->picture)), 1);
        picture->setPosition(middle);
        picture->setScale(kClueScale * m_side / 125);
        picture->setRotation(90.f * kind->turns);
        if (const auto mark = placeMarkOf(*kind)) {
            // The overlay is a child of the picture, so its place is given in the picture's own
            // units. It is taken to be one third of the picture each way: with an overlay of 50,
            // column 2 and row 1 put its corner at (100, 50).
            m_overlay = picture->addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kSmallRow).frame));
            m_overlay->setAnchor({0, 0});
            m_overlay->setOpacity(kOverlayOpacity);
            const Size third = m_overlay->size();
            m_overlay->setPosition(third.width * mark->column, third.height * mark->row);
        }
    }

    float m_side;
    std::optional<Clue> m_clue;
    const std::vector<Color>& m_colours;
    engine::Sprite* m_square = nullptr;
    engine::Sprite* m_point = nullptr;
    engine::Sprite* m_overlay = nullptr;
    engine::Sprite* m_star = nullptr;
};

// Boards whose longer side is neither 9 nor 10 keep the default cell of 125. On a 1080 by 1920
// screen a 9 by 9 board measures 1035, which puts the origin at (22.5, 442.5).
PaintGeometry::PaintGeometry(const Grid& board, Size screen) : grid(board) {
    const int longest = std::max(grid.columns, grid.rows);
    if (longest == 9) cell = 115;
    if (longest == 10) cell = 100;
    origin = Vec2(screen.width - cell * grid.columns, screen.height - cell * grid.rows) / 2.f;
}

frame::BoardGrid PaintGeometry::squares() const {
    return {origin, cell, grid.columns, grid.rows};
}

Vec2 PaintGeometry::cornerOf(int index) const {
    return squares().cornerOf(index);
}

Vec2 PaintGeometry::centreOf(int index) const {
    return squares().centreOf(index);
}

std::optional<int> PaintGeometry::cellAt(Vec2 point) const {
    return squares().cellAt(point);
}

// The margin is added to the full width and height, which leaves 50 on each side of the board.
Rect PaintGeometry::shownArea() const {
    const Size board = boardSize();
    return Rect::around(origin + board.center(), {board.width + kWoodMargin, board.height + kWoodMargin});
}

// The colours are computed once from the level, so the view suits only the level that the painting
// has at this moment.
PaintBoardView::PaintBoardView(const Painting& painting, const PaintGeometry& geometry)
    : m_painting(painting), m_geometry(geometry), m_colours(shownColours(painting.level())) {
    setName("board");
}

// The canvas and the cells must exist before refreshSkin, which draws on the one and recolours the
// others.
bool PaintBoardView::init() {
    m_lines = addChild(engine::Canvas::create(), kLines);
    const PaintLevel& level = m_painting.level();
    for (int cell = 0; cell < m_geometry.grid.cellCount(); ++cell) {
        const int clue = level.clueOfCell[cell];
        PaintCell* node = addChild(
            engine::make<PaintCell>(m_geometry.cell, clue >= 0 ? &level.clues[clue] : nullptr, m_colours), kCells);
        node->setPosition(m_geometry.cornerOf(cell));
        node->setName(fmt::format("cell{}", cell));
        m_cells.push_back(node);
    }
    refreshSkin();
    showPainting();
    return true;
}

void PaintBoardView::showPainting() {
    const PaintLevel& level = m_painting.level();
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        const int clue = level.clueOfCell[cell];
        // A negative clue means that the cell holds none; testing it first keeps it from reaching
        // holds.
        m_cells[cell]->show(m_painting.colourOf(cell), clue >= 0 && m_painting.holds(clue), m_painting.isHinted(cell));
    }
}

// Clue colours do not depend on the theme, so among the squares only the white ones change. The
// lines are redrawn because their colours are baked into the canvas.
void PaintBoardView::refreshSkin() {
    drawLines();
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) m_cells[cell]->refreshSkin(m_painting.colourOf(cell));
    m_wood.show(*this, kWood, m_geometry.shownArea());
}

void PaintBoardView::bump(int cell) {
    m_cells[cell]->bump();
}

void PaintBoardView::drawLines() {
    m_lines->clear();
    const float w = m_geometry.cell * m_geometry.grid.columns, h = m_geometry.cell * m_geometry.grid.rows;
    const float x = m_geometry.origin.x, y = m_geometry.origin.y;
    const Color frameColor = frame::skinColor(kFrameRow);
    const Color gridColor = frame::skinColor(kGridRow);
    // The frame's centre lines run one radius outside the board, so the strokes do not cover the
    // cells. With x = 40 and w = 1000 the upright ones are centred on 36 and 1044.
    const float r = kFrameRadius;
    m_lines->drawSegment({x - r, y - r}, {x + r + w, y - r}, r, frameColor);
    m_lines->drawSegment({x - r, y + r + h}, {x + r + w, y + r + h}, r, frameColor);
    m_lines->drawSegment({x - r, y - r}, {x - r, y + r + h}, r, frameColor);
    m_lines->drawSegment({x + r + w, y - r}, {x + r + w, y + r + h}, r, frameColor);
    // Counting from 1 draws inner lines only, 7 for 8 rows, and each stops 20 short of the board's
    // edge.
    for (int row = 1; row < m_geometry.grid.rows; ++row) {
        const float at = y + row * m_geometry.cell;
        m_lines->drawSegment({x + kGridInset, at}, {x + w - kGridInset, at}, kGridRadius, gridColor);
    }
    for (int column = 1; column < m_geometry.grid.columns; ++column) {
        const float at = x + column * m_geometry.cell;
        m_lines->drawSegment({at, y + kGridInset}, {at, y + h - kGridInset}, kGridRadius, gridColor);
    }
}

}  // namespace regions
