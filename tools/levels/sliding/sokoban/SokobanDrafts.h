#pragma once

#include "games/sliding/rules/Sokoban.h"
#include "levels/shared/Family.h"

namespace levels::pushing {

/// What the levels of a batch are like.
struct Recipe {
    int inside = 5;  ///< Cells a side within the ring of no floor.
    int boxes = 2;
    int surplus = 3;
};

/// What a lesson must be like.
enum class Lesson { None, OneBox, StepUpFirst };

Result<sliding::SokobanLevel> levelOf(const Row& row);

/// A room with boxes that a deepest pull search placed as far from solved as it can reach.
Draft draftOf(Recipe recipe, Lesson lesson = Lesson::None);

/// The pushes and moves of the stored solution, played through the game's rules. Fails unless it solves.
struct Played {
    int pushes = 0;
    int moves = 0;
};
Result<Played> playSolution(const sliding::SokobanLevel& level);

}  // namespace levels::pushing
