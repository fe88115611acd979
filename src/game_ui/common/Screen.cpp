/*
 * Builds the parts that concrete screens share. `build` sizes the screen and loads the first
 * layout through `addLayout`, which dresses each layout at once and records it in `m_layouts`; the
 * theme and language observers later walk that list to dress them again. Taps bound with `onTap`
 * go through `bindTap`, with `takesTaps` as their guard.
 */
#include "game_ui/common/Screen.h"

#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {

void Screen::build(const Spec& spec) {
    // The size and `m_holiday` must be set before `addLayout`, which reads both.
    setSize(engine::Stage::get().size());
    m_holiday = spec.holiday;
    m_openLayer.enter(spec.layer);
    // Without a layout both pointers stay null, so `root()` and `timeline()` must not be used
    // then.
    if (!spec.layout.empty()) {
        m_pRoot = &addLayout(spec.layout);
        m_pRootAction = engine::Timeline::create(*m_pRoot);
    }

    if (!spec.back.empty()) {
        observe(spec.back, [this] {
            if (takesTaps()) onBack();
        });
    }
    observe(msg::kThemeChange, [this] {
        for (const auto& layout : m_layouts) applyTheme(*layout, m_holiday);
        setThemeSkin();
    });
    observe(msg::kUpdateLanguage, [this] {
        for (const auto& layout : m_layouts) applyTexts(*layout);
        updateLocalizationStr();
    });
}

engine::Node& Screen::addLayout(const std::string& file, int z) {
    const engine::Ref<engine::Node> layout = engine::loadLayout(file, size());
    layout->setAnchor({0, 0});
    layout->setPosition(0, 0);
    applyTheme(*layout, m_holiday);
    applyTexts(*layout);
    m_layouts.push_back(layout);
    return *addChild(layout, z);
}

void Screen::onTap(std::string_view path, std::function<void()> action, Tap tap) {
    onTap(get<engine::Widget>(path), std::move(action), tap);
}

void Screen::onTap(engine::Widget& widget, std::function<void()> action, Tap tap) {
    // `takesTaps` is virtual and asked at each tap, so an override decides with the state of that
    // moment.
    bindTap(widget, std::move(action), tap, [this] { return takesTaps(); });
}

bool Screen::takesTaps() const {
    return globalData().m_ifClick;
}

}  // namespace game_ui
