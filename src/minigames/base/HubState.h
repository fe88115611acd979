#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What every screen of the mini-game hub shares: the names of the mini games, the one played last, and the flag
/// that keeps two taps from starting two transitions at once.
class SubscribeGameGlobalData {
public:
    /// The instance, made on first use. It lives as long as the process.
    static SubscribeGameGlobalData* getGlobalData();

    SubscribeGameGlobalData();
    ~SubscribeGameGlobalData();
    SubscribeGameGlobalData(const SubscribeGameGlobalData&) = delete;
    SubscribeGameGlobalData& operator=(const SubscribeGameGlobalData&) = delete;

    /// Appends the three names in their order. The constructor calls it.
    void InitData();

    /// The index of a mini game's name; none for a name that is not one.
    std::optional<int> indexOf(std::string_view name) const;
    /// The name of the current mini game.
    const std::string& currentName() const { return m_gameNames[m_curGameIndex]; }

    /// A tap on a hub screen may start an action only while this is set. Whoever clears it sets it again when its
    /// transition ends.
    bool m_canClick = true;
    /// The mini games; a name's place is its index.
    std::vector<std::string> m_gameNames;
    /// The mini game being played, or the one played last.
    int m_curGameIndex = 0;

private:
    static SubscribeGameGlobalData* globalData;
};

namespace minigames {

/// The hub's state: `minigames::hub().m_canClick = false`.
inline SubscribeGameGlobalData& hub() {
    return *SubscribeGameGlobalData::getGlobalData();
}

}  // namespace minigames
