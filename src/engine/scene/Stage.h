#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

class Input;

/// Holds the running scene and moves time on. A scene is any node.
class Stage {
public:
    static Stage& get();

    /// The screen in design units.
    Size size() const { return m_size; }
    void setSize(Size size);
    /// The screen in pixels at start, as the host reports it.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// Fixes the height; the width follows the frame's shape.
    void setDesignHeight(float height);

    /// Changes the scene at the end of this tick, or the next. With a fade, the picture dips to `through` and back:
    /// the new scene enters at once and shows from half-way, the old one lives to the end, and neither takes input.
    void setScene(Ref<Node> scene, float fadeSeconds = 0, Color through = Color::black());
    /// The scene that entered last; null before the first.
    Node* scene() const { return m_scene.get(); }
    bool isFading() const { return static_cast<bool>(m_leaving); }

    /// Lies above all scenes and outlives them. Its timers are the ones that belong to no scene.
    Node& overlay() const { return *m_overlay; }
    Input& input() const { return *m_input; }

    /// Runs `work` on the engine's thread at the start of the next tick, in the order of posting. Safe on any thread.
    void post(std::function<void()> work);
    /// Called, on the posting thread, after each `post`: a host that sleeps between ticks wakes for the work. Safe on
    /// any thread; an empty function stops it.
    void setWakeOnPost(std::function<void()> wake);

    /// Posted work, actions, updates, timers and the scene change, in that order.
    void tick(float seconds = kTickSeconds);
    /// Ticks until the soonest timer is due, 1 being the next; none while no timer waits. A host that sleeps at rest
    /// wakes for it, so that what a timer starts comes on its tick.
    std::optional<int> ticksUntilTimer() const;
    /// The seconds ticked so far.
    double time() const { return m_time; }

    /// Asks the host to close the application after this tick.
    void quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    /// Drops the scenes, the overlay's content and the posted work, as at exit.
    void clear();

    // For the host: draw `shownScene`, then `fadeCover` over the whole screen, then the overlay.

    Node* shownScene() const;
    Color fadeCover() const;
    bool needsRedraw() const { return m_needsRedraw; }
    void requestRedraw() { m_needsRedraw = true; }
    void markDrawn() { m_needsRedraw = false; }
    /// A shown node changed: the next frame is drawn.
    void noteChange(const Node& node) {
        m_needsRedraw = true;
        if (m_changeWatcher) m_changeWatcher(node);
    }
    /// Hears of the node whose change asks for the next frame, each time one does, for a tool that follows what
    /// keeps a screen drawing. Empty stops it.
    void watchChanges(std::function<void(const Node&)> watcher) { m_changeWatcher = std::move(watcher); }

private:
    struct Mailbox;
    struct Fade {
        float seconds = 0;
        Color through;
        double elapsed = 0;
    };

    Stage();
    void changeScene();
    static void retire(Ref<Node> scene);

    Size m_size{1080, 1920};
    Size m_frameSize{540, 960};
    Ref<Node> m_scene;
    Ref<Node> m_leaving;
    Ref<Node> m_next;
    Ref<Node> m_overlay;
    Fade m_fade;
    Fade m_nextFade;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Mailbox> m_mailbox;
    double m_time = 0;
    bool m_needsRedraw = true;
    std::function<void(const Node&)> m_changeWatcher;
    bool m_quitRequested = false;
};

}  // namespace engine
