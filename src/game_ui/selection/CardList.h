#pragma once

#include <functional>
#include <vector>

#include "frame/LevelRef.h"
#include "game_ui/common/Screen.h"

namespace engine {
class ScrollView;
}

namespace game_ui {

/// The package cards of one mode of a game, with their medals and locks. It starts with the cards off the screen.
class CardList : public Screen {
public:
    /// `onChosen` runs when a card without a lock is tapped.
    CardList(int game, int mode, std::function<void(int package)> onChosen);

    bool init();

    /// Shows the cards in place at once.
    void showInPlace();
    /// Slides the cards in. When they take touches, `done` runs.
    void slideIn(std::function<void()> done);
    void slideOut();
    /// Scrolls to the end of the list for a package that is not among the first.
    void ScrollToItem(int package);

    /// Shows a package's passed levels as they are now.
    void upDateOneItem(int package);
    /// Takes the lock off a package's card; a card without one, and a package without a card, are skipped.
    void removeOverlay(int package);
    int packageCount() const { return static_cast<int>(m_cards.size()); }

private:
    frame::LevelRef packageRef(int package) const { return {m_game, m_mode, package}; }
    /// Null when it cannot be built.
    engine::Ref<engine::Widget> createCard(int package);
    /// False when the card needs a lock that cannot be built; a tap would go through to the package.
    bool addOverlay(engine::Node& card, int package);
    engine::Ref<engine::Widget> createCoinLock(int package);
    engine::Ref<engine::Widget> createTrialLock(int package);
    void btnPackageTouch(int package);
    void getMedalAnimation();
    void slideCards(bool in);
    float cardX(const engine::Node& card, bool in) const;

    int m_game;
    int m_mode;
    std::function<void(int)> m_onChosen;
    engine::ScrollView* m_scrollView = nullptr;
    /// By package.
    std::vector<engine::Node*> m_cards;
    /// From top to bottom, with the extension's closing card.
    std::vector<engine::Node*> m_slots;
};

}  // namespace game_ui
