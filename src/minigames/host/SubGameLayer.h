#pragma once

#include <memory>
#include <string>

#include "game_ui/common/Screen.h"
#include "minigames/base/SubGameBase.h"

namespace frame {
class OfferBoxes;
class Purse;
}  // namespace frame

namespace game_ui {

class ThemeBackdrop;

/// The screen on which one mini game is played: a title, the purse and the offer boxes above, replay, home, pause and
/// a video for coins below. It offers one revive when a run ends, then the game-over screen, and goes back to the hub
/// with a curtain.
class SubGameLayer : public Screen {
public:
    static constexpr char kName[] = "SubGameLayer";

    static engine::Ref<SubGameLayer> create() { return engine::make<SubGameLayer>(); }
    /// Hosts a game made elsewhere, in place of the hub's current one; the title and the tutorial still follow the
    /// current name.
    static engine::Ref<SubGameLayer> create(engine::Ref<SubGameBase> game) {
        return engine::make<SubGameLayer>(std::move(game));
    }

    SubGameLayer();
    explicit SubGameLayer(engine::Ref<SubGameBase> game);
    ~SubGameLayer() override;
    bool init();

    /// Null when the hub's current name is no mini game, or its game could not start.
    SubGameBase* game() const { return m_gameLayer; }

private:
    bool takesTaps() const override;
    void onBack() override;
    void update(float seconds) override;
    void setThemeSkin() override;

    void bindButtons();
    void CreateGameLayer();
    void setGameTitle();

    void replayCallBackFunc();
    void homeCallBackFunc();
    void setCallBackFunc();
    void videoCallBackFunc();
    void addCoinsCallBackFunc();

    void HomeCallfunc();
    void ShowReviveLayer(const std::string& gameOver);
    void ShowGameOverLayer(const std::string& gameOver);
    void ReviveGame();
    void ReplayGame();
    void ShowBottom();
    void bottomDown();

    void SetVideoState(bool available);
    void CheckVideoState(float seconds);
    void RefreshVideo();
    void GameVideoBack();

    engine::Node* m_topNode = nullptr;
    engine::Node* m_bottomNode = nullptr;
    engine::Ref<engine::Timeline> m_topTimeline;
    engine::Ref<engine::Timeline> m_bottomTimeline;
    engine::Ref<engine::Timeline> m_maskTimeline;
    engine::Node* m_ground = nullptr;
    ThemeBackdrop* m_backdrop = nullptr;
    engine::Node* m_videoBtn = nullptr;
    std::unique_ptr<frame::Purse> m_purse;
    std::unique_ptr<frame::OfferBoxes> m_offers;
    engine::Ref<SubGameBase> m_givenGame;
    SubGameBase* m_gameLayer = nullptr;
    /// The game's tutorial is still to be played; the bottom bar waits for its end.
    bool m_showGuide = false;
    bool m_videoWaiting = true;
    float m_videoTimer = 0;
    /// A revive was offered since the last ending that went straight to the game-over screen.
    bool m_reviveShown = false;
    bool m_leaving = false;
};

}  // namespace game_ui
