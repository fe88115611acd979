#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// A question with a yes and a no button. Its layout uses the component `twoButtonBoard`, which also holds its texts.
class TwoButtonBoard : public Popup {
protected:
    /// Call it first in `init`, in place of `open`.
    bool openBoard(const Spec& spec);

    /// The button "videoBtn". It does not close the board by itself.
    virtual void onYes() = 0;
    /// The button "closeBtn"; by default the same as the close button.
    virtual void onNo() { dismiss(); }
};

}  // namespace game_ui
