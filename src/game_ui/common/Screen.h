#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"
#include "game_ui/common/OpenLayer.h"
#include "game_ui/common/Taps.h"

namespace game_ui {

/// What every screen needs: a layout as large as the stage that follows the theme and the language, an entry in the
/// open-layer list, the back message, and buttons that act only while `m_ifClick` is set. A screen that opens over
/// another and closes again is a `Popup`.
///
/// Find the layout's nodes with `get<T>(path)`.
class Screen : public engine::Node {
protected:
    struct Spec {
        /// Empty for a screen that builds all its parts with `addLayout`.
        std::string layout;
        /// The name in the open-layer list; empty for none.
        std::string_view layer;
        /// The message that stands for the back key; empty for none.
        std::string_view back;
        /// Whether title bars get the Christmas banner.
        bool holiday = false;
    };

    /// Call it first in `init`.
    void build(const Spec& spec);
    /// Adds a further layout as large as the stage, dressed like the first.
    engine::Node& addLayout(const std::string& file, int z = 0);

    /// The layout of the `Spec`, and its timeline.
    engine::Node& root() const { return *m_pRoot; }
    engine::Timeline& timeline() const { return *m_pRootAction; }

    /// Has a tap on the widget at `path` run `action`, in place of its earlier handler.
    void onTap(std::string_view path, std::function<void()> action, Tap tap = {});
    void onTap(engine::Widget& widget, std::function<void()> action, Tap tap = {});

    /// Whether guarded taps and the back message count now.
    virtual bool takesTaps() const;
    /// The back message.
    virtual void onBack() {}

    /// For what a layout cannot say. Called after a change of theme or language, once the layouts have followed it;
    /// `init` calls them itself if it needs to.
    virtual void setThemeSkin() {}
    virtual void updateLocalizationStr() {}

    OpenLayer m_openLayer;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Ref<engine::Timeline> m_pRootAction;
    std::vector<engine::Ref<engine::Node>> m_layouts;
    bool m_holiday = false;
};

}  // namespace game_ui
