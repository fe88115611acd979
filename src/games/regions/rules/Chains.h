#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Result.h"
#include "games/regions/rules/Grid.h"

// Number chains: from each number the player drags straight arms, at most one in each direction, through plain cells.
// A number counts its own cell and every cell of its arms. It is solved when every plain cell lies on an arm and
// every number's count is met. Everything here is decided by which number owns a cell, never by a colour.

namespace regions {

/// The columns of a chain level row.
struct ChainRow {
    std::string_view size;    ///< Columns^rows; the board is square.
    std::string_view values;  ///< The value of each number.
    std::string_view cells;   ///< The cell of each number, in the same order.
    std::string_view arms;    ///< "|" groups: a number's cell, then the cells of one arm from it outward.
};

struct ChainLevel {
    Grid grid;
    std::vector<int> values;
    std::vector<int> cells;
    std::vector<std::vector<int>> answer;
    std::vector<int> numberOfCell;  ///< For each cell, the index of its number, or -1 for a plain cell.

    /// Fails with the reason unless the row is a square board whose answer arms run straight and cover it.
    static Result<ChainLevel> parse(const ChainRow& row);

    bool isNumber(int cell) const { return numberOfCell[cell] >= 0; }
    int numberCount() const { return static_cast<int>(values.size()); }
};

/// What one motion of the finger did.
struct ChainStep {
    enum class Kind { None, Linked, PulledBack, Removed };
    Kind kind = Kind::None;
    /// For a link: the cells of the linking number's colour, which sets the pitch of its tone.
    int shade = 0;
    /// The cell that the step reached.
    int cell = -1;
};

/// A chain level in play, with the finger's drag.
class Chains {
public:
    using Gate = std::function<bool(int cell)>;

    /// The level must outlive the chains.
    explicit Chains(const ChainLevel& level);

    const ChainLevel& level() const { return *m_level; }
    const Grid& grid() const { return m_level->grid; }
    /// The number that a cell belongs to: itself for a number cell, -1 for a cell on no arm.
    int ownerOf(int cell) const { return m_owner[cell]; }
    /// The cell before this one on its arm, the number for an arm's first cell; -1 for a number or a free cell.
    int beforeOf(int cell) const;
    /// The cells of a number's arm in one direction, from the number outward.
    const std::vector<int>& arm(int number, Direction direction) const {
        return m_arms[number][static_cast<int>(direction)];
    }
    /// A number's arm directions, in the order they were drawn.
    const std::vector<Direction>& armOrder(int number) const { return m_order[number]; }
    int countOf(int number) const;
    bool met(int number) const { return countOf(number) == level().values[number]; }
    bool isHinted(int cell) const { return m_hinted[cell]; }
    bool solved() const;

    /// Limits which cells a press may start on, and which a drag may enter; a lesson sets them.
    void setGates(Gate press, Gate enter);

    /// Starts a drag on a number or on an arm, cutting the arm beyond the cell. False when refused.
    bool press(int cell);
    /// The finger lies in this column's span across and this row's span up the board, or in neither's. One step at
    /// most: extends, pulls back, takes another number's cell, or removes an arm.
    ChainStep drag(std::optional<int> column, std::optional<int> row);
    /// Ends the drag. True when the number of the last cell has its count met.
    bool lift();
    /// The cell at the moving end of the drag, if a drag is on.
    std::optional<int> current() const { return m_current; }

    /// An answer group whose cells are not all its number's yet, chosen at random; -1 when there is none.
    int pickHint(Random& random) const;
    /// Ends any drag, clears the group's number, draws all of that number's answer arms, cutting others where they
    /// cross, and locks them.
    void layHint(int group);
    const std::vector<int>& hints() const { return m_hints; }

    /// The level id, then each number's arms from its cell outward in the order drawn, then "h" and the hinted groups:
    /// "12|7^8^9|7^12^17|h^3".
    std::string save(int levelId) const;
    /// Accepts a line only whole: arms that start at a number and run straight through free plain cells, one to a
    /// direction, counts not over their number, hints that name answer groups drawn as the answer, unsolved.
    static Result<Chains> restore(const ChainLevel& level, int levelId, std::string_view text);

private:
    int directionIndex(int from, int to) const;
    void reindex();
    void cutAt(int cell);
    void truncateAfter(int cell);
    bool extend(int cell);
    ChainStep take(int cell);
    void drawArm(int number, const std::vector<int>& cells);
    int shadeOf(int number) const;

    const ChainLevel* m_level;
    std::vector<std::array<std::vector<int>, 4>> m_arms;
    std::vector<std::vector<Direction>> m_order;
    std::vector<int> m_owner;
    std::vector<bool> m_hinted;
    std::vector<int> m_hints;
    std::optional<int> m_current;
    bool m_lockRow = false;     ///< The drag moves along a row.
    bool m_lockColumn = false;  ///< The drag moves along a column.
    Gate m_pressGate;
    Gate m_enterGate;
};

/// The two chain lessons. Level 0 has the player draw the answer arm by arm, in any order; level 1 starts with an arm
/// of three cells up from the first number and has the player pull it back, and takes meanwhile any arm of the
/// answer that another number draws.
class ChainLesson {
public:
    enum class Kind { DrawArms, PullBack };

    static std::optional<ChainLesson> of(const ChainLevel& level, int levelId);

    Kind kind() const { return m_kind; }
    bool over() const { return m_over; }
    /// The cells the hand passes over for the present step.
    std::vector<int> handPath() const;
    /// Lays out the board as the lesson begins.
    void begin(Chains& chains) const;
    /// Binds the lesson's gates to the chains; the lesson must outlive them.
    void guard(Chains& chains);

    /// After a lift of an arm of `number`. Returns false when no arm of the answer was drawn by it. The arms may come
    /// in any order; in the pull-back lesson the pulled arm's own lift is always taken.
    bool lifted(const Chains& chains, int number);
    /// After a pull back onto `cell`.
    void pulledBack(int cell);
    /// A hint ends the pull-back lesson.
    void end() { m_over = true; }
    int step() const { return m_step; }

private:
    ChainLesson(Kind kind, const ChainLevel& level) : m_kind(kind), m_level(&level) {}
    /// The first answer arm not yet drawn.
    int nextArm() const;
    /// Whether the cell lies on an answer arm not yet drawn, of that number unless it is -1; in the pull-back lesson,
    /// of another number than the pulled one.
    bool inOpenArm(int cell, int number) const;
    /// PullBack: the number whose arm is pulled back.
    int pulledNumber() const { return m_level->numberOfCell[m_path.front()]; }

    Kind m_kind;
    const ChainLevel* m_level;
    int m_step = 0;
    bool m_over = false;
    std::vector<int> m_path;    ///< PullBack: from the number up to the arm's end.
    std::vector<bool> m_drawn;  ///< For each answer arm, whether the player has drawn it.
};

}  // namespace regions
