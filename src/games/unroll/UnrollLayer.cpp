/*
 * Shows a board of sliding tiles, turns drags into slides and rolls a ball along the finished
 * track. load() parses the level row into m_board and sets m_puzzle on top of it; build() then
 * makes the nodes, with m_items in the order of the puzzle's tile numbers. A drag goes from
 * onTouchBegan() through dragged() to slide(), which changes the puzzle at once and lets the
 * picture follow, and endMove() closes the slide. show() brings tiles and hint marks in line with
 * the puzzle and starts roll() when the puzzle is solved. The level itself counts as solved only
 * when the last step of roll() sets m_ballHome.
 */
#include "games/unroll/UnrollLayer.h"

#include <algorithm>
#include <cmath>

#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "games/unroll/UnrollItem.h"
#include "games/unroll/rules/Catalogue.h"

using namespace unroll;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
// Names the timer that ends a slide, so that endMove() can cancel it when something else ends the
// slide first.
constexpr char kSlideTimer[] = "slid";
/// The board's width, shared out among its cells in whole points.
constexpr int kBoardWidth = 810;
// Added on each side of the board: 808 points of cells lie on a ground of 864.
constexpr float kBoardMargin = 28;
constexpr float kSlideSeconds = 0.02f;
// Half of kTileSeconds, as the ball crosses only half a cell in a cap and so keeps the speed it
// has on a straight.
constexpr float kHalfTileSeconds = 0.125f;
constexpr float kTileSeconds = 0.25f;
constexpr float kSpinSeconds = 1;
constexpr float kBlinkSeconds = 0.5f;
/// The hinted track blinks down to this opacity and back.
constexpr int kDimmed = 90;
constexpr float kBallShare = 0.45f;

// Hint marks lie over the tiles and the ball over the marks, so the ball stays in view on a hinted
// board.
enum Depth { kBehind = -1, kGround = 0, kTiles = 1, kHintMarks = 2, kBall = 3, kTip = 98 };

constexpr char kBallRow[] = "unroll_ball";
constexpr char kHintRow[] = "unroll_hint_color";
constexpr char kBoardRow[] = "unrollbg";

// The caps are tested first: they are not movable either and would otherwise come out as Fixed.
UnrollItem::Role roleOf(const Level& level, int tile) {
    if (tile == level.beginTile) return UnrollItem::Role::Begin;
    if (tile == level.endTile) return UnrollItem::Role::End;
    return level.tileMovable[tile] ? UnrollItem::Role::Loose : UnrollItem::Role::Fixed;
}

}  // namespace

UnrollLayer::UnrollLayer()
    : PuzzleCore(
          {.gameName = "VorudOvoz", .table = "UnrollData", .resumeSeparator = kResumeSeparator, .countsHints = false},
          runtime().getUnrollLevel(), runtime().getUnrollLevel() == Catalogue::kLessonLevel) {}

// The rolling sound is stopped by the last step of roll(), which does not run when the layer goes
// while the ball is still under way.
UnrollLayer::~UnrollLayer() {
    if (m_rolling && !m_ballHome) runtime().stopEffectUnrollBallMove();
}

// m_puzzle keeps a pointer to the level inside m_board, so m_board is filled first and must not be
// replaced without making the puzzle anew.
Status UnrollLayer::load() {
    const auto record = findLevel(g_mapUnrollData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->track, record->fixedCells, record->kinds});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // The division is between whole numbers: with 4 cells a side, 810 / 4 gives cells of 202 and a
    // board of 808. Sizes below are taken from the cell, not from kBoardWidth.
    m_cellSize = static_cast<float>(kBoardWidth / m_board->side);
    const float board = m_cellSize * static_cast<float>(m_board->side);
    m_origin = Vec2(std::trunc((m_visibleSize.width - board) / 2), std::trunc((m_visibleSize.height - board) / 2));
    runtime().setUnRollItemSize({m_cellSize, m_cellSize});
    return {};
}

frame::BoardGrid UnrollLayer::grid() const {
    return {m_origin, m_cellSize, m_board->side, m_board->side};
}

Vec2 UnrollLayer::cornerOf(int cell) const {
    return grid().cornerOf(cell);
}

Vec2 UnrollLayer::centreOf(int cell) const {
    return grid().centreOf(cell);
}

std::optional<int> UnrollLayer::cellAt(Vec2 point) const {
    return grid().cellAt(point);
}

void UnrollLayer::build() {
    const float board = m_cellSize * static_cast<float>(m_board->side);
    const Vec2 centre = m_origin + Vec2(board / 2);
    m_ground = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kBoardRow).frame,
                                                  {board + 2 * kBoardMargin, board + 2 * kBoardMargin}),
                        kGround);
    m_ground->setPosition(centre);
    m_ground->setName("unrollBoard");
    frame::paintAs(*m_ground, kBoardRow);

    for (int tile = 0; tile < std::ssize(m_board->tileCells); ++tile) {
        // Tiles are added in number order, so an index into m_items, the tag and the puzzle's tile
        // number are the same.
        UnrollItem* item =
            addChild(engine::make<UnrollItem>(m_board->tileKinds[tile], roleOf(*m_board, tile), m_cellSize), kTiles);
        item->setTag(tile);
        item->setName(fmt::format("tile{}", tile));
        m_items.push_back(item);
    }
    m_ball = addChild(frame::skinSprite(kBallRow, centreOf(m_board->track.front()),
                                        {m_cellSize * kBallShare, m_cellSize * kBallShare}),
                      kBall);
    m_ball->setName("ball");
    showWood();
    // A hint may be laid already when the nodes are built, so this makes the call that hinted()
    // makes for a new one.
    if (m_puzzle->hintShown()) m_hitFunc(false, false);
    show();
}

// The painted ground and the wood take turns over the same square. The ground is only hidden,
// since its position still places the wood.
void UnrollLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_ground->setVisible(!wood);
    const float side = m_cellSize * static_cast<float>(m_board->side) + 2 * kBoardMargin;
    m_wood.show(*this, kBehind, Rect::around(m_ground->position(), {side, side}));
}

void UnrollLayer::refreshSkin() {
    // Before build() there are no items, and m_ground and m_ball are still null.
    if (m_items.empty()) return;
    frame::paintAs(*m_ground, kBoardRow);
    for (UnrollItem* item : m_items) item->refreshSkin();
    frame::paintAs(*m_ball, kBallRow);
    for (engine::Sprite* mark : m_hintMarks) mark->setColor(frame::skinColor(kHintRow));
    showWood();
}

void UnrollLayer::placeTiles() {
    for (int tile = 0; tile < std::ssize(m_items); ++tile) {
        // The sliding tile is left to its own action; its cell in the puzzle is already the new
        // one, so placing it here would make it jump.
        if (tile == m_sliding) continue;
        // A tile caught in the middle of an action, such as a lean, would otherwise go on moving
        // after it has been placed.
        m_items[tile]->stopAllActions();
        m_items[tile]->setPosition(cornerOf(m_puzzle->cellOf(tile)));
    }
}

void UnrollLayer::show() {
    if (m_items.empty()) return;
    placeTiles();
    // The puzzle holds whether the hint is shown, and the marks follow it. Testing the list too
    // keeps a repeated show() from laying a second set.
    if (m_puzzle->hintShown() && m_hintMarks.empty()) showHintTrack();
    if (!m_puzzle->hintShown() && !m_hintMarks.empty()) clearHint();
    // A board that comes home, by a slide or restored after a quit while the ball ran, sends the ball off.
    if (!m_rolling && m_puzzle->solved()) roll();
}

// Touches: a drag of half a cell slides the tile under the finger one cell, once until the finger lifts.

bool UnrollLayer::onTouchBegan(const engine::Touch& touch) {
    // A slide still being drawn is closed first, as this moves the lesson on to the step that is
    // tested below.
    endMove();
    if (m_items.empty() || m_rolling) return false;
    const std::optional<int> cell = cellAt(touch.position);
    if (!cell || m_puzzle->tileAt(*cell) < 0) return false;
    // During the lesson only the tile of the current step can be picked up. Once the steps are
    // used up this test lets the touch pass, and onTouchMoved() refuses the slide.
    if (m_ifTutorial && m_tutorialStep < std::ssize(kLessonMoves) && kLessonMoves[m_tutorialStep].cell != *cell) {
        addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    if (!m_board->tileMovable[m_puzzle->tileAt(*cell)]) {
        runtime().playEffectUnrollNoMove();
        return false;
    }
    m_heldCell = cell;
    m_dragStart = touch.position;
    m_armed = true;
    m_leaned = false;
    return true;
}

// Needs m_heldCell to be set. With cells of 202 points the finger must go more than 101 along an
// axis; y grows upwards. A drag of (-120, 150) tries Left, then Up if Left is blocked.
std::optional<Move> UnrollLayer::dragged(Vec2 point) const {
    const Vec2 way = point - m_dragStart;
    const float reach = m_cellSize / 2;
    // Left first, as a diagonal drag past two thresholds takes the first way that is free.
    const std::pair<Side, bool> tries[] = {{Side::Left, way.x < -reach},
                                           {Side::Right, way.x > reach},
                                           {Side::Up, way.y > reach},
                                           {Side::Down, way.y < -reach}};
    for (const auto& [side, far] : tries) {
        const Move move{*m_heldCell, side};
        if (far && m_puzzle->canMove(move)) return move;
    }
    return std::nullopt;
}

void UnrollLayer::onTouchMoved(const engine::Touch& touch) {
    // m_heldCell is empty after endMove(), so a finger that stays down once its slide has ended
    // moves nothing more.
    if (!m_heldCell || !m_armed || m_sliding >= 0 || m_rolling) return;
    const std::optional<Move> move = dragged(touch.position);
    if (!move) {
        // A tile pushed half a cell where it cannot go leans that way and comes back, once a touch.
        const Vec2 way = touch.position - m_dragStart;
        const bool pushed = std::max(std::abs(way.x), std::abs(way.y)) > m_cellSize / 2;
        // The exchange is reached only when `pushed` holds, so a short drag does not use up the
        // one lean of the touch.
        if (pushed && !std::exchange(m_leaned, true)) {
            // The lean follows the longer part of the drag, sideways when both are equal.
            const Vec2 along = std::abs(way.x) >= std::abs(way.y) ? Vec2{way.x, 0} : Vec2{0, way.y};
            refuseMove(*m_items[m_puzzle->tileAt(*m_heldCell)], along);
        }
        return;
    }
    runtime().playEffectUnrollMove();
    // Cleared before the lesson's test, so that a refused slide also uses up the touch and is not
    // refused again at each movement of the finger.
    m_armed = false;
    if (m_ifTutorial && (m_tutorialStep >= std::ssize(kLessonMoves) || kLessonMoves[m_tutorialStep] != *move)) {
        // The lesson keeps the order of its slides; the tile stays, once until the finger lifts.
        refuseLessonMove();
        return;
    }
    slide(*move);
}

void UnrollLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    m_heldCell.reset();
    m_armed = true;
}

void UnrollLayer::slide(Move move) {
    // The tile must be looked up before the move, as its old cell is empty afterwards; cellOf()
    // below then gives the new cell.
    const int tile = m_puzzle->tileAt(move.cell);
    m_puzzle->move(move);
    // From here until endMove() isMoving() is true and placeTiles() passes over this tile.
    m_sliding = tile;
    UnrollItem* item = m_items[tile];
    item->stopAllActions();
    item->run(act::moveTo(kSlideSeconds, cornerOf(m_puzzle->cellOf(tile)), engine::Ease::QuadOut));
    // The timer lasts as long as the action, so the slide is closed when the picture arrives,
    // unless a new touch closes it earlier.
    after(kSlideSeconds, kSlideTimer, [this] { endMove(); });
}

void UnrollLayer::endMove() {
    // A hint ends the drag as well: the finger slides nothing more until it comes down again.
    m_heldCell.reset();
    if (m_sliding < 0) return;
    // When a new touch ends the slide, a timer left running would come back here and drop the cell
    // that this touch has just picked up.
    cancel(kSlideTimer);
    // Reset before moved(), so that by then the layer no longer counts as moving and placeTiles()
    // takes in this tile again.
    m_sliding = -1;
    if (m_ifTutorial) {
        // The step counts finished slides; tutorial() then shows the next one or stops the hand.
        ++m_tutorialStep;
        tutorial();
    }
    moved();
}

// The hint lays the whole track over the board, blinking, until the next slide.

std::optional<int> UnrollLayer::nextHint() const {
    if (m_rolling) return std::nullopt;
    return m_puzzle->nextHint();
}

// The whole track is one hint with the number 0, so the list is either {0} or empty.
std::vector<int> UnrollLayer::hints() const {
    if (m_puzzle->hintShown()) return {0};
    return {};
}

void UnrollLayer::hinted() {
    m_hitFunc(false, false);
}

void UnrollLayer::showHintTrack() {
    for (int index = 0; index < std::ssize(m_board->track); ++index) {
        const int cell = m_board->track[index];
        // The kind comes from the level's track, not from the tile now in the cell, so the marks
        // show where the track must run however the tiles lie.
        engine::Sprite* mark =
            addChild(engine::Sprite::create(UnrollItem::trackPicture(m_board->trackKind(index))), kHintMarks);
        mark->setPosition(centreOf(cell));
        // 5 points less than the cell leave a gap between neighbouring marks.
        mark->setSize({m_cellSize - 5, m_cellSize - 5});
        mark->setName("hintTrack");
        frame::paintAs(*mark, kHintRow);
        mark->run(act::blink(kBlinkSeconds, kDimmed));
        m_hintMarks.push_back(mark);
    }
}

void UnrollLayer::clearHint() {
    m_hitFunc(true, false);
    runtime().m_vecUseHintIds.clear();
    // The exchange empties the list before the nodes go, so m_hintMarks keeps no pointer to a
    // removed mark and show() can lay new ones later.
    for (engine::Sprite* mark : std::exchange(m_hintMarks, {})) mark->removeFromParent();
}

// The ball rolls along the track; only when it has arrived is the level solved.

void UnrollLayer::roll() {
    // Set first and not taken back: it keeps show() from starting a second roll and turns away
    // touches and hints. m_ballHome tells a ball that has arrived from one on its way.
    m_rolling = true;
    m_preSuccessFunc();
    runtime().playEffectUnrollBallStart();
    runtime().playEffectUnrollBallMove();
    const float s = m_cellSize;
    // The middle of a cell's side is the same point for both cells that share it, so each step
    // starts where the one before it ended.
    const auto midpoint = [&](int cell, Side side) { return centreOf(cell) + frame::stepToward(side) * (s / 2); };
    std::vector<engine::Action> steps;
    engine::Sprite* ball = m_ball;
    ball->setPosition(centreOf(m_board->track.front()));
    for (const Roll& each : m_puzzle->walk().rolls) {
        // The begin cap is known by having no side of entry, the end cap by its kind. In both the
        // ball covers half a cell, between the centre and the open side.
        const bool cap = each.in == Side::None || isCap(m_puzzle->kindAt(each.cell));
        if (cap) {
            // Out of the begin cap's well, or on into the end cap's.
            const Vec2 from = each.in == Side::None ? centreOf(each.cell) : midpoint(each.cell, each.in);
            const Vec2 to = each.in == Side::None ? midpoint(each.cell, each.out) : centreOf(each.cell);
            steps.push_back(
                act::tween(kHalfTileSeconds, [ball, from, to](float t) { ball->setPosition(from + (to - from) * t); }));
            continue;
        }
        const Vec2 from = midpoint(each.cell, each.in);
        const Vec2 to = midpoint(each.cell, each.out);
        // In at one side and out at the opposite one is a straight; what is left after this is a
        // curve.
        if (each.in == opposite(each.out)) {
            steps.push_back(
                act::tween(kTileSeconds, [ball, from, to](float t) { ball->setPosition(from + (to - from) * t); }));
            continue;
        }
        // A quarter circle about the corner that the two sides share.
        const Vec2 pivot = centreOf(each.cell) + (frame::stepToward(each.in) + frame::stepToward(each.out)) * (s / 2);
        const float start = std::atan2(from.y - pivot.y, from.x - pivot.x);
        // atan2 answers between minus and plus half a turn, so the difference can go the long way
        // round. In at Up and out at Right runs from 180 to -90 degrees, which gives -270; the
        // lines below make it the quarter turn of 90.
        float turn = std::atan2(to.y - pivot.y, to.x - pivot.x) - start;
        if (turn > 3.14159265f) turn -= 2 * 3.14159265f;
        if (turn < -3.14159265f) turn += 2 * 3.14159265f;
        const float radius = s / 2;
        // The values are captured as copies, because the tweens run after roll() has returned and
        // its locals are gone.
        steps.push_back(act::tween(kTileSeconds, [ball, pivot, start, turn, radius](float t) {
            const float angle = start + turn * t;
            ball->setPosition(pivot + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }));
    }
    steps.push_back(act::call([this] {
        runtime().stopEffectUnrollBallMove();
        runtime().playEffectUnrollBallOver();
        // Must come before checkSuccess(), since solved() returns this flag.
        m_ballHome = true;
        // Ends the spin, which runs forever by itself.
        m_ball->stopAllActions();
        checkSuccess();
    }));
    // The spin is an action of its own beside the sequence, so it goes on evenly across the steps
    // of the path.
    ball->run(act::forever(act::rotateBy(kSpinSeconds, 360)));
    ball->run(act::sequence(std::move(steps)));
}

void UnrollLayer::celebrate() {
    if (m_level == Catalogue::kLessonLevel && m_teaches && !runtime().getIfEnterExpandModel()) {
        addAnalyticsByTutorial("Complete");
    }
}

// The lesson: two slides, each shown by the hand with a line of text.

void UnrollLayer::tutorial() {
    // Takes away the text of the step before, so this can be called once for each step.
    for (const auto& mark : std::exchange(m_tutorialSprites, {})) mark->removeFromParent();
    if (m_tutorialStep >= std::ssize(kLessonMoves)) {
        m_pTutorialHand->stop();
        return;
    }
    const Move move = kLessonMoves[m_tutorialStep];
    auto tip =
        engine::Label::create(game_ui::localized(m_tutorialStep == 0 ? "unroll_tip_left" : "unroll_tip_down"), 52);
    tip->setBox({900, 130});
    tip->setWrapping(true);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, m_origin.y - kBoardMargin - 100);
    m_tutorialSprites.push_back(addChild(tip, kTip));
    // True for the first step only.
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    const Vec2 from = centreOf(move.cell);
    m_pTutorialHand->drag(from, from + frame::stepToward(move.towards) * m_cellSize, 1);
}

// The probe.

std::vector<frame::ProbeStroke> UnrollLayer::solvingStrokes() const {
    if (m_items.empty() || m_rolling || m_ifSuccess) return {};
    // The lesson accepts only its own slides, so there the remaining ones are taken in order.
    // Elsewhere findSomeSlides() is asked first and findSlides() when it finds nothing; if both
    // fail, no strokes come out.
    std::vector<Move> moves;
    if (m_ifTutorial) {
        for (int step = m_tutorialStep; step < std::ssize(kLessonMoves); ++step) moves.push_back(kLessonMoves[step]);
    } else if (auto found = findSomeSlides(*m_puzzle)) {
        moves = *std::move(found);
    } else if (auto fewest = findSlides(*m_puzzle)) {
        moves = *std::move(fewest);
    }
    std::vector<frame::ProbeStroke> strokes;
    for (const Move move : moves) {
        const Vec2 from = centreOf(move.cell);
        const Vec2 way = frame::stepToward(move.towards) * m_cellSize;
        // The stroke must pass half a cell to count as a slide: with cells of 202 points its third
        // point lies 141 along, beyond the 101 that dragged() asks for.
        strokes.push_back(
            {{toWorld(from), toWorld(from + way * 0.3f), toWorld(from + way * 0.7f), toWorld(from + way)}, move.cell});
    }
    return strokes;
}

std::optional<Vec2> UnrollLayer::whereIs(std::string_view thing) const {
    if (m_items.empty()) return std::nullopt;
    if (thing == "ball") return toWorld(m_ball->position());
    const auto cell = frame::probeIndex(thing, "cell");
    // Cells count from 0 here, so on a board of 4 by 4 the last one is "cell/15".
    if (!cell || *cell >= m_board->cellCount()) return std::nullopt;
    return toWorld(centreOf(*cell));
}

int UnrollLayer::marksShown(std::string_view kind) const {
    if (m_items.empty()) return 0;
    if (kind == "hint") return static_cast<int>(m_hintMarks.size());
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    // m_rolling stays set after the ball has arrived, so m_ballHome is needed to bring the count
    // back to 0.
    if (kind == "rolling") return m_rolling && !m_ballHome ? 1 : 0;
    return 0;
}
