/*
 * Plays the gradient puzzle: it deals the tiles, lets the player swap them by dragging, and lays
 * hints. The puzzle's state changes at once and the tiles on screen catch up through actions, so
 * the held, sliding, opening and hinting states tell which tiles must not yet be put in place.
 * Loading comes before building, which reads the board and the tile size. Touches first finish a
 * running opening or slide, and the check for success waits until a slide or a hint has come to
 * rest. A tile's number is also the number of its home cell.
 */
#include "games/hue/HueLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "games/hue/HueItem.h"

using namespace hue;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
constexpr int kTutorialLevel = 0;
/// Its top is that of the square that the in-game screen leaves free, clear of the tutorial's title above it, and it
/// reaches down into the band that the screen leaves under the square, shorter only when a banner takes its room.
constexpr Size kBoard{1000, 1200};
constexpr float kFreeSquare = 1000;
/// What the buttons under the board take above the banner.
constexpr float kButtons = 220;
constexpr float kFrameMargin = 22;
constexpr float kHeldScale = 1.25f;
constexpr float kWaveStep = 0.05f;
constexpr float kWaveSeconds = 0.15f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kHandSeconds = 0.5f;
constexpr float kHomingSeconds = 0.25f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kHintStagger = 0.5f;
constexpr char kFramePicture[] = "hueFrame.png";

// Depth 1 is left free between the frame and the resting tiles: a tile pushed away by a drop
// slides there, beneath the others.
enum Depth { kFrame = 0, kResting = 2, kStars = 3, kHeld = 4 };
// The tag lets finishOpening stop the opening sequence by itself.
constexpr int kOpeningAction = 1;

Color colourOf(Rgb rgb) {
    return Color(static_cast<std::uint8_t>(rgb.red), static_cast<std::uint8_t>(rgb.green),
                 static_cast<std::uint8_t>(rgb.blue));
}

}  // namespace

HueLayer::HueLayer()
    : PuzzleCore({.gameName = "Hue", .table = "HueData", .resumeSeparator = kResumeSeparator}, runtime().getHueLevel(),
                 runtime().getHueLevel() == kTutorialLevel) {
    m_ifHintUsableAtStart = false;
}

Status HueLayer::load() {
    const auto record = findLevel(g_mapHueData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->corners, record->fixedTiles});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // Dealt at once; the board shows it when the tiles grow back.
    m_puzzle->shuffle(Random::shared());
    // The square is centred on the screen: at a visible height of 1920 its top lies at 1460. With
    // a banner of 100 the board then gets 1460 - 100 - 220 - 22 = 1118 instead of its full 1200.
    const float top = (m_visibleSize.height + kFreeSquare) / 2;
    const float height = std::min(kBoard.height, top - game_ui::bannerHeight() - kButtons - kFrameMargin);
    // Whole units keep the tiles the same size with no fractions. Seven columns give tiles 142
    // wide and a board of 994, and the origin is worked out from that width to keep it centred.
    m_tileSize = {std::trunc(kBoard.width / static_cast<float>(m_board->columns)),
                  std::trunc(height / static_cast<float>(m_board->rows))};
    // The origin is the centre of the bottom left tile, not the corner of the board, because tiles
    // are anchored at their centres; hence the half tile added at the end.
    m_origin = Vec2((m_visibleSize.width - m_tileSize.width * static_cast<float>(m_board->columns)) / 2,
                    top - m_tileSize.height * static_cast<float>(m_board->rows)) +
               Vec2(m_tileSize.width, m_tileSize.height) / 2.0f;
    runtime().setHueItemSize(m_tileSize);
    return {};
}

// Steps back half a tile from the origin to the board's corner, then widens by the frame's margin.
// Until a board is loaded the base class answers.
Rect HueLayer::pictureArea() const {
    if (!m_board) return PuzzleCore::pictureArea();
    const Size board{m_tileSize.width * static_cast<float>(m_board->columns),
                     m_tileSize.height * static_cast<float>(m_board->rows)};
    const Vec2 corner = m_origin - Vec2(m_tileSize.width, m_tileSize.height) / 2.0f;
    return Rect{corner.x, corner.y, board.width, board.height}.grown(kFrameMargin);
}

void HueLayer::build() {
    const Rect area = pictureArea();
    engine::Node* frame = addChild(engine::NineSlice::create(kFramePicture, area.size()), kFrame);
    frame->setPosition(area.center());
    frame->setName("hueFrame");
    // Tiles are added by number, so m_tiles can be indexed by tile. Each starts on its home,
    // showing the finished gradient, although the puzzle has been dealt already; the opening moves
    // them to their dealt cells.
    for (int tile = 0; tile < m_board->tileCount(); ++tile) {
        HueItem* item = addChild(
            engine::make<HueItem>(tile, m_tileSize, colourOf(m_board->colours[tile]), m_board->fixed[tile]), kResting);
        item->setPosition(homeOf(tile));
        item->setTag(tile);
        m_tiles.push_back(item);
    }
    m_stars = addChild(engine::Node::create(), kStars);
    m_stars->setName("stars");
    runOpening();
}

/// The loose tiles shrink from the home nearest the top left, change places and grow back.
void HueLayer::runOpening() {
    // Each wave has a second before the next step: 17 steps of 0.05 and the 0.15 of the scaling
    // itself just fill it. A longer wave would be cut by the next step, so these delays and the
    // wave's constants belong together.
    run(act::sequence({
            act::delay(0.5f),
            act::call([this] { wave(0); }),
            act::delay(1),
            act::call([this] {
                for (const int tile : m_board->movable) m_tiles[tile]->setPosition(homeOf(m_puzzle->cellOf(tile)));
                wave(1);
            }),
            act::delay(1),
            act::call([this] { finishOpening(); }),
        }),
        kOpeningAction);
}

/// Also when a finger cannot wait for it.
void HueLayer::finishOpening() {
    // Reached from the end of the sequence and from each touch, so only the first call may act.
    if (!m_opening) return;
    stopActions(kOpeningAction);
    // Cleared before the calls below, as show does nothing and tutorial starts no hand while the
    // opening runs. The tiles' actions are stopped for the same reason: show passes over a tile
    // that still has one.
    m_opening = false;
    for (HueItem* item : m_tiles) {
        item->stopAllActions();
        item->setScale(1);
    }
    show();
    m_hitFunc(true, false);
    if (m_ifTutorial) tutorial();
}

void HueLayer::wave(float scale) {
    // A tile that a hint laid, before a replay or on a continued level, stays as a fixed one does.
    std::vector<int> loose;
    std::ranges::copy_if(m_board->movable, std::back_inserter(loose),
                         [this](int tile) { return !m_puzzle->isLocked(tile); });
    std::optional<int> origin;
    for (const int tile : loose) {
        const int cell = m_puzzle->cellOf(tile);
        if (!origin ||
            (m_board->row(cell) >= m_board->row(*origin) && m_board->column(cell) <= m_board->column(*origin))) {
            origin = cell;
        }
    }
    for (const int tile : loose) {
        const int cell = m_puzzle->cellOf(tile);
        // The wait grows with the rows and columns between a cell and the origin. From row 5,
        // column 0 to row 3, column 4 it is 6 steps, so 0.3 seconds. The origin has a value here,
        // since the loop runs only when there are loose tiles.
        const int steps = std::abs(m_board->row(*origin) - m_board->row(cell)) +
                          std::abs(m_board->column(*origin) - m_board->column(cell));
        m_tiles[tile]->run(
            act::sequence({act::delay(kWaveStep * static_cast<float>(steps)), act::scaleTo(kWaveSeconds, scale)}));
    }
}

Vec2 HueLayer::homeOf(int cell) const {
    return m_origin + Vec2(m_tileSize.width * static_cast<float>(m_board->column(cell)),
                           m_tileSize.height * static_cast<float>(m_board->row(cell)));
}

std::optional<int> HueLayer::cellAt(Vec2 point) const {
    // The half makes the floor pick the tile around a centre. With tiles 100 wide and the origin
    // at 50, a point at 170 gives 1.7 and so column 1, which spans 100 to 200.
    const Vec2 place = (point - m_origin) / Vec2(m_tileSize.width, m_tileSize.height) + Vec2(0.5f);
    const Vec2 whole = glm::floor(place);
    // On a border between two homes a tile belongs to neither.
    if (place == whole || place.x < 0 || place.y < 0) return std::nullopt;
    const int column = static_cast<int>(whole.x);
    const int row = static_cast<int>(whole.y);
    if (column >= m_board->columns || row >= m_board->rows) return std::nullopt;
    return row * m_board->columns + column;
}

void HueLayer::show() {
    if (m_tiles.empty() || m_opening) return;
    for (int tile = 0; tile < std::ssize(m_tiles); ++tile) {
        // Tiles that something else is moving are left alone, or they would jump out of the finger
        // or cut their flight short. An empty m_held or m_sliding equals no tile number.
        if (tile == m_held || tile == m_sliding || m_tiles[tile]->hasActions()) continue;
        m_tiles[tile]->setPosition(homeOf(m_puzzle->cellOf(tile)));
    }
    showStars();
}

// Builds the stars afresh each time, so calling it again adds no doubles. They stand on the home
// cells of the locked tiles and shrink with the columns: 0.5 at five, 0.25 at ten.
void HueLayer::showStars() {
    if (m_opening) return;
    m_stars->removeAllChildren();
    for (const int tile : m_board->movable) {
        if (!m_puzzle->isLocked(tile)) continue;
        engine::Sprite* star = m_stars->addChild(engine::Sprite::create(frame::kHintStarPicture));
        star->setPosition(homeOf(tile));
        star->setScale(2.5f / static_cast<float>(m_board->columns));
    }
}

bool HueLayer::onTouchBegan(const engine::Touch& touch) {
    // Both are finished before the cell is looked up, so that the tiles on screen stand where the
    // puzzle has them. Whether the layer is busy is asked after that, because finishing a slide
    // also checks for success.
    finishOpening();
    finishSlide();
    if (isBusy()) return false;
    const std::optional<int> cell = cellAt(touch.position);
    if (!cell) return false;
    const int tile = m_puzzle->tileOn(*cell);
    if (m_board->fixed[tile]) {
        runtime().playEffectLoveDisable();
        m_tiles[tile]->runRotateAction();
        return false;
    }
    if (m_puzzle->isLocked(tile)) {
        runtime().playEffectLoveDisable();
        return false;
    }
    // In the lesson a tile that is already home may not be taken. The attempt is reported once,
    // however often it is repeated.
    if (m_ifTutorial && m_puzzle->isHome(tile)) {
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    m_held = tile;
    runtime().playEffectLoveClick();
    // A tile still on its way back from a refused drop is taken where it is.
    m_tiles[tile]->stopAllActions();
    m_tiles[tile]->setZOrder(kHeld);
    m_tiles[tile]->setScale(kHeldScale);
    // While it is carried, the board beneath holds still and is painted from one kept picture.
    m_tiles[tile]->setKeepsBackdrop(true);
    return true;
}

void HueLayer::onTouchMoved(const engine::Touch& touch) {
    // Moving by the finger's step, not to its position, keeps the tile from jumping its centre
    // under the finger when it is taken off centre.
    if (m_held) m_tiles[*m_held]->setPosition(m_tiles[*m_held]->position() + touch.delta());
}

void HueLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    if (!m_held) return;
    // Emptied before the drop is worked out, so that from here on show treats the tile like the
    // others.
    const int tile = *std::exchange(m_held, std::nullopt);
    HueItem& dragged = *m_tiles[tile];
    dragged.setKeepsBackdrop(false);
    dragged.setZOrder(kResting);
    dragged.setScale(1);
    // The tile's own centre decides where it lands, not the finger, which may hold it by an edge.
    const std::optional<int> cell = cellAt(dragged.position());
    const Vec2 home = homeOf(m_puzzle->cellOf(tile));
    // Back on its own cell the tile simply settles, without a swap or a sound of refusal. After a
    // drop that was taken, cellOf already gives the new cell, so it is asked again for the
    // position.
    if (cell == m_puzzle->cellOf(tile) || drop(tile, cell)) {
        dragged.setPosition(homeOf(m_puzzle->cellOf(tile)));
    } else {
        // A drop that swaps nothing is seen going back to where the tile rests.
        sendBack(dragged, home);
    }
    runtime().playEffectLoveDown();
}

// Returns true only when the tiles have changed places. The refusals come before the swap, so a
// refused drop leaves the puzzle as it was and the caller sends the tile back.
bool HueLayer::drop(int tile, std::optional<int> cell) {
    if (!cell) return false;
    const int other = m_puzzle->tileOn(*cell);
    if (m_board->fixed[other]) {
        runtime().playEffectLoveDisable();
        m_tiles[other]->runRotateAction();
        return false;
    }
    if (m_ifTutorial && !m_puzzle->lessonTakes(tile, other)) {
        addAnalyticsByTutorial("Move_Step_But_Error");
        return false;
    }
    if (!m_puzzle->swap(tile, *cell)) return false;

    // The other tile comes in from one tile away on the side it comes from.
    HueItem& pushed = *m_tiles[other];
    const Vec2 rest = homeOf(m_puzzle->cellOf(other));
    Vec2 from = pushed.position();
    // Coming from x 750 to rest at 350 with tiles 100 wide, the tile starts at 450. An axis on
    // which it does not change stays as it is, and a diagonal swap is shortened on both.
    from.x = from.x < rest.x ? rest.x - m_tileSize.width : from.x > rest.x ? rest.x + m_tileSize.width : from.x;
    from.y = from.y < rest.y ? rest.y - m_tileSize.height : from.y > rest.y ? rest.y + m_tileSize.height : from.y;
    pushed.setPosition(from);
    pushed.setZOrder(kResting - 1);
    // Set before moved is called, so that a show in the meantime would leave the tile to its
    // slide.
    m_sliding = other;
    pushed.run(act::sequence({act::moveTo(kSlideSeconds, rest), act::call([this] { finishSlide(); })}));
    moved();
    return true;
}

void HueLayer::finishSlide() {
    if (!m_sliding) return;
    // Taking the number out of m_sliding makes the end of the slide and an early touch act once
    // between them. The tile is put on its cell even when cut short.
    HueItem& pushed = *m_tiles[*std::exchange(m_sliding, std::nullopt)];
    pushed.stopAllActions();
    pushed.setZOrder(kResting);
    pushed.setPosition(homeOf(m_puzzle->cellOf(pushed.tile())));
    if (m_ifTutorial) {
        ++m_tutorialStep;
        tutorial();
    }
    // Only now, so that the last swap is seen to its end before the level counts as solved.
    checkSuccess();
}

std::optional<int> HueLayer::nextHint() const {
    if (isBusy()) return std::nullopt;
    return m_puzzle->nextHint();
}

void HueLayer::layHint(int hint) {
    std::vector<int> away;
    // Noted before the hint changes the puzzle: the tiles to animate are those that were away and
    // are home afterwards.
    for (const int tile : m_board->movable) {
        if (!m_puzzle->isHome(tile)) away.push_back(tile);
    }
    // Before the board is built this is a hint bought before a replay, laid again on tiles dealt afresh.
    if (m_tiles.empty()) return m_puzzle->layHintAgain(hint);
    m_puzzle->layHint(hint);
    // Each tile that comes home rises, flies and settles, one after another.
    float delay = 0;
    for (const int tile : away) {
        if (!m_puzzle->isHome(tile)) continue;
        HueItem& item = *m_tiles[tile];
        // A tile may still be on its way back from a refused drop, and that move would pull
        // against the flight home.
        item.stopAllActions();
        item.run(act::sequence({act::delay(delay), act::call([&item] { item.setZOrder(kHeld); }),
                                act::scaleTo(kLiftSeconds, kHeldScale),
                                act::moveTo(kHomingSeconds, homeOf(tile), engine::Ease::CubicOut),
                                act::call([&item] { item.setZOrder(kResting); }), act::scaleTo(kLiftSeconds, 1)}));
        delay += kHintStagger;
    }
    m_hinting = delay > 0;
    // For two tiles the wait is 1.0 + 0.25 + 0.2 = 1.45 seconds, while the second settles at 0.95.
    // By then the tiles have no actions left, so show can also place one whose cell changed
    // without bringing it home.
    after(delay + kHomingSeconds + 2 * kLiftSeconds, "hinted", [this] {
        m_hinting = false;
        show();
        m_hitFunc(true, false);
        checkSuccess();
    });
}

void HueLayer::hinted() {
    m_hitFunc(false, false);
}

void HueLayer::celebrate() {
    if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
}

void HueLayer::tutorial() {
    // The line says what to do from the first frame; the hand waits for the deal.
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, "help_hue_1");
    if (m_opening || !m_pTutorialHand) return;
    // The earlier drag is stopped even when no new one follows, so the hand does not go on showing
    // a swap that has been made.
    m_pTutorialHand->stop();
    const auto lesson = m_puzzle->lesson();
    if (!lesson || m_puzzle->solved()) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    m_pTutorialHand->drag(homeOf(m_puzzle->cellOf(lesson->first)), homeOf(m_puzzle->cellOf(lesson->second)),
                          kHandSeconds);
}

std::vector<frame::ProbeStroke> HueLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_tiles.empty() || m_ifSuccess) return strokes;
    // The swaps are played on a copy, so asking for the strokes leaves the game untouched, and
    // each stroke starts from the cells that the ones before it have left.
    Puzzle plan = *m_puzzle;
    while (const auto lesson = plan.lesson()) {
        const auto [tile, other] = *lesson;
        const Vec2 from = homeOf(plan.cellOf(tile));
        const Vec2 to = homeOf(plan.cellOf(other));
        // A refused swap must end the loop: the plan would not have changed, and the same lesson
        // would come again without end.
        if (!plan.swap(tile, plan.cellOf(other))) break;
        strokes.push_back({.points = {toWorld(from), toWorld(glm::mix(from, to, 0.5f)), toWorld(to)}, .part = tile});
    }
    return strokes;
}

std::optional<Vec2> HueLayer::whereIs(std::string_view thing) const {
    if (m_tiles.empty()) return std::nullopt;
    if (const auto tile = frame::probeIndex(thing, "tile"); tile && *tile < m_board->tileCount()) {
        // A tile is found where the puzzle has it, which during a drag or a slide is not where it
        // is drawn. A cell's place depends on its number alone.
        return toWorld(homeOf(m_puzzle->cellOf(*tile)));
    }
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_board->tileCount()) {
        return toWorld(homeOf(*cell));
    }
    return std::nullopt;
}

int HueLayer::marksShown(std::string_view kind) const {
    // Before the layer is built there is no node for the stars, and the count is 0.
    if (kind == "hint" && m_stars) return static_cast<int>(m_stars->children().size());
    return 0;
}
