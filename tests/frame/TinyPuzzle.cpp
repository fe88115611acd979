/*
 * A bare counter acts as a puzzle: taps and hints both go through advance(), which reports success
 * once steps reaches kSteps. install() fills the global table with rows that create it, and the
 * constructor reads its level from RuntimeParam, so that must be set before a row's create(). The
 * static script outlives each puzzle, so a test can choose hint answers beforehand.
 */
#include "frame/TinyPuzzle.h"

#include "core/state/RuntimeParam.h"
#include "frame/TutorialHand.h"

TinyPuzzle::Script TinyPuzzle::script;

void TinyPuzzle::install(const std::function<void(frame::PuzzleRow&)>& change) {
    frame::puzzleTable().clear();
    for (const char* game : {"FILL", "UNROLL"}) {
        const frame::PuzzleRow row{.game = game, .create = createPuzzle<TinyPuzzle>, .family = PuzzleFamily::Fill};
        std::vector<frame::PuzzleRow> rows = frame::classicRows(row);
        rows.push_back(frame::extensionRow(row, 0, 0));
        for (frame::PuzzleRow& each : rows) {
            if (change) change(each);
        }
        frame::puzzleTable().add(rows);
    }
}

TinyPuzzle::TinyPuzzle() : IGameBase("Tiny", RuntimeParam::getInstance()->getFillLevel()) {
    m_ifTutorial = m_level == 0;
}

Status TinyPuzzle::start() {
    if (m_level == kMissingLevel) return fail("no such level: {}", m_level);
    return IGameBase::start();
}

int TinyPuzzle::showHint() {
    // A scripted answer returns before advance(), so such a hint adds no step.
    if (script.hintAnswer) return *script.hintAnswer;
    advance(script.stepsPerHint);
    return kHintApplied;
}

void TinyPuzzle::saveLastStr() {
    writeResume('^', "steps=" + std::to_string(steps));
}

void TinyPuzzle::initLastByStr() {
    readResume('^', [this](std::string_view payload) -> Status {
        // Three steps would be a solved level, so only 0 to 2 are taken. Each allowed payload ends
        // in its one digit, which the next line turns into the count.
        if (payload != "steps=0" && payload != "steps=1" && payload != "steps=2") return fail("no such position");
        steps = payload.back() - '0';
        return {};
    });
}

void TinyPuzzle::tutorial() {
    m_pTutorialHand->tap(m_visibleSize.center());
}

bool TinyPuzzle::onTouchBegan(const engine::Touch& touch) {
    return Rect::around(m_visibleSize.center(), {1000, 1000}).contains(touch.position);
}

void TinyPuzzle::onTouchEnded(const engine::Touch& /*touch*/) {
    // The step is counted before saving, so that the saved text includes this tap.
    advance(1);
    saveLastStr();
}

void TinyPuzzle::advance(int by) {
    steps += by;
    if (steps >= kSteps) successEvent();
}
