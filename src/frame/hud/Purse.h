#pragma once

#include "base/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace frame {

/// The coin counter of the in-game screen.
class Purse {
public:
    Purse(engine::Node& screen, engine::Node& panel);

    /// Shows the stored balance.
    void upDateCoins();
    /// Shows coins that have just been stored flying in, from a point of the screen or from its middle.
    void getCoinsAnim(Vec2 from, int before, int added);
    void getCoinsAnim(int before, int added);

private:
    engine::Node& m_screen;
    engine::Node& m_icon;
    engine::Label& m_number;
};

}  // namespace frame
