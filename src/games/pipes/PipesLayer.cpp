/*
 * Shows the pipes board and turns taps into moves of m_puzzle. A tap changes the puzzle at once;
 * show() then turns the drawn pieces towards it, and endMove() closes the turn, by timer or
 * because the next tap came early. Only then does flood() recolour the water, pass the verdict to
 * the messages and warnings, and check for success. So the drawn water lags behind the puzzle
 * while pieces turn.
 */
#include "games/pipes/PipesLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/NineSlice.h"
#include "engine/layout/Layout.h"
#include "frame/ErrorLayer.h"
#include "frame/LevelRef.h"
#include "frame/TutorialHand.h"
#include "frame/skin/SkinRows.h"
#include "game_ui/common/Dressing.h"
#include "games/pipes/PipesItem.h"

using namespace pipes;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
constexpr char kTurnTimer[] = "turned";
constexpr char kWarningTimer[] = "warning";
/// How long the finger rests before a warning opens.
constexpr float kRestSeconds = 1.2f;
constexpr int kTutorialLevel = 0;
constexpr float kBoardSide = 1000;
constexpr float kFrameSide = 1044;
constexpr float kLipDepth = 12;
constexpr float kTurnSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.3f;
/// Most warnings of each kind in one run of the game.
constexpr int kMostWarnings = 2;
constexpr Size kWoodSize{1100, 1080};

enum Depth { kBehind = -1, kGround = 0, kPieces = 1, kUpperPieces = 2, kLegend = 3, kMarks = 4, kTexts = 99 };

constexpr char kCellRow[] = "pipes_item";
constexpr char kMarkRow[] = "pipes_item2";
constexpr char kBoardRow[] = "pipes_bg";
constexpr char kFrameRow[] = "pipes_bg_buchang";
constexpr char kHintRow[] = "pipes_hint";

/// The packages that show how the primaries mix.
bool hasLegend(const frame::LevelRef& level) {
    return level.mode == 0 && (level.package == 3 || level.package == 4);
}

}  // namespace

PipesLayer::PipesLayer()
    : PuzzleCore({.gameName = "Pipes", .table = "PipesData", .resumeSeparator = kResumeSeparator},
                 runtime().getPipesLevel(), runtime().getPipesLevel() == kTutorialLevel) {
    m_showsLegend = hasLegend(frame::LevelRef::current());
}

Status PipesLayer::load() {
    const auto record = findLevel(g_mapPipesData, m_level);
    if (!record) return record.failure();
    auto level = Level::parse({record->size, record->solvedRotations, record->kinds, record->startRotations});
    if (!level) return level.failure();
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    // A replay of the level sets its bought hints in the order that they were drawn in.
    std::vector<int>& order = runtime().m_vecPipesHintOrder;
    m_puzzle->drawHintOrder(order);
    // If the puzzle did not end up with the stored order, its own is taken, shuffled, stored and
    // drawn again.
    if (m_puzzle->hints().order != order) {
        order = m_puzzle->hints().order;
        Random::shared().shuffle(order);
        m_puzzle->drawHintOrder(order);
    }

    // The board is 1000 wide whatever its side, so 5 cells a side are 200 each. On a visible width
    // of 1080 the origin lies 40 from the left edge.
    m_cellSize = kBoardSide / static_cast<float>(m_board->side);
    m_origin = Vec2(m_visibleSize.width - kBoardSide, m_visibleSize.height - kBoardSide) / 2.0f;
    runtime().setPipesItemSize({m_cellSize, m_cellSize});
    return {};
}

// flood() comes last because it colours the items and shows or fades the messages, so both must
// exist. showWood() likewise needs the frame and ground that buildBoard() makes.
void PipesLayer::build() {
    buildBoard();
    if (m_showsLegend) buildLegend();
    buildMessages();
    paintCells();
    showWood();
    flood();
}

void PipesLayer::buildBoard() {
    const Vec2 centre = m_origin + Vec2(kBoardSide / 2);
    m_frame = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kFrameRow).frame,
                                                 {kFrameSide, kFrameSide + kLipDepth}),
                       kBehind);
    // The frame is 12 taller than it is wide, and moving it down by half of that keeps its top
    // edge where a square frame would have it. The whole extra depth shows below the board.
    m_frame->setPosition(centre - Vec2(0, kLipDepth / 2));
    m_ground =
        addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kBoardRow).frame, {kBoardSide, kBoardSide}),
                 kGround);
    m_ground->setPosition(centre);
    m_ground->setName("pipesBoard");
    frame::paintAs(*m_frame, kFrameRow);
    frame::paintAs(*m_ground, kBoardRow);

    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        const Vec2 corner = grid().cornerOf(cell);
        engine::Sprite* background =
            addChild(frame::skinSprite(kCellRow, corner + Vec2(m_cellSize / 2), {m_cellSize, m_cellSize}), kGround);
        background->setTag(cell);
        m_cells.push_back(background);
    }
    for (int piece = 0; piece < std::ssize(m_board->pieces); ++piece) {
        const Piece& each = m_board->pieces[piece];
        // A crossing cell holds more than one piece. The last in its list is drawn a layer higher,
        // so that it passes over the other.
        const bool upper = each.kind == CellKind::Crossing && m_board->piecesOf[each.cell].back() == piece;
        PipesItem* item = addChild(engine::make<PipesItem>(each, m_puzzle->rotation(piece), m_cellSize),
                                   upper ? kUpperPieces : kPieces);
        item->setPosition(grid().cornerOf(each.cell));
        item->setTag(each.cell);
        item->setName(fmt::format("piece{}", piece));
        m_items.push_back(item);
    }
}

void PipesLayer::buildLegend() {
    m_legend = addChild(engine::loadLayout("InGame/PipesLegend.csb", m_visibleSize), kLegend);
    m_legend->setAnchor({0, 0});
    m_legend->setPosition(0, 0);
    game_ui::applyTheme(*m_legend);
}

void PipesLayer::buildMessages() {
    engine::Node* messages = addChild(engine::loadLayout("InGame/PipesWarning.csb", m_visibleSize), kTexts);
    messages->setAnchor({0, 0});
    messages->setPosition(0, 0);
    game_ui::applyTheme(*messages);
    game_ui::applyTexts(*messages);
    m_unfilled = &messages->get("unfilled");
    m_badLink = &messages->get("badLink");
    // The warning tells when it has gone; the nudge waits for that.
    observe(msg::kSokobanErrorReplay, [this] { after(0, "nudge", [this] { nudge(); }); });
}

void PipesLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_frame->setVisible(!wood);
    m_ground->setVisible(!wood);
    m_wood.show(*this, kBehind, Rect::around(m_origin + Vec2(kBoardSide / 2), kWoodSize));
}

void PipesLayer::refreshSkin() {
    // m_items is filled only by buildBoard(), so while it is empty there are no nodes to repaint.
    if (m_items.empty()) return;
    frame::paintAs(*m_frame, kFrameRow);
    frame::paintAs(*m_ground, kBoardRow);
    for (engine::Sprite* cell : m_cells) frame::paintAs(*cell, kCellRow);
    for (engine::Node* mark : m_marks) mark->setColor(frame::skinColor(kMarkRow));
    for (PipesItem* item : m_items) item->refreshSkin();
    // The loop above gives every cell the plain look, hinted ones included; this puts the hint
    // look back on the locked cells.
    paintCells();
    showWood();
}

frame::BoardGrid PipesLayer::grid() const {
    return {m_origin, m_cellSize, m_board->side, m_board->side};
}

Vec2 PipesLayer::centreOf(int cell) const {
    return grid().centreOf(cell);
}

std::optional<int> PipesLayer::cellAt(Vec2 point) const {
    return grid().cellAt(point);
}

bool PipesLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<int> cell = cellAt(touch.position);
    if (cell && m_puzzle->isCellLocked(*cell)) {
        // A pipe that a hint laid stays as it is, and rocks to say so.
        for (const int piece : m_board->piecesOf[*cell]) refuseMove(m_items[piece]->pipe());
        return false;
    }
    if (!cell || !m_puzzle->canTap(*cell)) return false;
    // A quick finger does not wait for the last turn to end.
    endMove();
    if (m_ifTutorial && !m_puzzle->lessonWants(*cell)) {
        // The exchange reports the stray tap once for this layer, while the refusal itself is
        // shown each time.
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        refuseLessonMove();
        return false;
    }
    // A waiting warning speaks of the board before this tap. If the new board is also wrong,
    // flood() schedules another.
    cancel(kWarningTimer);
    m_puzzle->tap(*cell);
    fadeMessage(m_unfilled);
    runtime().playEffectPipesMove();
    // Until this is set, flood() plays no link sound and warnLater() opens nothing, so neither
    // answers a board that the player has not touched.
    m_playerActed = true;
    if (m_ifTutorial) m_pTutorialHand->stop();
    // A source or a sink takes the tap but does not turn: the board is as it was, and there is nothing to save.
    const auto& pieces = m_board->piecesOf[*cell];
    if (std::ranges::any_of(pieces, [this](int piece) { return m_board->pieces[piece].turns(); })) moved();
    return true;
}

void PipesLayer::show() {
    if (m_items.empty()) return;
    paintCells();
    bool turning = false;
    // Finds what to turn by comparing the drawn pieces with the puzzle, so it needs no word of
    // which move changed them. A piece in mid-turn reports the rotation it is heading for and is
    // not started twice.
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) {
        const int rotation = m_puzzle->rotation(static_cast<int>(piece));
        if (m_items[piece]->rotation() == rotation) continue;
        m_items[piece]->turnTo(rotation, kTurnSeconds);
        turning = true;
    }
    if (!turning) {
        // Taking back the tap on a source or a sink turns nothing, and the water stays as it is; the lesson waits on.
        if (m_ifTutorial) tutorial();
        return;
    }
    m_turning = true;
    after(kTurnSeconds, kTurnTimer, [this] { endMove(); });
}

// Both the timer and the next tap can end a turn. The flag lets only the first of them act, and
// cancelling the timer keeps it from cutting short a turn that starts later.
void PipesLayer::endMove() {
    if (!m_turning) return;
    m_turning = false;
    cancel(kTurnTimer);
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) {
        // Sets the exact rotation, since an early end leaves the pieces part of the way round.
        m_items[piece]->setRotationNow(m_puzzle->rotation(static_cast<int>(piece)));
    }
    if (m_ifTutorial) {
        ++m_tutorialStep;
        tutorial();
    }
    flood();
}

void PipesLayer::flood() {
    const Flood result = m_puzzle->flood();
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) {
        m_items[piece]->showColour(result.colours[piece], result.compared[piece]);
    }
    // Compared before the new count is stored, so only a gain is heard: going from 1 matched pair
    // to 2 plays the sound, going back to 1 does not.
    if (result.matchedPairs > m_matchedPairs && m_playerActed) runtime().playEffectPipesLinkUp();
    m_matchedPairs = result.matchedPairs;
    showVerdict(result);
    m_shownSolved = result.solved();
    checkSuccess();
}

void PipesLayer::celebrate() {
    cancel(kWarningTimer);
    if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
}

void PipesLayer::showVerdict(const Flood& result) {
    if (result.verdict == Verdict::Unfilled) showMessage(m_unfilled);
    if (result.verdict == Verdict::BadLink) {
        showMessage(m_badLink);
        showMismatches(result.mismatched);
    } else {
        // Any other verdict clears the marks and fades the bad link message. The unfilled message
        // is not faded here; the next accepted tap does that.
        showMismatches({});
        fadeMessage(m_badLink);
    }
    if (result.verdict == Verdict::Unfilled || result.verdict == Verdict::BadLink) {
        // The nudge looks at which messages are visible, so it has to follow the calls that show
        // them.
        nudge();
        warnLater(result.verdict);
    }
}

/// A warning waits until the finger rests, and never comes before the first tap.
void PipesLayer::warnLater(Verdict verdict) {
    if (!m_playerActed) return;
    after(kRestSeconds, kWarningTimer, [this, verdict] {
        const bool unfilled = verdict == Verdict::Unfilled;
        // Two limits apply. The flag allows one warning of each kind in this layer, and the
        // runtime count allows two across layers: with a count of 1 the warning opens and the
        // count becomes 2, after which further layers stay quiet. All of it is tested when the
        // timer fires, so a board solved in the meantime gets no warning.
        bool& armed = unfilled ? m_unfilledArmed : m_badLinkArmed;
        const int count = unfilled ? runtime().getPipesWeimanCount() : runtime().getPipesErrorCount();
        if (!armed || count >= kMostWarnings || m_ifSuccess) return;
        armed = false;
        if (unfilled) {
            runtime().setPipesWeimanCount(count + 1);
        } else {
            runtime().setPipesErrorCount(count + 1);
        }
        ErrorLayer::raise(unfilled ? ErrorLayer::ErrorType::PipesNotFilled : ErrorLayer::ErrorType::PipesBadLink);
    });
}

void PipesLayer::showMismatches(const std::vector<int>& sinks) {
    // The exchange empties m_marks before the nodes go, so the list holds no removed mark and the
    // new ones start from nothing. An empty list of sinks therefore just clears the board.
    for (engine::Node* mark : std::exchange(m_marks, {})) mark->removeFromParent();
    for (const int sink : sinks) {
        engine::Sprite* mark = addChild(
            frame::skinSprite(kMarkRow, centreOf(m_board->pieces[sink].cell), {m_cellSize, m_cellSize}), kMarks);
        mark->setName("mismatch");
        mark->run(act::blink(kBlinkSeconds));
        m_marks.push_back(mark);
    }
}

void PipesLayer::showMessage(engine::Node* message) {
    // Stops a fade-out that may still be running, whose closing hide() would otherwise take the
    // message away again.
    message->stopAllActions();
    message->setVisible(true);
    message->run(act::fadeIn(kFadeSeconds));
}

void PipesLayer::fadeMessage(engine::Node* message) {
    if (!message->isVisible()) return;
    message->stopAllActions();
    // The hide() at the end makes isVisible() false, which this method and nudge() both test.
    // Until then a fading message still counts as visible.
    message->run(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
}

void PipesLayer::nudge() {
    // The nudge is given once. When an error layer is up it returns still armed, and the observer
    // set in buildMessages() tries again after that layer reports.
    if (!m_nudgeArmed || runtime().getIfPushErrorLayer() || m_ifSuccess) return;
    if (!m_unfilled->isVisible() && !m_badLink->isVisible()) return;
    m_nudgeArmed = false;
    m_showBtnActionFunc();
}

Status PipesLayer::restore(std::string_view text) {
    const Status restored = m_puzzle->restorePosition(text);
    // A replay then lays the restored hints again in their own order.
    if (restored) runtime().m_vecPipesHintOrder = m_puzzle->hints().order;
    return restored;
}

void PipesLayer::layHint(int hint) {
    m_puzzle->layHint(hint);
}

std::vector<int> PipesLayer::hints() const {
    // Hints are known by their place in the drawn order, so three laid hints give 0, 1 and 2. The
    // order itself stays in the puzzle.
    std::vector<int> laid(m_puzzle->hints().count);
    for (std::size_t hint = 0; hint < laid.size(); ++hint) laid[hint] = static_cast<int>(hint);
    return laid;
}

void PipesLayer::paintCells() {
    for (int cell = 0; cell < std::ssize(m_cells); ++cell) {
        frame::paintAs(*m_cells[cell], m_puzzle->isCellLocked(cell) ? kHintRow : kCellRow);
    }
}

std::vector<frame::ProbeStroke> PipesLayer::solvingStrokes() const {
    std::vector<frame::ProbeStroke> strokes;
    if (m_items.empty() || m_ifSuccess) return strokes;
    // In the order of the turning pieces, which is also the lesson's.
    std::vector<int> done;
    for (const int piece : m_board->turnable) {
        const int cell = m_board->pieces[piece].cell;
        // A cell with several turning pieces turns up more than once in `turnable`, but its taps
        // must be listed only once.
        if (std::ranges::count(done, cell) > 0 || m_puzzle->isCellLocked(cell)) continue;
        done.push_back(cell);
        const int first = m_board->piecesOf[cell].front();
        // The mask gives the quarters still missing, going forward: with answer 0 and rotation 3
        // it is 1 tap, and with answer 3 and rotation 0 it is 3. The first piece speaks for the
        // whole cell.
        const int taps = (m_board->pieces[first].answer - m_puzzle->rotation(first)) & 3;
        for (int tap = 0; tap < taps; ++tap) strokes.push_back({.points = {toWorld(centreOf(cell))}, .part = cell});
    }
    return strokes;
}

std::optional<Vec2> PipesLayer::whereIs(std::string_view thing) const {
    if (m_items.empty()) return std::nullopt;
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < m_board->cellCount()) {
        return toWorld(centreOf(*cell));
    }
    // The cells that hints have locked, in cell order.
    if (auto locked = frame::probeIndex(thing, "locked")) {
        for (int cell = 0; cell < m_board->cellCount(); ++cell) {
            // The index falls only at locked cells, because the test before it cuts the rest off.
            // For index 1 the first locked cell lowers it to 0 and the second one matches.
            if (m_puzzle->isCellLocked(cell) && (*locked)-- == 0) return toWorld(centreOf(cell));
        }
    }
    return std::nullopt;
}

int PipesLayer::marksShown(std::string_view kind) const {
    if (m_items.empty()) return 0;
    if (kind == "hint") {
        int locked = 0;
        // Counts locked cells rather than hints laid.
        for (int cell = 0; cell < m_board->cellCount(); ++cell) locked += m_puzzle->isCellLocked(cell) ? 1 : 0;
        return locked;
    }
    if (kind == "mismatch") return static_cast<int>(m_marks.size());
    if (kind == "legend") return m_legend && m_legend->isShown() ? 1 : 0;
    if (kind == "wood") return m_wood.isShown() ? 1 : 0;
    return 0;
}

void PipesLayer::tutorial() {
    // The hand stops before the lesson cell is looked up, so it does not go on pointing when no
    // cell is left to tap.
    m_pTutorialHand->stop();
    const std::optional<int> cell = m_puzzle->lessonCell();
    if (!cell) return;
    // The flag is true only at step 0; endMove() raises the step before it calls here again.
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    if (m_pTutorialText) game_ui::setTextKey(*m_pTutorialText, "pipes_tip_turn");
    m_pTutorialHand->tap(centreOf(*cell), 2);
}
