#pragma once

#include "game_ui/common/Popup.h"

/// The warning that a puzzle raises in play. Most kinds can be switched off for good.
///
/// Seen or not, its end tells the puzzle to go on: it posts `msg::kSokobanErrorReplay`, and for an unfilled board
/// `msg::kFlowNotFill`. Until then `RuntimeParam::getIfPushErrorLayer` is set.
class ErrorLayer : public game_ui::Popup {
public:
    enum class ErrorType { FlowNotFilled, PipesNotFilled, PipesBadLink, SokobanStuck, NoMovesLeft };

    /// Opens the warning over the running scene.
    static void raise(ErrorType type);

    explicit ErrorLayer(ErrorType type);
    ~ErrorLayer() override;
    bool init();

protected:
    void onEnter() override;

private:
    std::string switchOffKey() const;
    void switchOff();

    ErrorType m_errorType;
    bool m_switchedOff = false;
};
