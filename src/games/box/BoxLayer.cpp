/*
 * Plays a level of sliding boxes: it turns swipes into moves and shows what follows from them. The
 * puzzle works out a whole move at once and returns a cascade of phases, which the layer then
 * plays back one after another on its box items. While that runs, m_playing holds off touches,
 * hints and rebuilding, because the items lag behind the board. Guidance for lessons and hints
 * runs beside this, marking the next step with a hand and two squares. The level must be loaded
 * before anything is built, and m_lines, set first in build(), tells the other methods that the
 * views exist.
 */
#include "games/box/BoxLayer.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "engine/scene/Time.h"
#include "frame/ErrorLayer.h"
#include "frame/TutorialHand.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/SkinRows.h"
#include "games/box/BoxItem.h"
#include "games/box/rules/Catalogue.h"
#include "games/box/rules/Search.h"

using namespace box;
using game_ui::localized;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
constexpr float kCell = 125;
/// Each row stands this much lower than a full cell, so that it overlaps the row below.
constexpr float kRowStep = 117.5f;
constexpr float kSwapSeconds = 0.25f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFallSeconds = 0.35f;
/// Half a cell: how far a finger goes before a swipe takes its direction.
constexpr float kSwipe = kCell / 2;
constexpr float kHandSeconds = 0.5f;
constexpr float kLabelGap = 100;
constexpr float kWoodMargin = 100;
constexpr float kWoodMarginUp = 75;

enum Depth { kBehind = -1, kLines = 0, kLabels = 1, kBoxes = 2, kStars = 11, kHighlights = 12 };

constexpr char kHintRow[] = "VediRiz_Hint";
constexpr char kFontRow[] = "VediRiz_font";
constexpr char kLineRow[] = "VediRiz_bgcolor";
constexpr char kTextRow[] = "VediRiz_text";
/// The word before the counter keeps this far from the screen's left edge.
constexpr float kTurnMargin = 40;
/// The notice that the moves have run out: as wide as the free square and two lines of its size high.
constexpr Size kNoMovesBox{1000, 125};
/// How far above the middle of the screen the presents that the top bar may show beside the level's name reach
/// down, their count-down's plate the lowest. The notice stands midway between them and the board's frame, so that it
/// keeps its full size under them over the tallest board too.
constexpr float kPresentsAboveMiddle = 605;

// Free of the layer's members, because its result is passed to the base class's constructor before
// they exist.
bool lessonLevel() {
    return teaches(runtime().getBoxLevel(), runtime().getIfEnterExpandModel());
}

/// How long the view takes to play a cascade.
float secondsOf(const Cascade& cascade) {
    float seconds = 0;
    for (const Phase& phase : cascade.phases) {
        switch (phase.kind) {
            case Phase::Kind::Swap: seconds += 2 * kSwapSeconds; break;
            case Phase::Kind::Slide: seconds += kSlideSeconds; break;
            case Phase::Kind::Fall: seconds += kFallSeconds; break;
            case Phase::Kind::Clear: break;
        }
    }
    return seconds;
}

}  // namespace

BoxLayer::BoxLayer()
    : PuzzleCore({.gameName = "VediRiz", .table = "BoxData", .resumeSeparator = kResumeSeparator, .countsHints = false},
                 runtime().getBoxLevel(), lessonLevel()) {}

// On a failure m_puzzle stays empty, which is why closeTutorial() and pictureArea() test for it.
Status BoxLayer::load() {
    const auto record = findLevel(g_mapBoxData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->boxes, record->kinds, record->solution});
    if (!level) return level.failure();
    m_puzzle.emplace(*std::move(level));
    const Level& parsed = m_puzzle->level();
    // Centres the board: 6 columns on a screen 1080 wide leave (1080 - 750) / 2 = 165 on each
    // side.
    m_origin = {(m_visibleSize.width - parsed.columns * kCell) / 2, (m_visibleSize.height - parsed.rows * kCell) / 2};
    runtime().setBoxItemSize({kCell, kCell});
    if (m_ifTutorial) m_puzzle->startTutorial();
    return {};
}

// Cells are numbered by rows from the floor up. With 6 columns, cell 8 is in column 2 of row 1, at
// (250, 117.5) from the origin.
Vec2 BoxLayer::cornerOf(int cell) const {
    const int columns = m_puzzle->level().columns;
    return m_origin + Vec2(static_cast<float>(cell % columns) * kCell, static_cast<float>(cell / columns) * kRowStep);
}

Vec2 BoxLayer::centreOf(int cell) const {
    return cornerOf(cell) + Vec2(kCell / 2);
}

std::optional<int> BoxLayer::boxAt(Vec2 point) const {
    const Level& level = m_puzzle->level();
    const float across = (point.x - m_origin.x) / kCell;
    // Tested before the cast, which rounds toward 0 and would take a point just left of the board
    // for column 0.
    if (across < 0 || across >= static_cast<float>(level.columns)) return std::nullopt;
    const int column = static_cast<int>(across);
    // From the floor up, so that the lower of two overlapping boxes takes the touch.
    for (int row = 0; row < level.rows; ++row) {
        const int cell = row * level.columns + column;
        const float bottom = cornerOf(cell).y;
        // Boxes are a full cell high but rows are 117.5 apart, so a point 120 above the floor lies
        // in both row 0 and row 1. Row 0 gets it if it has a box there; otherwise the search goes
        // on to row 1.
        if (point.y >= bottom && point.y < bottom + kCell && m_puzzle->board().at(cell) >= 0) return cell;
    }
    return std::nullopt;
}

void BoxLayer::build() {
    // Comes first: buildLabels() ends in refreshSkin(), which does nothing while there are no
    // lines.
    m_lines = addChild(engine::Canvas::create(), kLines);
    drawLines(*m_lines);
    buildLabels();
    for (engine::Sprite*& square : m_highlights) {
        auto sprite = engine::Sprite::create(RuntimeParam::getSkinParamByName(kHintRow).frame);
        sprite->setScale(kCell / sprite->size().width);
        sprite->setVisible(false);
        frame::paintAs(*sprite, kHintRow);
        square = addChild(sprite, kHighlights);
    }
    buildBoxes();
    showWood();
    show();
}

void BoxLayer::buildLabels() {
    const float y = m_origin.y - kLabelGap;
    m_counter = addChild(engine::Label::create("", 100), kLabels);
    m_counter->setAnchor({0, 0.5f});
    m_counter->setPosition(m_visibleSize.width / 2 + 25, y);
    m_turn = addChild(engine::Label::create(localized("vedirizTurn"), 100), kLabels);
    m_turn->setAnchor({1, 0.5f});
    m_turn->setPosition(m_visibleSize.width / 2 - 25, y);
    // A long word, such as the Spanish one, shrinks rather than run off the left edge.
    m_turn->setMaxWidth(m_visibleSize.width / 2 - 25 - kTurnMargin);
    m_noMoves = addChild(engine::Label::create(localized("vedirizNoMove"), 50), kLabels);
    m_noMoves->setBox(kNoMovesBox);
    const float presents = m_visibleSize.height / 2 + kPresentsAboveMiddle;
    // Midway between the frame and the presents, but never so high that the notice runs into the
    // presents. On a screen 1920 high they reach down to 1565: a frame ending at 1400 puts the
    // notice at 1482.5, while one ending at 1500 would give 1532.5 and is held to 1502.5.
    m_noMoves->setPosition(m_visibleSize.width / 2,
                           std::min((pictureArea().top() + presents) / 2, presents - kNoMovesBox.height / 2));
    m_noMoves->setVisible(false);
    refreshSkin();
}

void BoxLayer::buildBoxes() {
    for (BoxItem* item : m_boxes) {
        if (item) item->removeFromParent();
    }
    const Board& board = m_puzzle->board();
    // One entry for each piece of the board, with null for a cleared one, so that a piece's index
    // finds its item.
    m_boxes.assign(board.pieces().size(), nullptr);
    for (std::size_t box = 0; box < board.pieces().size(); ++box) {
        if (board.pieces()[box].alive) m_boxes[box] = addBox(*this, board, box);
    }
}

// Takes the parent and the board from the caller, so that pictureSource() can lay out the starting
// board in a node of its own.
BoxItem* BoxLayer::addBox(engine::Node& parent, const Board& board, std::size_t box) const {
    const Board::Piece& piece = board.pieces()[box];
    BoxItem* item = parent.addChild(engine::make<BoxItem>(piece.kind, kCell), kBoxes);
    item->setPosition(cornerOf(piece.cell));
    // Replaces the depth given above. Row 0 gets 10 and row 1 gets 9, so a lower box covers the
    // foot of the one above it, and the stars at 11 stay in front of all.
    item->setZOrder(10 - piece.cell / m_puzzle->level().columns);
    return item;
}

void BoxLayer::drawLines(engine::Canvas& lines) const {
    const Level& level = m_puzzle->level();
    const Color color = frame::skinColor(kLineRow);
    const float right = m_origin.x + static_cast<float>(level.columns) * kCell;
    const float top = m_origin.y + static_cast<float>(level.rows) * kRowStep;
    // The same canvas is drawn on again after a change of theme.
    lines.clear();
    // One line more than there are rows, to close the grid at the top.
    for (int row = 0; row <= level.rows; ++row) {
        const float y = m_origin.y + static_cast<float>(row) * kRowStep;
        lines.drawSegment({m_origin.x, y}, {right, y}, 2, color);
    }
    for (int column = 0; column <= level.columns; ++column) {
        const float x = m_origin.x + static_cast<float>(column) * kCell;
        lines.drawSegment({x, m_origin.y}, {x, top}, 2, color);
    }
}

Rect BoxLayer::woodArea() const {
    const Level& level = m_puzzle->level();
    const Size board{static_cast<float>(level.columns) * kCell, static_cast<float>(level.rows) * kRowStep};
    // The margins are for both sides together: 50 at the left and right, 37.5 above and below.
    return Rect::around(m_origin + board.center(), {board.width + kWoodMargin, board.height + kWoodMarginUp});
}

void BoxLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_turn->setTextColor(wood ? Color::white() : frame::skinColor(kTextRow));
    m_noMoves->setTextColor(wood ? Color::white() : frame::skinColor(kTextRow));
    m_wood.show(*this, kBehind, woodArea());
}

void BoxLayer::showCounter() {
    m_counter->setText(fmt::format("{} / {}", m_puzzle->movesUsed(), m_puzzle->limit()));
}

void BoxLayer::refreshSkin() {
    // A theme may change before the board is built. The null tests below serve the call from
    // buildLabels(), when the squares and boxes do not exist yet.
    if (!m_lines) return;
    m_counter->setTextColor(frame::skinColor(kFontRow).withAlpha(255));
    for (engine::Sprite* square : m_highlights) {
        if (square) frame::paintAs(*square, kHintRow);
    }
    for (BoxItem* item : m_boxes) {
        if (item) item->refreshSkin();
    }
    drawLines(*m_lines);
    showWood();
    showCounter();
}

void BoxLayer::show() {
    // Rebuilding during a cascade would remove the items that it is moving.
    if (!m_lines || m_playing) return;
    buildBoxes();
    showCounter();
    m_noMoves->setVisible(m_puzzle->lost());
    warnIfLost();
    if (m_puzzle->guided() && !m_puzzle->solved()) guide();
}

void BoxLayer::warnIfLost() {
    if (!m_puzzle->lost() || m_ifTutorial) return;
    m_noMoves->setVisible(true);
    // Later calls still show the notice but do not raise the error again, until layHint() resets
    // the flag.
    if (std::exchange(m_warned, true)) return;
    ErrorLayer::raise(ErrorLayer::ErrorType::NoMovesLeft);
    // The replay button hops once a level, until the level is played again.
    m_replayActionFunc1();
    m_replayActionFunc1 = [] {};
}

bool BoxLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_lines || m_playing || m_ifSuccess) return false;
    const auto cell = boxAt(touch.position);
    if (!cell) return false;
    if (!m_puzzle->canTouch(*cell)) {
        if (m_puzzle->guided() && !m_puzzle->hinted() && !std::exchange(m_triedOther, true)) {
            addAnalyticsByTutorial("Try_To_Move_Other");
        }
        refuseLessonMove();
        return false;
    }
    // The piece's index rather than its cell, so that the same touch can follow the box after it
    // has moved.
    m_touchedBox = m_puzzle->board().at(*cell);
    m_touchStart = touch.position;
    m_leaned = false;
    return true;
}

void BoxLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_touchedBox < 0 || m_playing) return;
    const auto& piece = m_puzzle->board().pieces()[m_touchedBox];
    // A cascade may have cleared the box while the finger was still down.
    if (!piece.alive) {
        m_touchedBox = -1;
        return;
    }
    const Vec2 offset = touch.position - m_touchStart;
    std::optional<Direction> direction;
    // Sideways is tested first, so a finger that is 70 right and 90 up of its start counts as a
    // swipe to the right.
    if (offset.x >= kSwipe) {
        direction = Direction::Right;
    } else if (offset.x <= -kSwipe) {
        direction = Direction::Left;
    } else if (offset.y >= kSwipe) {
        direction = Direction::Up;
    } else if (offset.y <= -kSwipe) {
        direction = Direction::Down;
    }
    if (!direction) return;
    // The start stays where the finger came down, so that a finger that goes on may make a second move.
    const auto move = m_puzzle->swipe(piece.cell, *direction);
    if (!move) {
        // A lesson keeps the order of its swipes: one out of turn is told once, and the box stays.
        if (m_ifTutorial && m_puzzle->guided()) {
            m_touchedBox = -1;
            // The touch was let go just above, so the refusal comes once and not with every
            // further move of the finger.
            refuseLessonMove();
        } else if (!std::exchange(m_leaned, true)) {
            // Elsewhere the box leans the way that it may not go, once a touch, and the finger may still go on.
            const Vec2 way = *direction == Direction::Right  ? Vec2{1, 0}
                             : *direction == Direction::Left ? Vec2{-1, 0}
                             : *direction == Direction::Up   ? Vec2{0, 1}
                                                             : Vec2{0, -1};
            if (BoxItem* item = m_boxes[m_touchedBox]) refuseMove(*item, way);
        }
        return;
    }
    if (m_pTutorialHand) m_pTutorialHand->stop();
    for (engine::Sprite* square : m_highlights) square->setVisible(false);
    // Read before the move is played, so that what follows goes by whether this move was a guided
    // one.
    const bool guided = m_puzzle->guided();
    m_playing = true;
    // The board is in its final state after this call, while the items still stand where they
    // were; the cascade brings them up to date.
    const Cascade cascade = m_puzzle->play(*move);
    if (guided) m_tutorialStep = m_puzzle->guideIndex();
    showCounter();
    playPhase(cascade, 0);
    // The next step is marked at once, without waiting for the cascade to end.
    if (guided && !m_puzzle->solved()) guide();
}

void BoxLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    m_touchedBox = -1;
}

// Plays one phase and leaves the next to a timer, until the index passes the last one and the
// cascade ends.
void BoxLayer::playPhase(const Cascade& cascade, std::size_t index) {
    if (index >= cascade.phases.size()) return endCascade();
    const Phase& phase = cascade.phases[index];
    // Holds its own copy of the cascade, because the caller's is gone by the time the timer runs.
    const auto next = [this, cascade, index] { playPhase(cascade, index + 1); };
    const int columns = m_puzzle->level().columns;
    const auto motion = [&](float seconds, engine::Ease ease) {
        for (const Motion& each : phase.motions) {
            BoxItem* item = m_boxes[each.box];
            // A box cleared in an earlier phase has no item any more.
            if (!item) continue;
            item->stopAllActions();
            // Depth goes by the row that the box is heading for, so that it overlaps its new
            // neighbours the right way.
            item->setZOrder(10 - each.to / columns);
            item->run(act::moveTo(seconds, cornerOf(each.to), ease));
        }
    };
    switch (phase.kind) {
        case Phase::Kind::Swap:
            runtime().playEffectLoveClick();
            motion(kSwapSeconds, engine::Ease::Linear);
            // Twice the time of the motion, so the boxes rest for as long as they moved before the
            // next phase.
            after(2 * kSwapSeconds, "cascade", next);
            return;
        case Phase::Kind::Slide:
            runtime().playEffectSokobanMove();
            motion(kSlideSeconds, engine::Ease::Linear);
            after(kSlideSeconds, "cascade", next);
            return;
        case Phase::Kind::Fall:
            motion(kFallSeconds, engine::Ease::CubicInOut);
            after(kFallSeconds, "cascade", next);
            return;
        case Phase::Kind::Clear:
            runtime().playEffectVediRizHecheng();
            for (const Motion& each : phase.cleared) {
                BoxItem* item = m_boxes[each.box];
                if (!item) continue;
                // Before the removal, since the item's kind is read here and the item may be gone
                // after it.
                burst(item->kind(), each.from);
                item->removeFromParent();
                m_boxes[each.box] = nullptr;
            }
            // Clearing takes no time: the next phase starts at once, while the stars are still in
            // the air.
            next();
            return;
    }
}

void BoxLayer::burst(int kind, int cell) {
    auto stars = engine::Particles::create(fmt::format("box/VediRiz_star/star{}.plist", kind));
    stars->setRemovesWhenDone(true);
    stars->setPosition(centreOf(cell));
    stars->setScale(1.5f);
    addChild(stars, kStars);
}

void BoxLayer::endCascade() {
    // Cleared before moved(), because show() and nextHint() do nothing while it is set.
    m_playing = false;
    moved();
}

std::optional<int> BoxLayer::nextHint() const {
    // One hint replays the whole answer; none while a cascade runs, whose boxes the hint would take away.
    if (m_playing || m_puzzle->hinted() || m_puzzle->guided() || m_puzzle->solved()) return std::nullopt;
    // The whole answer is a single hint, so its number is always 0.
    return 0;
}

void BoxLayer::layHint(int hint) {
    // Another number, or a puzzle that does not start the hint, leaves everything as it is.
    if (hint != 0 || !m_puzzle->startHint()) return;
    // The hint may be followed by a new loss, which should be told again.
    m_warned = false;
    m_replayActionFunc2();
}

std::vector<int> BoxLayer::hints() const {
    if (m_puzzle->hinted()) return {0};
    return {};
}

void BoxLayer::celebrate() {
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_pTutorialText) m_pTutorialText->setVisible(false);
    for (engine::Sprite* square : m_highlights) square->setVisible(false);
    if (m_teaches && !m_puzzle->hinted()) addAnalyticsByTutorial("Complete");
    m_puzzle->endGuidance();
}

void BoxLayer::closeTutorial() {
    PuzzleCore::closeTutorial();
    if (!m_puzzle) return;
    // Closing the tutorial ends a lesson's guidance but not a hint's, which uses the same steps.
    if (!m_puzzle->hinted()) m_puzzle->endGuidance();
    for (engine::Sprite* square : m_highlights) {
        if (square) square->setVisible(false);
    }
}

void BoxLayer::tutorial() {
    // Counted as a start only at the first step and never for a hint, so a lesson taken up midway
    // is not counted again.
    if (m_tutorialStep == 0 && m_puzzle->guided() && !m_puzzle->hinted()) {
        runtime().setIfTutorialStart(true);
        addAnalyticsByTutorial("Start");
    }
    guide();
}

// Clears the marks of the last step before it looks for the next one, so when there is no step
// left the hand and squares stay away.
void BoxLayer::guide() {
    if (addLessonHand()) return;
    m_pTutorialHand->stop();
    for (engine::Sprite* square : m_highlights) square->setVisible(false);
    const auto step = m_puzzle->guideStep();
    if (!step) return;
    if (m_pTutorialText) {
        m_pTutorialText->setText(localized("vediriz_tip"));
        m_pTutorialText->setVisible(true);
    }
    m_highlights[0]->setPosition(centreOf(step->from));
    m_highlights[1]->setPosition(centreOf(step->to));
    for (engine::Sprite* square : m_highlights) square->setVisible(true);
    m_pTutorialHand->setTrailColor(frame::skinColor(kHintRow).withAlpha(120));
    // From below, the hand would cover the move counter under a move on the floor.
    const int columns = m_puzzle->level().columns;
    // Cells below the number of columns are on the floor: with 6 columns, those from 0 to 5.
    m_pTutorialHand->reachFromAbove(step->from < columns || step->to < columns);
    m_pTutorialHand->drag(centreOf(step->from), centreOf(step->to), kHandSeconds);
}

std::vector<frame::ProbeStroke> BoxLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (!m_lines || m_ifSuccess || m_playing) return strokes;
    const Level& level = m_puzzle->level();
    // A copy to play ahead on; the player's board is not touched.
    Board board = m_puzzle->board();
    std::vector<Move> moves;
    const int done = m_puzzle->guided() ? m_puzzle->guideIndex() : m_puzzle->movesUsed();
    // The stored answer still fits if the board looks as it does after the same number of its
    // steps. Otherwise a way to clear the board is searched for within the moves that are left,
    // and without one there are no strokes.
    if (m_puzzle->guided() || boardAfter(level, done).picture() == board.picture()) {
        // The rest of the answer, each step read on the board as the steps before it leave it.
        Board ahead = board;
        for (int step = done; step < level.limit(); ++step) {
            const Step& each = level.solution[step];
            const auto move = ahead.moveFor(each.from, directionOf(level.columns, each.from, each.to));
            if (!move) break;
            moves.push_back(*move);
            ahead.play(*move);
        }
    } else if (const auto found = findClearing(board, level.limit() - done)) {
        moves = *found;
    }
    // A touch beside the board rests the finger while a cascade plays; it meets no box.
    const Vec2 rest = toWorld({std::max(5.f, m_origin.x - 30), m_origin.y + kCell / 2});
    int part = done;
    for (const Move& move : moves) {
        const Vec2 from = centreOf(move.from);
        const Vec2 way = frame::stepToward(directionOf(level.columns, move.from, move.to));
        // Ends 82.5 from the centre, past the 62.5 at which onTouchMoved() takes a direction.
        strokes.push_back({.points = {toWorld(from), toWorld(from + way * 30.f), toWorld(from + way * (kSwipe + 20))},
                           .part = part++});
        // Playing the move also readies the copy for the next stroke's pause. The 0.3 s is spare
        // time on top of the cascade.
        const float seconds = secondsOf(board.play(move)) + 0.3f;
        frame::ProbeStroke wait{.points = {}, .part = part};
        // One resting point for each tick of the wait, and one more because the division is
        // rounded down.
        wait.points.assign(static_cast<std::size_t>(seconds / engine::kTickSeconds) + 1, rest);
        strokes.push_back(std::move(wait));
    }
    return strokes;
}

std::optional<Vec2> BoxLayer::whereIs(std::string_view thing) const {
    if (!m_lines) return std::nullopt;
    const int cells = m_puzzle->level().cells();
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < cells) return toWorld(centreOf(*cell));
    if (const auto cell = frame::probeIndex(thing, "box"); cell && *cell < cells) {
        const int box = m_puzzle->board().at(*cell);
        if (box < 0 || !m_boxes[box]) return std::nullopt;
        // Taken from the item, so during a cascade it gives the place where the box is seen and
        // not the cell where it will end.
        return toWorld(m_boxes[box]->position() + Vec2(kCell / 2));
    }
    return std::nullopt;
}

int BoxLayer::marksShown(std::string_view kind) const {
    if (!m_lines) return 0;
    if (kind == "box") return static_cast<int>(std::ranges::count_if(m_boxes, [](BoxItem* item) { return item; }));
    if (kind == "highlight") {
        return static_cast<int>(std::ranges::count_if(m_highlights, [](engine::Sprite* s) { return s->isShown(); }));
    }
    if (kind == "noMoves") return m_noMoves->isShown() ? 1 : 0;
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    return 0;
}

Rect BoxLayer::pictureArea() const {
    // Can be asked for before a level is loaded, when there is no board to measure.
    if (!m_puzzle) return PuzzleCore::pictureArea();
    const Level& level = m_puzzle->level();
    const Size size{static_cast<float>(level.columns) * kCell + kWoodMargin,
                    static_cast<float>(level.rows) * kRowStep + kWoodMarginUp};
    // Taking the margins off again gives the board's own size, whose half leads to its centre; the
    // result is the same rectangle as woodArea().
    return Rect::around(m_origin + Vec2(size.width - kWoodMargin, size.height - kWoodMarginUp) / 2.f, size);
}

engine::Node& BoxLayer::pictureSource() {
    // As long as a box is left, the layer itself is the picture.
    if (!m_lines || std::ranges::any_of(m_puzzle->board().pieces(), &Board::Piece::alive)) return *this;
    // A player who sees an empty grid sees no level: the picture shows the boxes as they stood at the start.
    m_startPicture = engine::make<engine::Node>();
    m_startPicture->setSize(size());
    drawLines(*m_startPicture->addChild(engine::Canvas::create(), kLines));
    frame::WoodGround().show(*m_startPicture, kBehind, woodArea());
    // The board after 0 steps of the answer is the board at the start.
    const Board start = boardAfter(m_puzzle->level(), 0);
    for (std::size_t box = 0; box < start.pieces().size(); ++box) addBox(*m_startPicture, start, box);
    return *m_startPicture;
}
