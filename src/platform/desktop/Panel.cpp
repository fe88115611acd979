#include "platform/desktop/Panel.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "core/state/ThemePaint.h"
#include "core/text/Localization.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"
#include "platform/desktop/StandIn.h"

namespace platform::desktop {
namespace {

using engine::Node;
using engine::Stage;
using engine::Timeline;

enum Layer { kBannerLayer, kPanelLayer, kNoticeLayer };

engine::Ref<Node> load(const std::string& name, Size size) {
    auto layout = engine::loadLayout("standin/" + name + ".csb", size);
    layout->forEachNode([](Node& node) {
        const std::string_view key = node.property(engine::kTextKeyProperty);
        if (!key.empty()) engine::setCaption(node, game_ui::localized(key));
    });
    // Like the game's own popups, they wear the current theme.
    game_ui::applyTheme(*layout);
    return layout;
}

Node& replaceOnOverlay(const std::string& name, Size size, Layer layer) {
    Node& overlay = Stage::get().overlay();
    // Dropping the earlier node first leaves one of each name, so a notice that comes while
    // another is showing takes its place.
    overlay.removeChild(name);
    Node& node = *overlay.addChild(load(name, size), layer);
    node.setName(name);
    return node;
}

}  // namespace

Panel& Panel::open(const std::string& name, Callback onCancel) {
    // As on a phone, where another window takes the fingers that are down.
    Stage::get().input().cancelTouches();
    Panel& panel = *Stage::get().overlay().addChild(engine::make<Panel>(), kPanelLayer);
    panel.setName(name);
    panel.m_layout = panel.addChild(load(name, Stage::get().size()));
    panel.m_onCancel = std::move(onCancel);
    // The callback is copied here rather than moved, because cancelPanel() needs m_onCancel for
    // the back key.
    panel.answerBy("cancel", panel.m_onCancel);
    panel.listenForTouches({.began = [](const engine::Touch&) { return true; }, .swallows = true});
    panel.listenForKeys([&panel](engine::Key key) {
        // While it fades, the panel lets keys pass to others. Before that it takes every key,
        // though only Back has an effect.
        if (panel.m_closed) return false;
        if (key == engine::Key::Back) panel.cancelPanel();
        return true;
    });
    Timeline::create(*panel.m_layout)->play("open");
    return panel;
}

Panel* Panel::named(const std::string& name) {
    return Stage::get().overlay().child<Panel>(name);
}

void Panel::answerBy(const std::string& button, Callback answer) {
    onTap(button, [this, answer = std::move(answer)] { close(answer); });
}

void Panel::onTap(const std::string& button, Callback action) {
    // A button may be bound late, from a timer, when the panel has already been answered. Binding
    // it then would bring a fading button back to life.
    if (m_closed) return;
    get<engine::Widget>(button).onTap([action = std::move(action)] {
        core::play(Sfx::Button);
        action();
    });
}

void Panel::setDetail(const std::string& text) {
    engine::setCaption(get("detail"), text);
}

void Panel::close(const Callback& answer) {
    // The panel stays on the overlay until its animation ends, so a second tap or the back key can
    // still lead here; the flag makes that do nothing.
    if (std::exchange(m_closed, true)) return;
    // Panel::named() must not find a panel that is only fading, or a new one of that name would be
    // refused by callers that check for it.
    setName("");
    forEachNode([](Node& node) { node.stopListeningForTouches(); });
    m_layout->stopAllActions();
    Timeline::create(*m_layout)->play("close", [this] { removeFromParent(); });
    // The answer comes last, when the name and the touches are given up, so it may itself open
    // another panel, even one of the same name.
    if (answer) answer();
}

void showBannerStrip(float height) {
    replaceOnOverlay(kBanner, {Stage::get().size().width, height}, kBannerLayer);
}

void removeBannerStrip() {
    Stage::get().overlay().removeChild(kBanner);
}

void showNotice(const std::string& textKey) {
    Node& notice = replaceOnOverlay(kNotice, Stage::get().size(), kNoticeLayer);
    engine::setCaption(notice.get("title"), game_ui::localized(textKey));
    Timeline::create(notice)->play("show", [&notice] { notice.removeFromParent(); });
}

void showNotice(const std::string& textKey, const std::string& detail) {
    showNotice(textKey);
    // The call above has just put a fresh notice under this name, so the lookup finds that one.
    engine::setCaption(Stage::get().overlay().get(kNotice).get("text"), detail);
}

}  // namespace platform::desktop
