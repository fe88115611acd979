/*
 * Shows texts handed in by the caller and runs one of two stored callbacks, depending on the
 * button that closes it. Call `setLayer` after `init`, since it writes into the loaded layout.
 */
#include "game_ui/dialogs/OnlyTextTipLayer.h"

#include "engine/graphics/Label.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {

bool OnlyTextTipLayer::init() {
    if (!open({.layout = "beta3.1/onlyTextBoard.csb", .removesItself = false, .dismissSound = Sfx::Button}))
        return false;
    onTap("ok", [this] { OKTipBack(); });
    return true;
}

void OnlyTextTipLayer::setLayer(const std::string& title, const std::string& text, const std::string& ok,
                                Callback okCallback, Callback closeCallback) {
    // Set as fixed text, since these strings are the caller's and not text keys.
    setFixedText(get<Node>("title"), title);
    setFixedText(get<Node>("text"), text);
    setFixedText(get<Node>("ok/label"), ok);
    m_okCallback = std::move(okCallback);
    m_closeCallback = std::move(closeCallback);
}

void OnlyTextTipLayer::setOkFontSize(int size) {
    get<engine::Label>("ok/label").setFontSize(static_cast<float>(size));
}

}  // namespace game_ui
