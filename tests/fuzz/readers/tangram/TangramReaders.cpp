#include "base/NumberList.h"
#include "fuzz/support/Reader.h"
#include "games/tangram/rules/Classic.h"
#include "games/tangram/rules/Picture.h"

namespace fuzz {
namespace {

using tangram::Board;
using tangram::Classic;
using tangram::ClassicLevel;
using tangram::Level;
using tangram::Puzzle;

/// A 2 x 2 picture of a large triangle, a square and two small triangles, and the same square of two rectangles
/// around a fixed cell.
struct PictureRow {
    Board board;
    int size;
    std::string_view pieces, triangles, tray, figures;
};
constexpr PictureRow kPictures[] = {
    {Board::Picture, 2, "0|1^2|3|4", "0^6^2|4^5^8|4^8^7|6^7^4|4^5^2", "2^0^1^3", "0^1^2^3"},
    {Board::Rectangles, 2, "0^1^2^3|4^5|6^7", "3^4^7|3^7^6|4^5^8|4^8^7|1^2^5|1^5^4|0^1^4|0^4^3", "0^1", "0^1^100"},
};

/// The silhouette of a square of two large triangles.
constexpr std::string_view kClassic[] = {"pair",  "40^40", "40^40",  "2^2",   "80^80",
                                         "80^80", "0^4",   "40^160", "40^40", "2^5"};

Result<ClassicLevel> classicOf(const std::string_view (&row)[10]) {
    return ClassicLevel::parse(row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7], row[8], row[9]);
}

/// "?" takes a hint and "!" sends a piece back; any other two bytes drop some piece at some place, whole or not.
void playPicture(Puzzle puzzle, std::string_view moves) {
    const int count = static_cast<int>(puzzle.level().pieces.size());
    while (!moves.empty()) {
        const unsigned char move = moves.front();
        moves.remove_prefix(1);
        if (move == '?') {
            const std::vector<int> pieces = puzzle.hintable();
            if (!pieces.empty()) require(puzzle.layHint(pieces.front()), "a hintable piece takes its hint");
            continue;
        }
        const int piece = move % count;
        if (move == '!') {
            puzzle.toTray(piece);
            continue;
        }
        const unsigned char where = moves.empty() ? 0 : moves.front();
        if (!moves.empty()) moves.remove_prefix(1);
        const Puzzle before = puzzle;
        const float column = static_cast<float>(where % 16) / 3.f - 1.f;
        const float row = static_cast<float>(where / 16) / 3.f - 1.f;
        const tangram::Drop drop = puzzle.drop(piece, column, row, 0.3f);
        if (drop == tangram::Drop::Refused) require(puzzle.position() == before.position(), "a refusal keeps all");
        if (drop == tangram::Drop::Placed) require(!puzzle.overlapsAny(piece, puzzle.place(piece).at), "no overlap");
    }
    if (!puzzle.solved()) {
        Puzzle resumed(puzzle.level());
        const std::string saved = puzzle.position();
        require(static_cast<bool>(resumed.restore(saved)), "any unsolved position can be resumed");
        require(resumed.position() == saved, "a resumed position is the saved one");
    }
    for (std::vector<int> pieces = puzzle.hintable(); !pieces.empty(); pieces = puzzle.hintable()) {
        require(puzzle.layHint(pieces.back()), "a hintable piece takes its hint");
    }
    require(puzzle.solved(), "the hints solve any position");
}

/// "?" takes a hint and "*" turns a piece; any other three bytes move some piece near some place and settle it.
void playClassic(Classic puzzle, std::string_view moves) {
    while (!moves.empty()) {
        const unsigned char move = moves.front();
        moves.remove_prefix(1);
        const int piece = move % puzzle.pieces();
        if (move == '?') {
            const std::vector<int> pieces = puzzle.hintable();
            if (!pieces.empty()) puzzle.layHint(pieces.front());
            continue;
        }
        if (move == '*') {
            puzzle.tap(piece);
            continue;
        }
        if (moves.size() < 2) break;
        const Vec2 to{static_cast<float>(static_cast<unsigned char>(moves[0])),
                      static_cast<float>(static_cast<unsigned char>(moves[1]))};
        moves.remove_prefix(2);
        const Vec2 centre = puzzle.snap(piece, to, 15).value_or(to);
        puzzle.moveTo(piece, centre);
        puzzle.settle(piece);
    }
    if (!puzzle.solved()) {
        Classic resumed(puzzle.level());
        const std::string saved = puzzle.position();
        require(static_cast<bool>(resumed.restore(saved)), "any unsolved position can be resumed");
        require(resumed.position() == saved, "a resumed position is the saved one");
    }
    for (std::vector<int> pieces = puzzle.hintable(); !pieces.empty(); pieces = puzzle.hintable()) {
        require(puzzle.layHint(pieces.back()), "a hintable piece takes its hint");
    }
    require(puzzle.solved(), "the hints solve any position");
}

/// A byte for the board, one line each for the size, the pieces, the triangles, the tray and the figures; then moves.
bool readPictureLevel(std::string_view input) {
    const Board board = takeChoice(input, 2) == 0 ? Board::Picture : Board::Rectangles;
    const auto size = parseNumber(take(input));
    if (!size) return false;
    const std::string_view pieces = take(input);
    const std::string_view triangles = take(input);
    const std::string_view tray = take(input);
    const auto level = Level::parse(board, *size, pieces, triangles, tray, take(input));
    if (level) playPicture(Puzzle(*level), input);
    return static_cast<bool>(level);
}

/// A byte for the board, then the resume text, then moves.
bool readPictureResume(std::string_view input) {
    const PictureRow& row = kPictures[takeChoice(input, std::size(kPictures))];
    Puzzle puzzle(*Level::parse(row.board, row.size, row.pieces, row.triangles, row.tray, row.figures));
    const std::string before = puzzle.position();
    const bool restored = static_cast<bool>(puzzle.restore(take(input)));
    if (!restored) require(puzzle.position() == before, "a refused resume changes nothing");
    if (restored) playPicture(puzzle, input);
    return restored;
}

/// Ten lines of a classic row; then moves.
bool readClassicLevel(std::string_view input) {
    std::string_view row[10];
    for (std::string_view& field : row) field = take(input);
    const auto level = classicOf(row);
    if (level) playClassic(Classic(*level), input);
    return static_cast<bool>(level);
}

/// The resume text of the two triangles; then moves.
bool readClassicResume(std::string_view input) {
    Classic puzzle(*classicOf(kClassic));
    const std::string before = puzzle.position();
    const bool restored = static_cast<bool>(puzzle.restore(take(input)));
    if (!restored) require(puzzle.position() == before, "a refused resume changes nothing");
    if (restored) playClassic(puzzle, input);
    return restored;
}

}  // namespace

std::vector<Reader> tangramReaders() {
    return {{"tangram_level", readPictureLevel},
            {"tangram_resume", readPictureResume},
            {"tangram_classic_level", readClassicLevel},
            {"tangram_classic_resume", readClassicResume}};
}

}  // namespace fuzz
