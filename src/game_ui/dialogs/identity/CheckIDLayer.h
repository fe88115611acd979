#pragma once

#include "game_ui/common/Screen.h"
#include "game_ui/dialogs/rules/Identity.h"

namespace game_ui {

/// The real-name check that one region requires, and its notices for minors. It cannot be dismissed: the player passes
/// or quits. Of the identity number it keeps only the birth date.
class CheckIDLayer : public Screen {
public:
    enum class Type { Input = 1, Closed = 5 };

    static engine::Ref<CheckIDLayer> create() { return engine::make<CheckIDLayer>(); }
    bool init();

    /// Shows the form, or the notice that minors may not play now.
    void setType(Type type);

private:
    engine::Node& showDialog(const std::string& layout);
    void createInputNode();
    void createCheck5Node();
    void explainWhy();
    void submit();
    void onReply(identity::Outcome outcome, const std::string& maskedNumber);
    void successCallBackFunc();
    void checkTip(identity::Outcome outcome);

    engine::Node* m_form = nullptr;
    bool m_awaitingReply = false;
};

}  // namespace game_ui
