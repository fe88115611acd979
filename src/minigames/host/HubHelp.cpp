/*
 * Picks the text keys, animation name and title of one mini game's help by its hub index, taking
 * the names from the shared hub state.
 */
#include "minigames/host/HubHelp.h"

#include "core/text/Localization.h"
#include "minigames/base/HubState.h"

namespace minigames {
namespace {

struct Page {
    const char* firstLine;
    const char* secondLine;
};

/// In hub order.
constexpr Page kPages[] = {
    {"sub_help_1010_1", "sub_help_1010_2"},
    {"sub_help_1010color_1", "sub_help_1010color_2"},
    {"sub_help_slices_1", "sub_help_slices_2"},
};

}  // namespace

frame::HelpContent helpOf(int game) {
    // An index outside the table falls back to the first page: with three pages, -1 and 3 both
    // become 0.
    const int index = game >= 0 && game < std::ssize(kPages) ? game : 0;
    return {.skeleton = "animation/subhelp.skel",
            .scale = 0.78f,
            .animation = hub().m_gameNames[index],
            .position = {0, 230},
            .firstLine = kPages[index].firstLine,
            .secondLine = kPages[index].secondLine};
}

std::string helpTitle(int game) {
    const auto& names = hub().m_gameNames;
    return game_ui::localized(names[game >= 0 && game < std::ssize(names) ? game : 0] + "_low");
}

}  // namespace minigames
