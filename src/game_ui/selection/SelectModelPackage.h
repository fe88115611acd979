#pragma once

#include <array>
#include <functional>
#include <optional>

#include "frame/LevelRef.h"
#include "game_ui/common/Screen.h"
#include "game_ui/selection/ModeTabs.h"

namespace game_ui {

class CardList;
class SelectLevelLayer;

/// The packages of the current game, and the road from there through the level grid into a puzzle and back.
/// It stays alive, hidden with the home screen, while the puzzle is played.
///
/// Add it to the scene, then open it with one of the two `initModelPackage` operations.
class SelectModelPackage : public Screen {
public:
    static constexpr char kName[] = "SelectModelPackage";

    bool init();

    /// Runs when the list has closed and left its parent, also when it could not be opened.
    void setbackFunc(std::function<void()> callback) { m_backFunc = std::move(callback); }

    /// Comes in with the cards of a mode or, if `direct`, goes straight into the game's first level.
    void initModelPackage(bool direct, int mode);
    /// Goes straight into a level of the current game, with its package's grid waiting below.
    void initModelPackageWithLast(const frame::LevelRef& level);
    /// Scrolls the extension list towards a package.
    void ScrollToItem(int mode, int package);

private:
    /// What takes touches. `Moving` lies between any two of the others, whatever a popup does to `m_ifClick`.
    enum class Phase { Moving, Cards, Levels, Closing };

    bool takesTaps() const override;
    void onBack() override;
    void updateLocalizationStr() override;

    void observeMessages();
    void beginMoving();
    /// Makes `mode` the current one and builds its cards; false when they cannot be built.
    bool selectModelIndex(int mode);
    void switchMode(int mode);
    CardList& cards() const { return *m_lists[m_mode]; }
    void showCards();
    void selectModelAction(bool toLevels);
    void setTitleStr();

    void choosePackage(int package);
    void InSelectLevel(int package);
    bool createLevelGrid();
    void showLevels();
    void removeLevelGrid();
    void levelLayerOut();

    void levelInGame(int level);
    void createGame();
    void gameBackFunc();
    void creatNextModelLevel(int finishedPackage);
    void successPackage();

    void outLayer();
    void close();

    void unlockPackage(const frame::LevelRef& package);
    void unlockAllPackage();
    void unlockPackageTry_EX(const frame::LevelRef& package);
    void unLockGame(const frame::LevelRef& game);
    void removeOverlay(int mode, int package);

    int m_game = 0;
    int m_mode = 0;
    Phase m_phase = Phase::Moving;
    /// The title names the package instead of the game.
    bool m_showsPackage = false;
    std::optional<ModeTabs> m_tabs;
    /// By mode; null until first shown.
    std::array<CardList*, 2> m_lists{};
    SelectLevelLayer* m_levelGrid = nullptr;
    std::function<void()> m_backFunc;
};

}  // namespace game_ui
