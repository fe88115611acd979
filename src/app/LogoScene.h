#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace app {

/// The first picture. It hands over to the loading scene after a moment.
class LogoScene : public engine::Node {
public:
    /// A scene that holds this layer as "LogoScene".
    static engine::Ref<engine::Node> createScene();

    bool init();

protected:
    void onExit() override;

private:
    void tickofeachFrame();

    std::string m_picture;
};

}  // namespace app
