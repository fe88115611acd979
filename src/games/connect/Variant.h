#pragma once

#include <string_view>

#include "games/connect/rules/Puzzle.h"
#include "games/connect/view/BoardView.h"

namespace flow {

/// How the first warning of a level ends. Later ones always end after two seconds.
enum class FirstWarning {
    PopupThenMarks,  ///< The marks outlast the popup by two seconds.
    PopupWithMarks,
    MarksOnly,  ///< No popup, and none after a hint; the marks stay until a stroke starts.
};

/// All that sets the screen of one board apart from the others. What differs in play is in BoardRules.
struct Variant {
    std::string_view gameName;  ///< For analytics.
    Result<Level> (*loadLevel)(int id);
    engine::Ref<BoardView> (*createView)(const Puzzle& puzzle, Size screen);
    FirstWarning firstWarning = FirstWarning::PopupThenMarks;
    bool countsHints = true;  ///< A hint answers how many have been laid; otherwise 1.
};

const Variant& variantOf(BoardKind kind);

}  // namespace flow
