#pragma once

#include <vector>

#include "game_ui/common/Screen.h"

namespace engine {
class ScrollView;
}

namespace game_ui {

/// A full-screen page with a header over a scrolling list; its layout uses the component `listPage`. It keeps clear of
/// the notch and the banner, and its header turns to wood with the theme.
///
/// It starts as a tab of the home screen, whose ground and bottom bar show through.
class ListPage : public Screen {
protected:
    /// Call it first in `init`, in place of `build`.
    void buildPage(const Spec& spec);
    /// Makes it a page of its own: it gets a ground that takes all touches, and a bar whose button calls `onBack`.
    void showAsOverlay();

    /// Has that back message sound like the bar's button.
    void clickOnBack(std::string_view message);

    engine::ScrollView& list();
    /// Fills the list with rows, centred, from the top down and `pitch` apart, and dresses them.
    void stackRows(const std::vector<engine::Ref<engine::Node>>& rows, float pitch);

    /// The advertisements have been bought off. The page observes that message itself.
    virtual void onAdsRemoved() {}

private:
    void fitToScreen();

    engine::Node* m_bottomBar = nullptr;
    engine::Node* m_rowHolder = nullptr;
};

}  // namespace game_ui
