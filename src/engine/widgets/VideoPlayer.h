#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A video that fills its size, keeping its shape if asked.
///
/// On the desktop no video is decoded: the player shows a still with the file's name and ends after a set time, as
/// a clip of that length would.
class VideoPlayer : public Node {
public:
    VideoPlayer();
    static Ref<VideoPlayer> create() { return make<VideoPlayer>(); }

    void setFileName(std::string file);
    const std::string& fileName() const { return m_file; }
    void setKeepAspectRatio(bool keeps) { m_keepsAspect = keeps; }
    /// How long the stand-in's clip lasts.
    void setSeconds(float seconds) { m_seconds = seconds; }

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

    /// Called when the clip has played to its end.
    void onCompleted(std::function<void()> handler) { m_onCompleted = std::move(handler); }

protected:
    void onResized() override;

private:
    void build();

    std::string m_file;
    bool m_keepsAspect = false;
    bool m_playing = false;
    float m_seconds = 15;
    std::function<void()> m_onCompleted;
};

}  // namespace engine
