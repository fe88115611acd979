#pragma once

#include <string>

namespace engine {
class Node;
}

namespace frame {

class Purse;
class VideoButton;

/// The ways from a puzzle to more coins. What it opens lies on the in-game screen and ends with it.
class ShopDoor {
public:
    ShopDoor(engine::Node& screen, Purse& purse, VideoButton& video);

    /// The purse was tapped.
    void addCoinsCallBackFunc();
    /// The coins do not pay for a hint: offers a video if one is ready, else opens the shop. `hintEvent` names the hint
    /// in analytics.
    void offerCoins(const std::string& hintEvent);

private:
    void gotoShop();

    engine::Node& m_screen;
    Purse& m_purse;
    VideoButton& m_video;
};

}  // namespace frame
