#pragma once

#include "engine/scene/Node.h"

/// The undo tab on the right edge: an arrow that nods now and then, and the word. It slides in when the board is
/// built and out when the level is solved.
class UnicursalUndo : public engine::Node {
public:
    static constexpr Size kSize{406.5f, 141};

    bool init();
    /// Where to press it: the part that shows.
    Vec2 visibleCentre() const;
    void slideIn();
    void slideOut();
    void press();
    void letGo();
    /// Plays the arrow's nod once, then rests again.
    void nod();
    void refreshSkin();
};
