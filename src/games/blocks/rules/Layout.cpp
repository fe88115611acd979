#include "games/blocks/rules/Layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "games/blocks/rules/Shelves.h"

namespace blocks {
namespace {

/// The board's middle lies this far above the screen's.
constexpr float kBoardRaise = 200;
/// A board of squares with a longer side than this shrinks to the size of a full one.
constexpr int kLongestUnscaledSide = 10;
constexpr int kFullSide = 9;

constexpr float kTrayWidth = 1080;
constexpr float kTrayHeight = 330;
/// From this many pieces on, the tray has two rows and shows them small.
constexpr int kFewestInZigZag = 6;
constexpr float kZigZagScale = 0.25f;
/// The columns left free beside a piece in a single row.
constexpr int kSpareColumns = 2;
constexpr float kTrayMargin = 20;

/// A fitted board grows to fill this, but no more than by kLargestZoom.
constexpr Size kBoardRoom{900, 820};
constexpr float kLargestZoom = 1.6f;
/// A board that gives way to a taller tray keeps this far above it, and within this width.
constexpr float kBoardAboveTray = 40;
constexpr float kWidestBoard = 1000;

using Band = Layout::Band;

/// A banner pushes the buttons up, and they the tray.
constexpr Band kFittedTray{265, 380};
constexpr Band kFittedTrayAboveBanner{360, 315};
constexpr Vec2 kFittedTrayMargin{36, 28};
/// Left free beside each piece, in cells, so that two of one colour do not look like one.
constexpr float kElbowRoom = 0.6f;
/// Of a piece in the tray to the same on the board, before the board gives way to a taller tray.
constexpr float kLargestFittedScale = 0.6f;
/// A cell of a piece in the tray is drawn no smaller than this; the tray grows in steps of kTrayStep, taking its
/// room from the board, until it is, but no taller than kTallestTray.
constexpr float kLeastTrayCell = 40;
constexpr float kTrayStep = 20;
constexpr float kTallestTray = 620;
/// But the board keeps at least this much of its plain size.
constexpr float kLeastGivenWay = 0.8f;

struct ZigZag {
    int mostPieces;
    float start;
    float step;
};

struct TrayMetrics {
    float bar;
    float singleRow;
    float upperRow;
    float lowerRow;
    float gap;
    std::span<const ZigZag> zigZags;
};

constexpr ZigZag kLowZigZags[] = {{6, 200, 110}, {8, 150, 110}, {10, 30, 108}, {12, 30, 85},
                                  {13, 30, 75},  {14, 30, 70},  {16, 30, 65}};
constexpr ZigZag kHighZigZags[] = {{6, 200, 113}, {7, 150, 113}, {8, 100, 113}, {9, 50, 113}};
constexpr TrayMetrics kLowTray{295, 410, 500, 375, 3, kLowZigZags};
constexpr TrayMetrics kHighTray{345, 475, 575, 425, 0, kHighZigZags};

Vec2 vectorOf(Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

Rect spanning(const Rect& low, const Rect& high) {
    return {low.x, low.y, high.right() - low.x, high.top() - low.y};
}

/// In cells.
Vec2 pitchOf(Lattice lattice) {
    if (lattice == Lattice::Hexagon) return {0.75f, 0.5f};
    return {lattice == Lattice::Triangle ? 0.5f : 1, 1};
}

}  // namespace

Layout::Layout(const Level& level, Size screen) : m_level(level), m_screen(screen), m_cellSize(level.rules().cellSize) {
    placeBoard();
    placeTray();
}

Layout Layout::fitted(bool aboveBanner) const {
    const auto withTray = [this](const Band& band, bool givingWay) {
        Layout layout = *this;
        layout.magnifyBoard();
        const float fullCell = layout.m_cellSize.width;
        if (givingWay) layout.giveWayTo(band.bottom + band.height);
        layout.fillTray(band, fullCell);
        return layout;
    };
    Band band = aboveBanner ? kFittedTrayAboveBanner : kFittedTray;
    std::optional<Layout> layout(withTray(band, false));
    // Small pieces first take a second row or a third, then a taller tray, and the board gives way to it.
    while (layout->trayCellSize().width < kLeastTrayCell && band.height + kTrayStep <= kTallestTray) {
        band.height += kTrayStep;
        Layout taller = withTray(band, true);
        if (taller.boardScale() < kLeastGivenWay * boardScale()) break;
        layout.emplace(std::move(taller));
    }
    return *layout;
}

void Layout::placeBoard() {
    const int side = std::max(m_level.columns, m_level.rows);
    if (m_level.kind == BoardKind::Square && side > kLongestUnscaledSide) {
        m_cellSize = m_cellSize * (kFullSide / static_cast<float>(side));
    }
    m_pitch = pitchOf(m_level.lattice()) * m_cellSize.corner();

    const Cell grid =
        m_level.kind == BoardKind::TwoLayer ? Cell{kFullSide, kFullSide} : Cell{m_level.columns, m_level.rows};
    const Vec2 extent = vectorOf(grid) * Vec2(m_pitch.x, m_cellSize.height);
    m_origin = (m_screen.corner() - extent) / 2.f + Vec2(0, kBoardRaise);
    if (m_level.kind != BoardKind::Hexagon) return;

    // The last column juts out, and each empty column at one side moves the board half a cell that way.
    const auto [left, right] = std::ranges::minmax(m_level.outline);
    m_origin.x -= (m_cellSize.width - m_pitch.x) / 2;
    m_origin.x += m_cellSize.width * static_cast<float>(m_level.columns - 1 - left.x - right.x) / 2;
}

void Layout::placeTray() {
    const TrayMetrics& metrics = m_level.rules().tray == TrayKind::Low ? kLowTray : kHighTray;
    m_trayBar = {(m_screen.width - kTrayWidth) / 2, metrics.bar, kTrayWidth, kTrayHeight};

    std::vector<Reach> reaches;
    int allColumns = 0;
    for (const PieceId piece : m_level.tray) {
        reaches.push_back(m_level.reach(piece, m_level.pieces[piece].anchor));
        allColumns += reaches.back().columns + kSpareColumns;
    }
    const int count = m_level.pieceCount();
    const bool zigZags = count >= kFewestInZigZag;
    const float scale = zigZags ? kZigZagScale : kTrayWidth / static_cast<float>(allColumns) / m_cellSize.width;
    const ZigZag& zigZag = *std::ranges::lower_bound(metrics.zigZags, count, {}, &ZigZag::mostPieces);

    m_trayCellSize = m_cellSize * scale;
    m_slots.resize(count);
    int column = kSpareColumns / 2;
    for (int slot = 0; slot < count; ++slot) {
        const Reach reach = reaches[slot];
        Vec2 corner{static_cast<float>(column) * m_cellSize.width * scale, metrics.singleRow};
        if (zigZags) {
            corner.x = zigZag.start + zigZag.step * static_cast<float>(slot);
            corner.y = slot % 2 == 0 ? metrics.upperRow : metrics.lowerRow;
        }
        const int rowsDown = (reach.up - reach.down) / 2;
        corner += Vec2(m_trayBar.x, -static_cast<float>(rowsDown) * m_cellSize.height * scale);
        m_slots[m_level.tray[slot]] = {corner, scale, metrics.gap};
        column += reach.columns + kSpareColumns;
    }
}

void Layout::magnifyBoard() {
    const Vec2 room = kBoardRoom.corner() / boardBox().size().corner();
    const float zoom = std::clamp(std::min(room.x, room.y), 1.f, kLargestZoom);
    m_cellSize = m_cellSize * zoom;
    m_pitch *= zoom;
    m_origin += m_screen.center() + Vec2(0, kBoardRaise) - boardBox().center();
}

void Layout::giveWayTo(float trayTop) {
    const Rect board = boardBox();
    const float top = m_screen.height / 2 + kBoardRaise + kBoardRoom.height / 2;
    const float bottom = std::min(board.y, top - kBoardRoom.height);
    if (bottom >= trayTop + kBoardAboveTray) return;
    const Rect room{(m_screen.width - kWidestBoard) / 2, trayTop + kBoardAboveTray, kWidestBoard,
                    top - trayTop - kBoardAboveTray};
    const float zoom = std::min({1.f, room.width / board.width, room.height / board.height});
    m_cellSize = m_cellSize * zoom;
    m_pitch *= zoom;
    m_origin += room.center() - boardBox().center();
}

void Layout::fillTray(const Band& band, float fullCell) {
    m_trayBar = {m_trayBar.x, band.bottom, m_trayBar.width, band.height};
    const Vec2 inside = m_trayBar.size().corner() - 2.f * kFittedTrayMargin;

    std::vector<Size> sizes;
    for (const PieceId piece : m_level.tray) {
        const Rect box = boxOf(piece, Pose{});
        sizes.emplace_back(box.width + kElbowRoom * m_cellSize.width, box.height);
    }
    const Shelving shelving = shelve(sizes, Rect::around(m_trayBar.center(), {inside.x, inside.y}),
                                     kLargestFittedScale * fullCell / m_cellSize.width);
    for (int slot = 0; slot < m_level.pieceCount(); ++slot) {
        const PieceId piece = m_level.tray[slot];
        const Vec2 toCentre = boxOf(piece, Pose{.scale = shelving.scale}).center();
        m_slots[piece] = {shelving.centres[slot] - toCentre, shelving.scale};
    }
    m_trayCellSize = m_cellSize * shelving.scale;
}

bool Layout::trayHasRoom(float gap) const {
    const Rect room = m_trayBar.grown(-kTrayMargin);
    for (PieceId piece = 0; piece < m_level.pieceCount(); ++piece) {
        const Rect box = boxOf(piece, m_slots[piece]);
        if (!room.contains(box.origin()) || !room.contains({box.right(), box.top()})) return false;
        for (PieceId other = 0; other < piece; ++other) {
            if (boxOf(other, m_slots[other]).intersects(box.grown(gap))) return false;
        }
    }
    return true;
}

Rect Layout::boardBox() const {
    const Bounds bounds(m_level.outline);
    return spanning(boxOf(bounds.low), boxOf(bounds.high));
}

Rect Layout::boxOf(Cell cell) const {
    const Vec2 corner = m_origin + vectorOf(cell) * m_pitch;
    return {corner.x, corner.y, m_cellSize.width, m_cellSize.height};
}

Rect Layout::boxOf(PieceId piece, Cell cell, const Pose& pose) const {
    const Vec2 corner = pose.corner + vectorOf(cell - m_level.pieces[piece].anchor) * (m_pitch * pose.scale + pose.gap);
    return {corner.x, corner.y, m_cellSize.width * pose.scale, m_cellSize.height * pose.scale};
}

Rect Layout::boxOf(PieceId piece, const Pose& pose) const {
    const Bounds bounds(m_level.pieces[piece].cells);
    return spanning(boxOf(piece, bounds.low, pose), boxOf(piece, bounds.high, pose));
}

Vec2 Layout::centreOf(Cell cell, const Rect& box) const {
    if (m_level.lattice() != Lattice::Triangle) return box.center();
    return box.center() + Vec2(0, box.height / (cell.isEven() ? -6.f : 6.f));
}

Pose Layout::poseOf(PieceId piece, Place place) const {
    return place ? Pose{boxOf(m_level.pieces[piece].anchor + *place).origin()} : m_slots[piece];
}

Place Layout::snap(PieceId piece, const Pose& carried) const {
    const Vec2 shift = carried.corner - poseOf(piece, kInAnswer).corner;
    const Cell nearest{static_cast<int>(std::lround(shift.x / m_pitch.x)),
                       static_cast<int>(std::lround(shift.y / m_pitch.y))};
    const auto isNear = [this](float miss) { return miss > -m_level.rules().snapShortfall && miss < 0.5f; };
    for (const int y : {-1, 0, 1}) {
        for (const int x : {-1, 0, 1}) {
            const Cell offset = nearest + Cell{x, y};
            const Vec2 miss = (shift - vectorOf(offset) * m_pitch) / m_cellSize.corner();
            if (isMove(m_level.lattice(), offset) && isNear(miss.x) && isNear(miss.y)) return offset;
        }
    }
    return std::nullopt;
}

}  // namespace blocks
