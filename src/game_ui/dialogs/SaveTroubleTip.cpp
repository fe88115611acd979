/*
 * Shows a save problem in a one-button popup: the factories choose a text key and a path, and
 * `init` fills the path into the localized text.
 */
#include "game_ui/dialogs/SaveTroubleTip.h"

#include "core/state/Messages.h"
#include "core/text/Localization.h"
#include "core/util/Format.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {
namespace {

// A kind without a case of its own reads as damaged. The results are string literals, so the popup
// can keep the bare pointer.
const char* textKeyOf(LoadTrouble::Kind kind) {
    switch (kind) {
        case LoadTrouble::Kind::FromBackup: return "save_unread_backup";
        case LoadTrouble::Kind::NotSaved: return "save_unread_unsaved";
        default: return "save_damaged";
    }
}

}  // namespace

engine::Ref<SaveTroubleTip> SaveTroubleTip::create(const LoadTrouble& trouble) {
    return engine::make<SaveTroubleTip>(textKeyOf(trouble.kind), trouble.path);
}

engine::Ref<SaveTroubleTip> SaveTroubleTip::createForFailingSave(const std::string& folder) {
    return engine::make<SaveTroubleTip>("save_write_failing", folder);
}

bool SaveTroubleTip::init() {
    if (!open({.layout = "beta3.1/onlyTextBoard.csb", .layer = "SaveTroubleTip", .back = msg::kSaveTroubleBack}))
        return false;
    setTextKey(get("title"), "save_trouble_title");
    // The path goes into the translated text, so the result is set as finished text and not by
    // key.
    setFixedText(get("text"), core::fillMarkers(localized(m_textKey), {m_path}));
    setTextKey(get("ok/label"), "dl_ok");
    onTap("ok", [this] { close(); });
    return true;
}

}  // namespace game_ui
