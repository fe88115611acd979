#pragma once

namespace core {

/// What the shared state needs of the locks, the missions and the mini games. This class itself does nothing.
class ProgressionHooks {
public:
    virtual ~ProgressionHooks() = default;

    /// Counts a rise of the player level toward the missions.
    virtual void onPlayerLevelUp() {}
    /// Opens, without notices, every lock that this player level has reached.
    virtual void openLocksReachedBy(int /*playerLevel*/) {}
    /// Whether the mini-game hub exists. Only its own dialog ends its start pop-up, so without it that is never due.
    virtual bool hasMiniGameHub() { return false; }
};

/// The hooks in use.
ProgressionHooks& progressionHooks();

/// Wires the hooks. They must outlive their use; null restores the idle ones.
void setProgressionHooks(ProgressionHooks* hooks);

}  // namespace core
