#pragma once

#include "engine/scene/Node.h"

namespace game_ui {

class TopLayer;

/// Works the top bar's cloud button and the tip that hangs on it. The layout keeps their group hidden.
class LoginButton : public engine::Node {
public:
    explicit LoginButton(TopLayer& bar);

private:
    void setFbBtState(bool loggedIn);
    void createLoginTip();
    void fbfunc();

    TopLayer& m_bar;
    engine::Node& m_button;
};

}  // namespace game_ui
