#pragma once

#include <functional>
#include <vector>

#include "frame/LevelRef.h"
#include "game_ui/common/Screen.h"
#include "game_ui/selection/rules/LevelCells.h"

namespace engine {
class ScrollView;
}

namespace game_ui {

/// The numbered levels of the current package. On trial a panel covers all but the first five.
/// It starts with its cells out of sight, and ends the package's trial when it goes.
class SelectLevelLayer : public Screen {
public:
    bool init();

    /// Runs a moment after a level has been tapped, with the level's index.
    void selectInGameFunc(std::function<void(int level)> callback) { m_inGameFunc = std::move(callback); }

    /// Shows the progress as it is now, and scrolls to the next level.
    void updateItem();
    /// The cells grow in. At the end it takes touches and sets `m_ifClick`.
    void inLayerAnimation();
    void outLayerAnimation();
    /// From the end of the entrance to the start of the exit.
    bool isAtRest() const;

private:
    void setThemeSkin() override;
    void updateLocalizationStr() override;
    void onExit() override;

    bool initScrollViewItem();
    void creatItemAllLock();
    selection::PackageProgress progress() const;
    void dressCells();
    void dressCell(int level, const selection::PackageProgress& progress);
    void hideCellsOutOfView();
    std::vector<engine::Node*> cellsInView() const;

    void btnLevelTouch(int level);
    /// A level ahead of the player shakes its head.
    void refuseLevel(int level);
    void unLockGame(const std::string& notice);
    void InSelectLevelUnlockPackage(const std::string& notice);
    void endTrial();

    frame::LevelRef m_package;
    selection::LevelCells m_geometry;
    engine::ScrollView* m_scrollView = nullptr;
    /// By level index.
    std::vector<engine::Node*> m_cells;
    engine::Node* m_lockPanel = nullptr;
    engine::Ref<engine::Timeline> m_lockTimeline;
    std::function<void(int)> m_inGameFunc;
};

}  // namespace game_ui
