/*
 * Computes where game tiles rest, wait and scroll to, in one wide column or two narrow ones.
 * Places are measured up from the content's bottom edge, so they build on `contentHeight`; scroll
 * targets build on `rowAtTop`, and the sliding tiles on the counts from `getNotShowIndex`. Nothing
 * is cached or changed, so calls may come in any order.
 */
#include "game_ui/selection/rules/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace game_ui::selection {
namespace {

constexpr Size kWideTile{946, 433};
constexpr Size kNarrowTile{499, 403};
constexpr float kWideGap = 70;
constexpr float kNarrowGap = 2;
constexpr float kColumnGap = 10;
constexpr float kLeftColumnInset = 8;
constexpr float kNarrowTopMargin = 17.5f;
constexpr float kNarrowEndMargin = 200;
/// How much of the row before stays in view.
constexpr float kPeek = 100;
/// With two columns, the tiles that are shown by going to either end of the list.
constexpr int kEndTiles = 4;

}  // namespace

Size TileGrid::tileSize() const {
    return m_twoColumns ? kNarrowTile : kWideTile;
}

float TileGrid::contentHeight() const {
    if (!m_twoColumns) return pitch() * (m_tiles + 1);
    // A tile adds half a row, and the extra one rounds an odd count up: five tiles take six
    // halves.
    return (m_tiles + 1) * (kNarrowTile.height / 2 + kNarrowGap) + kNarrowEndMargin;
}

Vec2 TileGrid::place(int tile) const {
    if (!m_twoColumns) return {(m_view.width - kWideTile.width) / 2, contentHeight() - pitch() * (tile + 1)};
    const float half = kNarrowTile.height / 2;
    return {m_view.width / 2 - kNarrowTile.width - kLeftColumnInset + columnOffset(tile),
            contentHeight() - kNarrowTopMargin - half - (tile / 2 * 2 + 1) * (half + kNarrowGap)};
}

Vec2 TileGrid::wings(int tile) const {
    return {columnOffset(tile) - m_view.width, place(tile).y};
}

float TileGrid::entryScroll(int tile, float now, bool returning) const {
    if (tile < 0 || tile >= m_tiles) return now;
    if (isInLastRows(tile)) return 0;
    // Stopping 100 short of the row leaves the end of the row before it visible; the cap keeps the
    // list from passing its end.
    const float peeking = std::min(rowAtTop(tile) - kPeek, 0.f);
    if (tile >= (m_twoColumns ? kEndTiles : 2)) return returning && now == rowAtTop(tile) ? now : peeking;
    if (!returning) return now;
    if (m_twoColumns || tile == 0) return top();
    return now > rowAtTop(tile) ? peeking : now;
}

float TileGrid::percentToShow(int tile, float now) const {
    // With `top()` at -1000, a target of -250 gives 75 percent. A list that fits its view returns
    // 0, which also avoids dividing by zero.
    return top() < 0 ? std::min(100 * (1 - scrollToShow(tile, now) / top()), 100.f) : 0;
}

std::vector<int> TileGrid::slidingIn(float scroll) const {
    std::vector<int> tiles = tilesBetween(getNotShowIndex(scroll));
    if (!m_twoColumns) return tiles;
    // Coming from the left, the right tile of a pair has to lead.
    for (std::size_t i = 0; i + 1 < tiles.size(); ++i) {
        if (tiles[i] % 2 != 0) continue;
        // Tiles 0, 1, 2, 3 become 1, 0, 3, 2; the extra step skips the partner just moved.
        std::swap(tiles[i], tiles[i + 1]);
        ++i;
    }
    return tiles;
}

std::vector<int> TileGrid::slidingOut(float scroll) const {
    const OutOfView rows = getNotShowIndex(scroll);
    const int columns = m_twoColumns ? 2 : 1;
    // The counts are in rows, so with two columns they are doubled into tiles.
    return tilesBetween({rows.above * columns, rows.below * columns});
}

float TileGrid::pitch() const {
    return tileSize().height + (m_twoColumns ? kNarrowGap : kWideGap);
}

float TileGrid::columnOffset(int tile) const {
    return m_twoColumns && tile % 2 == 1 ? kNarrowTile.width + kColumnGap : 0;
}

float TileGrid::rowAtTop(int tile) const {
    return top() + pitch() * (m_twoColumns ? tile / 2 : tile);
}

bool TileGrid::isInLastRows(int tile) const {
    return m_twoColumns && tile >= m_tiles - kEndTiles;
}

float TileGrid::scrollToShow(int tile, float now) const {
    if (tile < 0) return now;
    if (isInLastRows(tile)) return 0;
    if (m_twoColumns || tile == 0) return rowAtTop(tile);
    if (tile == 1) return std::min(now, rowAtTop(tile));
    // Scrolling down puts the tile before it at the top, so the target comes second; otherwise the
    // target itself goes there.
    return now < rowAtTop(tile) ? rowAtTop(tile - 1) : rowAtTop(tile);
}

TileGrid::OutOfView TileGrid::getNotShowIndex(float scroll) const {
    // In one column the content ends with an empty pitch, hence the one taken off: with three
    // pitches below the view, two tiles are hidden.
    const int below = std::max(static_cast<int>(std::abs(scroll) / pitch()) - 1, 0);
    return {std::clamp(static_cast<int>((scroll - top()) / pitch()), 0, m_tiles), below < m_tiles ? below : 0};
}

std::vector<int> TileGrid::tilesBetween(OutOfView ends) const {
    std::vector<int> tiles;
    for (int tile = ends.above; tile < m_tiles - ends.below; ++tile) tiles.push_back(tile);
    return tiles;
}

}  // namespace game_ui::selection
