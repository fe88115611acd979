#pragma once

#include <span>
#include <vector>

#include "base/Result.h"

namespace flow {

/// A place that one path can occupy: its index in Board::cells(). Resume lines store these numbers.
using Node = int;
inline constexpr Node kNoNode = -1;

/// Nodes in the order in which a path visits them.
using Path = std::vector<Node>;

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
    Node otherHalf = kNoNode;      ///< Set on both halves of a bridge.
    std::vector<Node> neighbours;  ///< In the order in which a route search tries them.
};

/// A place just outside the border through which the finger takes a path to the opposite side. It is not a node.
struct WarpCell {
    WarpsDirection side = WarpsDirection::Up;
    Node near = kNoNode;  ///< The border cell that it touches.
    Node far = kNoNode;   ///< The other end of that row or column.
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
    const Cell& cell(Node node) const { return m_cells[node]; }
    const std::vector<WarpCell>& warpCells() const { return m_warpCells; }

    /// The node that bears a tag (of a bridge, the vertical half), or kNoNode.
    Node getItemByTag(int tag) const;

    /// As getItemByTag, by place.
    Node at(int row, int column, Flow3dDir face = Flow3dDir::Left) const;

    /// Whether a path may step from one node to the other.
    bool linked(Node a, Node b) const;

    /// Whether two cells are neighbours, whichever half of a bridge that takes.
    bool ifRectAround(Node a, Node b) const;

    /// Whether the step between two linked nodes leaves the board on one side and returns on the other.
    bool isWarp(Node a, Node b) const;

    bool isBridge(Node node) const { return cell(node).otherHalf != kNoNode; }
    bool isHorizontalHalf(Node node) const { return isBridge(node) && cell(node).otherHalf < node; }

    /// The node on which a step from `from` into `cell` lands: of a bridge, the half that runs that way.
    Node halfEnteredFrom(Node from, Node cell) const;

    /// The nodes that a path given by tags runs through. Fails on a tag that no cell bears.
    Result<Path> pathOf(std::span<const int> tags) const;

private:
    Board(BoardKind kind, int columns, int rows);
    static Result<Board> grid(BoardKind kind, int size, int smallest);

    void addFace(Flow3dDir face);
    void addBridge(Node vertical);
    void addWarp(WarpsDirection side, Node near, Node far);
    void link(Node a, Node b);

    BoardKind m_kind;
    int m_columns;
    int m_rows;
    std::vector<Cell> m_cells;
    std::vector<Node> m_nodeOfTag;
    std::vector<WarpCell> m_warpCells;
};

}  // namespace flow
