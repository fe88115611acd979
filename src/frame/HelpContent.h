#pragma once

#include <functional>
#include <string>

#include "base/Geometry.h"

namespace engine {
class Node;
}

namespace frame {

/// One page of the how-to-play overlay. Positions count from the middle of its board, which is 960 by 1400: the
/// picture area reaches from -260 to 500 and is 880 wide, and the two lines lie under it.
struct HelpContent {
    /// The board with two short lines, and the board with one long paragraph.
    static constexpr char kTwoLines[] = "gameUI/help.csb";
    static constexpr char kParagraph[] = "gameUI/help_sudoku.csb";

    enum class Title { Game, Package, GameAndPackage };

    std::string layout = kTwoLines;

    /// The looping demonstration; none when empty.
    std::string skeleton;
    float scale = 1;
    std::string animation = "help";
    Vec2 position{0, 0};

    /// Text keys. An empty one hides its line.
    std::string firstLine;
    std::string secondLine;
    std::string paragraph;

    Title title = Title::Game;
    /// A text key; its text follows the title after a hyphen.
    std::string titleSuffix;

    /// Adds whatever else the page shows. Nodes with a theme colour or a text key are dressed afterwards.
    std::function<void(engine::Node& board)> addExtras;
};

}  // namespace frame
