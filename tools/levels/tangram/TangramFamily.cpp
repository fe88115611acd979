/*
 * Builds the tangram tables: each table pairs drafts that draw random rows with a rating and a
 * proof that later judge a row. A row travels as text columns, and levelOf turns it back into a
 * level before anything is measured, so what is checked is what the table would hold. Rating looks
 * at piece shapes and the tray, then measures the search effort and the identity; the proof
 * repeats those two checks and adds covers, drags and hints. Rows of figures have other columns
 * and go through classicOf and proveFigure instead.
 */
#include "levels/tangram/TangramFamily.h"

#include <algorithm>

#include "base/NumberList.h"
#include "games/tangram/rules/Tray.h"
#include "levels/shared/Figure.h"
#include "levels/tangram/Covers.h"
#include "levels/tangram/Drafts.h"
#include "levels/tangram/Figures.h"

namespace levels {
namespace tangram {
namespace {

using ::tangram::Board;
using ::tangram::Drop;
using ::tangram::Level;
using ::tangram::Puzzle;
using ::tangram::Triangle;

// The lesson's id in the tables that pin one; its draft stands apart from the batches.
constexpr int kTutorialLevel = 0;
constexpr int kMostEffort = 20000;
constexpr float kScreenWidth = 1080;
constexpr float kDropMargin = 60;  // design units

// Works on quarter cells, four to a cell, numbered so that dividing by 4 gives the cell. A
// triangle passes when it covers two quarters of one cell: quarters 20 and 21 both lie in cell 5,
// while 23 and 24 lie in cells 5 and 6 and fail.
Status checkPieces(const Level& level) {
    for (int piece = 0; piece < std::ssize(level.pieces); ++piece) {
        const auto& shape = level.pieces[piece].shape;
        for (const Triangle& triangle : shape) {
            const auto quarters = quarterIndices(triangle, level.size);
            if (std::ssize(quarters) != 2 || quarters[0] / 4 != quarters[1] / 4) {
                return fail("piece {} has a triangle that is not half a cell", piece);
            }
        }
        // A flood from triangle 0 over shared edges; the queue grows while it is read, so it ends
        // up holding each reached triangle once.
        std::vector<bool> reached(shape.size(), false);
        std::vector<std::size_t> queue{0};
        reached[0] = true;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (std::size_t other = 0; other < shape.size(); ++other) {
                if (reached[other]) continue;
                int shared = 0;
                for (const auto corner : shape[queue[head]])
                    shared += static_cast<int>(std::ranges::count(shape[other], corner));
                // Two common corners make a common edge. One common corner is a mere touch at a
                // point, which does not hold a piece together.
                if (shared == 2) {
                    reached[other] = true;
                    queue.push_back(other);
                }
            }
        }
        if (queue.size() != shape.size()) return fail("piece {} falls apart", piece);
        // Fixed pieces are exempt, so their figure may be 16 or more.
        if (!level.pieces[piece].fixed && level.pieces[piece].figure >= 16) {
            return fail("piece {} has the figure {}, which has no pattern", piece, level.pieces[piece].figure);
        }
    }
    return {};
}

// Lays the tray as for a screen 1080 wide and tests the resulting boxes. Indices here are places
// in the tray, not piece numbers: place k holds piece level.tray[k], and the failure texts name
// places too.
Status checkTray(const Level& level) {
    const float cell = ::tangram::kBoardSide / static_cast<float>(level.size);
    std::vector<float> widths;
    std::vector<float> heights;
    for (const int piece : level.tray) {
        // Sizes are in cells and become board lengths here, so the same piece takes a smaller box
        // on a board with more cells.
        widths.push_back(static_cast<float>(level.pieces[piece].width) * cell);
        heights.push_back(static_cast<float>(level.pieces[piece].height) * cell);
    }
    const auto tray = ::tangram::layTray(widths, heights, kScreenWidth);
    // Marks each place as still holding its piece, so the touch test below runs against a full
    // tray.
    const std::vector<bool> all(tray.places.size(), true);
    for (int k = 0; k < std::ssize(tray.places); ++k) {
        const auto& box = tray.places[k];
        if (box.x < 0 || box.x + box.width > kScreenWidth) return fail("tray place {} is off the screen", k);
        if (box.y < ::tangram::kTrayBottom || box.y + box.height > ::tangram::kTrayBottom + ::tangram::kTrayHeight) {
            return fail("tray place {} leaves the band", k);
        }
        for (int other = k + 1; other < std::ssize(tray.places); ++other) {
            const auto& next = tray.places[other];
            // The comparisons are strict, so boxes that share an edge count as touching and fail.
            const bool apart = box.x + box.width < next.x || next.x + next.width < box.x ||
                               box.y + box.height < next.y || next.y + next.height < box.y;
            if (!apart) return fail("tray places {} and {} touch", k, other);
        }
        if (::tangram::trayPlaceAt(tray, all, box.x + box.width / 2, box.y + box.height / 2) != k) {
            return fail("a touch at the centre of tray place {} takes another", k);
        }
    }
    return {};
}

// Plays the level by dropping each tray piece exactly on its home, in tray order. The level must
// stay unsolved until the last drop, so a piece that is not needed for the win is found by the
// check before its turn.
Status checkDrags(const Level& level) {
    Puzzle puzzle(level);
    if (puzzle.solved()) return fail("it is solved at the start");
    // Puzzle positions are in cells, so the margin is converted from design units; a board with
    // twice the cells along a side gets twice the margin in cells.
    const float margin = kDropMargin * static_cast<float>(level.size) / ::tangram::kBoardSide;
    for (std::size_t k = 0; k < level.tray.size(); ++k) {
        const int piece = level.tray[k];
        if (puzzle.solved()) return fail("it is solved before piece {} is placed", piece);
        const auto home = level.pieces[piece].home;
        if (puzzle.drop(piece, static_cast<float>(home.column), static_cast<float>(home.row), margin) != Drop::Placed) {
            return fail("piece {} does not go home", piece);
        }
    }
    if (!puzzle.solved()) return fail("every piece at home does not solve it");
    return {};
}

// Wins with hints and no drags, taking the last of the hintable pieces each time. The list is
// asked for anew in each round, since laying a hint changes the board.
Status checkHints(const Level& level) {
    Puzzle puzzle(level);
    for (int hints = 0; !puzzle.solved(); ++hints) {
        const auto hintable = puzzle.hintable();
        // The count keeps the loop finite even if hints are accepted without bringing the win
        // nearer: with 5 movable pieces it gives up in the seventh round.
        if (hintable.empty() || hints > level.movable()) return fail("the hints stop before it is solved");
        if (!puzzle.layHint(hintable.back())) return fail("hint {} is refused", hintable.back());
    }
    return {};
}

/// `batches` gives each draft with the levels that it makes, in the order of play.
Table tableOf(std::string file, Board board, std::vector<Package> packages,
              const std::vector<std::pair<int, Draft>>& batches, int surplus, std::optional<Draft> lesson,
              int uniqueFrom) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "pieces", "triangles", "tray", "pieceValues"};
    table.packages = std::move(packages);
    for (const auto& [count, draft] : batches) table.batches.push_back({count, draft, surplus});
    if (lesson) table.pinned = {{kTutorialLevel, *lesson}};
    // Levels before the first of the batch `uniqueFrom`, in play order, may have several covers.
    std::vector<int> unique;
    // Collects ids rather than positions, because packages in play order need not have rising ids.
    // With `uniqueFrom` 2 the first two packages are left out; with 0 every package is in.
    for (std::size_t i = uniqueFrom; i < table.packages.size(); ++i) {
        for (int id = 0; id < table.packages[i].count; ++id) unique.push_back(table.packages[i].firstId + id);
    }
    // The lambdas capture by value because the table outlives this call. Covers, drags and hints
    // are not tested here but left to the proof.
    table.rate = [board](const Row& row) -> Result<Rating> {
        const auto level = levelOf(board, row);
        if (!level) return level.failure();
        if (const Status checked = checkPieces(*level); !checked) return checked.failure();
        if (const Status checked = checkTray(*level); !checked) return checked.failure();
        // The effort is measured up to kMostEffort; the piece count is the second measure.
        return Rating{{trayOrderEffort(*level, kMostEffort), static_cast<int>(level->pieces.size())},
                      identityOf(*level)};
    };
    table.prove = [board, unique](int id, const Row& row) -> Status {
        const auto level = levelOf(board, row);
        if (!level) return level.failure();
        return prove(*level, std::ranges::find(unique, id) != unique.end());
    };
    return table;
}

/// A picture draft; with `unique`, only one that a single cover fills.
Draft picture(int size, Range pieces, bool unique, bool mirrored = false) {
    // A picture that may have several covers is returned as drawn, without parsing it or counting.
    return [recipe = PictureRecipe{size, pieces, mirrored}, unique](Random& random) -> std::optional<Row> {
        auto row = drawPicture(recipe, random);
        if (!row || !unique) return row;
        const auto level = levelOf(Board::Picture, *row);
        // Counting up to 2 is enough to tell one cover from several. A count of 0 is turned down
        // as well.
        if (!level || countCovers(*level, 2) != 1) return std::nullopt;
        return row;
    };
}

// Counts no covers here; the proof does that for the ids that tableOf lists.
Draft rectangles(int size, Range pieces, Range fixed) {
    return [recipe = RectangleRecipe{size, pieces, fixed}](Random& random) { return drawRectangles(recipe, random); };
}

// Figures share one draft for the batch and the pinned lesson. Their proof runs already while
// rating, so a figure that cannot be played gets no rating, and it takes no id because one rule
// holds for all of them.
Table figureTable() {
    Table table;
    table.file = "TangramData_Master.csv";
    table.columns = {"name",    "solvedX",         "solvedY", "shapes", "widths",
                     "heights", "solvedRotations", "startX",  "startY", "startRotations"};
    table.packages = extensionPackages({5});
    table.batches = {{150, drawFigure, 4}};
    table.pinned = {{kTutorialLevel, drawFigure}};
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = classicOf(row);
        if (!level) return level.failure();
        if (const Status checked = proveFigure(*level); !checked) return checked.failure();
        return Rating{hiddenCorners(*level), figureIdentity(*level)};
    };
    table.prove = [](int, const Row& row) -> Status {
        const auto level = classicOf(row);
        return level ? proveFigure(*level) : Status{level.failure()};
    };
    return table;
}

}  // namespace

// The five texts stand in the order of the columns in tableOf: size, pieces, triangles, tray,
// piece values. The count is tested first, as the lines after it index up to row[4].
Result<Level> levelOf(Board board, const Row& row) {
    if (row.size() != 5) return fail("{} columns", row.size());
    const auto size = parseNumber(row[0]);
    if (!size) return size.failure();
    return Level::parse(board, *size, row[1], row[2], row[3], row[4]);
}

// Describes each piece by the centres of the quarters it covers at home. All pieces are added
// under the same role 0, so neither a piece's number nor whether it is fixed enters the identity.
std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    for (const auto& piece : level.pieces) {
        std::vector<Point> points;
        const auto quarters = quartersOf(piece, piece.home, level.size);
        for (int q = 0; q < 4 * level.size * level.size; ++q) {
            if (!quarters[q]) continue;
            const int cell = q / 4;
            // A cell is 4 units wide, which keeps the quarter centres whole numbers and lets a
            // quarter turn or a mirror map them onto each other. On a board of size 4, quarter 22
            // is quarter 2 of cell 5, so x = 4, y = 4 and its centre is (6, 7).
            const int x = 4 * (cell % level.size);
            const int y = 4 * (cell / level.size);
            const Point centres[4] = {{x + 2, y + 1}, {x + 3, y + 2}, {x + 2, y + 3}, {x + 1, y + 2}};
            points.push_back(centres[q % 4]);
        }
        figure.add(0, std::move(points));
    }
    return figure.identity();
}

// Stops at the first check that fails and reports that one. Uniqueness comes from the caller,
// since some early packages may have several covers.
Status prove(const Level& level, bool unique) {
    if (const Status checked = checkPieces(level); !checked) return checked;
    if (unique && countCovers(level, 2) != 1) return fail("it has more than one cover");
    if (const Status checked = checkTray(level); !checked) return checked;
    if (const Status checked = checkDrags(level); !checked) return checked;
    return checkHints(level);
}

}  // namespace tangram

Family tangramFamily() {
    using ::tangram::Board;
    using tangram::picture;
    using tangram::rectangles;
    using tangram::tableOf;
    // Classic packages in the order of play: 0, 5, 1, 6, 2, 3, 4.
    const std::vector<std::pair<int, Draft>> classic{
        {50, picture(4, {4, 5}, false)},  {50, picture(4, {5, 6}, false)}, {50, picture(5, {6, 7}, true)},
        {50, picture(5, {7, 8}, true)},   {50, picture(6, {8, 10}, true)}, {50, picture(6, {9, 11}, true)},
        {50, picture(7, {11, 13}, true)},
    };
    // The mosaics are open from the start, so their first package climbs from a step above the lesson.
    const std::vector<std::pair<int, Draft>> mosaics{
        {25, picture(4, {5, 6}, true, true)},    {25, picture(5, {6, 7}, true, true)},
        {50, picture(5, {7, 8}, true, true)},    {50, picture(6, {9, 11}, true, true)},
        {150, picture(7, {11, 13}, true, true)},
    };
    // The last number of each tableOf call must agree with its drafts: the first two classic
    // batches are drawn without the cover test, so uniqueness starts at package 2. The classic
    // lesson falls under the same exemption. The two labels serve both ratings, hence the "or" in
    // them.
    return {
        "TANGRAM",
        {"tray search or hidden corners", "pieces or corners"},
        {
            tableOf("TangramData.csv", Board::Picture, classicPackages(), classic, 6, picture(4, {4, 4}, false), 2),
            tableOf("expand/TangramNewData.csv", Board::Picture, extensionPackages({0, 1}), mosaics, 4, std::nullopt,
                    0),
            tableOf("expand/TangramExSubData.csv", Board::Picture, extensionPackages({6, 7}),
                    {{150, picture(7, {12, 14}, true)}, {150, picture(8, {14, 16}, true)}}, 4, std::nullopt, 0),
            tableOf("TangramData_Rect.csv", Board::Rectangles, extensionPackages({2, 3, 4}),
                    {{150, rectangles(5, {6, 8}, {1, 3})},
                     {150, rectangles(6, {8, 10}, {1, 4})},
                     {150, rectangles(7, {10, 12}, {2, 4})}},
                    3, rectangles(5, {6, 6}, {1, 2}), 0),
            tangram::figureTable(),
        },
    };
}

}  // namespace levels
