#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace core {

/// The seconds left of the timed gates and offers. Each check derives one from its stored start time;
/// the screens count it down from there. `now` is in seconds since the epoch.
class CountDowns {
public:
    static constexpr int kAdGateSeconds = 60 * 60;
    static constexpr int kShopVideoGateSeconds = 30 * 60;
    static constexpr int kGiftGateSeconds = 4 * 60 * 60;
    static constexpr int kHintOffSeconds = 60 * 60;
    static constexpr int kNewPlayerBoxSeconds = 48 * 60 * 60;
    static constexpr int kUnlockOfferSeconds = 12 * 60 * 60;

    /// Sets `m_adCountDown`, starting the gate if it never was.
    void checktime(std::int64_t now);
    /// Sets `m_shopVideoCountDown`, starting the gate if it never was.
    void checktime_shop(std::int64_t now);
    /// Sets `m_giftCountDown`.
    void checktime_gift(std::int64_t now);
    /// Sets `m_hintOffCountDown`, and `m_ifHintOffRunning` while time is left.
    void checktime_hit(std::int64_t now);
    /// Sets `m_newPlayerBoxCountDown` while the starter box is on offer, and ends an offer that has run out.
    void checktime_newplayerbox(std::int64_t now);

    /// Sets the time left of the coin-unlock discount, and ends one that has run out.
    void checkUnlockGameBoxTime(std::int64_t now);
    /// When the discount was last offered for a game; -1 when never.
    static std::int64_t getGameUnlockOffTipTime(std::string_view game);
    static void saveGameUnlockOffTipTime(std::string_view game, std::int64_t time);
    /// The seconds left of the discount; -1 when none runs.
    int getUnlockGameBoxTime() const { return m_unlockGameBoxTime; }
    void setUnlockGameBoxTime(int seconds) { m_unlockGameBoxTime = seconds; }
    /// Those seconds as the top bar last wrote them.
    std::string getUnlockGameTimeString() const { return m_unlockGameTimeString; }
    void setUnlockGameTimeString(std::string text) { m_unlockGameTimeString = std::move(text); }

    int m_adCountDown = 0;
    int m_shopVideoCountDown = 0;
    std::string m_shopVideoCountDownText = "30:00";
    int m_giftCountDown = 0;
    int m_hintOffCountDown = 0;
    bool m_ifHintOffRunning = false;  ///< Hints cost less.
    bool m_ifHintOffStart = false;    ///< Asks the main scene to start counting the discount down.
    bool m_ifHintOffEnded = false;    ///< Asks the in-game screen to restore its hint button.
    int m_newPlayerBoxCountDown = 0;
    std::string m_newPlayerBoxCountDownText = "00:00:00";

private:
    int m_unlockGameBoxTime = -1;
    std::string m_unlockGameTimeString;
};

}  // namespace core
