#pragma once

#include <vector>

#include "base/Geometry.h"

namespace game_ui::selection {

/// Where the game tiles lie in their scrolling list, and where that list scrolls to.
///
/// A scroll position is the y of the content's bottom edge: 0 with the end in view, `top()` with the start.
class TileGrid {
public:
    /// How many tiles at either end of the list are out of view.
    struct OutOfView {
        int above = 0;
        int below = 0;
    };

    TileGrid() = default;
    TileGrid(int tiles, bool twoColumns, Size view) : m_tiles(tiles), m_twoColumns(twoColumns), m_view(view) {}

    bool twoColumns() const { return m_twoColumns; }
    Size tileSize() const;
    float contentHeight() const;
    float top() const { return m_view.height - contentHeight(); }

    /// A tile's bottom left corner at rest.
    Vec2 place(int tile) const;
    /// Where it waits, left of the screen.
    Vec2 wings(int tile) const;

    /// The position at which the list comes in to show `tile`. `returning` is false until a game has been opened.
    float entryScroll(int tile, float now, bool returning) const;
    /// How far down the list, in percent, to scroll for `tile`.
    float percentToShow(int tile, float now) const;

    /// The tiles that slide in at a scroll position, in the order in which they start. The others jump.
    std::vector<int> slidingIn(float scroll) const;
    /// Those that slide out.
    std::vector<int> slidingOut(float scroll) const;

private:
    float pitch() const;
    float columnOffset(int tile) const;
    /// The position that has the tile's row at the top.
    float rowAtTop(int tile) const;
    bool isInLastRows(int tile) const;
    float scrollToShow(int tile, float now) const;
    OutOfView getNotShowIndex(float scroll) const;
    std::vector<int> tilesBetween(OutOfView ends) const;

    int m_tiles = 0;
    bool m_twoColumns = false;
    Size m_view;
};

}  // namespace game_ui::selection
