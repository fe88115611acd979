#include "bench/SoundFigures.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "bench/Benchmark.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/files/Files.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 20;
constexpr std::chrono::milliseconds kRestsAfter{20};

/// A tenth of a second of a quiet tone, eight-bit mono.
std::string toneWave() {
    constexpr std::uint32_t kRate = 44100, kBytes = kRate / 10;
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    return "RIFF" + word(36 + kBytes) + "WAVEfmt " + word(16) + word(0x00010001) + word(kRate) + word(kRate) +
           word(0x00080001) + "data" + word(kBytes) + std::string(kBytes, '\x90');
}

/// From the call that plays the effect to the device's thread mixing its first samples, in ms.
double startOf(engine::Audio& audio) {
    const Clock::time_point asked = Clock::now();
    const engine::EffectId id = audio.playEffect("tone.wav");
    if (id == engine::kNoEffect) return -1;
    while (audio.effect(id).position == 0 && audio.effectState(id) != engine::Audio::State::Stopped &&
           Clock::now() - asked < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    audio.stopEffect(id);
    return took;
}

}  // namespace

Status measureSoundStart() {
    // Without a device of the machine's own, one that plays nowhere, as the window's figures use.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TempFolder folder;
    if (const Status written = file::write(folder / "tone.wav", toneWave()); !written) return written;
    engine::files::setAssetFolder(folder.path());
    const std::unique_ptr<engine::Audio> audio = engine::createSdlAudio(engine::kKeptEffectBytes, kRestsAfter);
    audio->preloadEffect("tone.wav");
    Spread rested, awake;
    for (int start = 0; start < kStarts; ++start) {
        // Long enough past the rest for the device to close.
        std::this_thread::sleep_for(kRestsAfter * 3);
        audio->update();
        const double fromRest = startOf(*audio);
        if (fromRest < 0) return fail("no sound device: set SDL_AUDIODRIVER to one that plays");
        rested.add(fromRest, "from rest");
        // Some way into a buffer of the open device, where the next sound waits for the next buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 + start));
        awake.add(startOf(*audio), "open");
    }
    rested.print("sound_start_ms", "ms");
    awake.print("sound_start_awake_ms", "ms");
    return {};
}

}  // namespace bench
