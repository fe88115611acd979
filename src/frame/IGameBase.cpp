#include "frame/IGameBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/files/Files.h"
#include "engine/graphics/Label.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace {

constexpr int kTutorialZ = 99;
/// The lesson's words give way to the level-complete panel.
constexpr float kTutorialTextFadeSeconds = 0.25f;

frame::ResumeFile resumeFile() {
    return frame::ResumeFile(engine::files::writablePath());
}

}  // namespace

IGameBase::IGameBase(std::string gameName, int level)
    : m_level(level), m_visibleSize(engine::Stage::get().size()), m_gameName(std::move(gameName)) {
    setSize(m_visibleSize);
}

IGameBase::~IGameBase() = default;

Rect IGameBase::pictureArea() const {
    constexpr float kFreeSquare = 1000;
    const Vec2 middle = size().center();
    return {middle.x - kFreeSquare / 2, middle.y - kFreeSquare / 2, kFreeSquare, kFreeSquare};
}

bool IGameBase::init() {
    // Not on destruction: the screen before this one may go after this one has started its tutorial.
    RuntimeParam::getInstance()->setIfTutorialStart(false);
    observe(msg::kThemeChange, [this] {
        if (m_pTutorialText) game_ui::applyTheme(*m_pTutorialText);
        refreshSkin();
    });
    initAllColorById(RuntimeParam::getInstance()->getColorModel());
    followOneFinger();
    return true;
}

Status IGameBase::start() {
    return init() ? Status() : fail("it did not start");
}

void IGameBase::closeTutorial() {
    m_ifTutorial = false;
    if (m_pTutorialHand) m_pTutorialHand->stop();
    if (m_pTutorialText) m_pTutorialText->setVisible(false);
    for (const auto& node : std::exchange(m_tutorialSprites, {})) node->removeFromParent();
}

void IGameBase::setHitFunc(HitFunc callback) {
    m_hitFunc = std::move(callback);
    m_hitFunc(m_ifHintUsableAtStart, false);
}

void IGameBase::setShowReplayActionFunc(Callback start, Callback stop) {
    m_replayActionFunc1 = std::move(start);
    m_replayActionFunc2 = std::move(stop);
}

void IGameBase::setIfHowToPlay(bool wanted) {
    if (!wanted) closeTutorial();
}

void IGameBase::successEvent() {
    m_ifSuccess = true;
    if (m_pTutorialText) m_pTutorialText->run(engine::act::fadeOut(kTutorialTextFadeSeconds));
    RuntimeParam::getInstance()->clearArray();
    if (const Callback success = std::exchange(m_successFunc, {})) success();
}

void IGameBase::initTutorial() {
    if (!m_ifTutorial) return;
    if (!m_pTutorialHand) {
        engine::Node* title = addChild(engine::loadLayout("gameUI/tutorial_title.csb", m_visibleSize), kTutorialZ);
        title->setAnchor({0, 0});
        title->setPosition(0, 0);
        game_ui::applyTheme(*title);
        game_ui::applyTexts(*title);
        m_pTutorialText = &title->get<engine::Label>("title");
        m_tutorialTextWidth = m_pTutorialText->box().width;
        m_pTutorialHand = addChild(engine::make<frame::TutorialHand>(), kTutorialZ);
    }
    tutorial();
}

void IGameBase::fitTutorialText(const std::function<float(Rect band)>& clearWidth) {
    if (!m_pTutorialText || !m_pTutorialText->isShown()) return;
    // The band that the words take, at the line's full width: what lies beside the line but above or below its
    // words does not narrow it.
    const Size box = m_pTutorialText->box();
    const Rect shown = m_pTutorialText->worldBounds();
    const Rect words = m_pTutorialText->worldTransform().apply(m_pTutorialText->textBounds());
    const float fullWidth = box.width > 0 ? shown.width * m_tutorialTextWidth / box.width : 0;
    const Rect band(shown.center().x - fullWidth / 2, words.y, fullWidth, words.height);
    m_pTutorialText->setBox({std::min(clearWidth(band), m_tutorialTextWidth), box.height});
}

bool IGameBase::addLessonHand() {
    if (m_pTutorialHand) return false;
    const bool lesson = std::exchange(m_ifTutorial, true);
    initTutorial();
    m_ifTutorial = lesson;
    return true;
}

void IGameBase::addAnalyticsByTutorial(std::string_view step) const {
    sdkTool().myGameAnalyticsEvent(fmt::format("Tutorial:{}:{}", m_gameName, step));
}

void IGameBase::reportLessonStep(int step) const {
    addAnalyticsByTutorial(step == 0 ? "Start" : fmt::format("Step_{}", step));
}

void IGameBase::refuseLessonMove() {
    if (!m_ifTutorial || !m_pTutorialHand) return;
    core::play(Sfx::Refused);
    m_pTutorialHand->showAgain();
}

void IGameBase::writeResume(char separator, std::string_view payload) const {
    if (!m_ifSuccess) resumeFile().save(m_level, separator, payload);
}

bool IGameBase::readResume(char separator, const frame::ResumeFile::Restorer& restorer) const {
    return !m_ifSuccess && resumeFile().restore(m_level, separator, restorer);
}

void IGameBase::followOneFinger() {
    listenForTouches({
        .began =
            [this](const engine::Touch& touch) {
                if (m_finger || m_ifSuccess || !onTouchBegan(localTouch(touch))) return false;
                m_finger = touch.id;
                return true;
            },
        .moved =
            [this](const engine::Touch& touch) {
                if (!loseIfCovered(touch) && !m_ifSuccess) onTouchMoved(localTouch(touch));
            },
        .ended =
            [this](const engine::Touch& touch) {
                if (loseIfCovered(touch)) return;
                m_finger.reset();
                if (!m_ifSuccess) onTouchEnded(localTouch(touch));
            },
        .cancelled =
            [this](const engine::Touch& touch) {
                m_finger.reset();
                if (!m_ifSuccess) onTouchCancelled(localTouch(touch));
            },
    });
}

bool IGameBase::loseIfCovered(const engine::Touch& touch) {
    if (m_finger != touch.id) return true;
    if (!engine::Input::isCoveredInFrontOf(*this, touch.start)) return false;
    m_finger.reset();
    if (!m_ifSuccess) onTouchCancelled(localTouch(touch));
    return true;
}

engine::Touch IGameBase::localTouch(engine::Touch touch) const {
    for (Vec2* point : {&touch.position, &touch.previous, &touch.start}) *point = toLocal(*point);
    return touch;
}

Rect IGameBase::windowArea() const {
    const Vec2 low = toLocal({0, 0});
    const Vec2 high = toLocal(engine::Stage::get().size().corner());
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}
