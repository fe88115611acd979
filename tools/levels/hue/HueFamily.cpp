/*
 * Drafts, rates and proves boards of coloured tiles that are described by a size, four corner
 * colours and a list of fixed tiles; Level::parse gives every tile its colour from these. The
 * closest pair of tiles is measured in two ways: as a plain CIELAB distance, with a bound set by
 * each recipe, and as a CIEDE2000 difference, with one bound for all boards. A draft must meet
 * both bounds, and prove applies them again to the stored row before it plays the board through by
 * hints. To make that possible, tableOf remembers which bound belongs to which level id.
 */
#include "levels/hue/HueFamily.h"

#include <algorithm>
#include <cmath>

#include "base/NumberList.h"

namespace levels {
namespace gradient {
namespace {

using namespace hue;

/// Which tiles are fixed: the corners and every other tile of the border, or only the corners.
enum class Pins { Alternate, Corners };

struct Recipe {
    Range columns;
    Range rows;
    Pins pins = Pins::Corners;
    /// No two tiles nearer than this, in CIELAB units.
    double least = 5;
};

// Undoes the sRGB curve, goes through XYZ scaled by its white point, and ends in CIELAB. White
// comes out at l = 100, and black at l = 0, because f(0) is 16/116 and 116 times that less 16 is
// nothing.
Lab labOf(Rgb colour) {
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.red), g = linear(colour.green), b = linear(colour.blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

std::string fixedOf(int columns, int rows, Pins pins) {
    Numbers fixed;
    for (int tile = 0; tile < columns * rows; ++tile) {
        const int row = tile / columns;
        const int column = tile % columns;
        const bool corner = (row == 0 || row == rows - 1) && (column == 0 || column == columns - 1);
        const bool border = row == 0 || row == rows - 1 || column == 0 || column == columns - 1;
        // Corners are named apart from the even tiles because their sum may be odd. On a 4 by 4
        // board tile 3 (row 0, column 3) is fixed only as a corner, and the whole list is 0, 2, 3,
        // 7, 8, 12, 13, 15.
        const bool pinned = pins == Pins::Alternate ? corner || (border && (row + column) % 2 == 0) : corner;
        if (pinned) fixed.push_back(tile);
    }
    return joinNumbers(fixed);
}

Result<Level> levelOf(const Row& row) {
    if (row.size() != 3) return fail("{} columns", row.size());
    return Level::parse({row[0], row[1], row[2]});
}

Draft draftOf(Recipe recipe) {
    return [recipe](Random& random) -> std::optional<Row> {
        const int columns = random.between(recipe.columns.least, recipe.columns.most);
        const int rows = random.between(recipe.rows.least, recipe.rows.most);
        std::vector<Numbers> corners(4);
        // A braced list is evaluated from left to right, so red, green and blue are drawn in a set
        // order and a given random state leads to the same corners.
        for (Numbers& corner : corners) corner = {random.below(256), random.below(256), random.below(256)};
        const Row row{fmt::format("{}x{}", columns, rows), joinNumberGroups(corners),
                      fixedOf(columns, rows, recipe.pins)};
        const auto level = levelOf(row);
        // The parse is tested first because both measures read the level. Most of the work is in
        // the pairs, and the second measure is skipped once the first has failed.
        if (!level || leastDistance(*level) < recipe.least || leastDifference(*level) < kLeastDifference) {
            return std::nullopt;
        }
        return row;
    };
}

Result<Rating> rate(const Level& level) {
    const int tenths = static_cast<int>(std::floor(leastDistance(level) * 10));
    return Rating{{-tenths, static_cast<int>(level.movable.size())}, identityOf(level)};
}

/// `batches` gives each recipe with the levels that it drafts, in the order of play.
Table tableOf(std::string file, std::vector<Package> packages, const std::vector<std::pair<int, Recipe>>& batches) {
    Table table;
    table.file = std::move(file);
    table.columns = {"size", "corners", "fixedTiles"};
    table.packages = std::move(packages);
    std::map<int, double> leastById;
    const std::vector<int> ids = table.ids();
    auto id = ids.begin();
    for (const auto& [count, recipe] : batches) {
        table.batches.push_back({count, draftOf(recipe), 6});
        // Walks the ids in step with the batches. In the classic table the first 50 ids take 12,
        // the next 50 take 10, and so on; the test against the end guards a table with fewer ids
        // than its batches ask for.
        for (int index = 0; index < count && id != ids.end(); ++index) leastById[*id++] = recipe.least;
    }
    table.rate = rateLevel(levelOf, rate);
    // The map is captured by copy, as the function outlives this call. An id without a recipe gets
    // the bound 0, which leaves only the CIEDE2000 bound to hold it.
    table.prove = [leastById](int id, const Row& row) -> Status {
        const auto level = levelOf(row);
        if (!level) return level.failure();
        const auto least = leastById.find(id);
        return prove(*level, least == leastById.end() ? 0 : least->second);
    };
    return table;
}

}  // namespace

double differenceOf(Lab one, Lab other) {
    constexpr double kPi = 3.14159265358979323846;
    const auto degrees = [](double radians) { return radians * 180 / kPi; };
    const auto radians = [](double degrees) { return degrees * kPi / 180; };
    const auto pow7 = [](double x) { return std::pow(x, 7); };
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(other.a, other.b);
    const double cMean = (c1 + c2) / 2;
    // Close to 0.5 for greyish colours and close to 0 for vivid ones, so a is stretched by up to
    // half where the colours are nearly neutral.
    const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * other.a;
    const double c1p = std::hypot(a1, one.b), c2p = std::hypot(a2, other.b);
    // Hue as an angle from 0 up to 360. A pure grey has none and gets 0, which the mean below
    // relies on.
    const auto hueOf = [&](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hueOf(one.b, a1), h2 = hueOf(other.b, a2);

    const double dL = other.l - one.l;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 the plain difference is -340, which
        // becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double lMean = (one.l + other.l) / 2;
    const double cpMean = (c1p + c2p) / 2;
    // When one colour is grey its hue is 0, so the sum is simply the hue of the other and no
    // halving is wanted.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            // The mean must lie on the short arc too. Hues 350 and 20 add up to 370 and give 5,
            // where a plain half would give 185, on the far side.
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    // Greatest at a hue of 275 and fading quickly on both sides, so the cross term rt matters only
    // among the blues.
    const double turn = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * turn)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    // Swapping the two colours turns the sign of both c and h and leaves their product as it was,
    // so the result does not depend on the order.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

namespace {

/// The least of `measure` over every pair of the board's tiles.
template <class Measure>
double leastOverPairs(const Level& level, Measure measure) {
    // Colours are converted once, not once per pair: a board of 16 tiles has 120 pairs. With fewer
    // than two tiles the result stays at 1e9 and would pass any bound here.
    std::vector<Lab> labs;
    for (const Rgb colour : level.colours) labs.push_back(labOf(colour));
    double least = 1e9;
    for (std::size_t a = 0; a < labs.size(); ++a) {
        for (std::size_t b = a + 1; b < labs.size(); ++b) least = std::min(least, measure(labs[a], labs[b]));
    }
    return least;
}

}  // namespace

double leastDifference(const Level& level) {
    return leastOverPairs(level, differenceOf);
}

double leastDistance(const Level& level) {
    return leastOverPairs(level, [](Lab one, Lab other) {
        return std::sqrt(std::pow(one.l - other.l, 2) + std::pow(one.a - other.a, 2) + std::pow(one.b - other.b, 2));
    });
}

// Writes the board in its four mirrorings, the half turn being both flips at once, and keeps the
// text that sorts first, so all four give one identity. Quarter turns are not tried: every recipe
// has more rows than columns, so a quarter turn would be a board of another size.
std::string identityOf(const Level& level) {
    std::string least;
    const int columns = level.columns;
    const int rows = level.rows;
    for (const bool flipColumns : {false, true}) {
        for (const bool flipRows : {false, true}) {
            std::string text;
            for (int tile = 0; tile < level.tileCount(); ++tile) {
                const int column = flipColumns ? columns - 1 - tile % columns : tile % columns;
                const int row = flipRows ? rows - 1 - tile / columns : tile / columns;
                const int from = row * columns + column;
                const Rgb colour = level.colours[from];
                text += fmt::format("{},{},{}{};", colour.red, colour.green, colour.blue, level.fixed[from] ? "*" : "");
            }
            if (least.empty() || text < least) least = text;
        }
    }
    return fmt::format("{}x{}:{}", columns, rows, least);
}

Status prove(const Level& level, double least) {
    // Comes before the measures, which say nothing useful about a board with no pair of tiles to
    // compare.
    if (level.columns < 2 || level.rows < 2 || level.movable.size() < 2) return fail("the board is too small");
    if (const double distance = leastDistance(level); distance < least) {
        return fail("two tiles lie {:.1f} apart, less than {}", distance, least);
    }
    if (const double difference = leastDifference(level); difference < kLeastDifference) {
        return fail("two tiles differ by {:.2f} in CIEDE2000, less than {}", difference, kLeastDifference);
    }
    // Seeded by the number of tiles, so that proving the same row again plays the same shuffle and
    // gives the same verdict.
    Random random(static_cast<std::uint32_t>(level.tileCount()));
    Puzzle puzzle(level);
    puzzle.shuffle(random);
    if (puzzle.solved()) return fail("it is solved at the start");
    while (const auto row = puzzle.nextHint()) puzzle.layHint(*row);
    // The loop above ends when no hint is left, which alone does not show that the board is in
    // order.
    if (!puzzle.solved()) return fail("the hints do not solve it");
    return {};
}

}  // namespace gradient

Family hueFamily() {
    using gradient::Pins;
    using gradient::Recipe;
    // In the order of play: packages 0, 5, 1, 6, 2, 3, 4.
    const std::vector<std::pair<int, Recipe>> classic{
        {50, {{3, 3}, {4, 4}, Pins::Alternate, 12}}, {50, {{4, 4}, {5, 5}, Pins::Alternate, 10}},
        {50, {{4, 4}, {6, 6}, Pins::Alternate, 9}},  {50, {{5, 5}, {6, 6}, Pins::Alternate, 8}},
        {50, {{5, 5}, {7, 7}, Pins::Alternate, 7}},  {50, {{6, 6}, {8, 8}, Pins::Corners, 6}},
        {50, {{7, 7}, {9, 9}, Pins::Corners, 5}},
    };
    // The extension is open from the start, so its first package climbs from the boards of the second classic
    // package to those of its own.
    const std::vector<std::pair<int, Recipe>> extension{
        {50, {{4, 4}, {5, 5}, Pins::Alternate, 9}},  {50, {{5, 5}, {6, 7}, Pins::Alternate, 7}},
        {50, {{7, 7}, {9, 9}, Pins::Alternate, 5}},  {150, {{8, 8}, {10, 10}, Pins::Corners, 4}},
        {150, {{9, 9}, {12, 12}, Pins::Corners, 3}},
    };
    // The two names follow the order of the numbers in rate. The classic table asks for 350 levels
    // and the extension for 450.
    return {
        "LOVE",
        {"distance", "tiles"},
        {
            gradient::tableOf("HueData.csv", classicPackages(), classic),
            gradient::tableOf("expand/HueEXData.csv", extensionPackages({0, 1, 2}), extension),
        },
    };
}

}  // namespace levels
