#pragma once

#include <string>
#include <tuple>

// One struct for each kind of level row. columns() lists the fields in file order. The texts are kept whole, with "^"
// between elements and "|" between groups: the rules of each puzzle split and check their own.

/// Pieces that fill an outline of squares, hexagons or triangles.
struct BlocksData {
    int id = 0;
    std::string size;   ///< Columns^rows.
    std::string cells;  ///< Row by row: 0 for no cell, else the piece that covers it.
    std::string tray;   ///< Piece ids in tray order.

    auto columns() { return std::tie(id, size, cells, tray); }
};
using BlocksData_Hexagon = BlocksData;
using BlocksData_Triangle = BlocksData;

/// Two layers of pieces on one outline.
struct BlocksData_two {
    int id = 0;
    std::string size;
    std::string cells;
    std::string secondLayer;
    std::string tray;

    auto columns() { return std::tie(id, size, cells, secondLayer, tray); }
};

/// Pairs of dots to join on a square board or a cube.
struct FlowData {
    int id = 0;
    int size = 0;
    std::string dots;      ///< One group of cells for each colour.
    std::string solution;  ///< One path for each colour.

    auto columns() { return std::tie(id, size, dots, solution); }
};
using FlowData_3d = FlowData;

/// Pairs of dots on a board where paths may cross on bridges.
struct FlowData_Bridge {
    int id = 0;
    int size = 0;
    std::string dots;
    std::string solution;
    std::string bridges;

    auto columns() { return std::tie(id, size, dots, solution, bridges); }
};

/// Pairs of dots on a board of hexagons.
struct FlowData_Hexagon {
    int id = 0;
    std::string size;  ///< The two dimensions.
    std::string dots;
    std::string solution;

    auto columns() { return std::tie(id, size, dots, solution); }
};

/// Pairs of dots on a board whose borders lead to the far side.
struct FlowData_Warps {
    int id = 0;
    int size = 0;
    std::string dots;
    std::string solution;
    std::string warps;

    auto columns() { return std::tie(id, size, dots, solution, warps); }
};

/// A picture cut into pieces that are made of triangles.
struct TangramData {
    int id = 0;
    int size = 0;
    std::string pieces;  ///< One group of indices into triangles for each piece.
    std::string triangles;
    std::string tray;
    std::string pieceValues;

    auto columns() { return std::tie(id, size, pieces, triangles, tray, pieceValues); }
};
using TangramData_Rect = TangramData;

/// Classic tangram. From solvedX on, each field has one element for each piece.
struct TangramData_Master {
    int id = 0;
    std::string name;
    std::string solvedX;
    std::string solvedY;
    std::string shapes;
    std::string widths;
    std::string heights;
    std::string solvedRotations;
    std::string startX;
    std::string startY;
    std::string startRotations;

    auto columns() {
        return std::tie(id, name, solvedX, solvedY, shapes, widths, heights, solvedRotations, startX, startY,
                        startRotations);
    }
};

/// A rope to pull into a figure.
struct WeaveData {
    int id = 0;
    int size = 0;
    std::string start;
    std::string target;
    std::string steps;

    auto columns() { return std::tie(id, size, start, target, steps); }
};

/// A rope and its mirror image.
struct WeaveData_Mirror {
    int id = 0;
    int size = 0;
    std::string start;
    std::string secondStart;
    std::string target;
    std::string secondTarget;
    std::string steps;

    auto columns() { return std::tie(id, size, start, secondStart, target, secondTarget, steps); }
};

/// Two ropes on one board.
struct WeaveData_Two {
    int id = 0;
    int size = 0;
    std::string start;
    std::string secondStart;
    std::string target;
    std::string secondTarget;
    std::string steps;
    std::string secondSteps;

    auto columns() { return std::tie(id, size, start, secondStart, target, secondTarget, steps, secondSteps); }
};

/// Pipe tiles to turn. Rotations count quarter turns.
struct PipesData {
    int id = 0;
    int size = 0;
    std::string solvedRotations;
    std::string kinds;
    std::string startRotations;

    auto columns() { return std::tie(id, size, solvedRotations, kinds, startRotations); }
};

/// Sliding blocks. Each text has one element for each block.
struct UnblockData {
    int id = 0;
    int size = 0;
    std::string firstCells;
    std::string horizontal;
    std::string lengths;
    std::string keyBlock;

    auto columns() { return std::tie(id, size, firstCells, horizontal, lengths, keyBlock); }
};

/// Track tiles to slide until the ball can roll.
struct UnrollData {
    int id = 0;
    int size = 0;
    std::string track;
    std::string fixedCells;
    std::string kinds;

    auto columns() { return std::tie(id, size, track, fixedCells, kinds); }
};

/// Islands to join by bridges.
struct BridgeData {
    int id = 0;
    int size = 0;
    std::string islands;
    std::string solution;
    std::string counts;
    int spare = 0;

    auto columns() { return std::tie(id, size, islands, solution, counts, spare); }
};

/// A grid to divide into regions, or into number chains.
struct ShikakuData {
    int id = 0;
    std::string size;
    std::string clueCells;
    std::string clues;
    std::string solution;

    auto columns() { return std::tie(id, size, clueCells, clues, solution); }
};
/// Numbers on a square board, from which straight arms are dragged.
struct ShikakuData_Logic {
    int id = 0;
    std::string size;
    std::string values;
    std::string cells;
    std::string arms;

    auto columns() { return std::tie(id, size, values, cells, arms); }
};

/// A colour gradient to put back in order.
struct HueData {
    int id = 0;
    std::string size;     ///< The two dimensions joined by "x".
    std::string corners;  ///< Four colours, each red^green^blue.
    std::string fixedTiles;

    auto columns() { return std::tie(id, size, corners, fixedTiles); }
};

/// A grid to fill in one stroke.
struct FillData {
    int id = 0;
    std::string size;
    std::string cells;
    std::string solution;
    std::string bridges;
    std::string jumps;

    auto columns() { return std::tie(id, size, cells, solution, bridges, jumps); }
};

/// Boxes to push onto goals.
struct SokobanData {
    int id = 0;
    std::string size;
    std::string cells;
    std::string boxes;
    std::string goals;
    int hero = 0;
    std::string solution;  ///< The letters u, d, l and r.

    auto columns() { return std::tie(id, size, cells, boxes, goals, hero, solution); }
};

/// A sudoku.
struct SudokuData {
    int id = 0;
    std::string size;
    std::string givens;  ///< 0 for an open cell.
    std::string solution;

    auto columns() { return std::tie(id, size, givens, solution); }
};

/// A figure to draw in one stroke.
struct UnicursalData {
    int id = 0;
    std::string size;
    std::string points;
    std::string lines;
    std::string pointKinds;
    std::string lineKinds;
    std::string answer;

    auto columns() { return std::tie(id, size, points, lines, pointKinds, lineKinds, answer); }
};

/// Falling boxes to match.
struct BoxData {
    int id = 0;
    std::string size;
    std::string boxes;
    std::string kinds;
    std::string solution;  ///< Its length is the move allowance.

    auto columns() { return std::tie(id, size, boxes, kinds, solution); }
};

/// Blocks to place in the way of lasers.
struct RaycastData {
    int id = 0;
    std::string size;
    std::string cells;
    std::string blocks;
    std::string fixedBlocks;  ///< "null" when every block can move.
    std::string targets;
    std::string rays;
    std::string solution;

    auto columns() { return std::tie(id, size, cells, blocks, fixedBlocks, targets, rays, solution); }
};

/// Blocks to unfold over a board.
struct FoldingBlocks_Data {
    int id = 0;
    std::string size;
    std::string cells;
    std::string solution;
    int spare = 0;

    auto columns() { return std::tie(id, size, cells, solution, spare); }
};

/// A maze to paint with a rolling ball.
struct SplatData {
    int id = 0;
    std::string size;
    std::string cells;
    std::string start;
    std::string solution;

    auto columns() { return std::tie(id, size, cells, start, solution); }
};
