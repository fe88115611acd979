#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace frame {

/// The undo tab on the right edge of a board: the back arrow and the word, on a tab that reaches past the edge so that
/// the word's longest forms keep clear of it. It slides in with the board and wholly out when the level is solved,
/// sinks a little under a finger, and its arrow nods when asked.
class UndoTab : public engine::Node {
public:
    static constexpr Size kSize{406.5f, 141};
    /// How far the tab reaches past the right edge.
    static constexpr float kBeyondEdge = 33;

    /// What a family's tab has of its own: its skin rows, and where the arrow and the word stand on it.
    struct Look {
        std::string_view tabRow;
        /// The colour of the arrow and the word.
        std::string_view textRow;
        float arrowX = 0;
        float wordX = 0;
        float wordWidth = 0;
        float wordSize = 0;
        /// The slide in slows towards its end.
        bool easesIn = true;
    };

    explicit UndoTab(Look look) : m_look(look) {}

    bool init();
    /// Takes its place at `height` on the right edge of a screen `screenWidth` wide, sliding in from past it.
    void slideIn(float screenWidth, float height);
    void slideOut();
    /// Where to press it: the part that shows.
    Vec2 visibleCentre() const;
    /// Whether a point of the parent's space is on the tab.
    bool holds(Vec2 point) const { return bounds().contains(point); }
    /// Sinks under a finger, until it lets go.
    void press();
    void letGo();
    bool pressed() const { return m_pressed; }
    /// Plays the arrow's nod once, then rests again.
    void nod();
    /// Nods at once, and then every `seconds` if the player has touched the screen since the last nod, until it slides
    /// out; a board left alone rests.
    void nodEvery(float seconds);
    /// The player touched the screen.
    void noteTouch() { m_touched = true; }
    void refreshSkin();

private:
    Look m_look;
    bool m_pressed = false;
    bool m_touched = false;
};

}  // namespace frame
