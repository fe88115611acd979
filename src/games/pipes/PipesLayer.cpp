#include "games/pipes/PipesLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Random.h"
#include "core/data/LevelTables.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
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
constexpr int kTutorialLevel = 0;
constexpr float kBoardSide = 1000;
constexpr float kFrameSide = 1044;
constexpr float kLipDepth = 12;
constexpr float kTurnSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.3f;
/// Most warnings of each kind in one run of the game.
constexpr int kMostWarnings = 2;
constexpr char kWoodPicture[] = "bridgebg_wood.png";
constexpr Size kWoodSize{1100, 1080};

enum Depth { kBehind = -1, kGround = 0, kPieces = 1, kUpperPieces = 2, kLegend = 3, kMarks = 4, kTexts = 99 };

constexpr char kCellRow[] = "pipes_item";
constexpr char kMarkRow[] = "pipes_item2";
constexpr char kBoardRow[] = "pipes_bg";
constexpr char kFrameRow[] = "pipes_bg_buchang";
constexpr char kHintRow[] = "pipes_hint";

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

/// The packages that show how the primaries mix.
bool hasLegend(const frame::LevelRef& level) {
    return level.mode == 0 && (level.package == 3 || level.package == 4);
}

}  // namespace

PipesLayer::PipesLayer() : IGameBase("Pipes", runtime().getPipesLevel()) {
    m_ifTutorial = m_level == kTutorialLevel;
    if (m_ifTutorial && !runtime().getIfEnterExpandModel()) runtime().clearArray();
    m_showsLegend = hasLegend(frame::LevelRef::current());
}

bool PipesLayer::init() {
    const auto record = findLevel(g_mapPipesData, m_level);
    auto level = record ? Level::parse({record->size, record->solvedRotations, record->kinds, record->startRotations})
                        : Result<Level>(record.failure());
    if (!level) {
        Log::error("PipesData level {}: {}", m_level, level.error());
        return false;
    }
    m_board.emplace(*std::move(level));
    m_puzzle.emplace(*m_board);
    std::vector<int> order(m_board->turnable.size());
    for (std::size_t place = 0; place < order.size(); ++place) order[place] = static_cast<int>(place);
    Random::shared().shuffle(order);
    m_puzzle->drawHintOrder(order);

    m_cellSize = kBoardSide / static_cast<float>(m_board->side);
    m_origin = Vec2(m_visibleSize.width - kBoardSide, m_visibleSize.height - kBoardSide) / 2.0f;
    runtime().setPipesItemSize({m_cellSize, m_cellSize});
    return IGameBase::init();
}

void PipesLayer::onEnter() {
    if (m_built) return;
    m_built = true;
    buildBoard();
    if (m_showsLegend) buildLegend();
    engine::Node* messages = addChild(engine::loadLayout("InGame/PipesWarning.csb", m_visibleSize), kTexts);
    messages->setAnchor({0, 0});
    messages->setPosition(0, 0);
    game_ui::applyTheme(*messages);
    game_ui::applyTexts(*messages);
    m_unfilled = &messages->get("unfilled");
    m_badLink = &messages->get("badLink");
    observe(msg::kSokobanErrorReplay, [this] { after(0, "nudge", [this] { nudge(); }); });

    showUseHint();
    showWood();
    initTutorial();
    flood();
}

void PipesLayer::buildBoard() {
    const Vec2 centre = m_origin + Vec2(kBoardSide / 2);
    m_frame = addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kFrameRow).frame,
                                                 {kFrameSide, kFrameSide + kLipDepth}),
                       kBehind);
    m_frame->setPosition(centre - Vec2(0, kLipDepth / 2));
    m_ground =
        addChild(engine::NineSlice::create(RuntimeParam::getSkinParamByName(kBoardRow).frame, {kBoardSide, kBoardSide}),
                 kGround);
    m_ground->setPosition(centre);
    m_ground->setName("pipesBoard");
    frame::paintAs(*m_frame, kFrameRow);
    frame::paintAs(*m_ground, kBoardRow);

    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        const Vec2 corner = m_origin + Vec2(m_board->column(cell), m_board->row(cell)) * m_cellSize;
        engine::Sprite* background =
            addChild(frame::skinSprite(kCellRow, corner + Vec2(m_cellSize / 2), {m_cellSize, m_cellSize}), kGround);
        background->setTag(cell);
        m_cells.push_back(background);
    }
    for (int piece = 0; piece < std::ssize(m_board->pieces); ++piece) {
        const Piece& each = m_board->pieces[piece];
        const bool upper = each.kind == CellKind::Crossing && m_board->piecesOf[each.cell].back() == piece;
        PipesItem* item = addChild(engine::make<PipesItem>(each, m_puzzle->rotation(piece), m_cellSize),
                                   upper ? kUpperPieces : kPieces);
        item->setPosition(m_origin + Vec2(m_board->column(each.cell), m_board->row(each.cell)) * m_cellSize);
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

void PipesLayer::showWood() {
    const bool wood = frame::isWoodTheme();
    m_frame->setVisible(!wood);
    m_ground->setVisible(!wood);
    if (wood && !m_wood) {
        engine::Sprite* backdrop = addChild(engine::Sprite::create(kWoodPicture), kBehind);
        backdrop->setPosition(m_origin + Vec2(kBoardSide / 2));
        backdrop->setScale({kWoodSize.width / backdrop->size().width, kWoodSize.height / backdrop->size().height});
        m_wood = backdrop;
    }
    if (m_wood) m_wood->setVisible(wood);
}

void PipesLayer::refreshSkin() {
    if (!m_built) return;
    frame::paintAs(*m_frame, kFrameRow);
    frame::paintAs(*m_ground, kBoardRow);
    for (engine::Sprite* cell : m_cells) frame::paintAs(*cell, kCellRow);
    for (engine::Node* mark : m_marks) mark->setColor(frame::skinColor(kMarkRow));
    for (PipesItem* item : m_items) item->refreshSkin();
    markHinted();
    showWood();
}

Vec2 PipesLayer::centreOf(int cell) const {
    return m_origin + (Vec2(m_board->column(cell), m_board->row(cell)) + Vec2(0.5f)) * m_cellSize;
}

std::optional<int> PipesLayer::cellAt(Vec2 point) const {
    const Vec2 place = (point - m_origin) / m_cellSize;
    if (place.x < 0 || place.y < 0 || place.x >= m_board->side || place.y >= m_board->side) return std::nullopt;
    return static_cast<int>(place.y) * m_board->side + static_cast<int>(place.x);
}

bool PipesLayer::onTouchBegan(const engine::Touch& touch) {
    const std::optional<int> cell = cellAt(touch.position);
    if (m_turning || !cell || !m_puzzle->canTap(*cell)) return false;
    if (m_ifTutorial && m_puzzle->tutorialCell(m_tutorialStep) != cell) {
        if (!std::exchange(m_triedOther, true)) addAnalyticsByTutorial("Try_To_Move_Other");
        return false;
    }
    m_puzzle->tap(*cell);
    fadeMessage(m_unfilled);
    runtime().playEffectPipesMove();
    m_playerActed = true;
    if (m_ifTutorial) m_pTutorialHand->stop();
    turn(m_board->piecesOf[*cell]);
    return true;
}

void PipesLayer::turn(const std::vector<int>& pieces) {
    bool turning = false;
    for (const int piece : pieces) {
        if (m_items[piece]->rotation() == m_puzzle->rotation(piece)) continue;
        m_items[piece]->turnTo(m_puzzle->rotation(piece), kTurnSeconds);
        turning = true;
    }
    // A tap on a source or a sink turns nothing, and the water stays as it is.
    if (!turning) {
        if (m_ifTutorial) tutorial();
        return;
    }
    m_turning = true;
    after(kTurnSeconds, "turned", [this] {
        m_turning = false;
        if (m_ifTutorial) {
            ++m_tutorialStep;
            tutorial();
        }
        flood();
    });
}

void PipesLayer::flood() {
    const Flood result = m_puzzle->flood();
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) m_items[piece]->showColour(result.colours[piece]);
    if (result.matchedPairs > m_matchedPairs && m_playerActed) runtime().playEffectPipesLinkUp();
    m_matchedPairs = result.matchedPairs;

    if (!std::exchange(m_skipFirstSave, false)) saveLastStr();
    showVerdict(result);
    if (!result.solved()) return;
    successEvent();
    if (m_level == kTutorialLevel) addAnalyticsByTutorial("Complete");
}

void PipesLayer::showVerdict(const Flood& result) {
    const auto warn = [this](bool& armed, int count, void (RuntimeParam::*setCount)(int), ErrorLayer::ErrorType type) {
        // Never on a board that the player has not touched yet.
        if (!armed || count >= kMostWarnings || !m_playerActed) return;
        armed = false;
        (runtime().*setCount)(count + 1);
        ErrorLayer::raise(type);
    };
    if (result.verdict == Verdict::Unfilled) {
        showMessage(m_unfilled);
        warn(m_unfilledArmed, runtime().getPipesWeimanCount(), &RuntimeParam::setPipesWeimanCount,
             ErrorLayer::ErrorType::PipesNotFilled);
        nudge();
    }
    if (result.verdict == Verdict::BadLink) {
        showMessage(m_badLink);
        warn(m_badLinkArmed, runtime().getPipesErrorCount(), &RuntimeParam::setPipesErrorCount,
             ErrorLayer::ErrorType::PipesBadLink);
        nudge();
        showMismatches(result.mismatched);
        return;
    }
    showMismatches({});
    fadeMessage(m_badLink);
}

void PipesLayer::showMismatches(const std::vector<int>& sinks) {
    for (engine::Node* mark : std::exchange(m_marks, {})) mark->removeFromParent();
    for (const int sink : sinks) {
        engine::Sprite* mark = addChild(
            frame::skinSprite(kMarkRow, centreOf(m_board->pieces[sink].cell), {m_cellSize, m_cellSize}), kMarks);
        mark->setName("mismatch");
        mark->run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
        m_marks.push_back(mark);
    }
}

void PipesLayer::showMessage(engine::Node* message) {
    message->stopAllActions();
    message->setVisible(true);
    message->run(act::fadeIn(kFadeSeconds));
}

void PipesLayer::fadeMessage(engine::Node* message) {
    if (!message->isVisible()) return;
    message->stopAllActions();
    message->run(act::sequence({act::fadeOut(kFadeSeconds), act::hide()}));
}

void PipesLayer::nudge() {
    if (!m_nudgeArmed || runtime().getIfPushErrorLayer() || m_ifSuccess) return;
    if (!m_unfilled->isVisible() && !m_badLink->isVisible()) return;
    m_nudgeArmed = false;
    m_showBtnActionFunc();
}

int PipesLayer::showHint() {
    if (m_ifTutorial || m_ifSuccess || m_turning) return kHintRefused;
    const std::optional<std::vector<int>> fixed = m_puzzle->takeHint();
    if (!fixed) return kHintRefused;
    rememberHints();
    markHinted();
    m_playerActed = true;
    turn(*fixed);
    return m_puzzle->hints().count;
}

void PipesLayer::rememberHints() const {
    const HintRecord& hints = m_puzzle->hints();
    runtime().m_vecUseHintIds = hints.used;
    runtime().m_vecPipesHintOrder = hints.order;
    runtime().m_nPipesHintCount = hints.count;
}

void PipesLayer::showUseHint() {
    if (m_ifTutorial || runtime().m_vecUseHintIds.empty()) return;
    m_puzzle->restoreHints({.order = runtime().m_vecPipesHintOrder,
                            .used = runtime().m_vecUseHintIds,
                            .count = runtime().m_nPipesHintCount});
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) {
        m_items[piece]->setRotationNow(m_puzzle->rotation(static_cast<int>(piece)));
    }
    markHinted();
}

void PipesLayer::markHinted() {
    for (int cell = 0; cell < m_board->cellCount(); ++cell) {
        if (m_puzzle->isCellLocked(cell)) frame::paintAs(*m_cells[cell], kHintRow);
    }
}

void PipesLayer::runRollBack() {
    if (m_ifTutorial || m_ifSuccess || m_turning) return;
    if (const std::optional<int> cell = m_puzzle->runRollBack()) turn(m_board->piecesOf[*cell]);
}

void PipesLayer::saveLastStr() {
    if (!m_ifTutorial) writeResume(kResumeSeparator, m_puzzle->savePosition());
}

void PipesLayer::initLastByStr() {
    if (m_ifTutorial || m_turning) return;
    const bool restored =
        readResume(kResumeSeparator, [this](std::string_view text) { return m_puzzle->restorePosition(text); });
    if (!restored) return;
    // A position comes back without its hints, which were forgotten when the level was left.
    runtime().m_vecUseHintIds.clear();
    for (int cell = 0; cell < m_board->cellCount(); ++cell) frame::paintAs(*m_cells[cell], kCellRow);
    for (std::size_t piece = 0; piece < m_items.size(); ++piece) {
        m_items[piece]->setRotationNow(m_puzzle->rotation(static_cast<int>(piece)));
    }
    flood();
}

void PipesLayer::tutorial() {
    m_pTutorialHand->stop();
    const std::optional<int> cell = m_puzzle->tutorialCell(m_tutorialStep);
    if (!cell) return;
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    addAnalyticsByTutorial(m_tutorialStep == 0 ? "Start" : fmt::format("Step_{}", m_tutorialStep));
    m_pTutorialHand->tap(centreOf(*cell), 2);
}
