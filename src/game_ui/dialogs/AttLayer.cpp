/*
 * Shows the notice on a board chosen by language and, once it is accepted, waits before removing
 * itself and calling the platform's tracking request. Taps guarded by `m_ifClick` are off during
 * that wait.
 */
#include "game_ui/dialogs/AttLayer.h"

#include "core/state/UIGlobalData.h"
#include "engine/widgets/Widget.h"
#include "game_ui/dialogs/WaysOut.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr float kLingerSeconds = 1;

const char* boardOf(Language language) {
    switch (language) {
        case Language::SimplifiedChinese: return "board_zh";
        case Language::TraditionalChinese: return "board_hk";
        case Language::Japanese: return "board_jp";
        case Language::Korean: return "board_kr";
        case Language::French: return "board_fr";
        case Language::German: return "board_de";
        case Language::Spanish: return "board_es";
        case Language::Italian: return "board_it";
        case Language::Portuguese: return "board_pt";
        case Language::Russian: return "board_ru";
        // Languages without a board of their own get the English one.
        default: return "board_en";
    }
}

}  // namespace

bool AttLayer::init() {
    build({.layout = "version7.0/AttLayer.csb"});
    // Chosen once, here: a later change of language does not switch boards.
    Node& board = get<Node>(boardOf(globalData().language()));
    board.setVisible(true);
    onTap(board.get<engine::Widget>("mid/AcceptBtn"), [this] { accept(); }, {.sound = std::nullopt});
    // Unguarded, so the policy can be opened even while `m_ifClick` is clear.
    onTap(board.get<engine::Widget>("tip/Privacy"), openPrivacyPolicy, {.sound = std::nullopt, .guarded = false});
    sdkTool().myTGAEvent("gga_warmup");
    return true;
}

void AttLayer::accept() {
    // Keeps a second tap on the accept button from starting a second timer.
    globalData().m_ifClick = false;
    after(kLingerSeconds, [this] {
        globalData().m_ifClick = true;
        removeFromParent();
        sdkTool().myAttRequestATT();
    });
}

}  // namespace game_ui
