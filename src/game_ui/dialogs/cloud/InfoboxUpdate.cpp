/*
 * Builds the announcement box from the text and version that the platform tool holds, one label
 * for a paragraph, on a board that grows with them. `isDue` compares the version stored on the
 * device with the announced one, and `init` stores that version after the text is laid out, which
 * ends the box's turn. Confirming and dismissing both close the box first and report their own
 * event afterwards.
 */
#include "game_ui/dialogs/cloud/InfoboxUpdate.h"

#include <algorithm>

#include "core/state/Messages.h"
#include "core/store/UserFileData.h"
#include "engine/graphics/Label.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game_ui/dialogs/rules/Paragraphs.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

constexpr Key<int> kShownVersion{"hl7_"};
constexpr float kParagraphGap = 20;
/// The board grows with the text up to this height of it; a longer one scrolls.
constexpr float kTallestBody = 1000;

}  // namespace

bool InfoboxUpdate::isDue() {
    return core::store().get(kShownVersion) < sdkTool().mygetInfoboxVersion();
}

bool InfoboxUpdate::init() {
    // A layout that fails to open returns before the version is stored, so the announcement stays
    // due.
    if (!open({.layout = "beta2/Layer_InfoboxUpdate.csb",
               .layer = "InfoboxUpdate",
               .back = msg::kInfoBoxBack,
               .dismissSound = Sfx::Button}))
        return false;
    onTap("ok", [this] {
        close([] {
            sdkTool().myGameAnalyticsEvent("Button_1:Infobox_Ok");
            sdkTool().myShowRateApp();
        });
    });
    showParagraphs(sdkTool().m_infoboxText);
    core::store().set(kShownVersion, sdkTool().mygetInfoboxVersion());
    return true;
}

void InfoboxUpdate::dismiss() {
    close([] { sdkTool().myGameAnalyticsEvent("Button_1:Infobox_Exit"); });
}

void InfoboxUpdate::showParagraphs(std::string_view text) {
    auto& body = get<engine::ScrollView>("body");
    const auto& model = get<engine::Label>("text");
    Node& column = *body.content().addChild(Node::create());
    float height = 0;
    for (const std::string& paragraph : readParagraphs(text)) {
        engine::Label& label = *column.addChild(engine::Label::create({}, model.fontSize()));
        label.setName("paragraph");
        label.setTextColor(model.textColor());
        label.setAlignment(engine::Align::Left);
        label.setBox({body.size().width, 0});
        label.setText(paragraph);
        label.setAnchor({0, 1});
        // Labels hang from their top edges below the column's origin. Two labels 40 and 60 high
        // stand at 0 and -60, and `height` ends at 140, with a gap after the last one too.
        label.setPosition(0, -height);
        height += label.size().height + kParagraphGap;
    }

    Node& board = get<Node>("node_parent");
    // With a body 400 high, text of 300 adds nothing, 700 adds 300, and 1500 adds 600 and scrolls.
    // The body in the layout must not be taller than `kTallestBody`, because `std::clamp` needs
    // ordered bounds.
    const float growth = std::clamp(height, body.size().height, kTallestBody) - body.size().height;
    engine::layOut(board, {board.size().width, board.size().height + growth});
    body.setInnerSize({body.size().width, height});
    column.setPosition(0, body.innerSize().height);
}

}  // namespace game_ui
