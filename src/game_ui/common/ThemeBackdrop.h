#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace game_ui {

/// The picture that the current theme draws over a screen's plain ground: a snowy valley, a Halloween night or wooden
/// boards. It is named "christmasNode" or, for the other two, "halloweenNode".
class ThemeBackdrop : public engine::Node {
public:
    static constexpr char kChristmasName[] = "christmasNode";
    static constexpr char kHalloweenName[] = "halloweenNode";

    /// The backdrop for the whole screen; null for a theme that has none.
    static engine::Ref<ThemeBackdrop> create() { return engine::make<ThemeBackdrop>(); }

    /// Adds to `screen`, at `z`, what the current theme lets fall or drift over its ground: snow, leaves or petals.
    /// A screen puts them over its backdrop and under its boards and popups, so that nothing lands on a piece.
    static std::vector<engine::Node*> addFalling(engine::Node& screen, int z);

    bool init();

    /// Only Halloween has a tree. It starts off the screen; without one the two moves do nothing.
    /// Waits a moment, slides the tree in and calls `done`.
    void slideTreeIn(std::function<void()> done = {});
    /// Slides the tree out, also one that is on its way in.
    void slideTreeOut();

    /// Sets the night's moon, and Halloween's starry sky with its moon, this far to the right of their own place (to
    /// the left when negative), for a bar that holds something where the moon would stand.
    void shiftMoon(float dx);

private:
    void addLandscape(const char* picture);
    void addHalloweenNight();
    /// Hills under the moon, and stars that twinkle over the top of the screen.
    void addNightSky();
    void addBoards();

    Node* m_tree = nullptr;
    Node* m_moon = nullptr;
    Vec2 m_moonSpot;
};

}  // namespace game_ui
