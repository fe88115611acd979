#include "games/sliding/view/BoughtHintCore.h"

#include "core/state/UIGlobalData.h"
#include "games/sliding/rules/HintMark.h"
#include "games/sliding/view/SolvingOverlay.h"

namespace sliding {
namespace {

constexpr int kOverlayZ = 101;

}  // namespace

BoughtHintCore::~BoughtHintCore() {
    // The buttons must not stay dead behind a search that ends with the screen.
    if (m_dimmed) game_ui::globalData().m_ifClick = true;
    if (m_overlay) {
        m_overlay->stopSpineAction();
        m_overlay->removeFromParent();
    }
}

void BoughtHintCore::startPendingHint() {
    if (std::exchange(m_hintOnBuild, false)) startHint();
}

void BoughtHintCore::showSolving() {
    if (!m_overlay && parent()) {
        m_overlay = parent()->addChild(engine::make<solveLoadingLayer>(m_visibleSize), kOverlayZ);
    }
    if (m_overlay) m_overlay->showOverlay();
    game_ui::globalData().m_ifClick = false;
    m_dimmed = true;
}

void BoughtHintCore::hideSolving() {
    game_ui::globalData().m_ifClick = true;
    if (m_overlay) m_overlay->hideOverlay();
    m_dimmed = false;
}

// The resume text: the rules' own, without the level number, and the mark once the hint is bought.

std::string BoughtHintCore::position() const {
    return withoutLevel(resumeText()) + std::string(m_hintBought ? kHintBoughtMark : "");
}

Status BoughtHintCore::restore(std::string_view text) {
    const MarkedText marked = splitHintMark(text);
    if (const Status restored = restoreResume(withLevel(marked.position)); !restored) {
        return restored;
    }
    // A hint bought before the game was closed goes on from here, and is not paid for again.
    if (marked.hintBought) layHint(0);
    return {};
}

// The one hint, id 0.

std::optional<int> BoughtHintCore::nextHint() const {
    if (m_hintBought) return std::nullopt;
    return 0;
}

std::vector<int> BoughtHintCore::hints() const {
    if (m_hintBought) return {0};
    return {};
}

void BoughtHintCore::layHint(int hint) {
    if (hint != 0 || m_hintBought) return;
    m_hintBought = true;
    m_hitFunc(false, false);
    onHintBought();
    if (boardBuilt()) {
        startHint();
    } else {
        m_hintOnBuild = true;
    }
}

}  // namespace sliding
