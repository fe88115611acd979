#pragma once

#include <functional>
#include <memory>

#include "frame/LevelRef.h"
#include "game_ui/common/Screen.h"

class IGameBase;

namespace game_ui {

/// The play screen: one puzzle after another, with the HUD around it and the popups over it.
class InGameLayer : public Screen {
public:
    using Callback = std::function<void()>;

    /// Makes `level` the current one and opens it in the main scene, in place of any play screen there. The home
    /// screen is hidden until the player leaves. To continue a level, call `setGameContinue(true)` first.
    static InGameLayer* open(const frame::LevelRef& level);
    /// The play screen of the main scene, or null.
    static InGameLayer* current();

    InGameLayer();
    ~InGameLayer() override;
    bool init();

    /// The three ways out: to the level grid, to the package list after the last package, and to the home screen.
    /// When one runs, this screen has gone, the home screen is visible and `m_ifClick` is set.
    void setGameBackFunc(Callback callback) { m_gameBackFunc = std::move(callback); }
    void setPackageSuccessBackFunc(Callback callback) { m_packageSuccessBackFunc = std::move(callback); }
    void setHomeFunc(Callback callback) { m_homeFunc = std::move(callback); }
    /// Runs when play has moved on to another package, which is the current one by then.
    void setNextModelLevelFunc(std::function<void(int previousPackage)> callback);

    /// The puzzle in play; null for a level that has none.
    IGameBase* puzzle() const;

protected:
    bool takesTaps() const override;
    void onBack() override;
    void setThemeSkin() override;
    void update(float seconds) override;
    void onExit() override;

private:
    enum class Phase { Playing, Solved, Leaving };
    struct Parts;

    void bindButtons();
    void observeMessages();
    void wire(IGameBase& puzzle);

    void startLevel();
    void createGameLayer(bool replay);
    void showHelpOnce();
    void rebuildPuzzle();
    void replayCallBackFunc();
    void setCallBackFunc();
    void skipTutorial();
    void hideSkipBt();

    void hitCallBackFunc();
    bool applyHint();
    void notUseHit(bool usable, bool showRefusal);

    void gameSucFunc();
    void showGameOver(bool packageComplete);
    void nextFunc();
    void getNextLevel();

    void backFunc();
    void homeFunc();
    void gotoNewGame(const std::string& game);
    void leave(const Callback& exit);

    std::unique_ptr<Parts> m_parts;
    Phase m_phase = Phase::Playing;
    /// No hint has been bought for this puzzle.
    bool m_ifNoHint = true;
    /// Levels started with the next button.
    int m_nContinuousPlay = 0;

    Callback m_gameBackFunc;
    Callback m_packageSuccessBackFunc;
    Callback m_homeFunc;
    std::function<void(int)> m_nextModelLevelFunc;
};

}  // namespace game_ui
