#pragma once

#include <functional>
#include <map>

#include "game_ui/common/ListPage.h"
#include "game_ui/progression/rules/ChainType.h"

struct Mission;

namespace game_ui {

/// The mission screen: a row for each chain. As created it is a tab of the home screen, and lists itself as the open
/// layer "MissionLayer".
class MissionLayer : public ListPage {
public:
    using Callback = std::function<void()>;

    static engine::Ref<MissionLayer> create() { return engine::make<MissionLayer>(); }

    ~MissionLayer() override;
    bool init();

    /// Turns it into an overlay for a puzzle, with a back button: the open layer "otherToMissionLayer".
    void otherToMissionLayer();
    /// Runs when the overlay closes, before it leaves its parent.
    void setBackFunc(Callback callback) { m_backFunc = std::move(callback); }
    /// Runs before that when a go button leads out of the puzzle.
    void setHomeFunc(Callback callback) { m_homeFunc = std::move(callback); }

private:
    void onBack() override;
    void updateLocalizationStr() override;

    void initItem();
    void refreshChainState();
    void updateMissionNum();
    void updateGameCoins();

    void itemBtCallBack(ChainType chain);
    void itemGetBtCallBack(ChainType chain);
    void getAllCallBack();
    void ClaimAction(Vec2 from, int reward);

    void itemGotoBtCallBack(const Mission& mission);
    void goFromHome(const Mission& mission);
    void goFromPuzzle(const Mission& mission);

    std::map<ChainType, engine::Node*> m_items;
    OpenLayer m_overlayLayer;
    bool m_inGame = false;
    Callback m_backFunc;
    Callback m_homeFunc;
};

}  // namespace game_ui
