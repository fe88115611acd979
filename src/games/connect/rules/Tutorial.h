#pragma once

#include <vector>

#include "games/connect/rules/Catalogue.h"
#include "games/connect/rules/Gesture.h"
#include "games/connect/rules/Puzzle.h"

namespace flow {

/// One gesture for the player to copy.
struct Lesson {
    int step = 0;  ///< The path of the answer that it draws. One that crosses a warp takes two lessons.
    Gesture gesture;
    Path drawn;  ///< The path so far, once the gesture is made.

    /// Whether it goes on where the lesson before left off.
    bool continues() const { return gesture.front().node != drawn.front(); }
};

/// Leads the player through a level's answer. The paths may be drawn in any order and each from either of its dots;
/// the hand shows the path that is half drawn, else the first that is not drawn yet.
class Tutorial {
public:
    explicit Tutorial(Puzzle& puzzle);

    bool finished() const;
    /// Whether the lesson in progress fills the board.
    bool isLast() const;

    /// The lesson in progress. There is none once finished.
    Lesson lesson() const;

    /// A touch on either dot of a path not yet drawn, or where a half-drawn path goes on.
    bool allowsStart(Target touched) const;

    /// After a crossing the warp cells are out of play until the path is finished.
    bool allowsMove(Target target) const;

    /// Judges the stroke of `colour` just ended: locks it and moves on when it draws a path of the answer, or the
    /// part of one up to a warp, else erases it.
    bool check(Colour colour);

    /// Frees a path that is only half taught, so that the player can finish it any way.
    void skip();

private:
    /// A path of the answer and how far it is drawn: from which end, and by how many of that end's gestures.
    struct Step {
        Path ways[2];  ///< From its first dot, and from its last.
        std::vector<Gesture> gestures[2];
        int way = -1;  ///< None until its first gesture is made.
        std::size_t made = 0;

        bool done() const { return way >= 0 && made == gestures[way].size(); }
        bool begun() const { return way >= 0 && !done(); }
        Lesson next(int step) const;
    };

    /// The step that the hand shows: the half-drawn one, else the first not drawn.
    int current() const;

    Puzzle& m_puzzle;
    std::vector<Step> m_steps;
};

}  // namespace flow
