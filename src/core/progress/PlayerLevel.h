#pragma once

namespace core {

/// The player's level and experience, now and before the last solve.
class PlayerLevel {
public:
    /// The experience that it takes to rise from `level` to the next.
    static int getLevelUpExp(int level);

    /// Reads both from the store, repairing a level below 1.
    void loadPlayerLevel();

    /// Adds the experience of one level of that package and applies the level-ups. Their coins are left in
    /// `m_levelUpCoins` for the screens to pay. `gameDay` limits the analytics to the first week.
    void addSolvedLevel(int mode, int package, int gameDay);

    int m_playerLevel = 1;
    int m_playerLevelBefore = 1;
    int m_levelExp = 0;
    int m_levelExpBefore = 0;
    bool m_ifLevelUp = false;  ///< Stays set until the level-complete screen has shown the rise.
    int m_levelUpCoins = 0;

private:
    void readStored();
    void reportLevelUp(int gameDay) const;
};

}  // namespace core
