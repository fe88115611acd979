#pragma once

#include "base/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
namespace game_ui {
class PackOffer;
}

namespace frame {

class Purse;

/// The starter pack's and the holiday pack's boxes, each shown while its offer runs.
class OfferBoxes {
public:
    /// A time on a plate of its own, "timePlate", is drawn on `screen` at `timeZ`, under the box wherever the box is.
    OfferBoxes(engine::Node& screen, engine::Node& group, Purse& purse, int timeZ);

    void newplayCallBackFunc();
    void otherCallBackFunc();
    void update();
    /// How wide a line in the middle of the screen may be and keep clear of the boxes that show, their times
    /// included, within the band of the screen that the line's words take: the whole width when none reaches it.
    float clearWidth(Rect band) const;

private:
    void placeTimePlate();
    void openOffer(const engine::Ref<game_ui::PackOffer>& offer, engine::Node& box, int z);

    engine::Node& m_screen;
    engine::Node& m_pNewBox;
    engine::Node& m_pOtherBox;
    engine::Label& m_pGiftCountDown;
    engine::Node* m_pTimePlate = nullptr;
    Vec2 m_timeSpot;
    Purse& m_purse;
};

}  // namespace frame
