#pragma once

#include <span>
#include <vector>

#include "base/Result.h"

namespace flow {

/// A place that one path can occupy: its index in Board::cells(). Resume lines store these numbers.
using NodeId = int;
inline constexpr NodeId kNoNode = -1;

/// Nodes in the order in which a path visits them.
using Path = std::vector<NodeId>;

enum class BoardKind { Square, Bridge, Hexagon, Cube, Warps };

/// The visible faces of the cube. Every other board has only the first.
enum class Flow3dDir { Left, Right, Up };

/// A side of the board with warps.
enum class WarpsDirection { Up, Down, Left, Right };

struct Cell {
    int tag = 0;  ///< The name of the cell in a level row; the two halves of a bridge share one.
    int row = 0;  ///< From the bottom.
    int column = 0;
    Flow3dDir face = Flow3dDir::Left;
    NodeId otherHalf = kNoNode;      ///< Set on both halves of a bridge.
    std::vector<NodeId> neighbours;  ///< In the order in which a route search tries them.
};

/// A place just outside the border through which the finger takes a path to the opposite side. It is not a node.
struct WarpCell {
    WarpsDirection side = WarpsDirection::Up;
    NodeId near = kNoNode;  ///< The border cell that it touches.
    NodeId far = kNoNode;   ///< The other end of that row or column.
};

/// The cells of a Connect board as a graph. Only the factories know the five shapes.
class Board {
public:
    /// A board of any kind. `size` is one number, for hexagons two; `extras` are the tags of its bridges or warps.
    static Result<Board> make(BoardKind kind, std::span<const int> size, std::span<const int> extras);

    /// A grid of `size` by `size`.
    static Result<Board> square(int size);

    /// A grid whose bridges are two nodes: the cell links up and down, one more after the grid left and right.
    static Result<Board> withBridges(int size, std::span<const int> bridgeTags);

    /// Columns of hexagons, the odd ones half a cell higher. An odd width leaves those out of the top row.
    static Result<Board> hexagon(int columns, int rows);

    /// Three faces of a cube, each `size` by `size`.
    static Result<Board> cube(int size);

    /// A grid whose listed border cells are linked to the other end of their row or column.
    static Result<Board> withWarps(int size, std::span<const int> warpTags);

    BoardKind kind() const { return m_kind; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int nodeCount() const { return static_cast<int>(m_cells.size()); }
    const std::vector<Cell>& cells() const { return m_cells; }
    const Cell& cell(NodeId node) const { return m_cells[node]; }
    const std::vector<WarpCell>& warpCells() const { return m_warpCells; }

    /// The node that bears a tag (of a bridge, the vertical half), or kNoNode.
    NodeId getItemByTag(int tag) const;

    /// As getItemByTag, by place.
    NodeId at(int row, int column, Flow3dDir face = Flow3dDir::Left) const;

    /// Whether a path may step from one node to the other.
    bool linked(NodeId a, NodeId b) const;

    /// Whether two cells are neighbours, whichever half of a bridge that takes.
    bool ifRectAround(NodeId a, NodeId b) const;

    /// Whether the step between two linked nodes leaves the board on one side and returns on the other.
    bool isWarp(NodeId a, NodeId b) const;

    bool isBridge(NodeId node) const { return cell(node).otherHalf != kNoNode; }
    bool isHorizontalHalf(NodeId node) const { return isBridge(node) && cell(node).otherHalf < node; }

    /// The node on which a step from `from` into `cell` lands: of a bridge, the half that runs that way.
    NodeId halfEnteredFrom(NodeId from, NodeId cell) const;

    /// The nodes that a path given by tags runs through. Fails on a tag that no cell bears.
    Result<Path> pathOf(std::span<const int> tags) const;

private:
    Board(BoardKind kind, int columns, int rows);
    static Result<Board> grid(BoardKind kind, int size, int smallest);

    void addFace(Flow3dDir face);
    void addBridge(NodeId vertical);
    void addWarp(WarpsDirection side, NodeId near, NodeId far);
    void link(NodeId a, NodeId b);

    BoardKind m_kind;
    int m_columns;
    int m_rows;
    std::vector<Cell> m_cells;
    std::vector<NodeId> m_nodeOfTag;
    std::vector<WarpCell> m_warpCells;
};

}  // namespace flow
