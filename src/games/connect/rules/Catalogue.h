#pragma once

#include <span>
#include <string_view>

#include "games/connect/rules/Board.h"

namespace flow {

/// What the screens, the package rows and the level generator all hold true of one of Connect's boards.
struct BoardFacts {
    BoardKind kind;
    /// The level table's file under the data folder.
    std::string_view table;
    /// The extension packages that read the table, in the order of their ids; none for the classic board.
    std::span<const int> extensionPackages;
    /// The level ids that are played as a tutorial.
    std::span<const int> lessons;
    /// The level ids whose board, joined but not filled, offers a picture of what went wrong.
    std::span<const int> tips;
};

/// By BoardKind.
const BoardFacts& factsOf(BoardKind kind);

/// Whether a level of a board is played as a tutorial.
bool isLesson(BoardKind kind, int levelId);

/// Whether a level that is joined but not filled offers a picture of what went wrong.
bool offersTips(BoardKind kind, int levelId);

}  // namespace flow
