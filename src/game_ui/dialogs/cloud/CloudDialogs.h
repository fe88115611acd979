#pragma once

#include "game_ui/common/Popup.h"
#include "game_ui/dialogs/rules/CloudMetadata.h"

/// The dialogs of the cloud flow. They are children of its host, which stands for them in the open-layer list.
namespace game_ui {

enum class SaveSide { Cloud, Local };

/// Says that the cloud or the login failed.
class CloudErrorDialog : public Popup {
public:
    /// `dismissed` runs as it starts to close.
    CloudErrorDialog(std::string_view textKey, Callback dismissed)
        : m_textKey(textKey), m_dismissed(std::move(dismissed)) {}
    bool init();

    /// The back key.
    void backTodoFunc();

protected:
    void dismiss() override;

private:
    std::string m_textKey;
    Callback m_dismissed;
};

/// Shows the cloud copy beside the local save, and has the player pick one.
class CloudChoiceDialog : public Popup {
public:
    using Picked = std::function<void(SaveSide)>;

    CloudChoiceDialog(const CloudMetadata& cloud, Picked picked) : m_cloud(cloud), m_picked(std::move(picked)) {}
    bool init();

private:
    void pick(SaveSide side);

    CloudMetadata m_cloud;
    Picked m_picked;
};

/// Asks whether the picked save really is to replace the other.
class CloudConfirmDialog : public Popup {
public:
    using Answered = std::function<void(bool sure)>;

    CloudConfirmDialog(const CloudMetadata& cloud, SaveSide side, Answered answered)
        : m_cloud(cloud), m_side(side), m_answered(std::move(answered)) {}
    bool init();

private:
    CloudMetadata m_cloud;
    SaveSide m_side;
    Answered m_answered;
};

}  // namespace game_ui
