/*
 * Shows a labelled card and lets a timer stand for the clip. The card is rebuilt from nothing when
 * the file or the size changes, while play and stop only start and cancel the timer.
 */
#include "engine/widgets/VideoPlayer.h"

#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"

namespace engine {
namespace {

constexpr const char* kClipKey = "clip";

}  // namespace

VideoPlayer::VideoPlayer() {
    setAnchor({0.5f, 0.5f});
}

void VideoPlayer::setFileName(std::string file) {
    m_file = std::move(file);
    build();
}

void VideoPlayer::play() {
    m_playing = true;
    after(m_seconds, kClipKey, [this] {
        // Cleared before the handler runs, so that it sees a finished clip and may call play
        // again.
        m_playing = false;
        if (m_onCompleted) m_onCompleted();
    });
}

void VideoPlayer::stop() {
    m_playing = false;
    cancel(kClipKey);
}

void VideoPlayer::onResized() {
    build();
}

void VideoPlayer::build() {
    removeAllChildren();
    const Size area = size();
    addChild(ColorRect::create({0x1d, 0x20, 0x36, 255}, area));
    const std::size_t slash = m_file.find_last_of('/');
    // "video/intro.mp4" shows as "intro.mp4"; a name without a slash is shown whole.
    auto name = Label::create(slash == std::string::npos ? m_file : m_file.substr(slash + 1), 20);
    name->setPosition(area.width / 2, area.height * 0.2f);
    name->setBox({area.width * 0.9f, 0});
    addChild(name);
}

}  // namespace engine
