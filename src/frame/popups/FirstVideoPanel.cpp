/*
 * Opens the panel's layout and, on a tap on its button, closes it with the stored callback;
 * without a layout nothing is bound.
 */
#include "frame/popups/FirstVideoPanel.h"

#include "core/state/Messages.h"

namespace frame {

bool FirstVideoPanel::init() {
    if (!open({.layout = "beta2/firstShowVideo.csb",
               .layer = "firstShowVideo",
               .back = msg::kFirstVideoBack,
               .closing = "",
               .openAfter = 0.8f})) {
        return false;
    }
    onTap("ok", [this] { close(m_watch); });
    return true;
}

}  // namespace frame
