#pragma once

#include "game_ui/common/Screen.h"

namespace game_ui {

/// What the top bar and the tab bar share: they move in and out, and take taps only in between.
class HomeBar : public Screen {
public:
    virtual void inGameAnimation();
    void outLayerAnimation();
    /// Takes no more taps until it comes in again.
    void disable() { m_enabled = false; }

    bool takesTaps() const override { return m_enabled && Screen::takesTaps(); }

protected:
    /// Call it first in `init`, in place of `build`. The bar starts off the screen.
    void buildBar(const char* layout);

private:
    bool m_enabled = false;
};

}  // namespace game_ui
