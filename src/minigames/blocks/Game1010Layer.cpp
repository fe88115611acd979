/*
 * Gives the shared block screen its two variants, each bringing its rules, its tutorial and the
 * motion of its clears. The plain game sweeps along full lines, while the colour game sweeps
 * through each joined group in the order the rules list its cells. The colour game's best lives in
 * the store: it is read when the rules are built and again before a restart, and written as soon
 * as a scoring drop passes it.
 */
#include "minigames/blocks/Game1010Layer.h"

#include <algorithm>
#include <cstdlib>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/store/UserFileData.h"

namespace minigames::blocks {
namespace {

void playClear() {
    // The sound is picked by offset, so the enumerators that follow `Sfx::TenClear1` must stay in
    // sequence.
    core::play(static_cast<Sfx>(static_cast<int>(Sfx::TenClear1) + Random::shared().below(3)));
}

/// Whether all of the spot's row is among the cleared ones: such a spot sweeps away with its row.
bool clearsWithRow(const std::vector<Spot>& spots, Spot spot) {
    // The equality relies on `Board::clearFullLines` listing a crossing cell only once; a
    // duplicate would push the count past `kSide`.
    return std::count_if(spots.begin(), spots.end(), [&](Spot other) { return other.row == spot.row; }) == kSide;
}

std::unique_ptr<ColorGame> colorRules() {
    return std::make_unique<ColorGame>(core::store().get(key::k1010ColorBest));
}

}  // namespace

Game1010Layer::Game1010Layer() : BlockGameLayer(*miniGameNamed(k1010), std::make_unique<PlainGame>(), tutorial()) {}

Tutorial Game1010Layer::tutorial() {
    Tutorial tutorial;
    tutorial.pieces = {*plainPiece(1, 1, 3, 5), *plainPiece(1, 1, 3, 6), *plainPiece(1, 1, 4, 7)};
    const auto row4 = [](int from, int to, ColorType color) {
        std::vector<std::pair<Spot, ColorType>> hints;
        for (int col = from; col <= to; ++col) hints.push_back({{4, col}, color});
        return hints;
    };
    // Columns 0 to 2, 3 to 5 and 6 to 9 together make the ten cells of row 4, so the last step
    // completes it.
    tutorial.steps = {
        {0, {4, 0}, row4(0, 2, 4), {4, 1}}, {1, {4, 3}, row4(3, 5, 5), {4, 4}}, {2, {4, 6}, row4(6, 9, 6), {4, 8}}};
    return tutorial;
}

void Game1010Layer::showCleared(const Cleared& cleared) {
    if (cleared.spots.empty()) return;
    const bool forwards = Random::shared().below(2) == 1;
    for (const Spot spot : cleared.spots) {
        const int k = clearsWithRow(cleared.spots, spot) ? spot.col : spot.row;
        // With ten columns, column 2 of a full row waits 0.06 s forwards and 0.24 s backwards. A
        // crossing cell goes by its column, since its row is full.
        mapCell(spot).ClearAction(0.03f * (forwards ? k : kSide - k));
    }
    playClear();
}

Game1010ColorLayer::Game1010ColorLayer()
    : BlockGameLayer(*miniGameNamed(k1010Color), colorRules(), tutorial()),
      m_colorRules(static_cast<ColorGame*>(&changeRules())) {}

Tutorial Game1010ColorLayer::tutorial() {
    Tutorial tutorial;
    tutorial.pieces = {*colorPiece(3001, 1, "0212"), *colorPiece(3001, 3, "2340"), *colorPiece(2001, 2, "11")};
    // After both steps colour 1 lies on (4,4), (5,4) and (4,5), an edge-joined group of three. The
    // third piece has no step.
    tutorial.steps = {{0, {4, 3}, {{{4, 4}, 1}, {{5, 3}, 0}, {{5, 4}, 1}}, {5, 5}},
                      {1, {4, 5}, {{{4, 5}, 1}, {{4, 6}, 2}, {{5, 5}, 3}}, {4, 7}}};
    return tutorial;
}

void Game1010ColorLayer::showCleared(const Cleared& cleared) {
    if (cleared.spots.size() < 3) return;
    // The groups follow one another, each in the order it was found; each sweeps away from its first cell.
    std::vector<Spot> group;
    ColorType color = kNoSquare;
    for (const Spot spot : cleared.spots) {
        const auto touches = [&](Spot member) {
            return std::abs(member.row - spot.row) + std::abs(member.col - spot.col) == 1;
        };
        MapCell& cell = mapCell(spot);
        // Within a group each later cell touches an earlier one, so a change of colour or a cell
        // that touches none starts the next group. The colour must be read before
        // `ClearActionColorType` forgets it.
        if (cell.colorType() != color || std::none_of(group.begin(), group.end(), touches)) {
            group.clear();
            color = cell.colorType();
        }
        cell.ClearActionColorType(0.05f * static_cast<float>(group.size()));
        group.push_back(spot);
    }
    playClear();
}

void Game1010ColorLayer::scored(const Drop& drop) {
    // A best that has been passed is stored at once, and opens its shapes in this run.
    if (drop.cleared.points > 0 && rules().score() > core::store().get(key::k1010ColorBest)) {
        core::store().set(key::k1010ColorBest, rules().score());
    }
}

void Game1010ColorLayer::restarting() {
    m_colorRules->setBest(core::store().get(key::k1010ColorBest));
}

}  // namespace minigames::blocks
