#include "frame/IGameBase.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/RuntimeParam.h"
#include "engine/files/Files.h"
#include "engine/graphics/Label.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TreeChanges.h"
#include "frame/TutorialHand.h"
#include "game_ui/common/Dressing.h"
#include "platform/MySdkTool.h"

namespace {

constexpr int kTutorialZ = 99;
/// The lesson's words give way to the level-complete panel.
constexpr float kTutorialTextFadeSeconds = 0.25f;

// A refused piece's way back: short enough not to hold up the next move, long enough to be seen.
/// How far a piece that may not move leans towards where it was pushed, in design units, and for how long.
constexpr float kRefusalLean = 18;
constexpr float kRefusalLeanSeconds = 0.08f;
constexpr float kRefusalBackSeconds = 0.14f;
/// A piece that may not turn rocks to these angles in degrees, each in so long, and comes to rest.
constexpr float kRefusalRock[] = {-8, 6, -3};
constexpr float kRefusalRockSeconds = 0.06f;
/// A carried piece let go where it may not stay glides back to its place in so long.
constexpr float kSendBackSeconds = 0.2f;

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
    if (engine::Node* card = tutorialCard()) card->setVisible(false);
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
    if (engine::Node* card = tutorialCard()) card->run(engine::act::fadeOut(kTutorialTextFadeSeconds));
    // So do the notices over the board.
    for (const FittedLine& fitted : m_fittedLines) {
        engine::Label* line = fitted.line.get();
        if (line && line != m_pTutorialText) line->run(engine::act::fadeOut(kTutorialTextFadeSeconds));
    }
    RuntimeParam::getInstance()->clearArray();
    if (const Callback success = std::exchange(m_successFunc, {})) success();
}

engine::Node* IGameBase::tutorialCard() const {
    engine::Node* layer = m_pTutorialText ? m_pTutorialText->parent() : nullptr;
    return layer ? layer->find(frame::kTutorialCard) : nullptr;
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

void IGameBase::fitLinesBeside(const std::function<float(Rect band)>& clearWidth) {
    std::erase_if(m_fittedLines, [](const FittedLine& fitted) { return !fitted.line; });
    // This runs in every tick, at rest too, and a board holds thousands of nodes but a few lines: they are looked
    // for again only when a node has come or gone.
    if (const std::uint64_t changes = engine::treeChanges(); changes != m_linesFoundAt) {
        m_lines.clear();
        forEachNode([&](engine::Node& node) {
            if (auto* line = dynamic_cast<engine::Label*>(&node)) m_lines.emplace_back(line);
        });
        m_linesFoundAt = changes;
    }
    for (const engine::Weak<engine::Label>& each : m_lines) {
        engine::Label* line = each.get();
        if (line && line->isShown() && line->box().width > 0) fitLine(*line, clearWidth);
    }
}

void IGameBase::fitLine(engine::Label& line, const std::function<float(Rect band)>& clearWidth) {
    constexpr float kOffMiddle = 1;
    const Vec2 where = line.worldBounds().center();
    // Only a line in the middle can give way on both sides; the words of a board's cells stand elsewhere.
    if (std::abs(where.x - engine::Stage::get().size().width / 2) > kOffMiddle) return;
    auto fitted = std::ranges::find_if(m_fittedLines, [&](const FittedLine& each) { return each.line.get() == &line; });
    if (fitted == m_fittedLines.end()) {
        const float full = &line == m_pTutorialText ? m_tutorialTextWidth : line.box().width;
        fitted = m_fittedLines.insert(m_fittedLines.end(), {.line = &line, .full = {full, line.box().height}});
        fitted->given = fitted->full;
    } else if (line.box() != fitted->given) {
        // The puzzle has given the line a box of its own since.
        fitted->full = line.box();
        fitted->given = fitted->full;
    }
    if (fitted->text != line.text() || fitted->where != where || fitted->given == fitted->full) {
        // The band that the words take at the line's full width: what lies beside the line but above or below its
        // words does not narrow it, and narrowed, the words keep to it rather than grow over what is around.
        line.setMaxLines(0);
        line.setBox(fitted->full);
        fitted->lines = line.lineCount();
        fitted->band = line.worldTransform().apply(line.textBounds());
        fitted->wordsHeight = line.textBounds().height;
        fitted->text = line.text();
        fitted->where = where;
    }
    const float width = std::min(clearWidth(fitted->band), fitted->full.width);
    const bool narrowed = width < fitted->full.width;
    fitted->given = narrowed ? Size{width, std::min(fitted->full.height, fitted->wordsHeight)} : fitted->full;
    // More lines would stand taller than the band, over what is above or below it: the words shrink instead.
    line.setMaxLines(narrowed ? fitted->lines : 0);
    line.setBox(fitted->given);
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
    if (m_ifTutorial && m_pTutorialHand) refuseMoveAloud();
}

void IGameBase::refuseMoveAloud() {
    ++m_refusalsTold;
    core::play(Sfx::Refused);
    if (m_ifTutorial && m_pTutorialHand) m_pTutorialHand->showAgain();
}

void IGameBase::refuseMove() {
    if (m_ifTutorial && m_pTutorialHand) return refuseLessonMove();
    ++m_refusalsTold;
}

void IGameBase::refuseMove(engine::Node& piece, Vec2 towards) {
    refuseMove();
    // A piece that is still going back from a refusal is not sent off again from where it is on the way.
    if (piece.hasActions(kRefusalAction)) return;
    namespace act = engine::act;
    if (glm::length(towards) > 0) {
        const Vec2 rest = piece.position();
        const Vec2 lean = rest + glm::normalize(towards) * kRefusalLean;
        piece.run(act::sequence({act::moveTo(kRefusalLeanSeconds, lean, engine::Ease::QuadOut),
                                 act::moveTo(kRefusalBackSeconds, rest, engine::Ease::QuadIn)}),
                  kRefusalAction);
        return;
    }
    const float rest = piece.rotation();
    std::vector<engine::Action> rocking;
    for (const float degrees : kRefusalRock) rocking.push_back(act::rotateTo(kRefusalRockSeconds, rest + degrees));
    rocking.push_back(act::rotateTo(kRefusalRockSeconds, rest));
    piece.run(act::sequence(std::move(rocking)), kRefusalAction);
}

void IGameBase::sendBack(engine::Node& piece, Vec2 home, std::function<void()> arrived) {
    refuseMove();
    piece.stopActions(kRefusalAction);
    engine::Action back = engine::act::moveTo(kSendBackSeconds, home, engine::Ease::QuadOut);
    if (arrived) back = engine::act::sequence({std::move(back), engine::act::call(std::move(arrived))});
    piece.run(std::move(back), kRefusalAction);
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
