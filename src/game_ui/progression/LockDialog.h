#pragma once

#include <optional>
#include <string>

#include "game_ui/common/Popup.h"
#include "platform/rules/AdPlace.h"

struct GameLockData;

namespace game_ui {

/// What the opener of a lock dialog wants it to offer.
enum class LockGameType {
    Unlock = 1,
    UnlockOrTrial = 2,  ///< The trial by video too, where the game or package has one.
    Trial = 3,
};

/// What a locked game or package is offered with: one test group gets no trials.
LockGameType offeredUnlock();

/// What the three lock dialogs share: the thing that is locked, its picture, the trial by video and the discount.
/// They report only through messages, whose text is "name,mode,package".
class LockDialog : public Popup {
public:
    /// On the running scene.
    static constexpr int kZOrder = 30;

protected:
    /// How an earned trial is entered.
    struct TrialEntry {
        platform::AdPlace adPlace{};
        const char* message = nullptr;
    };

    /// Whether a dialog may open for it. What has no puzzle yet is not sold: a tip says so instead.
    static bool admits(int game, int mode, int package);

    /// Call it first in `init`. The layout has a button "video" and a holder "Node_game".
    bool openDialog(Spec spec, TrialEntry trial);
    /// Notes what the dialog is about. `game` is a game index.
    void setSubject(int game, int mode, int package);
    /// The record of `m_lockId`, or null.
    const GameLockData* lock() const;
    std::string gameName() const;

    /// Hangs the picture of the package, or of its whole game, on "Node_game".
    void showPicture(bool wholeGame);

    /// Shows or hides the video button beside "ok". With the trial already earned it enters at once. The video is
    /// the bright button when the settings want it first, unless the player has the coins of `price`, which unlocking
    /// asks.
    void offerTrial(bool offered, std::optional<int> price = std::nullopt);
    /// Whether the player has that many coins.
    static bool affords(std::optional<int> price);
    /// The price of a lock bought with coins alone.
    std::optional<int> coinPrice() const;
    /// Whether a video lets the player try the package.
    bool packageHasTrial() const;

    /// Pays for the lock, announces that it is open and closes. With too few coins it opens the shop, and is false.
    bool buy(int price, std::string_view eventSuffix = {});
    /// The percent of the discount that runs for this game, if one does.
    std::optional<int> discount() const;
    /// Shows the layout component `discountTag` with a percent and the time left, or hides it.
    void showDiscountTag(std::optional<int> percent);

    void update(float seconds) override;
    void onBack() override { dismiss(); }

    int m_gameIndex = -1;
    int m_mode = -1;
    int m_package = -1;
    int m_lockId = -1;

private:
    void videoCallBackFunc();
    void enterTrial();
    std::string trialEventLabel() const;

    TrialEntry m_trial;
    bool m_trialReady = false;
    bool m_videoAsked = false;
    engine::Node* m_offTimeText = nullptr;
};

}  // namespace game_ui
