#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "frame/rules/BoardGrid.h"
#include "games/regions/rules/Chains.h"

namespace engine {
class Canvas;
class Sprite;
}  // namespace engine

namespace regions {

class ChainCell;

/// Where the cells of a chain board lie: a square of 1000 in the middle of the screen, with gaps of 100 / side.
struct ChainGeometry {
    Grid grid;
    float gap = 0;
    float cell = 0;
    Vec2 origin;

    ChainGeometry(const Grid& grid, Size screen);
    Vec2 cornerOf(int cell) const;
    Vec2 centreOf(int cell) const;
    /// The column whose span across holds x, and the row whose span up holds y; the gaps belong to neither.
    std::optional<int> columnAt(float x) const;
    std::optional<int> rowAt(float y) const;
    std::optional<int> cellAt(Vec2 point) const;

private:
    frame::BoardGrid squares() const;
};

/// Draws number chains: the cells on their grounds, the arms as lines with a dot at each end, the numbers, and the
/// circles that follow the finger. It decides nothing.
class ChainBoardView : public engine::Node {
public:
    ChainBoardView(const Chains& chains, const ChainGeometry& geometry);
    bool init();

    /// Brings every cell and arm up to the chains.
    void showChains();
    /// Takes the colours of the current theme; moves nothing.
    void refreshSkin();

    void press(int number);
    void release(int number, bool met);
    /// Shows the finger's circles at a point in the colour of a number, or hides them.
    void follow(std::optional<Vec2> point, int number = 0);

private:
    const Chains& m_chains;
    const ChainGeometry& m_geometry;
    engine::Canvas* m_arms = nullptr;
    engine::Sprite* m_circle = nullptr;
    engine::Sprite* m_bigCircle = nullptr;
    std::vector<ChainCell*> m_cells;
};

}  // namespace regions
