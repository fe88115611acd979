/*
 * Searches for slides that bring the key to the right edge of its row. Solve repeatedly takes the
 * queued board with the lowest sum of slides made and priority, and queues those of its neighbors
 * not met before. Each known board keeps its parent and the slide that made it, so the answer is
 * read backwards from the goal. Since priority also counts blocks that need not move, the answer
 * may not be the shortest.
 */
#include "games/sliding/solvers/EscapeSolver.h"

#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace sliding {

// The key's row is the middle one, or the upper middle for an even side: row 3 of 7, row 2 of 6,
// from 0. The text must hold side * side letters, as the methods index it directly.
Board::Board(std::string text, int side)
    : m_text(std::move(text)), m_side(side), m_exitRow(side % 2 == 1 ? side / 2 : side / 2 - 1) {}

bool Board::isGoal() const {
    return m_text[m_exitRow * m_side + m_side - 1] == 'X';
}

int Board::priority() const {
    if (isGoal()) return 0;
    int count = 0;
    for (int column = 0; column < m_side; ++column) {
        const char letter = m_text[m_exitRow * m_side + column];
        if (letter == 'X') {
            // Steps over the key's second cell; a row A-XXB- counts 2, for A and B.
            ++column;
        } else if (letter != '-') {
            ++count;
        }
    }
    return count;
}

std::vector<std::pair<Board, SlideAction>> Board::neighbors() const {
    std::vector<std::pair<Board, SlideAction>> boards;
    const auto at = [this](int row, int column) {
        return row < 0 || column < 0 || row >= m_side || column >= m_side ? '#' : m_text[row * m_side + column];
    };
    std::string seen;
    for (int cell = 0; cell < m_side * m_side; ++cell) {
        const char letter = m_text[cell];
        if (letter == '-' || seen.find(letter) != std::string::npos) continue;
        seen += letter;
        const int row = cell / m_side;
        const int column = cell % m_side;
        // The first cell met is the block's top or left end; a block of one cell never moves.
        const bool horizontal = at(row, column + 1) == letter;
        const bool vertical = at(row + 1, column) == letter;
        if (!horizontal && !vertical) continue;
        int length = 1;
        while (at(horizontal ? row : row + length, horizontal ? column + length : column) == letter) ++length;
        for (const int way : {-1, 1}) {
            std::string text = m_text;
            // The text carries over between distances, so each step fills one cell and clears one.
            // A block on columns 2 and 3 going right fills 4 and clears 2, then fills 5 and clears
            // 3.
            for (int distance = 1;; ++distance) {
                // The cell that the block's leading end moves into.
                const int lead = way > 0 ? length - 1 + distance : -distance;
                const int r = horizontal ? row : row + lead;
                const int c = horizontal ? column + lead : column;
                if (at(r, c) != '-') break;
                const int trail = way > 0 ? distance - 1 : length - distance;
                const int tr = horizontal ? row : row + trail;
                const int tc = horizontal ? column + trail : column;
                text[r * m_side + c] = letter;
                text[tr * m_side + tc] = '-';
                boards.emplace_back(Board(text, m_side), SlideAction{letter, way * distance});
            }
        }
    }
    return boards;
}

Solve::Solve(const Board& start, std::stop_token stop, const SolveLimits& limits) {
    if (start.isGoal()) {
        found = true;
        return;
    }
    struct Node {
        int board;
        int moves;
        int priority;
        // With std::greater this puts the lowest sum on top of the heap.
        bool operator>(const Node& other) const { return priority > other.priority; }
    };
    struct Known {
        std::string text;
        int parent;
        SlideAction action;
    };
    std::vector<Known> known{{start.text(), -1, {}}};
    std::unordered_map<std::string, int> indexOf{{start.text(), 0}};
    std::unordered_set<int> expandedBoards;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> heap;
    heap.push({0, 0, start.priority()});
    while (!heap.empty()) {
        // On a stop or at the limit, found stays false and actions empty.
        if (stop.stop_requested() || expanded >= limits.boards) return;
        const Node node = heap.top();
        heap.pop();
        if (!expandedBoards.insert(node.board).second) continue;
        // The board needs its own copy of the text, since known grows below and may move its
        // entries.
        const Board board(known[node.board].text, start.side());
        if (board.isGoal()) {
            // The start's parent is -1, which ends the walk back; slides come out last first.
            for (int at = node.board; known[at].parent >= 0; at = known[at].parent) actions.push_back(known[at].action);
            std::ranges::reverse(actions);
            found = true;
            return;
        }
        ++expanded;
        for (auto& [next, action] : board.neighbors()) {
            // The size is read before the push_back, so it is the new entry's index in known.
            const auto [place, added] = indexOf.try_emplace(next.text(), static_cast<int>(known.size()));
            if (!added) continue;
            known.push_back({next.text(), node.board, action});
            heap.push({place->second, node.moves + 1, node.moves + 1 + next.priority()});
        }
    }
}

}  // namespace sliding
