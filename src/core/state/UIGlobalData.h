#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/MapDataName.h"
#include "core/progress/CountDowns.h"
#include "core/progress/DayCounters.h"
#include "core/progress/LevelProgress.h"
#include "core/progress/NewContent.h"
#include "core/progress/PlayerLevel.h"
#include "core/progress/StartPopup.h"
#include "core/state/ScreenState.h"
#include "core/text/Localization.h"
#include "core/theme/Themes.h"

namespace game_ui {

class GoodsData;

/// The one object that every screen asks. Each concern is a base class with its own state and its own header;
/// this class starts them up and holds the few operations that span several.
///
/// A cloud restore destroys it, so never keep a pointer or reference to it. Only for the engine's thread.
class UIGlobalData : public ScreenState,
                     public core::LevelProgress,
                     public core::PlayerLevel,
                     public core::NewContent,
                     public core::CountDowns,
                     public core::DayCounters,
                     public Localization,
                     public Themes {
public:
    /// The instance, built on first use from the store and the package and new-content tables.
    static UIGlobalData* getGlobalData();
    /// Destroys the instance; the next `getGlobalData` builds a new one.
    static void purgeGlobalData();

    ~UIGlobalData();

    /// The start-up pass that needs the lock table: migrates the store and opens the locks that are due.
    void initGlobaldata();
    /// Migrates the stored progress to the current data version.
    void checkVersionData();
    /// Hands back the level-table paths of the instance before this one.
    void changeGameDataStr(const MapDataPaths& paths);

    /// The game's clock, in seconds since the epoch.
    static std::int64_t getCurTime_sec();

    /// Adds the experience of a solve in the current package and answers the player level.
    int levelUp();
    /// The current game's title and package name joined by "_", for analytics.
    std::string getGameAndPackName() const;

    /// Posts the message of the start pop-up that is due, if any. Each pop-up asks again when it closes.
    void showStartLayerPop();
    /// Whether to propose the social login now; at most once a day when `markShown` is set.
    bool checkLoginFB(bool markShown);
    /// Whether cloud saving and its login are offered.
    bool getCanUseCloud() const { return m_canUseCloud; }
    void setCanUseCloud(bool allowed) { m_canUseCloud = allowed; }

    /// Skins the title bar "board_top", and gives each text below `root` the translation of "<prefix>_<its tag>".
    void WidgetTextLocal(engine::Node* root, const std::string& prefix) const;
    /// The first node of that name, depth first, `root` included; null when there is none.
    static engine::Node* mySeekNodeByName(engine::Node* root, std::string_view name);

    /// Starts the theme's tune, if it has one and no puzzle is open.
    void playBgMusic() const;
    /// Stops the theme's tune.
    void stopBgMusic() const;

    /// The store's prices.
    GoodsData* getMyGoodsData() const { return m_goodsData.get(); }
    void setMyGoodsData(std::unique_ptr<GoodsData> goods);

    MapDataPaths m_mapDataPath;
    bool m_ifNewPlayer = false;                                 ///< No level had been passed when this run started.
    bool m_ifContinuePopDue = true;                             ///< The offer to continue has not been considered yet.
    core::StartPopup m_startPopState = core::StartPopup::None;  ///< The pop-up whose message is being delivered.

private:
    UIGlobalData();

    void checkAllData();
    void checkTheme();
    static void checkEctraBoxVersion();
    core::StartPopup takeContinuePopup();

    std::unique_ptr<GoodsData> m_goodsData;
    bool m_canUseCloud = true;
};

/// The instance: `globalData().m_ifClick = false`.
inline UIGlobalData& globalData() {
    return *UIGlobalData::getGlobalData();
}

}  // namespace game_ui
