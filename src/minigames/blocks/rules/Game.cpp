/*
 * Plays both block games through one turn sequence: a drop takes a piece from the tray, fills its
 * cells, clears what they complete, adds the points and deals again once all three slots are
 * empty. The base class holds the board, tray, score and generator and calls hooks at fixed
 * points; the two subclasses decide dealing, clearing, reviving and saving. A new object has an
 * empty tray and refuses drops until a deal or a restore fills it. Each save text is read back
 * digit by digit, and a restore changes the run only after the whole text has passed.
 */
#include "minigames/blocks/rules/Game.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "base/NumberList.h"

namespace minigames::blocks {
namespace {

/// The tray fits somewhere and holds a piece, as a run that has not ended does.
Status playable(const Board& board, const std::array<std::optional<Piece>, 3>& tray) {
    const bool fits =
        std::any_of(tray.begin(), tray.end(), [&](const auto& piece) { return piece && board.fitsAnywhere(*piece); });
    return fits ? Status() : fail("no piece of the tray fits: the run had ended");
}

}  // namespace

// The first deal seeds with ms + 1000, a later one with the step since the last deal times 1000,
// plus ms: 250 and then 750 gives 500 * 1000 + 750 = 500750. A step backwards makes a negative
// number, which the unsigned cast wraps in a defined way. `replay` keeps the last value, so -1
// holds only until the first deal.
void Game::reseed(int clockMs) {
    // The second remainder brings a negative clock into 0 to 999 too: -250 becomes -250 + 1000 =
    // 750.
    const int ms = ((clockMs % 1000) + 1000) % 1000;
    const int seed = m_lastSeedMs == -1 ? ms + 1000 : (ms - m_lastSeedMs) * 1000 + ms;
    m_random.seed(static_cast<std::uint32_t>(seed));
    m_lastSeedMs = ms;
}

void Game::deal(int clockMs) {
    reseed(clockMs);
    for (auto& slot : m_tray) slot = dealOne(m_random);
}

// Each test guards the next: the range before the index, the filled slot before the dereference.
bool Game::canDrop(int slot, Spot corner) const {
    return slot >= 0 && slot < 3 && m_tray[slot] && m_board.fits(*m_tray[slot], corner);
}

// A refused drop changes nothing and returns with `placed` at 0.
Drop Game::drop(int slot, Spot corner, int clockMs) {
    Drop result;
    if (!canDrop(slot, corner)) return result;
    // The slot is emptied at once, so the check for an empty tray below sees only the pieces left.
    const Piece piece = *std::exchange(m_tray[slot], std::nullopt);
    const std::vector<Spot> spots = m_board.spotsOf(piece, corner);
    m_board.place(piece, corner);
    result.placed = piece.squareCount();
    placed(result.placed);
    result.cleared = clear(spots);
    m_score = std::min(m_score + result.cleared.points, kMaxScore);
    // Runs before the deal, so that shapes opened by a new best can already be among the next
    // three pieces.
    scored(result.cleared);
    if (std::none_of(m_tray.begin(), m_tray.end(), [](const auto& left) { return left.has_value(); })) {
        deal(clockMs);
        result.dealt = true;
    }
    // Judged last, on the cleared board and with the new pieces if there was a deal, since either
    // can change the answer.
    result.over = !canGoOn();
    return result;
}

bool Game::canGoOn() const {
    return std::any_of(m_tray.begin(), m_tray.end(),
                       [&](const auto& piece) { return piece && m_board.fitsAnywhere(*piece); });
}

void Game::replay(int clockMs) {
    m_board.emptyAll(true);
    m_score = 0;
    m_tray = {};
    // Has to come before the deal, which draws by the weights that this hook resets in the plain
    // game.
    restart();
    deal(clockMs);
}

// The plain game.

PlainGame::PlainGame() {
    // A virtual call in a constructor reaches the class being built, so this runs
    // `PlainGame::restart` and fills the weights before any deal.
    restart();
}

void PlainGame::restart() {
    m_weights.clear();
    m_totalWeight = 0;
    m_placedSinceRaise = 0;
    for (const auto& [type, row] : plainTypes()) {
        m_weights[type] = row.weight;
        m_totalWeight += row.weight;
    }
}

// Draws r below the total weight and takes the first type, in id order, whose running sum exceeds
// it. With the starting weights, r = 69 passes 1001 (sum 20) and stops at 1002 (sum 70), while r =
// 70 goes on to 1003. `m_totalWeight` must stay the sum of `m_weights`, or the odds shift.
Piece PlainGame::dealOne(Random& random) {
    const std::uint32_t draw = random.next();
    const int r = m_totalWeight > 0 ? static_cast<int>(draw % m_totalWeight) : static_cast<int>(draw & 0x7fffffff);
    int chosen = m_weights.begin()->first;
    int sum = 0;
    for (const auto& [type, weight] : m_weights) {
        sum += weight;
        if (sum > r) {
            chosen = type;
            break;
        }
    }
    const PlainType& row = plainTypes().at(chosen);
    int dir = 1;
    if (row.family == 1) dir = random.next() % 10 > 4 ? 2 : 1;
    // The tens of a draw from 0 to 39 give the four directions equal odds: 27 gives 2 + 1 = 3.
    // Family 2 looks alike in all directions and takes no second draw.
    if (row.family == 3) dir = static_cast<int>(random.next() % 40) / 10 + 1;
    return *plainPiece(row.family, dir, row.size, row.colorNumber);
}

// Each square is worth a point even when nothing clears; line points are added later by `drop`.
// One drop raises the weights at most once.
void PlainGame::placed(int squares) {
    m_score = std::min(m_score + squares, kMaxScore);
    m_placedSinceRaise += squares;
    // Every fifty cells placed make every type one more likely; what lies over fifty is not carried on.
    if (m_placedSinceRaise > 49) {
        m_placedSinceRaise = 0;
        for (auto& [type, weight] : m_weights) ++weight;
        m_totalWeight += static_cast<int>(m_weights.size());
    }
}

Cleared PlainGame::clear(const std::vector<Spot>& /*dropped*/) {
    return m_board.clearFullLines();
}

// Empties the middle six by six cells. No plain piece is longer than five, so whatever is left in
// the tray fits there again. Score, tray and weights stay as they are.
void PlainGame::revive(int /*clockMs*/) {
    for (int row = 2; row < 8; ++row) {
        for (int col = 2; col < 8; ++col) m_board.empty({row, col}, false);
    }
}

// Writes 100 cell digits in reading order, three pieces of four digits and the score. A bar of
// three lying across, colour number 7, becomes "1133".
std::string PlainGame::saveText() const {
    std::string text;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Cell& cell = m_board.at({row, col});
            // The single cell's colour type 4 is written as 9, so that it does not read back as an empty cell.
            const int digit = !cell.filled ? 0 : cell.color == kNoSquare ? 9 : cell.color - 4;
            text += static_cast<char>('0' + digit);
        }
    }
    for (const auto& piece : m_tray) {
        text += piece ? fmt::format(",{}{}{}{}", piece->family, piece->dir, piece->size, piece->colorNumber - 4)
                      : std::string(",0000");
    }
    return text + fmt::format(",{}", m_score);
}

Status PlainGame::restore(std::string_view text) {
    const auto fields = splitFields(text, ',');
    if (fields.size() != 5) return fail("{} fields, not 5", fields.size());
    if (fields[0].size() != kSide * kSide) return fail("a board of {} cells", fields[0].size());
    Board board;
    for (int i = 0; i < kSide * kSide; ++i) {
        const char c = fields[0][i];
        if (c < '0' || c > '9') return fail("the cell '{}'", c);
        // Undoes the digit of `saveText`: '3' gives colour type 7 and '9' gives type 4. Index 37
        // is row 3, column 7.
        if (c != '0') board.at({i / kSide, i % kSide}) = {true, c == '9' ? kNoSquare : c - '0' + 4};
    }
    std::array<std::optional<Piece>, 3> tray;
    for (int slot = 0; slot < 3; ++slot) {
        const std::string_view field = fields[1 + slot];
        if (field == "0000") continue;
        if (field.size() != 4 ||
            !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return fail("the piece \"{}\"", field);
        }
        const int family = field[0] - '0', dir = field[1] - '0', size = field[2] - '0', color = field[3] - '0' + 4;
        // Family, size and colour must belong to one row of the table. The T has no row there, so
        // it passes with whichever colour the check below admits.
        const bool known =
            family == 4 || std::any_of(plainTypes().begin(), plainTypes().end(), [&](const auto& row) {
                return row.second.family == family && row.second.size == size && row.second.colorNumber == color;
            });
        auto piece = plainPiece(family, dir, size, color);
        // A colour digit of 0 would give a colour of the other game.
        if (!known || !piece || color < 5 || color > kColorTypes) return fail("no such piece as \"{}\"", field);
        tray[slot] = *std::move(piece);
    }
    const auto score = parseCount(fields[4], kMaxScore);
    if (!score) return score.failure();
    if (const Status alive = playable(board, tray); !alive) return alive;
    m_board = board;
    m_tray = std::move(tray);
    m_score = *score;
    // The weights are not in the text, so a restored run starts again from those of the table.
    restart();
    return {};
}

// The colour game.

ColorGame::ColorGame(int best) {
    setBest(best);
}

void ColorGame::scored(const Cleared& cleared) {
    if (cleared.points > 0 && m_score > m_best) setBest(m_score);
}

// Rebuilds the open list in ascending type order, which puts the three smallest shapes first for
// `revive`. `best` must not be negative: then no shape would open and `dealOne` would have no
// first one to take.
void ColorGame::setBest(int best) {
    m_best = best;
    m_open.clear();
    m_totalWeight = 0;
    for (const auto& [type, shape] : colorShapes()) {
        if (shape.unlockScore > best) continue;
        m_open.push_back(type);
        m_totalWeight += shape.weight;
    }
}

// Picks by running sum over the open shapes only. At a best of 0 the total is 49, and r = 25
// passes sums 10 and 20 and stops at 3001 with 27. The turn is drawn before the colours, all from
// the same generator.
Piece ColorGame::dealOne(Random& random) {
    const std::uint32_t draw = random.next();
    const int r = m_totalWeight > 0 ? static_cast<int>(draw % m_totalWeight) : static_cast<int>(draw & 0x7fffffff);
    int chosen = m_open.front();
    int sum = 0;
    for (const int type : m_open) {
        sum += colorShapes().at(type).weight;
        if (sum > r) {
            chosen = type;
            break;
        }
    }
    const int rotation = static_cast<int>(random.next() % 4);
    return colorPiece(chosen, rotation, kNoSquare, random);
}

Cleared ColorGame::clear(const std::vector<Spot>& dropped) {
    return m_board.clearGroups(dropped);
}

void ColorGame::revive(int /*clockMs*/) {
    const ColorType color = m_board.reviveColor();
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            // Forgetting the colour matters, because `reviveColor` counts empty cells too. Without
            // the first test, a result of `kNoSquare` would match cells that have no colour.
            if (color != kNoSquare && m_board.at({row, col}).color == color) m_board.empty({row, col}, true);
        }
    }
    // The three smallest shapes, always open, without the colour that went.
    for (int slot = 0; slot < 3; ++slot) {
        const int type = m_open[std::min<std::size_t>(slot, m_open.size() - 1)];
        m_tray[slot] = colorPiece(type, static_cast<int>(m_random.next() % 4), color, m_random);
    }
}

// Colour types 0 to 3 become '1' to '4', leaving '0' for an empty cell. Each slot takes three
// fields, so the text has 1 + 9 + 1 = 11.
std::string ColorGame::saveText() const {
    std::string text;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            const Cell& cell = m_board.at({row, col});
            text += cell.filled ? static_cast<char>('1' + cell.color) : '0';
        }
    }
    for (const auto& piece : m_tray) {
        text +=
            piece ? fmt::format(",{},{},{}", piece->type, piece->rotation, colorText(*piece)) : std::string(",0,0,0");
    }
    return text + fmt::format(",{}", m_score);
}

Status ColorGame::restore(std::string_view text) {
    const auto fields = splitFields(text, ',');
    if (fields.size() != 11) return fail("{} fields, not 11", fields.size());
    if (fields[0].size() != kSide * kSide) return fail("a board of {} cells", fields[0].size());
    Board board;
    for (int i = 0; i < kSide * kSide; ++i) {
        const char c = fields[0][i];
        if (c < '0' || c > '4') return fail("the cell '{}'", c);
        if (c != '0') board.at({i / kSide, i % kSide}) = {true, c - '1'};
    }
    std::array<std::optional<Piece>, 3> tray;
    for (int slot = 0; slot < 3; ++slot) {
        // Slot 2 reads fields 7, 8 and 9, just before the score in field 10.
        const std::string_view type = fields[1 + 3 * slot], rotation = fields[2 + 3 * slot];
        const std::string_view colors = fields[3 + 3 * slot];
        if (type == "0" && rotation == "0" && colors == "0") continue;
        const auto typeNumber = parseCount(type, 9999);
        const auto turns = parseCount(rotation, 3);
        if (!typeNumber || !turns) return fail("the piece \"{},{}\"", type, rotation);
        auto piece = colorPiece(*typeNumber, *turns, colors);
        if (!piece) return piece.failure();
        tray[slot] = *std::move(piece);
    }
    const auto score = parseCount(fields[10], kMaxScore);
    if (!score) return score.failure();
    if (const Status alive = playable(board, tray); !alive) return alive;
    // From here nothing can fail. The best score and the open shapes are not part of the text and
    // stay as they were.
    m_board = board;
    m_tray = std::move(tray);
    m_score = *score;
    return {};
}

}  // namespace minigames::blocks
