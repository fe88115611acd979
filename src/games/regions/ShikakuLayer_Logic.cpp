#include "games/regions/ShikakuLayer_Logic.h"

#include "base/Log.h"
#include "core/data/LevelTables.h"
#include "core/state/RuntimeParam.h"
#include "frame/TutorialHand.h"

using namespace regions;

namespace {

constexpr char kResumeSeparator = '|';
constexpr float kHandStepSeconds = 0.25f;

RuntimeParam& runtime() {
    return *RuntimeParam::getInstance();
}

}  // namespace

ShikakuLayer_Logic::ShikakuLayer_Logic() : IGameBase("Shikaku_Logic", runtime().getShikakuLevel()) {
    m_ifTutorial = m_level == 0 || m_level == 1;
    if (m_ifTutorial && !runtime().getIfEnterExpandModel()) runtime().clearArray();
}

bool ShikakuLayer_Logic::init() {
    const auto record = findLevel(g_mapShikakuData_Logic, m_level);
    auto level = record ? ChainLevel::parse({record->size, record->values, record->cells, record->arms})
                        : Result<ChainLevel>(record.failure());
    if (!level) {
        Log::error("ShikakuData_Logic level {}: {}", m_level, level.error());
        return false;
    }
    m_board.emplace(*std::move(level));
    m_chains.emplace(*m_board);
    m_geometry.emplace(m_board->grid, m_visibleSize);
    m_gridSize1 = m_board->grid.rows;
    m_gridSize2 = m_board->grid.columns;
    runtime().setShikakuSize({m_geometry->cell, m_geometry->cell});
    return IGameBase::init();
}

void ShikakuLayer_Logic::onEnter() {
    if (m_view) return;
    m_view = addChild(engine::make<ChainBoardView>(*m_chains, *m_geometry));
    if (m_ifTutorial) m_lesson = ChainLesson::of(*m_board, m_level);
    if (!m_lesson) m_ifTutorial = false;
    if (m_lesson) {
        m_lesson->begin(*m_chains);
        m_lesson->guard(*m_chains);
    }
    initTutorial();
    if (m_level == 0 && m_ifTutorial) addAnalyticsByTutorial("Start");
    showUseHint();
}

void ShikakuLayer_Logic::refreshSkin() {
    if (m_view) m_view->refreshSkin();
}

bool ShikakuLayer_Logic::onTouchBegan(const engine::Touch& touch) {
    const auto cell = m_geometry->cellAt(touch.position);
    if (!cell) return false;
    if (!m_chains->press(*cell)) {
        if (m_lesson && m_lesson->kind() == ChainLesson::Kind::DrawArms && !m_lesson->over()) {
            addAnalyticsByTutorial("Try_To_Move_Other");
        }
        return false;
    }
    if (m_lesson && m_lesson->kind() == ChainLesson::Kind::PullBack && m_pTutorialHand) m_pTutorialHand->stop();
    const int number = m_chains->ownerOf(*cell);
    m_view->press(number);
    m_view->follow(touch.position, number);
    m_view->showChains();
    return true;
}

void ShikakuLayer_Logic::onTouchMoved(const engine::Touch& touch) {
    if (!m_chains->current()) return;
    const int number = m_chains->ownerOf(*m_chains->current());
    m_view->follow(touch.position, number);
    const ChainStep step = m_chains->drag(m_geometry->columnAt(touch.position.x), m_geometry->rowAt(touch.position.y));
    switch (step.kind) {
        case ChainStep::Kind::None: return;
        case ChainStep::Kind::Linked: runtime().playEffectLogicLink(step.shade); break;
        case ChainStep::Kind::PulledBack:
            runtime().playEffectLogicCancel();
            if (m_lesson) {
                m_lesson->pulledBack(step.cell);
                if (!m_lesson->over()) tutorial();
            }
            break;
        case ChainStep::Kind::Removed: break;
    }
    m_view->showChains();
}

void ShikakuLayer_Logic::onTouchEnded(const engine::Touch& /*touch*/) {
    endDrag();
}

void ShikakuLayer_Logic::endDrag() {
    const std::optional<int> last = m_chains->current();
    if (!last) return;
    const int number = m_chains->ownerOf(*last);
    const bool met = m_chains->lift();
    if (met) runtime().playEffectLogicComlete();
    m_view->release(number, met);
    m_view->follow(std::nullopt);
    m_view->showChains();
    checkSuccess();
    if (!m_ifSuccess && !m_ifTutorial) saveLastStr();
    if (m_lesson && !m_lesson->over()) {
        const int step = m_lesson->step();
        if (!m_lesson->lifted(*m_chains)) addAnalyticsByTutorial("Move_Step_But_Error");
        if (m_lesson->step() != step || m_lesson->kind() == ChainLesson::Kind::PullBack) tutorial();
    }
    if (m_lesson && m_lesson->over() && m_pTutorialHand) m_pTutorialHand->stop();
}

void ShikakuLayer_Logic::checkSuccess() {
    if (m_ifSuccess || !m_chains->solved()) return;
    if (m_pTutorialHand) m_pTutorialHand->stop();
    successEvent();
    if (m_level == 0) addAnalyticsByTutorial("Complete");
}

int ShikakuLayer_Logic::showHint() {
    if (m_ifSuccess) return kHintRefused;
    // Drawing an arm is what the first lesson teaches, and a frozen arm would refuse every touch of it.
    if (m_lesson && m_lesson->kind() == ChainLesson::Kind::DrawArms && !m_lesson->over()) return kHintRefused;
    const int group = m_chains->pickHint(Random::shared());
    if (group < 0) return kHintRefused;
    m_view->follow(std::nullopt);
    if (m_lesson) {
        m_lesson->end();
        if (m_pTutorialHand) m_pTutorialHand->stop();
    }
    m_chains->layHint(group);
    runtime().m_vecUseHintIds.push_back(group);
    m_view->showChains();
    checkSuccess();
    return static_cast<int>(m_chains->hints().size());
}

void ShikakuLayer_Logic::showUseHint() {
    for (const int group : runtime().m_vecUseHintIds) {
        if (group >= 0 && group < std::ssize(m_board->answer)) m_chains->layHint(group);
    }
    m_view->showChains();
    checkSuccess();
}

void ShikakuLayer_Logic::saveLastStr() {
    if (m_ifSuccess || (m_lesson && m_lesson->kind() == ChainLesson::Kind::DrawArms)) return;
    const std::string line = m_chains->save(m_level);
    writeResume(kResumeSeparator, std::string_view(line).substr(line.find(kResumeSeparator) + 1));
}

void ShikakuLayer_Logic::initLastByStr() {
    if (m_lesson) return;
    const bool restored = readResume(kResumeSeparator, [this](std::string_view payload) -> Status {
        auto position = Chains::restore(*m_board, m_level, fmt::format("{}|{}", m_level, payload));
        if (!position) return position.failure();
        m_chains.emplace(*std::move(position));
        return {};
    });
    if (!restored) return;
    runtime().m_vecUseHintIds = m_chains->hints();
    m_view->follow(std::nullopt);
    m_view->showChains();
}

void ShikakuLayer_Logic::tutorial() {
    if (!m_lesson || !m_pTutorialHand) return;
    m_pTutorialHand->stop();
    runtime().setIfTutorialStart(m_lesson->step() == 0 && m_lesson->kind() == ChainLesson::Kind::DrawArms);
    if (m_lesson->over()) return;
    if (m_lesson->kind() == ChainLesson::Kind::DrawArms && m_lesson->step() > 0) {
        addAnalyticsByTutorial(fmt::format("Step_{}", m_lesson->step()));
    }
    std::vector<Vec2> points;
    for (const int cell : m_lesson->handPath()) points.push_back(m_geometry->centreOf(cell));
    m_pTutorialHand->trace(points, kHandStepSeconds);
}
