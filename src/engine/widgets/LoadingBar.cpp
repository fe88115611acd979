#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Ref<LoadingBar> LoadingBar::create(const std::string& picture) {
    Ref<LoadingBar> bar = make<LoadingBar>();
    bar->setPicture(picture);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    percent = percent > 0 ? std::min(percent, 100.f) : 0;
    if (std::exchange(m_percent, percent) != percent) markChanged();
}

void LoadingBar::draw(Renderer& renderer, const Affine& world) {
    const Size filled(size().width * m_percent / 100, size().height);
    if (filled.width <= 0) return;
    // A nine-slice keeps its round end as it grows, down to the width of its two ends. Anything else is cut off.
    const Insets ends = face().insets();
    const float least = ends == Insets{} ? size().width : std::min(ends.left + ends.right, size().height);
    face().setSize({std::max(filled.width, least), filled.height});
    if (filled.width < least) renderer.pushClip(world, {0, 0, filled.width, filled.height});
    face().draw(renderer, world);
    if (filled.width < least) renderer.popClip();
}

}  // namespace engine
