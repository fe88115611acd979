/*
 * Hands out the one audio backend in use, which is borrowed and must outlive its time here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace engine {
namespace {

Audio* installed = nullptr;

}  // namespace

Audio& audio() {
    static RecordingAudio silent;
    return installed ? *installed : silent;
}

void setAudio(Audio* backend) {
    installed = backend;
}

}  // namespace engine
