#include "games/blocks/BlocksLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "core/state/RuntimeParam.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/SafeArea.h"
#include "games/blocks/Variant.h"
#include "games/blocks/rules/Resume.h"
#include "games/blocks/view/BoardView.h"

using namespace blocks;

namespace {

constexpr char kResumeSeparator = '^';
constexpr int kTutorialLevel = 0;
constexpr float kHandSeconds = 1.5f;

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

}  // namespace

BlocksLayer::BlocksLayer(BoardKind kind)
    : IGameBase(std::string(variantOf(kind).gameName), variantOf(kind).keyOf(runtime().getBlockLevel())),
      m_variant(variantOf(kind)) {
    m_ifTutorial = m_level == kTutorialLevel;
    if (m_ifTutorial && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

bool BlocksLayer::init() {
    auto level = m_variant.loadLevel(m_level);
    if (!level) {
        Log::error("{} level {}: {}", m_variant.table, m_level, level.error());
        return false;
    }
    m_board.emplace(*std::move(level));
    m_plainLayout.emplace(*m_board, m_visibleSize);
    m_layout.emplace(m_plainLayout->fitted(game_ui::bannerHeight() > 0));
    m_puzzle.emplace(*m_board);
    runtime().setBlockItemSize(m_plainLayout->cellSize());
    return IGameBase::init();
}

void BlocksLayer::onEnter() {
    if (m_view) return;
    showUseHint();
    m_view = addChild(engine::make<BoardView>(*m_puzzle, *m_layout));
    initTutorial();
}

void BlocksLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool BlocksLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<Grip> grip = gripAt(*m_puzzle, *m_layout, touch.position);
    if (!grip || !tutorialAllows(grip->piece)) return false;
    const Place from = m_puzzle->placeOf(grip->piece);
    const bool translucent = from && m_puzzle->isTranslucent(grip->cell + *from);
    if (!m_puzzle->lift(grip->piece)) return false;

    m_held = grip->piece;
    runtime().playEffectBlocksChoose();
    m_view->lift(*grip, translucent);
    return true;
}

void BlocksLayer::onTouchMoved(const engine::Touch& touch) {
    if (m_held) m_view->carry(*m_held, touch.delta());
}

void BlocksLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    if (m_held) release(m_layout->snap(*m_held, m_view->piece(*m_held).target()));
}

void BlocksLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    release(std::nullopt);
}

void BlocksLayer::release(Place place) {
    const std::optional<PieceId> piece = std::exchange(m_held, std::nullopt);
    if (!piece) return;
    if (place && m_puzzle->drop(*piece, *place)) {
        runtime().playEffectBlocksComplete();
    } else {
        runtime().playEffectBlocksGiveUp();
    }
    if (m_ifTutorial) checkTutorialStep();
    m_view->showPuzzle();
    checkSuccess();
    saveLastStr();
}

void BlocksLayer::checkSuccess() {
    if (!m_puzzle->solved()) return;
    m_view->celebrate();
    successEvent();
    if (m_level == kTutorialLevel && !m_variant.completesByTutorial) addAnalyticsByTutorial("Complete");
}

void BlocksLayer::runRollBack() {
    if (!m_ifTutorial && !m_ifSuccess && !m_held && m_puzzle->runRollBack()) m_view->showPuzzle();
}

int BlocksLayer::showHint() {
    if (m_ifTutorial || m_ifSuccess) return kHintRefused;
    release(std::nullopt);
    const std::optional<PieceId> piece = m_puzzle->nextHint();
    if (!piece) return kHintRefused;

    runtime().m_vecUseHintIds.push_back(*piece + 1);
    m_puzzle->layHint(*piece);
    m_view->showPuzzle();
    checkSuccess();
    saveLastStr();
    return m_variant.countsHints ? static_cast<int>(m_puzzle->hints().size()) : kHintApplied;
}

void BlocksLayer::showUseHint() {
    for (const int id : runtime().m_vecUseHintIds) {
        if (id >= 1 && id <= m_board->pieceCount()) m_puzzle->layHint(id - 1);
    }
}

void BlocksLayer::saveLastStr() {
    if (!m_ifTutorial) writeResume(kResumeSeparator, savePosition(*m_puzzle, *m_plainLayout));
}

void BlocksLayer::initLastByStr() {
    if (m_ifTutorial) return;
    const bool restored = readResume(kResumeSeparator, [this](std::string_view text) -> Status {
        const auto position = restorePosition(text, *m_plainLayout);
        if (!position) return position.failure();
        *m_puzzle = *position;
        return {};
    });
    if (!restored) return;

    m_held.reset();
    runtime().m_vecUseHintIds.clear();
    for (const PieceId piece : m_puzzle->hints()) runtime().m_vecUseHintIds.push_back(piece + 1);
    m_view->showPuzzle();
}

void BlocksLayer::tutorial() {
    for (const auto& marks : std::exchange(m_tutorialSprites, {})) marks->removeFromParent();
    if (m_tutorialStep == m_board->pieceCount()) {
        if (m_variant.completesByTutorial) addAnalyticsByTutorial("Complete");
        return;
    }
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    addAnalyticsByTutorial(m_tutorialStep == 0 ? "Start" : fmt::format("Step_{}", m_tutorialStep));
    m_tutorialSprites.push_back(m_view->addTargetMarks(taughtPiece()));
    showHand();
}

bool BlocksLayer::tutorialAllows(PieceId piece) {
    if (!m_ifTutorial) return true;
    const bool isTaught = piece == taughtPiece();
    if (isTaught) m_pTutorialHand->stop();
    if (!isTaught && !m_triedOther) addAnalyticsByTutorial("Try_To_Move_Other");
    m_triedOther = !isTaught;
    return isTaught;
}

void BlocksLayer::checkTutorialStep() {
    if (m_puzzle->placeOf(taughtPiece()) == kInAnswer) {
        ++m_tutorialStep;
        return tutorial();
    }
    addAnalyticsByTutorial("Move_Step_But_Error");
    m_puzzle->returnToTray(taughtPiece());
    showHand();
}

void BlocksLayer::showHand() {
    const Drag lesson = lessonFor(*m_layout, taughtPiece());
    m_pTutorialHand->drag(lesson.from, lesson.to, kHandSeconds);
}

Rect BlocksLayer::pictureArea() const {
    if (!m_layout) return IGameBase::pictureArea();
    const Rect board = m_layout->boardBox();
    const float side = std::max(board.width, board.height) + 48;
    const Vec2 middle = board.center();
    return {middle.x - side / 2, middle.y - side / 2, side, side};
}
