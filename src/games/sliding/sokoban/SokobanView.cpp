/*
 * Draws a sliding::Sokoban game as layered nodes: floor cells with goal marks lowest, then the
 * wall, the crates and the hero on top. Floor and wall are built once from the level, while show
 * reads the crates' and hero's cells from the game and moves their nodes to match. The board never
 * changes the game, so the rules must move first and show follows. Crate nodes keep the order of
 * game.boxes(), so one index serves both.
 */
#include "games/sliding/sokoban/SokobanView.h"

#include "frame/skin/SkinRows.h"

namespace sokoban {
namespace {

namespace act = engine::act;
using sliding::Direction;

constexpr float kBoardSide = 900;
constexpr float kMoveSeconds = 0.12f;
constexpr float kWallShare = 0.16f;  ///< Of a cell: how thick the wall is.
constexpr char kCornerRow[] = "sokobantiao1";
constexpr char kCrateSkeleton[] = "animation/sokoban/sokobanitem.skel";
constexpr float kGoalUnderHero = 1.05f;  ///< Of a cell: the goal mark's side while the hero stands on it.
constexpr int kCellZ = 1;
constexpr int kWallZ = 2;
constexpr int kBoxZ = 3;
constexpr int kHeroZ = 4;

}  // namespace

// The level's longer side fills kBoardSide, the shorter is centred, and the whole is raised by 50.
// Ten columns by eight rows in a visible size of 1080 by 1920 give a cell of 90 and an origin of
// (90, 650).
BoardGeometry geometryOf(const sliding::SokobanLevel& level, Size visible) {
    const float cell = kBoardSide / std::max(level.columns, level.rows);
    return {{(visible.width - cell * level.columns) / 2, (visible.height - cell * level.rows) / 2 + 50}, cell};
}

SokobanBg::SokobanBg(const sliding::SokobanLevel& level, int index, float cell)
    : m_index(index),
      m_cell(cell),
      m_floorRow((level.rowOf(index) + level.columnOf(index)) % 2 == 0 ? kFloorRow : kOtherFloorRow) {
    setSize({cell, cell});
    m_floor = addChild(frame::skinSprite(m_floorRow, {cell / 2, cell / 2}, {cell, cell}));
    if (level.goal[index]) m_goal = addChild(frame::skinSprite(kGoalRow, {cell / 2, cell / 2}, {cell / 2, cell / 2}));
}

void SokobanBg::setUnderHero(bool under) {
    // Its ring then falls just outside the hero's circle, which is three quarters of a cell across.
    const float side = m_cell * (under ? kGoalUnderHero : 0.5f);
    if (m_goal) m_goal->setSize({side, side});
}

void SokobanBg::refreshSkin() {
    frame::paintAs(*m_floor, m_floorRow);
    if (m_goal) frame::paintAs(*m_goal, kGoalRow);
}

// Sets either m_heroSprite or m_skeleton and leaves the other null, which runSpineAction and
// refreshSkin test for.
SokobanItem::SokobanItem(bool hero, float cell) : m_hero(hero) {
    setSize({cell, cell});
    if (hero) {
        m_heroSprite = addChild(frame::skinSprite(kHeroRow, {cell / 2, cell / 2}, {cell * 0.75f, cell * 0.75f}));
        return;
    }
    m_skeleton = addChild(engine::Skeleton::create(kCrateSkeleton));
    m_skeleton->setPosition(cell / 2, cell / 2);
    m_skeleton->setScale(cell * 0.9f / 100);
    // The skin of a crate off its goal; it must agree with m_home starting false, since
    // setIfSuccess(false) on a new crate changes nothing.
    m_skeleton->setSkin("xiangzi2");
}

void SokobanItem::setIfSuccess(bool home) {
    // The exchange stores the new state and yields the old, so the skin is set only on a change;
    // the hero, having no skeleton, returns first.
    if (m_hero || std::exchange(m_home, home) == home) return;
    m_skeleton->setSkin(home ? "xiangzi" : "xiangzi2");
}

void SokobanItem::runSpineAction() {
    if (m_skeleton) m_skeleton->play("animation");
}

void SokobanItem::refreshSkin() {
    if (m_heroSprite) frame::paintAs(*m_heroSprite, kHeroRow);
}

// Only a reference to the game is kept, so the game must outlive the board.
SokobanBoard::SokobanBoard(const sliding::Sokoban& game, BoardGeometry geometry) : m_game(game), m_geometry(geometry) {
    const sliding::SokobanLevel& level = game.level();
    for (int index = 0; index < level.cellCount(); ++index) {
        if (!level.floor[index]) continue;
        SokobanBg* cell = addChild(engine::make<SokobanBg>(level, index, geometry.cell), kCellZ);
        cell->setPosition(geometry.corner(level, index));
        m_cells.push_back(cell);
    }
    addWall();
    for (std::size_t box = 0; box < game.boxes().size(); ++box) {
        m_boxes.push_back(addChild(engine::make<SokobanItem>(false, geometry.cell), kBoxZ));
    }
    m_hero = addChild(engine::make<SokobanItem>(true, geometry.cell), kHeroZ);
    show(false);
}

// The wall runs along every side of the floor that has no floor beyond it, just outside the cell, and a piece
// closes each outer corner, turned so that its rounded side faces away from the floor.
void SokobanBoard::addWall() {
    const sliding::SokobanLevel& level = m_game.level();
    const float cell = m_geometry.cell;
    const float wall = cell * kWallShare;
    const auto open = [&](int index, Direction direction) { return !level.isFloor(level.neighbour(index, direction)); };
    for (int index = 0; index < level.cellCount(); ++index) {
        if (!level.floor[index]) continue;
        const Vec2 c = m_geometry.centre(level, index);
        const struct {
            Direction side;
            Vec2 offset;
            bool across;
        } sides[] = {
            {Direction::Up, {0, cell / 2 + wall / 2}, false},
            {Direction::Down, {0, -cell / 2 - wall / 2}, false},
            {Direction::Left, {-cell / 2 - wall / 2, 0}, true},
            {Direction::Right, {cell / 2 + wall / 2, 0}, true},
        };
        for (const auto& side : sides) {
            if (!open(index, side.side)) continue;
            // The bar's centre lies half a cell plus half a wall from the cell's centre: a cell of
            // 90 has a wall of 14.4 and an offset of 52.2.
            auto edge = frame::skinSprite(kEdgeRow, c + side.offset, {cell, wall});
            if (side.across) edge->setRotation(90);
            m_edges.push_back(addChild(edge, kWallZ));
        }
        for (const Direction vertical : {Direction::Up, Direction::Down}) {
            for (const Direction horizontal : {Direction::Left, Direction::Right}) {
                // Where two floor cells touch only at a corner, the bars of both already meet there.
                const int beside = level.neighbour(index, vertical);
                const int diagonal = beside < 0 ? -1 : level.neighbour(beside, horizontal);
                // Both sides must be open: a lone floor cell gets four pieces, the end cell of a
                // straight row two.
                if (!open(index, vertical) || !open(index, horizontal) || level.isFloor(diagonal)) continue;
                const Vec2 offset{(horizontal == Direction::Left ? -1 : 1) * (cell + wall) / 2,
                                  (vertical == Direction::Down ? -1 : 1) * (cell + wall) / 2};
                auto corner = frame::skinSprite(kCornerRow, c + offset, {wall, wall});
                // The picture is rounded at its top left; each quarter turn clockwise moves that a corner on.
                const bool up = vertical == Direction::Up;
                const bool left = horizontal == Direction::Left;
                corner->setRotation(up ? (left ? 0 : 90) : (left ? 270 : 180));
                m_corners.push_back(addChild(corner, kWallZ));
            }
        }
    }
}

// Crate skins and goal marks change as a glide starts, not when it ends.
void SokobanBoard::show(bool animated) {
    const sliding::SokobanLevel& level = m_game.level();
    const auto place = [&](engine::Node& node, int index) {
        const Vec2 target = m_geometry.corner(level, index);
        // An earlier glide must stop first, or it would go on pulling the node away from its new
        // place. A new glide starts from wherever this one was halted.
        node.stopAllActions();
        if (animated && node.position() != target) {
            node.run(act::moveTo(kMoveSeconds, target));
        } else {
            node.setPosition(target);
        }
    };
    for (std::size_t box = 0; box < m_boxes.size(); ++box) {
        place(*m_boxes[box], m_game.boxes()[box]);
        m_boxes[box]->setIfSuccess(level.goal[m_game.boxes()[box]]);
    }
    place(*m_hero, m_game.hero());
    // Every cell is told, not just the hero's, so that a goal the hero has left shrinks back.
    for (SokobanBg* cell : m_cells) cell->setUnderHero(cell->index() == m_game.hero());
}

// Places come from the game, so a piece halted in mid-glide lands where the rules have it now.
void SokobanBoard::settle() {
    show(false);
}

void SokobanBoard::bounce(int box) {
    // An index outside the crates, such as -1, is ignored.
    if (box >= 0 && box < std::ssize(m_boxes)) m_boxes[box]->runSpineAction();
}

void SokobanBoard::refreshSkin() {
    for (SokobanBg* cell : m_cells) cell->refreshSkin();
    for (engine::Sprite* corner : m_corners) frame::paintAs(*corner, kCornerRow);
    for (engine::Sprite* edge : m_edges) frame::paintAs(*edge, kEdgeRow);
    // This leaves crates as they are, since they have no sprite painted from a skin row.
    for (SokobanItem* box : m_boxes) box->refreshSkin();
    m_hero->refreshSkin();
}

}  // namespace sokoban
