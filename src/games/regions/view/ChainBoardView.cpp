/*
 * Draws the chains board and turns points on the screen into cells. ChainGeometry derives the
 * sizes and positions from the number of columns and the screen, and both drawing and lookup go
 * through it. ChainBoardView::init() builds one ChainCell per board cell, a canvas for the arms
 * and two circles that follow a point. After that, showChains() recolours the cells and redraws
 * all arms from the state in Chains, while press(), release() and follow() only animate or move
 * what is already there.
 */
#include "games/regions/view/ChainBoardView.h"

#include <algorithm>

#include "core/state/RuntimeParam.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "frame/skin/SkinRows.h"

namespace regions {
namespace {

namespace act = engine::act;

constexpr char kEmptyRow[] = "shikakuBg1";
constexpr char kCoveredRow[] = "shikakuBg2";
constexpr char kHintRow[] = "shikaku_Ex_hint_color";
constexpr char kDiscPicture[] = "shikakuItemLogic.png";
constexpr char kCirclePicture[] = "shikakuCircle.png";

// Plain cells lie under the arms and number cells above them, so an arm runs over the grounds but
// comes out from beneath its number's disc.
enum Depth { kGrounds = 1, kArms = 2, kNumbers = 3, kCircles = 10 };

constexpr float kBoardSide = 1000;
// Line width and number size are given for a cell of side 184, which is what a board of five
// columns has, and are scaled by the real side where they are used.
constexpr float kLineWidth = 30;
constexpr float kEndDot = 0.16f;
constexpr float kInnerDisc = 0.7f;
constexpr float kNumberSize = 80;
/// The number is ringed in its disc's colour, deepened by this, so that it reads on the palest inner disc.
constexpr Color kNumberRim = Color::rgb(150, 150, 150);
constexpr float kNumberRimShare = 0.1f;
constexpr float kPressScale = 1.3f;
constexpr float kPressSeconds = 0.2f;
constexpr float kSpinSeconds = 0.35f;

// This table and kLight are paired by index, and a number picks its entry modulo 10, so number 12
// shares the colours of number 2. A change in the length of either must be matched in the other
// and in each "% 10".
constexpr Color kDark[] = {
    Color::rgb(143, 77, 167),  Color::rgb(76, 178, 100),  Color::rgb(165, 195, 96),  Color::rgb(212, 169, 80),
    Color::rgb(0, 164, 173),   Color::rgb(87, 206, 229),  Color::rgb(135, 111, 226), Color::rgb(226, 110, 180),
    Color::rgb(226, 110, 109), Color::rgb(224, 145, 100),
};
constexpr Color kLight[] = {
    Color::rgb(192, 139, 212), Color::rgb(137, 220, 155), Color::rgb(207, 230, 150), Color::rgb(243, 208, 137),
    Color::rgb(67, 198, 206),  Color::rgb(136, 229, 247), Color::rgb(177, 158, 249), Color::rgb(249, 157, 213),
    Color::rgb(249, 156, 156), Color::rgb(249, 184, 150),
};

}  // namespace

/// One cell: its ground, covered or empty, and for a number its disc, its inner disc and its value.
class ChainCell : public engine::Node {
public:
    // A negative number marks a plain cell, whose value is then not used.
    ChainCell(float side, int number, int value) : m_side(side), m_number(number), m_value(value) {}

    bool init() {
        setSize({m_side, m_side});
        setAnchor({0, 0});
        m_ground = addChild(engine::Sprite::create(RuntimeParam::getSkinParamByName(kEmptyRow).frame), 0);
        m_ground->setAnchor({0, 0});
        // The sprite is scaled to the cell's side whatever its picture measures; the lower bound
        // of 1 avoids dividing by a width of zero.
        m_ground->setScale(m_side / std::max(1.f, m_ground->size().width));
        // A plain cell stops here, so m_face, m_disc and m_inner stay null, and the methods below
        // test for that.
        if (m_number < 0) return true;
        // Disc, inner disc and value hang from one node at the cell's centre, so they grow and
        // spin together about it while the ground stays still.
        m_face = addChild(Node::create(), 1);
        m_face->setPosition(m_side / 2, m_side / 2);
        m_disc = m_face->addChild(engine::Sprite::create(kDiscPicture));
        m_disc->setScale(m_side / std::max(1.f, m_disc->size().width));
        m_disc->setColor(kDark[m_number % 10]);
        m_inner = m_face->addChild(engine::Sprite::create(kDiscPicture));
        m_inner->setScale(kInnerDisc * m_side / std::max(1.f, m_inner->size().width));
        m_inner->setColor(kLight[m_number % 10]);
        engine::Label* value =
            m_face->addChild(engine::Label::create(fmt::format("{}", m_value), kNumberSize * m_side / 184));
        value->setName("value");
        value->setOutline(kDark[m_number % 10] * kNumberRim, kNumberRimShare * value->fontSize());
        return true;
    }

    // The ground shows whether the cell is covered and the inner disc whether it is hinted, so the
    // hint flag changes nothing on a plain cell.
    void show(bool covered, bool hinted) {
        m_ground->setColor(frame::skinColor(covered ? kCoveredRow : kEmptyRow));
        if (m_inner) m_inner->setColor(hinted ? frame::skinColor(kHintRow) : kLight[m_number % 10]);
    }

    void press() {
        if (!m_face) return;
        // A running scale or spin is stopped first, or it would go on changing the same node as
        // the new action.
        m_face->stopAllActions();
        m_face->run(act::scaleTo(kPressSeconds, kPressScale, engine::Ease::BackOut));
    }

    void release(bool met) {
        if (!m_face) return;
        m_face->stopAllActions();
        if (!met) return m_face->run(act::scaleTo(kPressSeconds, 1.f));
        // The turn below is relative, so a spin cut short must be reset first: from 120 degrees it
        // would end at 480, leaving the number tilted.
        m_face->setRotation(0);
        m_face->run(
            act::together({act::scaleTo(kSpinSeconds, 1.f, engine::Ease::BackOut), act::rotateBy(kSpinSeconds, 360)}));
    }

private:
    float m_side;
    int m_number;
    int m_value;
    engine::Sprite* m_ground = nullptr;
    engine::Node* m_face = nullptr;
    engine::Sprite* m_disc = nullptr;
    engine::Sprite* m_inner = nullptr;
};

// The gaps are 100 shared among the columns, and the cells fill what remains of the board's side.
// Five columns give gaps of 20 and cells of (1000 - 80) / 5 = 184; four give 25 and 231.25. The
// origin centres a square of side kBoardSide on the screen, whatever the number of rows.
ChainGeometry::ChainGeometry(const Grid& board, Size screen) : grid(board) {
    gap = 100.f / grid.columns;
    cell = (kBoardSide - gap * (grid.columns - 1)) / grid.columns;
    origin = Vec2(screen.width - kBoardSide, screen.height - kBoardSide) / 2.f;
}

// Built afresh from the fields on each call, so that corners and the lookups by point rest on the
// same measures.
frame::BoardGrid ChainGeometry::squares() const {
    return {.origin = origin, .cell = cell, .columns = grid.columns, .rows = grid.rows, .gap = gap};
}

Vec2 ChainGeometry::cornerOf(int index) const {
    return squares().cornerOf(index);
}

Vec2 ChainGeometry::centreOf(int index) const {
    return cornerOf(index) + Vec2(cell / 2, cell / 2);
}

std::optional<int> ChainGeometry::columnAt(float x) const {
    return squares().columnAt(x);
}

std::optional<int> ChainGeometry::rowAt(float y) const {
    return squares().rowAt(y);
}

std::optional<int> ChainGeometry::cellAt(Vec2 point) const {
    return squares().cellAt(point);
}

ChainBoardView::ChainBoardView(const Chains& chains, const ChainGeometry& geometry)
    : m_chains(chains), m_geometry(geometry) {
    setName("board");
}

// Cells are added in index order, so m_cells[cell] is the node of that cell; showChains(), press()
// and release() depend on it.
bool ChainBoardView::init() {
    const ChainLevel& level = m_chains.level();
    for (int cell = 0; cell < m_geometry.grid.cellCount(); ++cell) {
        const int number = level.numberOfCell[cell];
        ChainCell* node =
            addChild(engine::make<ChainCell>(m_geometry.cell, number, number >= 0 ? level.values[number] : 0),
                     number >= 0 ? kNumbers : kGrounds);
        node->setPosition(m_geometry.cornerOf(cell));
        node->setName(fmt::format("cell{}", cell));
        m_cells.push_back(node);
    }
    m_arms = addChild(engine::Canvas::create(), kArms);
    m_bigCircle = addChild(engine::Sprite::create(kCirclePicture), kCircles);
    m_bigCircle->setScale(m_geometry.cell / 100 * 2);
    m_bigCircle->setOpacity(50);
    m_circle = addChild(engine::Sprite::create(kCirclePicture), kCircles + 1);
    m_circle->setScale(m_geometry.cell / 100 * 1.3f);
    m_circle->setOpacity(75);
    // Both calls use nodes made above, so they come last: the first hides the circles until there
    // is a point to follow, the second gives the cells and arms their first look.
    follow(std::nullopt);
    showChains();
    return true;
}

void ChainBoardView::showChains() {
    const ChainLevel& level = m_chains.level();
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        const int number = level.numberOfCell[cell];
        // A number cell counts as covered once its number is met, a plain cell as soon as some
        // chain owns it.
        const bool covered = number >= 0 ? m_chains.met(number) : m_chains.ownerOf(cell) >= 0;
        m_cells[cell]->show(covered, m_chains.isHinted(cell));
    }
    // The canvas keeps no link to single arms, so all are wiped and drawn again.
    m_arms->clear();
    const float width = kLineWidth * m_geometry.cell / 184;
    for (int number = 0; number < level.numberCount(); ++number) {
        const Color colour = kDark[number % 10];
        // Arms are drawn in the order Chains gives, later ones over earlier ones. Each listed
        // direction must have at least one cell, because arm.back() is read below.
        for (const Direction direction : m_chains.armOrder(number)) {
            Vec2 from = m_geometry.centreOf(level.cells[number]);
            const std::vector<int>& arm = m_chains.arm(number, direction);
            for (const int cell : arm) {
                const Vec2 to = m_geometry.centreOf(cell);
                m_arms->drawSegment(from, to, width / 2, colour);
                from = to;
            }
            // After the loop, `from` is the centre of the arm's last cell. The tip gets a dot in
            // the arm's colour and a smaller one on top, with radii of 28.5 and 14.72 on a cell of
            // 184; the small one takes the hint colour if that cell is hinted.
            m_arms->drawDot(from, width * 0.95f, colour);
            m_arms->drawDot(from, m_geometry.cell * kEndDot / 2,
                            m_chains.isHinted(arm.back()) ? frame::skinColor(kHintRow) : Color::white());
        }
    }
}

// Skin colours are looked up while drawing and not stored, so drawing again is enough to pick up
// new ones.
void ChainBoardView::refreshSkin() {
    showChains();
}

// Takes the index of a number, not of a cell; the level's list of cells leads to its node.
void ChainBoardView::press(int number) {
    m_cells[m_chains.level().cells[number]]->press();
}

void ChainBoardView::release(int number, bool met) {
    m_cells[m_chains.level().cells[number]]->release(met);
}

// Without a point both circles are hidden and the number is ignored; with one, they move there in
// that number's dark colour.
void ChainBoardView::follow(std::optional<Vec2> point, int number) {
    for (engine::Sprite* circle : {m_circle, m_bigCircle}) {
        circle->setVisible(point.has_value());
        if (!point) continue;
        circle->setPosition(*point);
        circle->setColor(kDark[number % 10]);
    }
}

}  // namespace regions
