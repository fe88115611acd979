#pragma once

#include <string>
#include <vector>

#include "core/theme/Theme.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

namespace frame {

/// The look and motion of what surrounds a puzzle: the three bars, the curtain and the backdrop. What the buttons do
/// is the in-game screen's business.
class Hud {
public:
    /// The ground comes in over the screen before in this time, and that screen is then hidden.
    static constexpr float kGroundFadeSeconds = 0.4f;

    /// Of the ground behind a puzzle, also one that paints it itself.
    static constexpr ThemeColor kGroundColor{15};

    struct Layouts {
        engine::Node& top;
        engine::Node& topBox;
        engine::Node& bottom;
        engine::Node& mask;
    };

    /// Opens the curtain.
    Hud(engine::Node& screen, const Layouts& layouts);

    void slideIn();
    void slideOut();
    void closeCurtain();
    /// The banner is gone, and the bottom bar takes its room.
    void bottomDown();

    void setLevelText(const std::string& text);
    /// Whether the theme's moon steps aside for the chest that the bar shows where it would stand.
    void placeMoon(bool besideChest);
    /// Rebuilds the theme's backdrop. A puzzle that paints its own background gets no ground behind it.
    void setThemeSkin(bool ownBackground);

    /// A level starts: the skip button takes the place of the bottom bar, the ask button and the gifts, or they return.
    void showSkipButton(bool skippable);
    /// Brings the bottom bar and the ask button back; the gifts wait for the next level. False if there was no button.
    bool endSkip();
    /// Takes only the skip button away.
    void hideSkipButton();

    /// Has the replay button hop, for a level that cannot be solved any more.
    void showReplayAction();
    void stopReplayAction();

private:
    engine::Node& m_screen;
    engine::Node& m_pTopRoot;
    engine::Node& m_pTopBoxRoot;
    engine::Node& m_pBottomRoot;
    engine::Node& m_pSkipBt;
    engine::Node& m_pReplayBt;
    engine::Ref<engine::Timeline> m_topTimeline;
    engine::Ref<engine::Timeline> m_topBoxTimeline;
    engine::Ref<engine::Timeline> m_bottomTimeline;
    engine::Ref<engine::Timeline> m_maskTimeline;
    engine::Node* m_ground;
    engine::Ref<engine::Node> m_backdrop;
    bool m_moonBesideChest = false;
    /// The theme's snow, leaves or petals.
    std::vector<engine::Node*> m_falling;
    Vec2 m_replayRest;
};

}  // namespace frame
