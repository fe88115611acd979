#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "games/sliding/rules/Sokoban.h"

namespace sokoban {

/// The skin rows of the floor's two tints, the goal, the hero and the wall's bars.
inline constexpr char kFloorRow[] = "sokobanbg1";
inline constexpr char kOtherFloorRow[] = "sokobanbg2";
inline constexpr char kGoalRow[] = "sokobanbgcircle1";
inline constexpr char kHeroRow[] = "sokobanbgcircle2";
inline constexpr char kEdgeRow[] = "sokobantiao2";

/// Where the board lies: a square area of 900 with square cells, the first at its bottom left.
struct BoardGeometry {
    Vec2 origin;
    float cell = 0;

    Vec2 corner(const sliding::SokobanLevel& level, int index) const {
        return origin + Vec2(level.columnOf(index), level.rowOf(index)) * cell;
    }
    Vec2 centre(const sliding::SokobanLevel& level, int index) const {
        return corner(level, index) + Vec2(cell / 2, cell / 2);
    }
};

BoardGeometry geometryOf(const sliding::SokobanLevel& level, Size visible);

/// One cell of the floor, with its goal mark. Floor cells alternate between two tints.
class SokobanBg : public engine::Node {
public:
    SokobanBg(const sliding::SokobanLevel& level, int index, float cell);
    void refreshSkin();

    int index() const { return m_index; }
    /// The hero is larger than the goal mark, so a goal under the hero widens into a ring around it.
    void setUnderHero(bool under);
    bool isGoalWidened() const { return m_goal && m_goal->size().width > m_cell / 2; }

private:
    int m_index;
    float m_cell;
    const char* m_floorRow;
    engine::Sprite* m_floor = nullptr;
    engine::Sprite* m_goal = nullptr;
};

/// A crate or the hero.
class SokobanItem : public engine::Node {
public:
    SokobanItem(bool hero, float cell);

    /// A crate on a goal wears its home skin.
    void setIfSuccess(bool home);
    /// A crate settles after a push.
    void runSpineAction();
    void refreshSkin();

private:
    bool m_hero;
    bool m_home = false;
    engine::Skeleton* m_skeleton = nullptr;
    engine::Sprite* m_heroSprite = nullptr;
};

/// The board: floor, the wall round it, the crates and the hero, where the rules have them.
class SokobanBoard : public engine::Node {
public:
    SokobanBoard(const sliding::Sokoban& game, BoardGeometry geometry);

    /// Glides each piece to its cell, or puts it there at once.
    void show(bool animated);
    /// Ends every glide, each piece on its cell.
    void settle();
    /// A crate that has just been pushed settles with a bounce.
    void bounce(int box);
    void refreshSkin();

    const BoardGeometry& geometry() const { return m_geometry; }
    int cornerCount() const { return static_cast<int>(m_corners.size()); }
    int widenedGoals() const { return static_cast<int>(std::ranges::count_if(m_cells, &SokobanBg::isGoalWidened)); }

private:
    void addWall();

    const sliding::Sokoban& m_game;
    BoardGeometry m_geometry;
    std::vector<SokobanBg*> m_cells;
    std::vector<SokobanItem*> m_boxes;
    SokobanItem* m_hero = nullptr;
    std::vector<engine::Sprite*> m_corners;
    std::vector<engine::Sprite*> m_edges;
};

}  // namespace sokoban
