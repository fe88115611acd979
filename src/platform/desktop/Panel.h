#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace platform::desktop {

/// One of the stand-in's screens. It lies above every scene and takes all input until it is answered.
class Panel : public engine::Node {
public:
    using Callback = std::function<void()>;

    /// Opens the layout "standin/<name>.csb". The button "cancel" and the back key answer with `onCancel`.
    static Panel& open(const std::string& name, Callback onCancel);
    /// The open panel of that name, or null.
    static Panel* named(const std::string& name);

    /// Makes a button close the panel with an answer.
    void answerBy(const std::string& button, Callback answer);
    /// Makes a button act while the panel stays.
    void onTap(const std::string& button, Callback action);
    /// Fills the text "detail".
    void setDetail(const std::string& text);
    /// Hands input back to the game and fades away. Only the first call does anything, and answers.
    void close(const Callback& answer);
    /// Closes as "cancel" does.
    void cancelPanel() { close(m_onCancel); }

private:
    engine::Node* m_layout = nullptr;
    Callback m_onCancel;
    bool m_closed = false;
};

/// Shows or removes the strip that stands for the banner, `height` design units high.
void showBannerStrip(float height);
void removeBannerStrip();

/// Says for a moment that something would have been opened on a phone. It takes no input.
void showNotice(const std::string& textKey);
/// The same with a line of its own, such as where a picture went, under the text.
void showNotice(const std::string& textKey, const std::string& detail);

}  // namespace platform::desktop
