#pragma once

#include <functional>

#include "game_ui/common/Screen.h"
#include "games/connect/Variant.h"

namespace frame {
class TutorialHand;
}

namespace flow {

/// Tells a player who has joined every pair that cells are still empty: a line of text, marks on those cells, the
/// first time a popup, and after that a nudge towards the hint button and perhaps the tips.
class UnfilledWarning : public game_ui::Screen {
public:
    UnfilledWarning(BoardView& view, FirstWarning first, bool offersTips, std::function<void()> nudge);

    bool init();

    /// Warns if every pair is joined and the board is not solved; otherwise takes the marks away.
    void checkFloorWeiman(const Paths& paths);

    /// Takes the marks away.
    void clearFloorWeiman();

    /// Takes the text away.
    void fadeText();

private:
    /// The popup has gone, seen or not.
    void notFillMsg();
    void clearMarksLater();
    void addBtnHintAction();
    void showTipsButton();
    void openTips();

    BoardView& m_view;
    FirstWarning m_first;
    bool m_offersTips;
    std::function<void()> m_nudge;  ///< Emptied by its one use.
    bool m_ifFirstWeiman = true;
    engine::Node* m_pErrorText = nullptr;
    engine::Widget* m_pTipsBt = nullptr;
    frame::TutorialHand* m_pTipsHand = nullptr;
};

}  // namespace flow
