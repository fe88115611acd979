#pragma once

#include "game_ui/progression/ThemeDialog.h"

namespace game_ui {

/// Sells a theme for coins, or lends it for a video.
class PreviewTheme : public ThemeDialog {
public:
    using PreviewFunc = std::function<void(int theme)>;

    /// Null for a theme that has no price.
    static engine::Ref<PreviewTheme> create(int theme);

    bool init();

    /// Runs once, when the video has been watched to its end.
    void setPreviewFunc(PreviewFunc callback) { m_previewFunc = std::move(callback); }

private:
    void update(float seconds) override;

    void UpdateContent(int theme);
    void checkVideoBt();
    void ifHaveVideo(bool ready);
    void videoCallBackFunc();

    PreviewFunc m_previewFunc;
    bool m_videoAsked = false;
};

}  // namespace game_ui
