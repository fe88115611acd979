#pragma once

#include <functional>

#include "engine/scene/Ref.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace frame {

class Purse;

/// The chest of the in-game screen. It leads to the missions or, while those are switched off, to the in-game box.
class GiftButton {
public:
    /// `goHome` leaves the puzzle, for a mission that leads elsewhere.
    GiftButton(engine::Node& screen, engine::Node& button, Purse& purse, std::function<void()> goHome);

    /// A new level starts. The chest shows only on levels not yet passed, and only once it has had something to give.
    void prompt(bool levelPassed);
    void giftCallBackFunc();
    bool isShown() const;

private:
    void ifShowMission(bool levelPassed);
    void ifShowInGameBox(bool levelPassed);
    void show(bool levelPassed, int progress);
    void gameBoxState();
    void updateProgress();
    void setFull(bool full);
    void openMissions();
    void openBox();

    engine::Node& m_screen;
    engine::Node& m_pGiftBt;
    engine::Node& m_pGiftNum;
    engine::Skeleton& m_pGiftSpine;
    engine::Weak<engine::Node> m_pGiftHand;
    Purse& m_purse;
    std::function<void()> m_goHome;
};

}  // namespace frame
