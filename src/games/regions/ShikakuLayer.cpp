#include "games/regions/ShikakuLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "core/text/Localization.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Action.h"
#include "frame/TutorialHand.h"

using namespace regions;

namespace {

namespace act = engine::act;

constexpr char kResumeSeparator = '^';
constexpr char kNotFilledKey[] = "game_flowhit";
constexpr float kNotFilledSize = 40;
constexpr float kNotFilledRise = 650;
constexpr int kNotFilledZ = 99;
constexpr float kHandStepSeconds = 0.25f;
constexpr float kFadeSeconds = 0.25f;

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

}  // namespace

ShikakuLayer::ShikakuLayer() : IGameBase("Shikaku", runtime().getShikakuLevel()) {
    m_lesson = PaintLesson::of(m_level);
    m_ifTutorial = m_lesson.has_value();
    if (m_ifTutorial && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

bool ShikakuLayer::init() {
    const auto record = findLevel(g_mapShikakuData, m_level);
    auto level = record ? PaintLevel::parse({record->size, record->clueCells, record->clues, record->solution})
                        : Result<PaintLevel>(record.failure());
    if (!level) {
        Log::error("ShikakuData level {}: {}", m_level, level.error());
        return false;
    }
    m_board.emplace(*std::move(level));
    m_painting.emplace(*m_board);
    m_geometry.emplace(m_board->grid, m_visibleSize);
    m_gridSize1 = m_board->grid.rows;
    m_gridSize2 = m_board->grid.columns;
    runtime().setShikakuSize({m_geometry->cell, m_geometry->cell});
    return IGameBase::init();
}

void ShikakuLayer::onEnter() {
    if (m_view) return;
    m_view = addChild(engine::make<PaintBoardView>(*m_painting, *m_geometry));
    m_notFilled = addChild(engine::Label::create(game_ui::localized(kNotFilledKey), kNotFilledSize), kNotFilledZ);
    m_notFilled->setName("notFilled");
    m_notFilled->setBox({600, 250});
    m_notFilled->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 + kNotFilledRise);
    m_notFilled->setColor(Color::rgb(176, 173, 166));
    m_notFilled->setVisible(false);
    initTutorial();
    if (m_level == 0 && m_ifTutorial) addAnalyticsByTutorial("Start");
    showUseHint();
}

void ShikakuLayer::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool ShikakuLayer::tutorialAllows(int cell) const {
    return !m_ifTutorial || PaintLesson::allows(*m_board, m_tutorialStep, cell);
}

bool ShikakuLayer::onTouchBegan(const engine::Touch& touch) {
    const auto cell = m_geometry->cellAt(touch.position);
    if (!cell || !m_painting->canStartAt(*cell)) return false;
    if (!tutorialAllows(*cell)) {
        if (m_level == 0) addAnalyticsByTutorial("Try_To_Move_Other");
        return false;
    }
    m_start = *cell;
    m_brush = m_painting->colourOf(*cell);
    m_tapOnly = true;
    return true;
}

void ShikakuLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_start) return;
    const auto cell = m_geometry->cellAt(touch.position);
    if (!cell || *cell == *m_start || m_board->isClue(*cell) || m_painting->isHinted(*cell)) return;
    m_tapOnly = false;
    if (!tutorialAllows(*cell)) return;
    if (!m_painting->paint(*cell, m_brush)) return;
    runtime().playEffectShikakuMove();
    m_view->showPainting();
    m_view->bump(*cell);
    checkSuccess();
}

void ShikakuLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    const std::optional<int> start = std::exchange(m_start, std::nullopt);
    if (!start || m_ifSuccess) return;
    if (m_ifTutorial) {
        if (PaintLesson::stepDone(*m_painting, m_tutorialStep)) {
            ++m_tutorialStep;
            tutorial();
        }
        return;
    }
    if (m_tapOnly) {
        m_painting->erase(*start);
        m_view->showPainting();
        checkSuccess();
    }
    saveLastStr();
}

void ShikakuLayer::checkSuccess() {
    if (m_ifSuccess) return;
    if (m_painting->solved()) {
        m_notFilled->setVisible(false);
        if (m_pTutorialHand) m_pTutorialHand->stop();
        successEvent();
        if (m_level == 0) addAnalyticsByTutorial("Complete");
        return;
    }
    const bool unfilled = m_painting->allCluesHold() && m_painting->hasWhite();
    if (unfilled && !m_notFilled->isVisible()) {
        m_notFilled->setVisible(true);
        m_notFilled->setOpacity(0);
        m_notFilled->run(act::fadeIn(kFadeSeconds));
        if (!std::exchange(m_nudged, true)) m_showBtnActionFunc();
    } else if (!unfilled) {
        m_notFilled->setVisible(false);
    }
}

int ShikakuLayer::showHint() {
    if (m_ifTutorial || m_ifSuccess) return kHintRefused;
    m_start.reset();
    const int region = m_painting->pickHint(Random::shared());
    if (region < 0) return kHintRefused;
    m_painting->layHint(region);
    runtime().m_vecUseHintIds.push_back(region);
    m_view->showPainting();
    checkSuccess();
    return static_cast<int>(m_painting->hints().size());
}

void ShikakuLayer::showUseHint() {
    for (const int region : runtime().m_vecUseHintIds) {
        if (region >= 0 && region < std::ssize(m_board->answer)) m_painting->layHint(region);
    }
    m_view->showPainting();
    checkSuccess();
}

void ShikakuLayer::saveLastStr() {
    if (m_ifTutorial || m_ifSuccess) return;
    const std::string line = m_painting->save(m_level);
    writeResume(kResumeSeparator, std::string_view(line).substr(line.find(kResumeSeparator) + 1));
}

void ShikakuLayer::initLastByStr() {
    if (m_ifTutorial) return;
    const bool restored = readResume(kResumeSeparator, [this](std::string_view payload) -> Status {
        auto position = Painting::restore(*m_board, m_level, fmt::format("{}^{}", m_level, payload));
        if (!position) return position.failure();
        m_painting.emplace(*std::move(position));
        return {};
    });
    if (!restored) return;
    m_start.reset();
    runtime().m_vecUseHintIds = m_painting->hints();
    // The view keeps a reference to the painting, which has been replaced in place.
    m_view->showPainting();
    checkSuccess();
}

void ShikakuLayer::tutorial() {
    if (!m_lesson || !m_pTutorialHand) return;
    m_pTutorialHand->stop();
    runtime().setIfTutorialStart(m_tutorialStep == 0);
    if (m_tutorialStep >= std::ssize(m_lesson->paths)) return;
    std::vector<Vec2> points;
    for (const int cell : m_lesson->paths[m_tutorialStep]) points.push_back(m_geometry->centreOf(cell));
    m_pTutorialHand->trace(points, kHandStepSeconds);
}
