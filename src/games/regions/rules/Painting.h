#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/Result.h"
#include "games/regions/rules/Grid.h"

// Region painting: each clue cell has a colour of its own, and the player paints plain cells in those colours until
// every clue holds and no cell is white. Painting needs no adjacency; a region is every cell of its clue's colour.

namespace regions {

inline constexpr int kMostClues = 15;
inline constexpr int kLargestSide = 10;

/// The columns of a painting level row.
struct PaintRow {
    std::string_view size;       ///< Columns^rows.
    std::string_view clueCells;  ///< The cell of each clue; the k-th clue has palette colour k.
    std::string_view clueIds;    ///< The kind of each clue, in the same order.
    std::string_view answer;     ///< The answer regions as "|" groups of cells.
};

struct Clue {
    int cell = 0;
    int id = 0;
};

struct PaintLevel {
    Grid grid;
    std::vector<Clue> clues;
    std::vector<std::vector<int>> answer;  ///< In the order of the row, which is the order of a lesson's steps.
    std::vector<int> clueOfCell;           ///< For each cell, the index of its clue, or -1 for a plain cell.
    std::vector<int> regionOfClue;         ///< For each clue, the answer region that holds it.

    /// Fails with the reason when the row does not describe a playable board whose answer holds every clue.
    static Result<PaintLevel> parse(const PaintRow& row);

    bool isClue(int cell) const { return clueOfCell[cell] >= 0; }
};

/// A painting level in play.
class Painting {
public:
    /// The level must outlive the painting.
    explicit Painting(const PaintLevel& level);

    const PaintLevel& level() const { return *m_level; }
    const Grid& grid() const { return m_level->grid; }
    /// The palette index of a cell, or kWhite.
    int colourOf(int cell) const { return m_colours[cell]; }
    const std::vector<int>& colours() const { return m_colours; }
    bool isHinted(int cell) const { return m_hinted[cell]; }
    /// Whether the k-th clue holds, as its mark shows.
    bool holds(int clue) const { return m_holds[clue]; }
    bool allCluesHold() const;
    bool hasWhite() const;
    bool solved() const { return allCluesHold() && !hasWhite(); }

    /// A drag may start on a coloured cell that no hint has locked.
    bool canStartAt(int cell) const;
    /// Gives a plain, unlocked cell the colour. Returns true when its colour changed.
    bool paint(int cell, int colour);
    /// Whitens a plain, unlocked cell.
    void erase(int cell);

    /// Whether a region of the answer shows exactly its clue's colour and its clue holds.
    bool regionComplete(int region) const;
    /// An incomplete region of the answer, chosen at random; -1 when every one is complete.
    int pickHint(Random& random) const;
    /// Whitens every plain cell of the region's colour, then paints the region and locks it.
    void layHint(int region);
    /// The regions that hints laid, in order.
    const std::vector<int>& hints() const { return m_hints; }

    /// The level id, then the colour of every cell (15 for white), then "|h" and each hinted region:
    /// "7^0^15^1^1|h^0".
    std::string save(int levelId) const;
    /// Accepts a line only whole: the right level and cell count, colours of this level's clues, hints that name
    /// answer regions painted as the answer, and a board not yet solved.
    static Result<Painting> restore(const PaintLevel& level, int levelId, std::string_view text);

private:
    void refreshMarks();

    const PaintLevel* m_level;
    std::vector<int> m_colours;
    std::vector<bool> m_hinted;
    std::vector<bool> m_holds;
    std::vector<int> m_hints;
};

/// The painting lessons: which region the player paints at each step, and the path the hand shows for it.
struct PaintLesson {
    /// For each step, the cells the hand passes over; a path may go back over a cell.
    std::vector<std::vector<int>> paths;

    /// The lesson of a level id, if it has one: level 0 teaches one stroke, level 4 three regions.
    static std::optional<PaintLesson> of(int levelId);

    /// A touch in a lesson may land only in the region of its step.
    static bool allows(const PaintLevel& level, int step, int cell);
    /// The step is over when its region shows one colour throughout.
    static bool stepDone(const Painting& painting, int step);
    /// The step that the hand shows: the first whose clue does not hold yet, however the player has painted the
    /// others. None once every clue holds.
    static std::optional<int> nextStep(const Painting& painting);
    /// Whether the white cells can still be painted so that every clue holds, the painted ones kept as they are: a
    /// lesson takes any stroke after which this is so, in any order and by any answer of its board. It tries every
    /// colouring, which the lessons' small boards allow.
    static bool completable(const Painting& painting);
};

}  // namespace regions
