/*
 * Turns swipes, the undo tab and a bought hint into moves of one rules object, m_game, and makes
 * the board view follow it. load() has to succeed before build(), since the geometry and the board
 * both come from the parsed level. A player's move runs from onTouchMoved() through step(); a
 * hint's runs from startHint() through playMoves() and a repeating timer to playNextMove(). Both
 * paths change m_game before they animate a push and call moved(). m_phase tells which part of the
 * hint is under way, while the hint state in the shared runtime carries interruptions, which
 * update() polls.
 */
#include "games/sliding/sokoban/SokobanLayer.h"

#include <algorithm>
#include <cctype>

#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "core/state/UIGlobalData.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "frame/ErrorLayer.h"
#include "frame/TutorialHand.h"
#include "frame/hud/UndoTab.h"
#include "frame/rules/BoardGrid.h"
#include "frame/skin/SkinRows.h"
#include "games/sliding/solvers/SokobanSolver.h"

using sliding::Direction;
using sliding::MoveKind;

namespace {

namespace act = engine::act;

constexpr float kPauseSeconds = 1;      ///< Before the stored solution plays, when nothing has moved yet.
constexpr float kSolverSeconds = 10;    ///< Of frame time; then the stored solution plays from the start.
constexpr float kLetterSeconds = 0.2f;  ///< Between two moves of a replay.
constexpr float kSwipeThreshold = 10;   ///< Design units, on either axis.
constexpr float kSwipeLength = 120;     ///< Of a probe's swipe.
constexpr int kUndoZ = 99;
/// The undo tab stands on the right edge, this high, below the board.
constexpr float kUndoHeight = 400;
constexpr frame::UndoTab::Look kUndoLook{.tabRow = "sokoban_undo",
                                         .textRow = "sokoban_undo_text",
                                         .arrowX = 70.5f,
                                         .wordX = 230,
                                         .wordWidth = 230,
                                         .wordSize = 44,
                                         .easesIn = false};
/// Its arrow nods this often, while the player plays.
constexpr float kUndoNodSeconds = 17;
/// The lesson's line stands this far under the board, below the hand that presses the undo tab.
constexpr float kTipBelowBoard = 335;
constexpr float kUndoPressAbove = 35;
// Stands among the one-letter swipes in m_tutorialSteps; being longer than one letter, it cannot
// equal the string of a direction.
constexpr char kBack[] = "back";
// One name for both the pause and the solver's limit, so a single cancel ends whichever is
// running.
constexpr char kHintTimer[] = "hint";
constexpr char kReplayTimer[] = "replay";

/// The level number as a key of the table, which it wraps round.
int keyOf(int level) {
    // With 50 records, level 49 stays 49, 50 becomes 0 and 51 becomes 1. An empty table would mean
    // a division by zero, so the number passes through unchanged and load() reports the failure.
    // The count is cast to int to keep the remainder signed.
    const std::size_t count = g_mapSokobanData.size();
    return count == 0 ? level : static_cast<int>(level % static_cast<int>(count));
}

// Brings the solver's letters to the lower case of the stored solutions. The cast to unsigned char
// matters because std::tolower is undefined for negative values other than EOF.
std::string lowered(std::string letters) {
    for (char& letter : letters) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return letters;
}

}  // namespace

// The last argument is true for keys 0 and 1, and it tests the wrapped key: in a table of 50
// records, level 51 counts as 1 again.
SokobanLayer::SokobanLayer()
    : BoughtHintCore({.gameName = "Sokoban", .table = "SokobanData", .resumeSeparator = '^', .countsHints = false},
                     keyOf(runtime().getSokobanLevel()), keyOf(runtime().getSokobanLevel()) <= 1) {
    // This state lives in the runtime and outlasts any one layer, so it is cleared here and in the
    // destructor; a leftover value could otherwise be taken by followInterruption() for an
    // interruption of this layer's hint.
    runtime().m_nHintState = RuntimeParam::kNoHint;
}

SokobanLayer::~SokobanLayer() {
    runtime().m_nHintState = RuntimeParam::kNoHint;
}

// m_game is filled only after the record is found and parsed, so a failure leaves it as it was. On
// level 1 a solution "rru" gives the lesson steps "u", "back", "r", "r", "u"; the first two cancel
// out, so the solution still starts from the level's start.
Status SokobanLayer::load() {
    if (g_mapSokobanData.empty()) return fail("the table is empty");
    const auto record = findLevel(g_mapSokobanData, m_level);
    if (!record) return record.failure();
    const SokobanData& data = *record;
    auto level =
        sliding::SokobanLevel::parse({data.size, data.cells, data.boxes, data.goals, data.hero, data.solution});
    if (!level) return level.failure();
    m_game.emplace(*std::move(level));
    m_gridSize1 = m_game->level().rows;
    m_gridSize2 = m_game->level().columns;
    const sokoban::BoardGeometry geometry = sokoban::geometryOf(m_game->level(), m_visibleSize);
    runtime().setSokobanItemSize({geometry.cell, geometry.cell});
    if (m_teaches) {
        if (m_level == 1) m_tutorialSteps = {"u", kBack};
        for (const char letter : m_game->level().solution) m_tutorialSteps.emplace_back(1, letter);
    }
    return {};
}

// Dereferences m_game, so load() must have filled it. The pending hint comes last because
// startHint() uses the board and the undo tab made above.
void SokobanLayer::build() {
    const sokoban::BoardGeometry geometry = sokoban::geometryOf(m_game->level(), m_visibleSize);
    m_board = addChild(engine::make<sokoban::SokobanBoard>(*m_game, geometry));

    m_undoButton = addChild(engine::make<frame::UndoTab>(kUndoLook), kUndoZ);
    m_undoButton->slideIn(m_visibleSize.width, kUndoHeight);
    m_undoButton->nodEvery(kUndoNodSeconds);

    observe(msg::kSokobanHint, [this] { showHint(); });
    setUpdating(true);
    startPendingHint();
}

void SokobanLayer::show() {
    if (m_board) m_board->show(true);
}

void SokobanLayer::refreshSkin() {
    if (m_board) m_board->refreshSkin();
    if (m_undoButton) m_undoButton->refreshSkin();
}

void SokobanLayer::update(float /*seconds*/) {
    followInterruption();
}

// Swipes.

bool SokobanLayer::onTouchBegan(const engine::Touch& touch) {
    if (m_undoButton) m_undoButton->noteTouch();
    // Once the hint is bought the replay owns the board, and a swipe in between would spoil its
    // remaining moves.
    if (hintBought() || !m_board) return false;
    // The tab is tested before a swipe is begun, so a finger that goes down on it and drifts does
    // not walk the hero. During a lesson it answers only at the "back" step.
    if (undoButtonHolds(touch.position)) {
        if (m_ifTutorial && tutorialStep() != kBack) return false;
        m_undoButton->press();
        return true;
    }
    m_swipeStart = touch.position;
    return true;
}

void SokobanLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_swipeStart || hintBought()) return;
    const Vec2 shift = touch.position - *m_swipeStart;
    if (std::abs(shift.x) < kSwipeThreshold && std::abs(shift.y) < kSwipeThreshold) return;
    // Forgetting the start limits a touch to one step, however far the finger goes on; the next
    // step needs a new touch.
    m_swipeStart.reset();
    runtime().playEffectSokobanClick();
    // The longer axis wins: a shift of (14, -6) is Right. A tie such as (10, 10) falls to the
    // vertical axis and is Up.
    const Direction direction = std::abs(shift.x) > std::abs(shift.y)
                                    ? (shift.x > 0 ? Direction::Right : Direction::Left)
                                    : (shift.y > 0 ? Direction::Up : Direction::Down);
    if (!tutorialAllows(std::string(1, sliding::letterOf(direction)))) return;
    step(direction);
}

// Undo acts on release and only if the finger is still over the tab, so sliding off it calls the
// undo off. The tab is let go in both cases.
void SokobanLayer::onTouchEnded(const engine::Touch& touch) {
    m_swipeStart.reset();
    if (!m_undoButton || !m_undoButton->pressed()) return;
    m_undoButton->letGo();
    if (undoButtonHolds(touch.position)) pressUndo();
}

bool SokobanLayer::undoButtonHolds(Vec2 point) const {
    return m_undoButton && m_undoButton->holds(point);
}

// Settles the pieces of the previous move first, so that quick swipes do not overlap. A refused
// move returns before moved() and before the lesson advances, so it leaves the lesson on the same
// step.
void SokobanLayer::step(Direction direction) {
    m_board->settle();
    const MoveKind kind = m_game->move(direction);
    // A step into no floor bumps; a crate that cannot go stays silent.
    if (kind == MoveKind::Blocked) runtime().playEffectUnrollNoMove();
    if (isRefused(kind)) return;
    if (kind == MoveKind::Push) {
        const int box = m_game->lastPushedBox();
        runtime().playEffectSokobanMove();
        m_board->bounce(box);
        // Two lookups: the box index gives its cell, and the cell gives the goal flag. If box 2
        // now stands on cell 14, goal[14] decides the sound.
        if (m_game->level().goal[m_game->boxes()[box]]) runtime().playEffectSokobanMoveComplete();
    }
    moved();
    if (m_ifTutorial) advanceTutorial();
}

// In a lesson the game is taken back directly and the lesson moves on; otherwise the press goes
// through runRollBack().
void SokobanLayer::pressUndo() {
    if (hintBought() || m_ifSuccess) return;
    runtime().playEffectSokobanUndo();
    if (m_ifTutorial) {
        // The lesson's undo is the one step it asked for; it is not saved, as lessons are not.
        if (m_game->undo()) m_board->show(true);
        advanceTutorial();
        return;
    }
    runRollBack();
}

// The hint test comes first, so a bought hint leaves the history untouched. False means that
// nothing changed and nothing was saved.
bool SokobanLayer::undo() {
    if (hintBought() || !m_game->undo()) return false;
    // Saved at once, so that continuing later does not bring the move back.
    saveLastStr();
    return true;
}

// Drops a half-made swipe and releases a held tab without undoing, so that whatever follows, such
// as a hint, starts from pieces at rest.
void SokobanLayer::endMove() {
    m_swipeStart.reset();
    if (m_undoButton && m_undoButton->pressed()) m_undoButton->letGo();
    if (m_board) m_board->settle();
}

void SokobanLayer::celebrate() {
    if (m_undoButton) m_undoButton->slideOut();
    if (m_teaches && m_level <= 1) addAnalyticsByTutorial("Complete");
}

// The hint.

void SokobanLayer::onHintBought() {
    // The replay calls moved() but not advanceTutorial(), so a lesson left open would stay on its
    // old step.
    if (m_ifTutorial) closeTutorial();
}

// From the start position the stored solution plays after a short pause. From anywhere else the
// solver gets the current board, and whichever comes first, its answer or the time limit, decides
// what is replayed.
void SokobanLayer::startHint() {
    endMove();
    runtime().m_nHintState = RuntimeParam::kHintAsked;
    showSolving();

    // The record's start, not the undo list, tells whether the player has moved: a resumed board has no undo list.
    if (m_game->atStart()) {
        m_phase = HintPhase::Pausing;
        after(kPauseSeconds, kHintTimer, [this] {
            hideSolving();
            playMoves(m_game->level().solution);
        });
        return;
    }
    m_phase = HintPhase::Solving;
    const sliding::Sokoban& game = *m_game;
    // The solver works on copies of the map and numbers, so it does not read m_game while it runs.
    // The row is counted from the top to match mapText(): with 6 rows, a hero in row 1 from the
    // bottom is in row 4.
    solveAside(
        [map = game.mapText(), column = game.level().columnOf(game.hero()), row = game.heroRowFromTop(),
         width = game.level().columns, height = game.level().rows](std::stop_token stop) {
            std::string letters;
            const bool solved = sliding::startSolve(map, column, row, width, height, letters, stop);
            return std::pair{solved, letters};
        },
        [this](std::pair<bool, std::string> answer) { solverAnswered(answer.first, std::move(answer.second)); });
    after(kSolverSeconds, kHintTimer, [this] {
        cancelSolve();
        fallBack();
    });
}

void SokobanLayer::solverAnswered(bool solved, std::string letters) {
    // An answer that comes after the time limit or the end of the hint finds another phase and is
    // dropped; otherwise it would start a second replay over the first.
    if (m_phase != HintPhase::Solving) return;
    cancel(kHintTimer);
    if (!solved) return fallBack();
    hideSolving();
    playMoves(lowered(std::move(letters)));
}

// From a position that cannot be solved, or when the solver is too slow: the board goes back to its start and the
// stored solution plays.
void SokobanLayer::fallBack() {
    hideSolving();
    // The stored solution holds only from the start, so the reset must precede playMoves(). Saving
    // after it makes the resume text describe the start position too.
    m_game->reset();
    m_board->settle();
    saveLastStr();
    playMoves(m_game->level().solution);
}

// Setting the phase to Replaying also lets followInterruption() watch the replay. At 0.2 seconds a
// letter, 25 moves take about five seconds.
void SokobanLayer::playMoves(std::string letters) {
    m_phase = HintPhase::Replaying;
    m_replay = std::move(letters);
    m_replayAt = 0;
    every(kLetterSeconds, kReplayTimer, [this] { playNextMove(); });
}

// Plays one letter per tick and checks for the end before reading the next: "rru" moves on three
// ticks and, unless success ends it sooner, finishes on the fourth. Running out of letters on an
// unsolved board counts as stuck, as does a letter that names no direction.
void SokobanLayer::playNextMove() {
    if (m_ifSuccess) return endHint(false);
    if (m_replayAt >= m_replay.size()) return endHint(!m_game->solved());
    Direction direction{};
    if (!sliding::directionOfLetter(m_replay[m_replayAt++], direction)) return endHint(true);
    m_board->settle();
    const MoveKind kind = m_game->move(direction);
    if (isRefused(kind)) {
        // A step or a push that the board refuses ends the replay with the warning.
        if (kind == MoveKind::Blocked) runtime().playEffectUnrollNoMove();
        return endHint(true);
    }
    if (kind == MoveKind::Push) {
        runtime().playEffectSokobanMove();
        m_board->bounce(m_game->lastPushedBox());
        if (m_game->level().goal[m_game->boxes()[m_game->lastPushedBox()]]) runtime().playEffectSokobanMoveComplete();
    }
    moved();
}

// Every end of a replay comes through here. Phase Done makes solverAnswered() and
// followInterruption() ignore anything that arrives later, and a success already recorded
// suppresses the stuck warning.
void SokobanLayer::endHint(bool stuck) {
    cancel(kReplayTimer);
    cancel(kHintTimer);
    m_phase = HintPhase::Done;
    game_ui::globalData().m_ifClick = true;
    if (m_board) m_board->settle();
    if (stuck && !m_ifSuccess) {
        runtime().m_nHintState = RuntimeParam::kNoHint;
        ErrorLayer::raise(ErrorLayer::ErrorType::SokobanStuck);
    }
}

// A video or a stay in the background during the hint: the pieces stop on their cells, and on return the stored
// solution is applied at once.
void SokobanLayer::followInterruption() {
    // Only the pause and the replay are watched; while the solver runs, the state is left alone.
    if (m_phase != HintPhase::Replaying && m_phase != HintPhase::Pausing) return;
    if (m_ifSuccess) return;
    // The timers stop but the phase stays, so that the resumed state still gets past the test
    // above on a later frame.
    if (runtime().m_nHintState == RuntimeParam::kHintInterrupted) {
        cancel(kReplayTimer);
        cancel(kHintTimer);
        m_board->settle();
        return;
    }
    if (runtime().m_nHintState != RuntimeParam::kHintResumed) return;
    // Cleared before the work, so the solution is applied once and not again on the next frame.
    runtime().m_nHintState = RuntimeParam::kNoHint;
    hideSolving();
    // The replay may have stopped halfway or been playing the solver's letters, so the board
    // returns to the start, where the stored solution fits. Its moves then run without sounds or
    // bounces, and moved() is called once for all of them.
    m_game->reset();
    for (const char letter : m_game->level().solution) {
        Direction direction{};
        if (sliding::directionOfLetter(letter, direction)) m_game->move(direction);
    }
    m_board->settle();
    const bool stuck = !m_game->solved();
    moved();
    endHint(stuck);
}

// The lessons of levels 0 and 1: each move of the stored solution in turn, and on level 1 first a step up and its
// undo.

std::string SokobanLayer::tutorialStep() const {
    // Past the last step the empty string matches neither a letter nor kBack, so while the lesson
    // is still on, further swipes and undo presses are refused.
    return m_tutorialStep < std::ssize(m_tutorialSteps) ? m_tutorialSteps[m_tutorialStep] : std::string();
}

// Outside a lesson everything is allowed. A refusal is more than a test: it runs
// refuseLessonMove(), and on level 0 it is also counted in the analytics.
bool SokobanLayer::tutorialAllows(std::string_view step) {
    if (!m_ifTutorial) return true;
    if (tutorialStep() == step) return true;
    if (m_level == 0) addAnalyticsByTutorial("Try_To_Move_Other");
    // The lesson keeps the order of its moves: the hero stays, and the hand shows the move again with the refusal.
    refuseLessonMove();
    return false;
}

void SokobanLayer::advanceTutorial() {
    ++m_tutorialStep;
    tutorial();
}

Vec2 SokobanLayer::swipeFrom() const {
    return m_board->geometry().centre(m_game->level(), m_game->hero());
}

// Draws the current step afresh: the marks of the step before go first, then come the tip and
// either a tap on the undo tab or an arrow with a drag. It reads the hero's present cell, so it
// has to run after the move is made.
void SokobanLayer::tutorial() {
    for (const auto& mark : std::exchange(m_tutorialSprites, {})) mark->removeFromParent();
    if (m_tutorialStep >= std::ssize(m_tutorialSteps)) {
        m_pTutorialHand->stop();
        return;
    }
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    reportLessonStep(m_tutorialStep);
    const std::string step = tutorialStep();
    auto tip = engine::Label::create(game_ui::localized(step == kBack ? "sokoban_tip_undo" : "sokoban_tip_swipe"), 44);
    tip->setBox({900, 110});
    tip->setWrapping(true);
    tip->setTextColor(m_pTutorialText->textColor());
    tip->setPosition(m_visibleSize.width / 2, m_board->geometry().origin.y - kTipBelowBoard);
    m_tutorialSprites.push_back(addChild(tip, kUndoZ));
    if (step == kBack) {
        // Pressed near its top edge, the hand hangs over the button and stops short of the line below.
        m_pTutorialHand->tap(m_undoButton->visibleCentre() + Vec2(0, kUndoPressAbove), 2);
        return;
    }
    Direction direction{};
    sliding::directionOfLetter(step.front(), direction);
    // With cells of 100 and the hero's centre at (300, 200), a step right ends at (400, 200); the
    // arrow sits between them at (350, 200) and measures 90 by 45.
    const Vec2 from = swipeFrom();
    const Vec2 to = from + frame::stepToward(direction) * m_board->geometry().cell;
    auto arrow = frame::skinSprite("sokoban_arrow", (from + to) / 2.0f,
                                   {m_board->geometry().cell * 0.9f, m_board->geometry().cell * 0.45f});
    // Indexed by the order of Direction: Up, Down, Left, Right. Reordering that enum would turn
    // the arrows the wrong way. Right needs no turn, so the picture itself points right.
    const float degrees[] = {270, 90, 180, 0};
    arrow->setRotation(degrees[static_cast<int>(direction)]);
    m_tutorialSprites.push_back(addChild(arrow, kUndoZ - 1));
    m_pTutorialHand->drag(from, to, 0.3f);
}

// The probe.

std::vector<frame::ProbeStroke> SokobanLayer::solvingStrokes() const {
    if (m_ifSuccess || hintBought() || !m_board) return {};
    std::vector<std::string> steps;
    if (m_ifTutorial) {
        // The step index may have passed the end of the list; the minimum keeps the iterator in
        // range and then yields no steps.
        steps.assign(m_tutorialSteps.begin() + std::min<std::ptrdiff_t>(m_tutorialStep, std::ssize(m_tutorialSteps)),
                     m_tutorialSteps.end());
    } else {
        std::string letters = m_game->atStart() ? m_game->level().solution : std::string();
        if (letters.empty() && !m_game->atStart()) {
            const sliding::Sokoban& game = *m_game;
            // Unlike the hint, this solves within the call, and the default stop token can never
            // ask it to stop, so the caller waits for the answer.
            if (!sliding::startSolve(game.mapText(), game.level().columnOf(game.hero()), game.heroRowFromTop(),
                                     game.level().columns, game.level().rows, letters, {})) {
                return {};
            }
        }
        for (const char letter : letters) steps.emplace_back(1, letter);
    }
    std::vector<frame::ProbeStroke> strokes;
    // Half the board's size from its origin: 6 columns and 8 rows of 100 give an offset of (300,
    // 400).
    const Vec2 middle = m_board->geometry().origin +
                        Vec2(m_game->level().columns, m_game->level().rows) * (m_board->geometry().cell / 2);
    for (const std::string& step : steps) {
        if (step == kBack) {
            strokes.push_back({{toWorld(m_undoButton->visibleCentre())}, 0});
            continue;
        }
        Direction direction{};
        if (!sliding::directionOfLetter(step.front(), direction)) continue;
        const Vec2 unit = frame::stepToward(direction);
        // The second point is 40 units out, already past the swipe threshold of 10, so the step
        // happens there; the last point, at 120, adds no second step.
        strokes.push_back(
            {{toWorld(middle), toWorld(middle + unit * (kSwipeLength / 3)), toWorld(middle + unit * kSwipeLength)}, 0});
    }
    return strokes;
}

std::optional<Vec2> SokobanLayer::whereIs(std::string_view thing) const {
    if (!m_board) return std::nullopt;
    const sliding::SokobanLevel& level = m_game->level();
    if (thing == "hero") return toWorld(m_board->geometry().centre(level, m_game->hero()));
    if (thing == "undo") return toWorld(m_undoButton->visibleCentre());
    if (const auto cell = frame::probeIndex(thing, "cell"); cell && *cell < level.cellCount()) {
        return toWorld(m_board->geometry().centre(level, *cell));
    }
    // The number is a place in the box list, which pushes do not reorder, so "box/1" names the
    // same crate throughout the level.
    if (const auto box = frame::probeIndex(thing, "box"); box && *box < std::ssize(m_game->boxes())) {
        return toWorld(m_board->geometry().centre(level, m_game->boxes()[*box]));
    }
    return std::nullopt;
}

// A kind it does not know gives 0, as do the board's own counts before the board is built.
int SokobanLayer::marksShown(std::string_view kind) const {
    if (kind == "hint") return hintBought() ? 1 : 0;
    if (kind == "solving") return m_phase == HintPhase::Solving ? 1 : 0;
    if (kind == "goalUnderHero") return m_board ? m_board->widenedGoals() : 0;
    if (kind == "wallCorner") return m_board ? m_board->cornerCount() : 0;
    if (kind == "home") {
        return static_cast<int>(
            std::ranges::count_if(m_game->boxes(), [&](int box) { return m_game->level().goal[box]; }));
    }
    return 0;
}
