/*
 * Offers the languages from languageRows and holds the pick in m_chosen until the page is left. A
 * tap merely moves the check mark through mark; onBack compares the pick with the current language
 * and stores and announces it if they differ.
 */
#include "game_ui/settings/LanguageLayer.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/scene/Notifications.h"
#include "engine/widgets/Widget.h"
#include "game_ui/settings/Rows.h"
#include "game_ui/settings/rules/LanguageRows.h"
#include "platform/MySdkTool.h"

namespace game_ui {

bool LanguageLayer::init() {
    buildPage({.layout = "gameUI/language_layer.csb", .layer = "LanguageLayer"});
    showAsOverlay();
    clickOnBack(msg::kLanguageLayerBack);
    m_chosen = globalData().language();

    Rows rows;
    for (const LanguageRow& offer : languageRows(sdkTool().myGetAllLocalLanguage())) {
        Node& row = rows.add("gameUI/language_item.csb", offer.titleKey);
        row.setTag(static_cast<int>(offer.language));
        onTap(row.get<engine::Widget>("root"), [this, &row, language = offer.language] { mark(language, row); });
        if (offer.language == m_chosen) mark(m_chosen, row);
    }
    stackRows(rows.nodes(), Rows::kPitch);
    globalData().m_ifListFront = false;
    return true;
}

LanguageLayer::~LanguageLayer() {
    // Undoes the change that init made to the flag, unless the state behind m_openLayer is already
    // gone.
    if (m_openLayer.stateExists()) globalData().m_ifListFront = true;
}

void LanguageLayer::mark(Language language, Node& row) {
    m_chosen = language;
    // No row is marked before the first call, and that stays so until a tap if the current
    // language is not among the rows.
    if (m_checkMark) m_checkMark->setVisible(false);
    m_checkMark = &row.get("check");
    m_checkMark->setVisible(true);
}

void LanguageLayer::onBack() {
    UIGlobalData& global = globalData();
    // Both flags are set before the notification, so a listener that reads them finds the change
    // already recorded. Leaving with the same language marked changes nothing.
    if (m_chosen != global.language()) {
        global.setLanguage(static_cast<int>(m_chosen));
        core::store().set(key::kLanguageChosen, true);
        global.m_ifLanguageChanged = true;
        global.m_ifLanguageChangedBanner = true;
        engine::notify(msg::kUpdateLanguage);
    }
    removeFromParent();
}

}  // namespace game_ui
