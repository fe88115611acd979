#pragma once

#include <functional>
#include <optional>

#include "frame/LevelRef.h"
#include "game_ui/common/Screen.h"
#include "game_ui/home/HomeView.h"

namespace game_ui {

class SelectModelPackage;
class TabPages;

/// The home screen, where every road into a game's package list starts and ends. It lives as long as the main scene,
/// hidden while a puzzle is open.
class StartLayer : public Screen {
public:
    static constexpr char kName[] = "StartLayer";

    bool init();

    /// Goes on with a level from its stored position; of a locked game or package, as a trial. A level that does not
    /// exist starts nothing.
    void gotoLevel(const frame::LevelRef& level);
    /// Takes the road straight into a level, whatever its locks.
    void openLevel(const frame::LevelRef& level);
    /// A road has begun, and the screen that it leads to has not yet covered the home view.
    bool isLeaving() const;

private:
    /// How long the home view has to leave before the list is made, by the number of columns. The next screen comes
    /// as the last tile goes, so that no frame shows bare paper between them.
    struct Road {
        float oneColumn;
        float twoColumns;
        /// It ends in a puzzle, so the holiday decoration leaves too.
        bool direct;
    };
    static constexpr Road kToCards{0.45f, 0.95f, false};
    static constexpr Road kToNewBoard{0.45f, 0.95f, false};
    static constexpr Road kToPuzzle{0.45f, 0.95f, true};

    void inScene();
    void askToQuit();

    bool selectGameItemClickCallBackfunc(int game);
    void TryPlayGame(const std::string& notice);
    void newBoardToModel(const std::string& notice);
    void InSelectPackage(int game);

    /// Whether a road to the package may start now.
    bool canLeaveFor(const frame::LevelRef& package) const;
    /// Leaves the home view, makes the package list and has `open` open it.
    void takeRoad(const Road& road, std::function<void(SelectModelPackage&)> open);
    void selectPackageLayer_backBtCallBack();

    std::optional<HomeView> m_view;
    TabPages* m_pages = nullptr;
};

}  // namespace game_ui
