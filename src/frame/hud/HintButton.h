#pragma once

namespace engine {
class Label;
class Node;
class Skeleton;
}  // namespace engine

namespace frame {

/// The hint button's look: its price, whether it can be used, and the ways in which it draws attention. Now and then it
/// shines: once, a while after the board arrives, and again only after the screen has been touched since it last
/// shone, so that a board left alone rests.
class HintButton {
public:
    explicit HintButton(engine::Node& button);

    /// What a hint costs now.
    static int price();

    void setUsable(bool usable);
    /// Hops, when the puzzle thinks that a hint would help.
    void hitJump();
    void update(float seconds);

private:
    void setHitSkin(bool halfPrice);
    void setHitOffStr();

    engine::Skeleton& m_hintAnim;
    engine::Label& m_hintOffTime;
    engine::Node& m_hintOffPlate;
    bool m_ifHintUsable = true;
    float m_hintIdleTime;
    bool m_touched = true;
};

}  // namespace frame
