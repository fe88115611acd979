#include "games/splat/SplatLayer.h"

#include <algorithm>
#include <cmath>

#include "core/data/LevelTables.h"
#include "core/sound/SoundManager.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/SafeArea.h"
#include "games/splat/TiltedView.h"
#include "games/splat/rules/Catalogue.h"
#include "games/splat/rules/Search.h"

using namespace splat;

namespace {

namespace act = engine::act;

/// The groups of the tilted board, from the back.
enum Group { kFloor, kPaint, kWalls, kFaces, kBall, kGroups };
enum Depth { kGroundDepth = -1, kBoardDepth = 0, kFlecksDepth = 1, kTipDepth = 5 };

/// The flat board is drawn at this cell side first, then scaled to fit.
constexpr float kDrawnCell = 120;
constexpr float kBallShare = 0.8f;
/// The eye looks down on the board's middle from a point this far in front of it and 130 above for each column, plus
/// 310, so that the top edge recedes a little, less for wider boards. It stands this far from the board for its size.
constexpr float kEyeInFront = 100;
constexpr float kEyeAbovePerColumn = 130;
constexpr float kEyeAboveAll = 310;
constexpr float kEyeDistance = 1.8f;
/// Where the tilted board may show: between the screen's sides, above the bottom bar and under the level's name.
constexpr float kSideMargin = 40;
constexpr float kFreeAboveBanner = 240;
constexpr float kHighestAboveMiddle = 560;

constexpr float kSecondsPerCell = 0.05f;
constexpr float kSquashSeconds = 0.07f;
/// A ball squashed against a wall above or below springs back a little slower.
constexpr float kSquashBackSeconds = 0.1f;
constexpr float kHintPause = 0.1f;
/// A finger that moves less than this either way has not swiped.
constexpr float kShortestSwipe = 10;
/// How far the hand and the probe swipe, in cells.
constexpr float kSwipeCells = 1.5f;
constexpr float kHandSeconds = 0.5f;

constexpr int kBallActions = 1;
/// How far the probe searches for the rest of a maze that the player has begun.
constexpr int kMostSearched = 200'000;
constexpr int kSearchWidth = 2000;

Vec2 vectorOf(Direction way) {
    const Step step = stepOf(way);
    return {static_cast<float>(step.columns), static_cast<float>(step.rows)};
}

bool isVertical(Direction way) {
    return way == Direction::Up || way == Direction::Down;
}

/// The tail points away from the way that the ball goes.
float tailRotation(Direction way) {
    switch (way) {
        case Direction::Up: return 180;
        case Direction::Down: return 0;
        case Direction::Left: return 90;
        case Direction::Right: return -90;
    }
    return 0;
}

const char* tipOf(Direction way) {
    switch (way) {
        case Direction::Up: return "splat_tip_up";
        case Direction::Right: return "splat_tip_right";
        case Direction::Down: return "splat_tip_down";
        case Direction::Left: return "splat_tip_left";
    }
    return "";
}

}  // namespace

SplatLayer::SplatLayer()
    : PuzzleCore(
          {.gameName = "Splat", .table = "Splat_Data", .resumeSeparator = '^', .countsHints = false, .resumes = false},
          runtime().getSplatLevel(), runtime().getSplatLevel() == kLessonLevelId) {}

Status SplatLayer::load() {
    const auto record = findLevel(g_mapSplatData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->cells, record->start, record->solution});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    return {};
}

void SplatLayer::setBgColor(Color color) {
    m_groundColour = color.withAlpha(255);
    if (m_ground) m_ground->setColor(m_groundColour);
}

void SplatLayer::build() {
    m_ground = addChild(engine::ColorRect::create(m_groundColour, m_visibleSize), kGroundDepth);
    m_ground->setAnchor({0, 0});
    // Under everything of the in-game screen, its bars and the theme's decoration included.
    m_ground->setGlobalZ(-1);
    m_view = addChild(engine::make<TiltedView>(kGroups), kBoardDepth);
    placeCamera();
    buildBoard();
    m_flecks = addChild(engine::Particles::create("splat/particle_texture.plist"), kFlecksDepth);
    m_flecks->stop();
    m_view->refresh();
}

/// The flat board lies around the middle of the screen; the camera looks down on it from in front, and both are
/// scaled and moved together until the tilted board fills the room that the HUD leaves.
void SplatLayer::placeCamera() {
    const float lowest = game_ui::bannerHeight() + kFreeAboveBanner;
    const Rect room{kSideMargin, lowest, m_visibleSize.width - 2 * kSideMargin,
                    m_visibleSize.height / 2 + kHighestAboveMiddle - lowest};
    const Vec2 middle(m_visibleSize.width / 2, m_visibleSize.height / 2);
    const auto shownBox = [&](float cell, Vec2 shift) {
        const Vec2 board = Vec2(m_board->columns + 2, m_board->rows + 2) * cell;
        const float distance = kEyeDistance * std::max(board.x, board.y);
        const float tilt =
            std::atan2(kEyeInFront, kEyeAbovePerColumn * static_cast<float>(m_board->columns) + kEyeAboveAll);
        engine::Camera camera;
        camera.target = {middle.x + shift.x, middle.y + shift.y, 0};
        camera.eye = camera.target + engine::Vec3(0, -std::sin(tilt), std::cos(tilt)) * distance;
        const Vec2 corner = middle + shift - board / 2.0f;
        Rect box{};
        bool first = true;
        for (const Vec2& point : {corner, corner + Vec2(board.x, 0), corner + board, corner + Vec2(0, board.y)}) {
            const Vec2 shown = camera.project({point.x, point.y, 0});
            if (first) box = {shown.x, shown.y, 0, 0};
            const float left = std::min(box.x, shown.x), bottom = std::min(box.y, shown.y);
            box = {left, bottom, std::max(box.right(), shown.x) - left, std::max(box.top(), shown.y) - bottom};
            first = false;
        }
        return std::pair{camera, box};
    };
    const Rect drawn = shownBox(kDrawnCell, {}).second;
    m_cellSide = kDrawnCell * std::min(room.width / drawn.width, room.height / drawn.height);
    const Rect fitted = shownBox(m_cellSide, {}).second;
    const Vec2 shift = Vec2(room.x + room.width / 2, room.y + room.height / 2) -
                       Vec2(fitted.x + fitted.width / 2, fitted.y + fitted.height / 2);
    m_view->setCamera(shownBox(m_cellSide, shift).first);
    m_flatOrigin = middle + shift - Vec2(m_board->columns, m_board->rows) * m_cellSide / 2.0f;
}

Vec2 SplatLayer::flatCornerOf(int row, int column) const {
    return m_flatOrigin + Vec2(column, row) * m_cellSide;
}

Vec2 SplatLayer::flatCentreOf(int cell) const {
    return flatCornerOf(m_board->row(cell), m_board->column(cell)) + Vec2(m_cellSide / 2);
}

Vec2 SplatLayer::shownCentreOf(int cell) const {
    return m_view->project(flatCentreOf(cell));
}

void SplatLayer::addCell(int group, const char* picture, Vec2 corner, Size size) {
    engine::Sprite* sprite = m_view->group(group).addChild(engine::Sprite::create(picture));
    sprite->setAnchor({0, 0});
    sprite->setPosition(corner);
    sprite->setSize(size.width > 0 ? size : Size{m_cellSide, m_cellSide});
}

void SplatLayer::buildBoard() {
    const int columns = m_board->columns, rows = m_board->rows;
    const auto isFloor = [&](int row, int column) {
        return row >= 0 && row < rows && column >= 0 && column < columns && m_board->isFloor(row * columns + column);
    };
    for (int row = -1; row <= rows; ++row) {
        for (int column = -1; column <= columns; ++column) {
            const Vec2 corner = flatCornerOf(row, column);
            if (isFloor(row, column)) {
                const int cell = row * columns + column;
                addCell(kFloor, m_puzzle->isPainted(cell) ? "pass.png" : "road.png", corner);
                continue;
            }
            const char* top = column < 0 ? "wall-left.png" : column >= columns ? "wall-right.png" : "wall.png";
            addCell(kWalls, top, corner);
            // A block shows its face to the floor in front of it, and throws a shadow on it.
            if (isFloor(row - 1, column)) {
                addCell(kFaces, "wall-down1.png", corner);
                addCell(kFaces, "wall-shadow.png", corner - Vec2(0, m_cellSide / 3), {m_cellSide, m_cellSide / 3});
            }
        }
    }
    const float ballSide = m_cellSide * kBallShare;
    m_tail = m_view->group(kBall).addChild(engine::Sprite::create("tail.png"));
    m_tail->setAnchor({0.5f, 0});
    m_tail->setSize({ballSide * 0.7f, ballSide * 1.4f});
    m_tail->setScale({1, 0});
    m_ball = m_view->group(kBall).addChild(engine::Sprite::create("ball.png"));
    m_ball->setSize({ballSide, ballSide});
    m_ball->setPosition(flatCentreOf(m_puzzle->ball()));
    m_tail->setPosition(m_ball->position());
}

bool SplatLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_hinting || !m_ball) return false;
    // A quick finger does not wait for the last roll to end.
    arrive();
    m_touchStart = touch.position;
    return true;
}

void SplatLayer::onTouchEnded(const engine::Touch& touch) {
    if (m_hinting || m_rolling) return;
    const Vec2 delta = touch.position - m_touchStart;
    if (std::abs(delta.x) < kShortestSwipe && std::abs(delta.y) < kShortestSwipe) return;
    const Direction way = std::abs(delta.x) >= std::abs(delta.y) ? (delta.x >= 0 ? Direction::Right : Direction::Left)
                                                                 : (delta.y >= 0 ? Direction::Up : Direction::Down);
    if (m_ifTutorial) {
        if (Puzzle::lessonSwipe(m_tutorialStep) != way) {
            if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Move_Step_But_Error");
            refuseLessonMove();
            return;
        }
        ++m_tutorialStep;
        m_pTutorialHand->stop();
    }
    roll(way);
    // The next swipe is shown from where the ball comes to rest, once it is there.
    if (m_ifTutorial && !m_rolling) tutorial();
    moved();
}

void SplatLayer::roll(Direction way) {
    // The roll sounds whether or not the ball can go.
    core::play(Sfx::ShikakuMove);
    const int from = m_puzzle->ball();
    const Roll rolled = m_puzzle->roll(way);
    animate(rolled, from);
}

void SplatLayer::animate(const Roll& rolled, int from) {
    m_lastWay = rolled.direction;
    if (rolled.path.empty()) {
        // A wall in the way: the ball squashes against it where it stands.
        if (!m_hinting) refuseMove();
        squash(rolled.direction);
        if (m_hinting) after(kHintPause, "hint", [this] { rollNextHint(); });
        return;
    }
    const int cells = static_cast<int>(rolled.path.size());
    const float seconds = kSecondsPerCell * static_cast<float>(cells);
    const Vec2 stop = flatCentreOf(rolled.stop(from));
    m_rolling = true;
    settleBall(flatCentreOf(from));

    // The paint spreads from the cell that the ball leaves, in step with it.
    const Vec2 way = vectorOf(rolled.direction);
    const Vec2 edge = flatCentreOf(from) - way * (m_cellSide / 2);
    engine::Sprite* band = m_view->group(kPaint).addChild(engine::Sprite::create("pass.png"));
    band->setAnchor({way.x < 0 ? 1.0f : way.x > 0 ? 0.0f : 0.5f, way.y < 0 ? 1.0f : way.y > 0 ? 0.0f : 0.5f});
    band->setPosition(edge);
    band->setSize({m_cellSide, m_cellSide});
    const float length = static_cast<float>(cells + 1);
    m_bandGrown = isVertical(rolled.direction) ? Vec2(1, length) : Vec2(length, 1);
    band->run(act::scaleTo(seconds, m_bandGrown));
    m_bands.push_back(band);
    m_band = band;

    const float tailLength = std::min(cells, 4) / 4.0f;
    m_tail->stopAllActions();
    m_tail->setPosition(m_ball->position());
    m_tail->setRotation(tailRotation(rolled.direction));
    m_tail->setScale({1, 0});
    m_tail->run(act::together(
        {act::moveTo(seconds, stop), act::sequence({act::scaleTo(seconds / 3, Vec2(1, tailLength)),
                                                    act::delay(seconds / 3), act::scaleTo(seconds / 3, Vec2(1, 0))})}));
    m_ball->run(act::sequence({act::moveTo(seconds, stop), act::call([this] { arrive(); })}), kBallActions);

    m_flecks->setPosition(m_view->project(m_ball->position()));
    m_flecks->restart();
    const Vec2 shownStop = m_view->project(stop);
    m_flecks->run(act::sequence({act::moveTo(seconds, shownStop), act::call([this] { m_flecks->stop(); })}));
}

void SplatLayer::arrive() {
    if (!m_rolling) return;
    m_rolling = false;
    const Vec2 stop = flatCentreOf(m_puzzle->ball());
    settleBall(stop);
    m_tail->stopAllActions();
    m_tail->setPosition(stop);
    m_tail->setScale({1, 0});
    if (m_band) {
        m_band->stopAllActions();
        m_band->setScale(m_bandGrown);
    }
    m_flecks->stopAllActions();
    m_flecks->stop();
    m_flecks->setPosition(m_view->project(stop));
    squash(m_lastWay);
    m_view->refresh();
    if (m_hinting) after(kHintPause, "hint", [this] { rollNextHint(); });
    if (m_ifTutorial && m_pTutorialHand) tutorial();
}

void SplatLayer::settleBall(Vec2 centre) {
    m_ball->stopActions(kBallActions);
    m_ball->setAnchor({0.5f, 0.5f});
    m_ball->setScale(1);
    m_ball->setPosition(centre);
}

/// The ball flattens along its way against the wall that stopped it, keeping its side against the wall, and springs
/// back.
void SplatLayer::squash(Direction way) {
    const bool vertical = isVertical(way);
    const Vec2 centre = flatCentreOf(m_puzzle->ball());
    settleBall(centre);
    const Vec2 towards = vectorOf(way);
    m_ball->setAnchor(Vec2(0.5f) + towards * 0.5f);
    m_ball->setPosition(centre + towards * (m_ball->size().width / 2));
    const auto squashed = [&](float share) { return vertical ? Vec2(1, share) : Vec2(share, 1); };
    m_ball->run(
        act::sequence({act::scaleTo(kSquashSeconds, squashed(0.7f)), act::scaleTo(kSquashSeconds, squashed(1.1f)),
                       act::scaleTo(kSquashSeconds, squashed(0.9f)),
                       act::scaleTo(vertical ? kSquashBackSeconds : kSquashSeconds, Vec2(1)), act::call([this, centre] {
                           m_ball->setAnchor({0.5f, 0.5f});
                           m_ball->setPosition(centre);
                       })}),
        kBallActions);
}

std::optional<int> SplatLayer::nextHint() const {
    if (m_hinting || m_puzzle->solved()) return std::nullopt;
    return 0;
}

/// The hint wipes the paint, puts the ball back on the start and rolls the stored answer to the end. Hints bought
/// before a replay are not laid again: the new board starts bare.
void SplatLayer::layHint(int /*hint*/) {
    if (!m_ball || m_hinting) return;
    m_hinting = true;
    m_hintRolls = 0;
    m_puzzle->restart();
    for (engine::Sprite* band : std::exchange(m_bands, {})) band->removeFromParent();
    m_band = nullptr;
    m_ball->stopAllActions();
    settleBall(flatCentreOf(m_puzzle->ball()));
    m_tail->setPosition(m_ball->position());
    m_view->refresh();
    after(kHintPause, "hint", [this] { rollNextHint(); });
}

void SplatLayer::rollNextHint() {
    if (m_rolling || m_ifSuccess) return;
    const std::optional<Direction> way = m_puzzle->answerRoll(m_hintRolls);
    if (!way || m_puzzle->solved()) {
        checkSuccess();
        return;
    }
    ++m_hintRolls;
    m_lastWay = *way;
    roll(*way);
    if (m_puzzle->solved()) checkSuccess();
}

void SplatLayer::celebrate() {
    if (m_teaches && m_tutorialStep >= std::ssize(kLessonSwipes)) addAnalyticsByTutorial("Complete");
    if (m_pTutorialHand) m_pTutorialHand->stop();
}

void SplatLayer::showTip() {
    for (const auto& tip : std::exchange(m_tutorialSprites, {})) tip->removeFromParent();
    const std::optional<Direction> way = Puzzle::lessonSwipe(m_tutorialStep);
    if (!way) return;
    auto tip = engine::Label::create(game_ui::localized(tipOf(*way)), 44);
    tip->setBox({900, 110});
    tip->setWrapping(true);
    tip->setAlignment(engine::Align::Center);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, game_ui::bannerHeight() + 150);
    m_tutorialSprites.push_back(addChild(tip, kTipDepth));
}

void SplatLayer::tutorial() {
    m_pTutorialHand->stop();
    showTip();
    const std::optional<Direction> way = Puzzle::lessonSwipe(m_tutorialStep);
    if (!way) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    if (m_tutorialStep == 0) addAnalyticsByTutorial("Start");
    addAnalyticsByTutorial(fmt::format("Step_{}", m_tutorialStep + 1));
    const std::vector<Vec2> points = swipe(*way);
    m_pTutorialHand->drag(points.front(), points.back(), kHandSeconds);
}

std::vector<Vec2> SplatLayer::swipe(Direction way) const {
    const Vec2 ball = flatCentreOf(m_puzzle->ball());
    const Vec2 from = m_view->project(ball);
    const Vec2 to = m_view->project(ball + vectorOf(way) * (kSwipeCells * m_cellSide));
    return {from, glm::mix(from, to, 0.5f), to};
}

std::vector<frame::ProbeStroke> SplatLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_ball || m_ifSuccess || m_hinting) return strokes;
    std::vector<Direction> ways;
    if (m_ifTutorial) {
        for (int step = m_tutorialStep; const auto way = Puzzle::lessonSwipe(step); ++step) ways.push_back(*way);
    } else if (m_puzzle->unpainted() == Puzzle(*m_board).unpainted() && m_puzzle->ball() == m_board->start) {
        ways = m_board->answer;
    } else if (auto found = fewestRolls(*m_puzzle, kMostSearched)) {
        ways = *std::move(found);
    } else if (auto some = someRolls(*m_puzzle, kSearchWidth, m_puzzle->unpainted() * 4)) {
        ways = *std::move(some);
    }
    // Each swipe starts where the ball stands when it comes.
    Puzzle plan = *m_puzzle;
    for (int part = 0; const Direction way : ways) {
        const Vec2 at = m_view->project(flatCentreOf(plan.ball()));
        const Vec2 to = m_view->project(flatCentreOf(plan.ball()) + vectorOf(way) * (kSwipeCells * m_cellSide));
        strokes.push_back({.points = {toWorld(at), toWorld(glm::mix(at, to, 0.5f)), toWorld(to)}, .part = part++});
        plan.roll(way);
    }
    return strokes;
}

std::optional<Vec2> SplatLayer::whereIs(std::string_view thing) const {
    if (!m_ball) return std::nullopt;
    if (thing == "ball") {
        // A squashing ball is anchored at the wall that it flattens against.
        const Vec2 middle =
            m_ball->position() + (Vec2(0.5f) - m_ball->anchor()) * Vec2(m_ball->size().width, m_ball->size().height);
        return toWorld(m_view->project(middle));
    }
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_board->cellCount()) {
        return toWorld(shownCentreOf(*cell));
    }
    return std::nullopt;
}

int SplatLayer::marksShown(std::string_view kind) const {
    if (!m_ball) return 0;
    if (kind == "hint") return m_hinting ? 1 : 0;
    if (kind == "paint") return static_cast<int>(m_bands.size());
    if (kind == "painted") {
        int painted = 0;
        for (int cell = 0; cell < m_board->cellCount(); ++cell) painted += m_puzzle->isPainted(cell) ? 1 : 0;
        return painted;
    }
    return 0;
}

Rect SplatLayer::pictureArea() const {
    if (!m_view) return IGameBase::pictureArea();
    const Vec2 low = m_view->project(flatCornerOf(-1, -1));
    const Vec2 high = m_view->project(flatCornerOf(m_board->rows + 1, m_board->columns + 1));
    const Vec2 highLeft = m_view->project(flatCornerOf(m_board->rows + 1, -1));
    const Vec2 lowRight = m_view->project(flatCornerOf(-1, m_board->columns + 1));
    const float left = std::min(low.x, highLeft.x), right = std::max(high.x, lowRight.x);
    return {left, low.y, right - left, high.y - low.y};
}
