/*
 * Makes one-stroke levels by walking at random over a grid and turning the walk into lines, points
 * and an answer. walkOf records each step with its direction and time; draftOf derives the line
 * kinds from that record, may add a switch, writes the row, then parses it and plays the answer
 * before accepting it. Rating counts the lines and the possible strokes, and the proof replays the
 * answer under each guide and checks which kinds appear at which id. A draft gives up with nothing
 * whenever chance leads it astray.
 */
#include "levels/unicursal/UnicursalFamily.h"

#include <algorithm>
#include <map>

#include "base/NumberList.h"
#include "games/unicursal/rules/Catalogue.h"
#include "games/unicursal/rules/Puzzle.h"
#include "levels/shared/Figure.h"

namespace levels {
namespace strokes {
namespace {

using namespace unicursal;

/// Strokes are counted up to this many; more count as this many.
constexpr int kMostStrokes = 3000;
// A second limit beside the stroke limit: it bounds the work of the count.
constexpr long long kMostCountSteps = 3'000'000;
// The chance that lines already drawn stay among the choices for a step when fresh ones exist.
constexpr float kDoubleShare = 0.35f;
// The chance, taken once per line, that the line is considered for one-way.
constexpr float kOneWayShare = 0.35f;

/// What the walk made of one pair of neighbours: each use, from where to where.
struct Use {
    int from = 0;
    int to = 0;
    /// The walk's step, so that `touches[step + 1]` is `to`.
    int step = 0;

    bool sameWay(const Use& other) const { return from == other.from && to == other.to; }
};

// Uses are kept in walk order, so the front one is the first time the line was drawn.
struct Edge {
    std::vector<Use> uses;
};

// The record of a walk. `touches` lists the start and the target of each step, with repeats;
// `visited` lists each cell once, including the portal exit, which is not a touch. Both portal
// cells stay -1 until the walk goes through a portal.
struct Walk {
    int columns = 0;
    int rows = 0;
    std::map<std::pair<int, int>, Edge> edges;
    std::vector<int> touches;
    std::vector<int> visited;
    int portalIn = -1;
    int portalOut = -1;

    int cellOf(int column, int row) const { return row * columns + column; }
    // Puts the smaller cell first, so that steps from 4 to 5 and from 5 to 4 are counted on the
    // same line.
    static std::pair<int, int> keyOf(int a, int b) { return {std::min(a, b), std::max(a, b)}; }
    bool seen(int cell) const { return std::ranges::count(visited, cell) > 0; }
    int uses(int a, int b) const {
        const auto found = edges.find(keyOf(a, b));
        return found == edges.end() ? 0 : static_cast<int>(found->second.uses.size());
    }
};

/// The next cells a walk may take from `from`: on the grid, not crossing a diagonal already drawn, and over a line
/// at most twice.
std::vector<int> stepsFrom(const Walk& walk, int from, bool doubles) {
    std::vector<int> next;
    const int column = from % walk.columns;
    const int row = from / walk.columns;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int c = column + dx;
            const int r = row + dy;
            if (c < 0 || r < 0 || c >= walk.columns || r >= walk.rows) continue;
            const int to = walk.cellOf(c, r);
            // Closed once the portal is set, so the entry keeps the single line that led into it
            // and the exit is not stepped on again.
            if (to == walk.portalIn || to == walk.portalOut) continue;
            const int used = walk.uses(from, to);
            if (used >= 2 || (used == 1 && !doubles)) continue;
            // The other diagonal of the same square joins the two remaining corners. With 3
            // columns, a step from 4 to 8 is refused if the line between 5 and 7 has been drawn.
            if (dx != 0 && dy != 0 && walk.uses(walk.cellOf(column + dx, row), walk.cellOf(column, row + dy)) > 0)
                continue;
            next.push_back(to);
        }
    }
    return next;
}

// Takes the chosen number of steps or returns nothing; a dead end is not backtracked, the whole
// walk is dropped.
std::optional<Walk> walkOf(const Recipe& recipe, Random& random) {
    Walk walk{.columns = recipe.columns, .rows = recipe.rows};
    const int cells = recipe.columns * recipe.rows;
    const int steps = random.between(recipe.steps.least, recipe.steps.most);
    const bool doubles = recipe.newest >= Kinds::Doubles;
    // The step stops at steps - 3 so that at least two more follow the portal: in a walk of 13
    // steps the latest is step 10, and steps 11 and 12 come after. A recipe that shows its newest
    // kind has the full chance here, even if that kind is the switch.
    const int portalStep = recipe.newest >= Kinds::Portals && random.chance(recipe.showsNewest ? 1.0f : 0.5f)
                               ? random.between(2, steps - 3)
                               : -1;
    int current = random.below(cells);
    walk.touches.push_back(current);
    walk.visited.push_back(current);
    for (int step = 0; step < steps; ++step) {
        std::vector<int> next = stepsFrom(walk, current, doubles);
        // The portal's entry must be a cell not met before, since no other line may reach it.
        if (step == portalStep) std::erase_if(next, [&](int cell) { return walk.seen(cell); });
        // A line that is already drawn comes round again only now and then.
        std::vector<int> fresh;
        std::ranges::copy_if(next, std::back_inserter(fresh), [&](int cell) { return walk.uses(current, cell) == 0; });
        // When no fresh line is left, the drawn ones remain as the way on. Without doubles `next`
        // holds fresh lines only, so this changes nothing.
        if (!fresh.empty() && !random.chance(kDoubleShare)) next = fresh;
        if (next.empty()) return std::nullopt;
        const int to = random.pick(next);
        // Before this step `touches` holds step + 1 cells, so the target lands at index step + 1.
        // The switch count in draftOf relies on that.
        walk.edges[Walk::keyOf(current, to)].uses.push_back({current, to, step});
        walk.touches.push_back(to);
        if (!walk.seen(to)) walk.visited.push_back(to);
        current = to;
        if (step == portalStep) {
            // The exit is taken from unseen cells, so it has no line yet. The entry is already
            // marked as seen and cannot be chosen as its own exit.
            std::vector<int> exits;
            for (int cell = 0; cell < cells; ++cell) {
                if (!walk.seen(cell)) exits.push_back(cell);
            }
            if (exits.empty()) return std::nullopt;
            walk.portalIn = to;
            walk.portalOut = random.pick(exits);
            // Goes into `visited` to become a point of the level, but not into `touches`: the walk
            // arrives here without a step, and an extra touch would shift the later indices.
            walk.visited.push_back(walk.portalOut);
            current = walk.portalOut;
        }
    }
    if (walk.portalOut >= 0 && current == walk.portalOut) return std::nullopt;
    return walk;
}

std::string cellsText(std::vector<int> cells) {
    return joinNumbers(cells);
}

}  // namespace

// Takes the six texts in the order of the table's columns; the count is tested before any is
// indexed.
Result<Level> levelOf(const Row& row) {
    if (row.size() != 6) return fail("{} columns", row.size());
    return Level::parse({row[0], row[1], row[2], row[3], row[4], row[5]});
}

// The recipe is copied into the lambda, which outlives this call. Each call makes one attempt, and
// whatever fails on the way ends it with nothing.
Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        const std::optional<Walk> walk = walkOf(recipe, random);
        if (!walk) return std::nullopt;

        // The kinds as this function gives them out: 0 drawn once either way, 1 drawn twice, 2
        // drawn once one way, 3 turned by a switch, 4 drawn twice the same way. The line runs from
        // a to b, which matters for the kinds with a direction.
        struct Drawn {
            int a, b, kind;
        };
        std::vector<Drawn> lines;
        for (const auto& [key, edge] : walk->edges) {
            Drawn line{edge.uses.front().from, edge.uses.front().to, 0};
            const bool oneWay = recipe.newest >= Kinds::OneWay && random.chance(kOneWayShare);
            if (edge.uses.size() == 2) {
                // A double line can be one-way only if both uses agree. Uses 4 to 5 and 5 to 4
                // give kind 1 even when one-way was drawn, since the walk would break it.
                line.kind = oneWay && edge.uses[0].sameWay(edge.uses[1]) ? 4 : 1;
            } else if (oneWay) {
                line.kind = 2;
            }
            lines.push_back(line);
        }

        // A switch turns one reversible line, which starts so that the switch's visits leave it pointing the walk's
        // way.
        std::vector<int> switches;
        if (recipe.newest >= Kinds::Switches && random.chance(recipe.showsNewest ? 1.0f : 0.6f)) {
            struct Choice {
                int point, line, visits;
            };
            std::vector<Choice> choices;
            for (int index = 0; index < std::ssize(lines); ++index) {
                const auto& uses = walk->edges.at(Walk::keyOf(lines[index].a, lines[index].b)).uses;
                // A line drawn twice would have to point the right way at two different times, so
                // only lines with a single use are offered.
                if (uses.size() != 1) continue;
                const Use drawn = uses.front();
                for (const int point : {drawn.from, drawn.to}) {
                    if (point == walk->portalIn || point == walk->portalOut) continue;
                    // The visits to the switch before the line is drawn; the visit that draws it turns nothing.
                    int visits = 0;
                    // Counting starts at 1 because the start of the stroke does not turn the
                    // switch. For a line drawn in step 5 the touches 1 to 5 count, and touch 5 is
                    // the cell the line leaves unless the walk has just come out of the portal.
                    for (int i = 1; i <= drawn.step; ++i) visits += walk->touches[i] == point ? 1 : 0;
                    if (visits > 0) choices.push_back({point, index, visits});
                }
            }
            if (!choices.empty()) {
                std::vector<Choice> odd;
                std::ranges::copy_if(choices, std::back_inserter(odd), [](const Choice& c) { return c.visits % 2; });
                // Odd counts are preferred, because then the line starts against the walk and the
                // switch is needed to pass it. Even counts serve when there are no odd ones.
                const Choice chosen = random.pick(odd.empty() ? choices : odd);
                Drawn& line = lines[chosen.line];
                line.kind = 3;
                // Each visit turns the line once. After 3 visits a line stored backwards points
                // the walk's way; after 2 visits it is back where it began, so it is stored as
                // drawn.
                if (chosen.visits % 2) std::swap(line.a, line.b);
                switches.push_back(chosen.point);
                // Other reversible lines at the switch would take its turn.
                for (const Drawn& other : lines) {
                    if (&other != &line && other.kind == 3 && (other.a == chosen.point || other.b == chosen.point))
                        return std::nullopt;
                }
            }
        }

        std::vector<int> points = walk->visited;
        std::ranges::sort(points);
        std::vector<int> pointKinds;
        // Kinds follow the sorted points one for one: 1 for a portal end, 2 for a switch, 0
        // otherwise.
        for (const int cell : points) {
            const bool portal = cell == walk->portalIn || cell == walk->portalOut;
            pointKinds.push_back(portal ? 1 : std::ranges::count(switches, cell) ? 2 : 0);
        }
        // The lines came out of the map sorted by cell. Shuffling has to wait until the switch is
        // settled, since its choices hold indices into this list; the pairs and kinds are then
        // read in the same new order.
        random.shuffle(lines);
        std::vector<Numbers> pairs;
        std::vector<int> lineKinds;
        for (const Drawn& line : lines) {
            pairs.push_back({line.a, line.b});
            lineKinds.push_back(line.kind);
        }
        Row row{fmt::format("{}^{}", recipe.columns, recipe.rows),
                cellsText(points),
                joinNumberGroups(pairs),
                joinNumbers(pointKinds),
                joinNumbers(lineKinds),
                cellsText(walk->touches)};

        const auto level = levelOf(row);
        if (!level) return std::nullopt;
        // Plays the answer on the parsed level, not on the walk, so an error in kinds, switch
        // direction or text shows up here. The stroke must be accepted to the end and leave the
        // puzzle solved.
        Puzzle played(*level);
        bool drawn = played.start(level->answer.front());
        for (std::size_t i = 1; i < level->answer.size() && drawn; ++i)
            drawn = played.connect(level->answer[i]).has_value();
        if (!drawn || !played.solved()) return std::nullopt;
        if (recipe.showsNewest) {
            // Kind 4 counts for doubles as well as for one-way lines, as it is both. Without
            // `showsNewest` a level may lack the newest kind and is still returned.
            const bool shows = [&] {
                switch (recipe.newest) {
                    case Kinds::Plain: return true;
                    case Kinds::Doubles: return std::ranges::count(lineKinds, 1) + std::ranges::count(lineKinds, 4) > 0;
                    case Kinds::OneWay: return std::ranges::count(lineKinds, 2) + std::ranges::count(lineKinds, 4) > 0;
                    case Kinds::Portals: return walk->portalIn >= 0;
                    case Kinds::Switches: return !switches.empty();
                }
                return false;
            }();
            if (!shows) return std::nullopt;
        }
        return row;
    };
}

// Ids 250 to 299 are played after 0 to 49, and ids from 300 after 50 to 99, so both ranges must be
// tested first. Tested last, 260 would fall through to the switches, though it is played when
// doubles are the newest kind known.
Kinds kindsAllowedAt(int id) {
    if (id >= 250 && id < 300) return Kinds::Doubles;
    if (id >= 300) return Kinds::Portals;
    if (id < 25) return Kinds::Plain;
    if (id < 50) return Kinds::Doubles;
    if (id < 75) return Kinds::OneWay;
    if (id < 100) return Kinds::Portals;
    return Kinds::Switches;
}

std::string identityOf(const Level& level) {
    Figure figure(Lattice::Square);
    // Points and line ends use scale 4, which leaves room for whole positions between neighbouring
    // cells.
    const auto at = [&](int cell, int scale) { return Point{scale * level.column(cell), scale * level.row(cell)}; };
    for (std::size_t point = 0; point < level.points.size(); ++point) {
        figure.add(static_cast<int>(level.kinds[point]), {at(level.points[point], 4)});
    }
    for (const Line& line : level.lines) {
        std::vector<Point> points{at(line.a, 4), at(line.b, 4)};
        // A one-way line also marks the end it runs to.
        if (line.oneWay) {
            const Point a = at(line.a, 1);
            const Point b = at(line.b, 1);
            // This is a quarter of the way back from b. For a line from (0, 0) to (1, 0) the ends
            // become (0, 0) and (4, 0) and the mark (3, 0), so the reversed line, marked at (1,
            // 0), differs from it.
            points.push_back({a.x + 3 * b.x, a.y + 3 * b.y});
        }
        // The offset of 10 keeps line kinds apart from the point kinds, which are added under
        // their own numbers.
        figure.add(10 + line.kind, std::move(points));
    }
    return figure.identity();
}

// Tests the structure first, then the play, then the place in the order of kinds. The first
// failure is returned.
Status prove(const Level& level, int id) {
    for (std::size_t point = 0; point < level.points.size(); ++point) {
        if (level.kinds[point] != PointKind::Switch) continue;
        const int cell = level.points[point];
        const auto reversible = std::ranges::count_if(
            level.lines, [cell](const Line& line) { return line.reversible && line.touches(cell); });
        if (reversible != 1) return fail("the switch in cell {} touches {} reversible lines", cell, reversible);
    }
    for (const Guide guide : {Guide::None, Guide::Hint, Guide::Lesson}) {
        // Each guide gets a fresh puzzle, as the one before ended solved. The whole answer must
        // pass under each, and no earlier touch may win.
        Puzzle puzzle(level);
        if (guide == Guide::Hint) puzzle.startHint();
        if (guide == Guide::Lesson) puzzle.follow(Guide::Lesson);
        if (puzzle.solved()) return fail("it is solved at the start");
        if (!puzzle.start(level.answer.front())) return fail("the answer cannot start");
        for (std::size_t i = 1; i < level.answer.size(); ++i) {
            if (puzzle.solved()) return fail("it is solved before the answer's end");
            if (!puzzle.connect(level.answer[i])) return fail("the answer's step {} is not taken", i);
        }
        if (!puzzle.solved()) return fail("the answer leaves passes unused");
    }

    Kinds used = Kinds::Plain;
    for (const Line& line : level.lines) {
        if (line.passes == 2) used = std::max(used, Kinds::Doubles);
        // A reversible line is left out because it belongs to the switches, which are found by
        // their points below.
        if (line.oneWay && !line.reversible) used = std::max(used, Kinds::OneWay);
    }
    // `used` ends as the highest kind present, in the order of the enum: a level with a double
    // line and portals counts as Portals.
    if (std::ranges::count(level.kinds, PointKind::Portal) > 0) used = std::max(used, Kinds::Portals);
    if (std::ranges::count(level.kinds, PointKind::Switch) > 0) used = std::max(used, Kinds::Switches);
    if (used > kindsAllowedAt(id)) return fail("it uses a kind before its notice");
    for (const Catalogue::Notice& notice : Catalogue::kNotices) {
        // Here the kind must match exactly. Elsewhere a level may stay below what its id allows.
        if (notice.level == id && used != kindsAllowedAt(id)) return fail("its notice tells of a kind it lacks");
    }
    return {};
}

}  // namespace strokes

Family unicursalFamily() {
    using strokes::Kinds;
    using strokes::Recipe;
    Table table;
    table.file = "UnicursalData.csv";
    table.columns = {"size", "points", "lines", "pointKinds", "lineKinds", "answer"};
    table.packages = classicPackages();
    // In the order of play: package 0 in two halves, 5, 1 in two halves, 6, 2, 3 and 4.
    const std::pair<int, Recipe> batches[] = {
        {25, {3, 3, {5, 8}, Kinds::Plain}},
        {25, {4, 4, {8, 12}, Kinds::Doubles, true}},
        {50, {4, 5, {10, 14}, Kinds::Doubles}},
        {25, {5, 5, {12, 16}, Kinds::OneWay, true}},
        {25, {5, 5, {13, 18}, Kinds::Portals, true}},
        {50, {5, 6, {15, 20}, Kinds::Portals}},
        {50, {6, 6, {16, 22}, Kinds::Switches, true}},
        {50, {6, 7, {18, 26}, Kinds::Switches}},
        {50, {7, 8, {22, 32}, Kinds::Switches}},
    };
    // Batches carry no ids of their own; their order here has to follow the play order of the
    // packages, and their kinds what kindsAllowedAt grants there.
    for (const auto& [count, recipe] : batches) table.batches.push_back({count, strokes::draftOf(recipe), 4});
    table.rate = [](const Row& row) -> Result<Rating> {
        const auto level = strokes::levelOf(row);
        if (!level) return level.failure();
        const unicursal::Count count = unicursal::countStrokes(*level, strokes::kMostStrokes, strokes::kMostCountSteps);
        // The stroke count is turned round so that fewer ways to draw the figure rate higher: 40
        // strokes give 2960, and 3000 or more give 0.
        return Rating{{static_cast<int>(level->lines.size()), strokes::kMostStrokes - count.strokes},
                      strokes::identityOf(*level)};
    };
    table.prove = [](int id, const Row& row) -> Status {
        const auto level = strokes::levelOf(row);
        return level ? strokes::prove(*level, id) : level.failure();
    };
    return {"UNICURSAL", {"lines", "fewer strokes"}, {table}};
}

}  // namespace levels
