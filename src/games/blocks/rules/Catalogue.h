#pragma once

#include <span>
#include <string_view>

#include "games/blocks/rules/Level.h"

namespace blocks {

/// What the package rows and the level generator both hold true of one of Blocks' level tables.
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

}  // namespace blocks
