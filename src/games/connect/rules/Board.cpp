/*
 * Builds each kind of board as a graph of nodes linked both ways. make checks how many sizes it
 * got and picks a builder; the constructor lays the first face, and the builders then add faces,
 * bridges or warps. Level data names cells by tag, counted row by row over the faces, while links
 * use node ids; the two part ways where a hexagon cell is skipped or a bridge gets a second node.
 */
#include "games/connect/rules/Board.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace flow {
namespace {

/// Beyond this a cell is smaller than a fingertip.
constexpr int kLargestSide = 30;

struct Offset {
    int rows;
    int columns;
};

/// Up, down, left, right.
constexpr std::array<Offset, 4> kGridSteps{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

/// Up, down, left-up, left-down, right-up, right-down.
constexpr std::array<Offset, 6> kEvenColumnSteps{{{1, 0}, {-1, 0}, {0, -1}, {-1, -1}, {0, 1}, {-1, 1}}};
// Odd columns sit half a cell higher, so their side neighbours are in the same row and the one
// above. From row 2, column 1, left-up is row 3, column 0, whose right-down leads back.
constexpr std::array<Offset, 6> kOddColumnSteps{{{1, 0}, {-1, 0}, {1, -1}, {0, -1}, {1, 1}, {0, 1}}};

std::span<const Offset> stepsFrom(BoardKind kind, const Cell& cell) {
    if (kind != BoardKind::Hexagon) return kGridSteps;
    return cell.column % 2 == 0 ? kEvenColumnSteps : kOddColumnSteps;
}

Failure badSize(int size, int smallest) {
    return fail("the size {} is not between {} and {}", size, smallest, kLargestSide);
}

}  // namespace

Board::Board(BoardKind kind, int columns, int rows) : m_kind(kind), m_columns(columns), m_rows(rows) {
    addFace(Flow3dDir::Left);
}

Result<Board> Board::make(BoardKind kind, std::span<const int> size, std::span<const int> extras) {
    const std::size_t dimensions = kind == BoardKind::Hexagon ? 2 : 1;
    if (size.size() != dimensions) return fail("the size has {} numbers, not {}", size.size(), dimensions);
    switch (kind) {
        case BoardKind::Square: break;
        case BoardKind::Bridge: return withBridges(size[0], extras);
        case BoardKind::Hexagon: return hexagon(size[0], size[1]);
        case BoardKind::Cube: return cube(size[0]);
        case BoardKind::Warps: return withWarps(size[0], extras);
    }
    return square(size[0]);
}

Result<Board> Board::grid(BoardKind kind, int size, int smallest) {
    if (size < smallest || size > kLargestSide) return badSize(size, smallest);
    return Board(kind, size, size);
}

Result<Board> Board::square(int size) {
    return grid(BoardKind::Square, size, 2);
}

Result<Board> Board::withBridges(int size, std::span<const int> bridgeTags) {
    auto board = grid(BoardKind::Bridge, size, 2);
    if (!board) return board;
    for (const int tag : bridgeTags) {
        const NodeId node = board->getItemByTag(tag);
        if (node == kNoNode) return fail("the bridge {} is off the board", tag);
        // Tested before the border, because a cell already made a bridge has just two neighbours
        // left and would be reported as lying there.
        if (board->isBridge(node)) return fail("the bridge {} is listed twice", tag);
        if (board->cell(node).neighbours.size() < kGridSteps.size()) {
            return fail("the bridge {} is on the border", tag);
        }
        board->addBridge(node);
    }
    return board;
}

Result<Board> Board::hexagon(int columns, int rows) {
    for (const int side : {columns, rows}) {
        if (side < 1 || side > kLargestSide) return badSize(side, 1);
    }
    return Board(BoardKind::Hexagon, columns, rows);
}

Result<Board> Board::cube(int size) {
    using enum Flow3dDir;
    auto board = grid(BoardKind::Cube, size, 2);
    if (!board) return board;
    // at() works out tags from the value of the face, so the faces must be added in the order of
    // Flow3dDir.
    board->addFace(Right);
    board->addFace(Up);
    const int last = size - 1;
    for (int i = 0; i < size; ++i) {
        // Joins the three shared edges: the top row of Left to the bottom row of Up, the last
        // column of Left to the first of Right, and the top row of Right to the last column of Up.
        board->link(board->at(last, i, Left), board->at(0, i, Up));
        board->link(board->at(i, last, Left), board->at(i, 0, Right));
        board->link(board->at(last, i, Right), board->at(i, last, Up));
    }
    return board;
}

Result<Board> Board::withWarps(int size, std::span<const int> warpTags) {
    // On a side of 2 opposite cells are already neighbours, one step apart, which isWarp does not
    // count; hence the least size of 3.
    auto board = grid(BoardKind::Warps, size, 3);
    if (!board) return board;
    const int last = size - 1;
    for (const int tag : warpTags) {
        const NodeId node = board->getItemByTag(tag);
        if (node == kNoNode) return fail("the warp {} is off the board", tag);
        const int row = board->cell(node).row;
        const int column = board->cell(node).column;
        if (column == 0) board->addWarp(WarpsDirection::Left, node, board->at(row, last));
        if (column == last) board->addWarp(WarpsDirection::Right, node, board->at(row, 0));
        if (row == 0) board->addWarp(WarpsDirection::Down, node, board->at(last, column));
        if (row == last) board->addWarp(WarpsDirection::Up, node, board->at(0, column));
    }
    return board;
}

void Board::addFace(Flow3dDir face) {
    const NodeId first = nodeCount();
    // A hexagon board with an odd number of columns lacks the top cell of its odd columns. The
    // cell still uses up a tag: with 3 columns and 2 rows, tag 4 has no node and tag 5 is node 4.
    const bool flatTop = m_kind == BoardKind::Hexagon && m_columns % 2 == 1;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const bool skipped = flatTop && row == m_rows - 1 && column % 2 == 1;
            const int tag = static_cast<int>(m_nodeOfTag.size());
            m_nodeOfTag.push_back(skipped ? kNoNode : nodeCount());
            if (!skipped) m_cells.push_back({tag, row, column, face, kNoNode, {}});
        }
    }
    for (Cell& cell : std::span(m_cells).subspan(first)) {
        for (const Offset step : stepsFrom(m_kind, cell)) {
            const NodeId neighbour = at(cell.row + step.rows, cell.column + step.columns, face);
            if (neighbour != kNoNode) cell.neighbours.push_back(neighbour);
        }
    }
}

// The old node keeps the vertical links and a new one takes the horizontal. On a 3 by 3 board a
// bridge at tag 4 leaves node 4 with neighbours 7 and 1 and gives new node 9 the neighbours 3 and
// 5.
void Board::addBridge(NodeId vertical) {
    const NodeId horizontal = nodeCount();
    // A copy, as push_back may move the cells and the loop erases from the list it would be
    // reading.
    const Cell whole = cell(vertical);
    m_cells.push_back({whole.tag, whole.row, whole.column, whole.face, vertical, {}});
    m_cells[vertical].otherHalf = horizontal;
    for (const NodeId neighbour : whole.neighbours) {
        if (cell(neighbour).row != whole.row) continue;
        std::erase(m_cells[vertical].neighbours, neighbour);
        std::erase(m_cells[neighbour].neighbours, vertical);
        link(horizontal, neighbour);
    }
}

void Board::addWarp(WarpsDirection side, NodeId near, NodeId far) {
    m_warpCells.push_back({side, near, far});
    link(near, far);
}

void Board::link(NodeId a, NodeId b) {
    if (linked(a, b)) return;
    m_cells[a].neighbours.push_back(b);
    m_cells[b].neighbours.push_back(a);
}

NodeId Board::getItemByTag(int tag) const {
    return tag >= 0 && tag < std::ssize(m_nodeOfTag) ? m_nodeOfTag[tag] : kNoNode;
}

NodeId Board::at(int row, int column, Flow3dDir face) const {
    // Without this test column -1 would give the tag of the last cell in the row below.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) return kNoNode;
    return getItemByTag((static_cast<int>(face) * m_rows + row) * m_columns + column);
}

bool Board::linked(NodeId a, NodeId b) const {
    return std::ranges::count(cell(a).neighbours, b) > 0;
}

bool Board::ifRectAround(NodeId a, NodeId b) const {
    const auto leadsToB = [&](NodeId from) { return linked(from, halfEnteredFrom(from, b)); };
    return leadsToB(a) || (isBridge(a) && leadsToB(cell(a).otherHalf));
}

bool Board::isWarp(NodeId a, NodeId b) const {
    const int distance = std::abs(cell(a).row - cell(b).row) + std::abs(cell(a).column - cell(b).column);
    return m_kind == BoardKind::Warps && distance > 1;
}

NodeId Board::halfEnteredFrom(NodeId from, NodeId node) const {
    // With a bridge in the middle of a 3 by 3 board, entering from node 3 gives 9 and from node 1
    // gives 4.
    return isBridge(node) && linked(from, cell(node).otherHalf) ? cell(node).otherHalf : node;
}

Result<Path> Board::pathOf(std::span<const int> tags) const {
    Path path;
    for (const int tag : tags) {
        const NodeId node = getItemByTag(tag);
        if (node == kNoNode) return fail("the cell {} is off the board", tag);
        // The half of a bridge depends on the node before it; the first tag has none and is taken
        // as it stands.
        path.push_back(path.empty() ? node : halfEnteredFrom(path.back(), node));
    }
    return path;
}

}  // namespace flow
