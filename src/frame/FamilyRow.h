#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

class PuzzleTable;

/// A screen of a family's own that the back key addresses, and the message by which it hears the key.
struct BackLayer {
    std::string layer;
    std::string message;
};

/// All that the game knows of one puzzle family apart from its packages, which `addRows` adds.
struct FamilyRow {
    /// The game's logic name, such as "FLOW".
    std::string game;
    /// Its folder under games/, which is also its namespace.
    std::string folder;
    /// Adds a row for each of the game's packages.
    void (*addRows)(PuzzleTable& table) = nullptr;
    /// Its screens that the back key closes.
    std::vector<BackLayer> backLayers;
};

/// Every family of this build, in the order of their folders. `app` fills it at start-up.
class FamilyTable {
public:
    /// A second row for one game is an error, and the first stays.
    void add(FamilyRow row);
    std::span<const FamilyRow> rows() const { return m_rows; }
    /// The family of that logic name, or null.
    const FamilyRow* find(std::string_view game) const;
    /// The back-key message of a family's screen of that name; empty when no family has such a screen.
    std::string_view backMessageFor(std::string_view layer) const;
    void clear() { m_rows.clear(); }

private:
    std::vector<FamilyRow> m_rows;
};

/// The application's families.
FamilyTable& familyTable();

}  // namespace frame
