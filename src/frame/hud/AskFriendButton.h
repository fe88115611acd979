#pragma once

class IGameBase;

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace frame {

/// Sends a picture of the puzzle to a friend, and now and then reminds the player that it can: once, a while after the
/// board arrives, and again only after the screen has been touched since the last reminder, so that a board left
/// alone rests.
class AskFriendButton {
public:
    AskFriendButton(engine::Node& screen, engine::Node& button);

    /// `puzzle` may be null.
    void tapped(IGameBase* puzzle);
    /// Puts the next reminder off.
    void rest();
    void update(float seconds);

private:
    engine::Node& m_screen;
    engine::Skeleton& m_pAskSpine;
    float m_askIdleTime = 0;
    bool m_touched = true;
};

}  // namespace frame
