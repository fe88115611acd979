#pragma once

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/progress/GameInfo.h"

namespace game_ui {

/// What screens, timers and platform results tell each other. None of it is stored.
/// A flag that "asks" is one-shot: whoever acts on it clears it.
class ScreenState {
public:
    /// The idle value of `m_videoPlace`.
    static constexpr int kNoPlace = -1;

    // The level in play
    int m_curGame = 0;  ///< A game index.
    int m_curModel = kClassicMode;
    int m_curPackage = 0;
    int m_curLevel = 0;  ///< From 0 within the package.

    // What is on screen
    bool m_ifClick = false;                  ///< Buttons and the back key may act. Clear while a popup moves.
    std::vector<std::string> m_openLayers;   ///< Names of the open screens and popups, in opening order.
    std::deque<std::string> m_homeTabStack;  ///< Names of the tab pages opened over the home screen.
    bool m_ifListFront = true;               ///< The game list or the mini-game hub is in front.
    bool m_ifInGame = false;                 ///< A puzzle screen exists.
    bool m_ifShopOpen = false;               ///< The coin shop or the theme shop exists.
    bool m_ifCloudManagerOpen = false;
    int m_lastThemeSpine = -1;      ///< The idle animation last picked for a game tile.
    std::set<int> m_previewThemes;  ///< Themes tried by video in this run.

    // After a solve
    /// By game index and mode: asks the game list to show a new medal.
    std::array<std::array<bool, kModeCount>, kGameCount> m_newGameMedal{};
    /// By game index, mode and package: asks the package list to show a new medal.
    std::array<std::array<std::array<bool, kMaxPackagesPerMode>, kModeCount>, kGameCount> m_newPackageMedal{};
    bool m_ifRefreshLevelItem = false;    ///< Asks the level grid to show the new progress.
    bool m_ifRefreshPackageItem = false;  ///< Asks the package list to.
    bool m_ifRefreshGameItem = false;     ///< Asks the game's tile to.
    int m_levelsSolvedRun = 0;            ///< Solves in this run.
    int m_levelsPassedRun = 0;            ///< Those that passed a level for the first time.
    int m_levelsSolvedForPop = 0;         ///< Solves that pace the rating question.
    bool m_ifSharePicSaved = false;       ///< The share picture of this screen has been taken.

    // Requests to the home screen and the main scene
    bool m_ifLanguageChanged = false;        ///< Asks the home screen to redo its texts.
    bool m_ifLanguageChangedBanner = false;  ///< Asks the main scene to redo its banner text.
    bool m_ifOpenShopFromHome = false;       ///< Asks the home screen to open its shop page.
    bool m_ifGotoNewGame = false;            ///< Asks the game list to open `m_newGameName`.
    std::string m_newGameName;
    bool m_ifInfoboxChecked = false;   ///< The news-box check has ended: asks for the cloud check.
    bool m_ifBackFromHomeKey = false;  ///< The player left with the home key.
    bool m_ifNetCheckTip = true;       ///< The no-network tip may still be shown.

    // Rewarded videos and other advertisements
    int m_videoPlace = kNoPlace;          ///< The code of the screen that waits for a video; the answer replaces it.
    int m_videoRequest = 0;               ///< The placement of that video, for analytics; 0 when idle.
    bool m_ifVideoPlaying = false;        ///< A rewarded video is playing.
    bool m_ifVideoBtAllowed = false;      ///< The free-video button may be shown.
    bool m_ifInGameVideoClosed = false;   ///< The in-game screen's video has closed.
    bool m_ifInGameVideoRefresh = false;  ///< Asks the in-game screen to refresh its coins and video button.
    bool m_ifShopRefresh = false;         ///< Asks the shop to.
    bool m_ifRemoveWaitNode = false;      ///< A video has ended: asks the main scene to remove its spinner.
    int m_hintVideoCount = 0;             ///< Videos watched on this level.
    int m_shopVideoCount = 0;             ///< Videos watched in this visit to the shop.
    bool m_ifAdShowing = false;           ///< An interstitial is showing.
    bool m_ifBannerClicked = false;

    // Purchases
    bool m_ifNoAdsBought = false;  ///< Asks the main scene to store and announce the removal of advertisements.
    int m_holidayBuyKind = 0;      ///< 1 for the coins-only variant of a holiday pack.

    /// Whether the level-complete screen may show the native advertisement.
    bool getGameOverShowNative() const { return m_gameOverShowNative; }
    void setGameOverShowNative(bool show) { m_gameOverShowNative = show; }
    /// Whether a locked game is being tried by video.
    bool getTryInGameState() const { return m_tryInGame; }
    void setTryInGameState(bool trying) { m_tryInGame = trying; }
    /// Whether a locked package is being tried by video.
    bool getTryInPackageState() const { return m_tryInPackage; }
    void setTryInPackageState(bool trying) { m_tryInPackage = trying; }
    /// Whether the level-complete screen's video was watched.
    bool getWatchOverVideo() const { return m_watchOverVideo; }
    void setWatchOverVideo(bool watched) { m_watchOverVideo = watched; }
    /// Whether the next puzzle continues from the resume file.
    bool getGameContinue() const { return m_gameContinue; }
    void setGameContinue(bool resume) { m_gameContinue = resume; }
    /// Whether the back key may act at all.
    bool getCanKeyBack() const { return m_canKeyBack; }
    void setCanKeyBack(bool allowed) { m_canKeyBack = allowed; }

    /// Expires with this state, which a cloud restore replaces while the old screens still exist.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    std::shared_ptr<const void> m_lifetime = std::make_shared<char>();
    bool m_gameOverShowNative = true;
    bool m_tryInGame = false;
    bool m_tryInPackage = false;
    bool m_watchOverVideo = false;
    bool m_gameContinue = false;
    bool m_canKeyBack = false;
};

}  // namespace game_ui
