#pragma once

#include <span>
#include <string_view>

// What the package rows, the screens and the level generator all hold true of the tangram's level tables.

namespace tangram {

enum class BoardKind {
    Picture,     ///< Pieces of triangles go back into a square picture.
    Rectangles,  ///< The same with grey pieces fixed at home.
    Classic,     ///< Seven shapes, turned by taps, onto a silhouette.
};

struct TableFacts {
    BoardKind kind;
    /// The file under the data folder.
    std::string_view file;
    /// The extension packages that read it, in the order of their ids; none for the classic packages.
    std::span<const int> extensionPackages;
    /// Its level 0 is played as a tutorial, and its first package shows a skip button there.
    bool teaches = false;
};

/// In the order of the packages.
std::span<const TableFacts> allTables();

}  // namespace tangram
