#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace game_ui {

/// The one listener for the back key. It addresses the screen whose name is last in the open-layer list.
class BackKey : public engine::Node {
public:
    /// `askToQuit` runs when there is nothing left to back out of.
    explicit BackKey(std::function<void()> askToQuit);

    /// The message by which the screen of that registered name hears the key; empty when it has none.
    static std::string_view messageFor(std::string_view layer);

protected:
    /// Serves the platform's request to go back as a press of the key.
    void update(float seconds) override;

private:
    void onKeyReleased();

    std::function<void()> m_askToQuit;
};

}  // namespace game_ui
