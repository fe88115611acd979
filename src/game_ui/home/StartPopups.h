#pragma once

#include <functional>

#include "core/store/UserFileData.h"
#include "engine/scene/Node.h"

namespace game_ui {

class StartLayer;
class TopLayer;

/// A start pop-up of an area outside the home screen's own, such as the mini-game hub's. `build` may answer null.
struct AddedPopup {
    const char* message;
    std::function<engine::Ref<engine::Node>(StartLayer& screen, TopLayer& top)> build;
    int z = 30;
};

/// Opens what the shared state asks for when the home screen comes in, the tip that the device is offline, and the
/// one that the progress file could not be read.
class StartPopups : public engine::Node {
public:
    StartPopups(StartLayer& screen, TopLayer& top);

    /// Opens a pop-up on its message, on every home screen made from now on.
    static void addPopup(AddedPopup popup);
    static void removeAddedPopups();

private:
    using Builder = engine::Ref<engine::Node> (StartPopups::*)();

    /// Has `build` make a popup outside the delivery of its message, once nothing more urgent is up.
    void open(Builder build, int z);
    void open(std::function<engine::Ref<engine::Node>()> build, int z);
    void createNetCheckTip();
    /// Shows the coins that a popup has stored.
    std::function<void(int)> coinsBack();

    engine::Ref<engine::Node> rewardCalendar();
    engine::Ref<engine::Node> dailyGift();
    engine::Ref<engine::Node> christmasShow();
    engine::Ref<engine::Node> news();
    engine::Ref<engine::Node> continuePrompt();
    engine::Ref<engine::Node> halloweenGift();
    engine::Ref<engine::Node> netTip();
    engine::Ref<engine::Node> saveTrouble();

    StartLayer& m_screen;
    TopLayer& m_top;
    bool m_net_tip_shown = false;
    /// Whether the home screen waits for coins to land before the next pop-up.
    bool m_holdsForCoins = false;
    LoadTrouble m_saveTrouble;
};

}  // namespace game_ui
