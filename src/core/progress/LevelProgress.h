#pragma once

#include "core/progress/GameList.h"

struct PackageInfo;

namespace core {

/// Which levels are passed and which medals won. `game` is a game index, or a logic name where it is a text.
/// Whatever is unknown or out of range reads as not passed, and nothing is stored for it.
class LevelProgress : public GameList {
public:
    /// The package's record, or null.
    const PackageInfo* getPackInfo(int game, int mode, int package) const;
    static const PackageInfo* getPackInfo(std::string_view game, int mode, int package);

    /// Marks a level as passed.
    void setGamePassLevelNew(int game, int mode, int package, int level);
    /// Whether a level is passed.
    bool isGamePassedLevel(int game, int mode, int package, int level) const;
    /// The highest passed level index of a package; -1 when there is none.
    int getLastGamePassedLevelIndex(int game, int mode, int package) const;

    /// The passed levels of one package.
    int getGamePassLevelNew(int game, int mode, int package) const;
    static int getGamePassLevelNew(std::string_view game, int mode, int package);
    /// The passed levels of one mode of a game. Any mode but the classic one means the extension.
    int getGamePasslevel_model(int game, int mode) const;
    /// The passed levels of one game.
    int getOneGamePassLevel(int game) const;
    static int getOneGamePassLevel(std::string_view game);
    /// The passed levels of all games.
    int getAllPassLevel() const;
    struct PassedSums {
        int all = 0;     ///< Of all games.
        int inGame = 0;  ///< Of the game that was asked for.
    };
    /// The passed levels of all games, and those of one game among them, in one pass.
    PassedSums getPassLevelSums(int game) const;
    /// The passed levels of one classic package over all games. Packages 5 and 6 count with 0 and 1.
    int getAllPassPackageLevel(int package) const;

    /// Awards a package's medal.
    void saveMedal(int game, int mode, int package);
    /// Whether a package's medal is won.
    bool getMedal(int game, int mode, int package) const;
    /// The medals won in one mode of a game.
    int getOneModelMedal(int game, int mode) const;
    /// The medals won in all games.
    int getAllPassPackage() const;

    /// The cup of a game's mode.
    void saveCup(int game, int mode);
    bool getCup(int game, int mode) const;
    /// The count of a package's boxes.
    void addPackageBox(int game, int mode, int package);
    int getPackageBox(int game, int mode, int package) const;
    /// The plain count of passed levels that older saves hold.
    void setGamePassLevel(int game, int mode, int package, int count);
    int getGamePassLevel(int game, int mode, int package) const;

private:
    bool hasPackage(int game, int mode, int package) const;
};

}  // namespace core
