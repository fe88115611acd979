#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game_ui/common/Screen.h"

namespace game_ui {

/// The base of every dialog and overlay page. It opens, takes taps, closes and removes itself, and holds `m_ifClick`
/// clear while it moves. A button named "close" and the back key both `dismiss` it.
///
///     bool RateDialog::init() {
///         if (!open({.layout = "gameUI/rate.csb", .layer = "RateDialog", .back = msg::kRateBack})) return false;
///         onTap("ok", [this] { rate(); });
///         return true;
///     }
class Popup : public Screen {
public:
    using Callback = std::function<void()>;

    /// A popup that is destroyed while it moves gives `m_ifClick` back.
    ~Popup() override;

    /// Runs when the popup has closed, whichever way. Wrap it in `whileAlive` if the popup may outlive its opener.
    void setCloseFunc(Callback callback) { m_closeFunc = std::move(callback); }

    /// Plays the closing frames. Then it sets `m_ifClick`, leaves its parent, and runs the close callback and `then`.
    /// Only the first call counts.
    void close(Callback then = {});
    /// The same without the frames.
    void closeAtOnce(Callback then = {});

    /// Between the end of the opening and the start of the closing.
    bool isOpen() const { return m_state == State::Open; }
    bool isClosing() const { return m_state >= State::Closing; }

    /// How long an unasked popup stays deaf after its opening, so that a tap meant for the screen below misses it.
    static constexpr float kSettleSeconds = 0.6f;

    /// While one lives, the popups that open are unasked, as those that follow a solved level.
    class Unasked {
    public:
        Unasked() { ++s_depth; }
        ~Unasked() { --s_depth; }
        Unasked(const Unasked&) = delete;
        Unasked& operator=(const Unasked&) = delete;
        static bool active() { return s_depth > 0; }

    private:
        static inline int s_depth = 0;
    };

protected:
    struct Spec {
        std::string layout;
        /// The name in the open-layer list and the message of the back key; empty for none.
        std::string_view layer;
        std::string_view back;
        /// Frame ranges that the layout names; empty for no motion.
        std::string_view opening = "open";
        std::string_view closing = "close";
        float speed = 1;
        /// Seconds after which it counts as open, if not at the last frame of the opening.
        std::optional<float> openAfter;
        /// Whether it clears `m_ifClick` as it starts to move, and sets it when it is open and when it has closed.
        bool clearsClick = true;
        bool setsClickWhenOpen = true;
        bool setsClickWhenClosed = true;
        /// False leaves the closed popup in the tree, for its opener to remove.
        bool removesItself = true;
        /// Of the "close" button and the back key.
        std::optional<Sfx> dismissSound = Sfx::Close;
        bool holiday = false;
        /// For a popup that the player did not ask for: if it clears `m_ifClick`, it takes no tap until it has
        /// settled for `kSettleSeconds`. Any popup opened while an `Unasked` lives counts as one.
        bool unasked = false;
    };

    /// Call it first in `init`. False when the layout cannot be loaded.
    bool open(const Spec& spec);

    /// What the "close" button and the back key do; by default `close`.
    virtual void dismiss() { close(); }
    /// Called when the opening has ended.
    virtual void onOpened() {}

    bool takesTaps() const override;
    void onBack() override;

private:
    enum class State { Opening, Open, Closing, Closed };

    /// Whether a popup is on its way in that will set `m_ifClick` itself.
    static bool isAnyOpening();

    void finishOpening();
    void finishClosing(const Callback& then);

    State m_state = State::Closed;
    std::string m_closingRange;
    std::optional<Sfx> m_dismissSound;
    bool m_clearsClick = true;
    bool m_setsClickWhenOpen = true;
    bool m_setsClickWhenClosed = true;
    bool m_removesItself = true;
    bool m_unasked = false;
    Callback m_closeFunc;
};

/// The parent for a popup that must outlive its opener: the running scene, or the stage's overlay while there is none.
engine::Node& runningScene();

}  // namespace game_ui
