#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Result.h"
#include "core/data/MapDataName.h"
#include "core/state/PuzzleLevels.h"
#include "frame/HelpContent.h"

class IGameBase;

namespace engine {
template <class T>
class Ref;
}

namespace frame {

/// The file that a switchable level table must hold for a package.
struct LevelSource {
    MapDataName table{};
    std::string file;
    /// What `RuntimeParam::getIfEnterExpandModel` answers meanwhile.
    bool extension = false;
};

/// The few ways in which a puzzle wants to be treated unlike the others.
struct PuzzleTraits {
    /// It paints the whole screen itself, in the colour given to `setBgColor`.
    bool ownBackground = false;
    /// It is not raised clear of the bottom bar, and is removed a moment after it has been hidden.
    bool keepsPosition = false;
    /// The hint button builds the level afresh and calls `hint` on the new board.
    bool rebuiltOnHint = false;
    /// The level starts again when a warning closes.
    bool replayedAfterWarning = false;
    /// The level index at which the how-to-play overlay opens by itself, once ever.
    std::optional<int> helpOnceAtLevel;
    /// The level index whose position is never restored.
    std::optional<int> neverResumedLevel;
};

/// A word and an icon on a package's card, in a game whose packages play in different ways.
struct PackageTag {
    /// A name of `kit/icon/`.
    std::string icon;
    std::string textKey;
};

/// All that the frame knows of one package of levels.
struct PuzzleRow {
    /// The game's logic name.
    std::string game;
    int mode = 0;
    int package = 0;

    /// Builds the screen: `createPuzzle<FlowLayer>`. Fails with the reason for a level that is missing or does not
    /// parse.
    Result<engine::Ref<IGameBase>> (*create)() = nullptr;
    /// Whose level in `RuntimeParam` is set to `firstId` + the level index before that.
    PuzzleFamily family{};
    int firstId = 0;
    /// None for a puzzle whose table always holds the same file.
    std::optional<LevelSource> levels;

    /// Loaded with the in-game screen. The first kind is unloaded with it.
    std::vector<std::string> sheets;
    std::vector<std::string> keptSheets;

    bool tutorialOff = false;
    /// The level indices that show a skip button in place of the bottom bar.
    std::vector<int> skipLevels;
    HelpContent help;
    std::optional<PackageTag> packageTag;
    /// The family's own picture for the share card, shown when the solved board cannot be drawn.
    std::string sharePicture = "uiRes/share_board.png";
    PuzzleTraits traits;
};

/// Copies of `row` for each of its game's classic packages, by package number. Ids count on by 50 from package to
/// package, and the very first level has a skip button.
std::vector<PuzzleRow> classicRows(PuzzleRow row);

/// A copy of `row` for one extension package.
PuzzleRow extensionRow(PuzzleRow row, int package, int firstId, std::vector<int> skipLevels = {});
/// Copies of `row` for extension packages that read one table one after another: `packages[order]` starts at id
/// `order * kLevelsPerExtensionPackage`, the size that every extension package has in `PackageInfo.csv`, and only the
/// first of them has `firstSkipLevels`.
std::vector<PuzzleRow> extensionRows(const PuzzleRow& row, std::span<const int> packages,
                                     const std::vector<int>& firstSkipLevels = {});
/// The rows of one level table: the game's classic packages when `extensionPackages` is empty, else `extensionRows`,
/// where only a table that `teaches` shows a skip button on the first one's level 0.
std::vector<PuzzleRow> tableRows(const PuzzleRow& row, std::span<const int> extensionPackages, bool teaches);

/// Which puzzle each package plays. Every family adds its rows at start-up; a package without one has no puzzle.
class PuzzleTable {
public:
    using Rows = std::map<std::tuple<std::string, int, int>, PuzzleRow>;

    /// A second row for one package is an error, and the first stays.
    void add(PuzzleRow row);
    void add(std::vector<PuzzleRow> rows);

    /// The package's row, or null.
    const PuzzleRow* find(std::string_view game, int mode, int package) const;
    /// Whether any package of the game can be played.
    bool hasGame(std::string_view game) const;

    const Rows& rows() const { return m_rows; }
    void clear() { m_rows.clear(); }

private:
    Rows m_rows;
};

/// The application's table.
PuzzleTable& puzzleTable();

}  // namespace frame
