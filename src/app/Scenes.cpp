#include "app/Scenes.h"

#include "engine/scene/Stage.h"

namespace app {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

engine::Ref<engine::Node> sceneWith(const engine::Ref<engine::Node>& layer, std::string_view name, int z) {
    layer->setName(name);
    layer->setSize(engine::Stage::get().size());
    const auto scene = engine::Node::create();
    scene->addChild(layer, z);
    return scene;
}

void fadeToScene(engine::Ref<engine::Node> scene, Color through) {
    engine::Stage::get().setScene(std::move(scene), kFadeSeconds, through);
}

void afterFadeIn(engine::Node& node, std::function<void()> callback) {
    // The old scene goes at the end of the fade's last tick, after that tick's timers.
    node.after(kFadeSeconds + engine::kTickSeconds, std::move(callback));
}

}  // namespace app
