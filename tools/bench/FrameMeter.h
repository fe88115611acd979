#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/window/HeadlessHost.h"

namespace bench {

/// Runs frames as the window would, a tick and then a drawing if anything changed, and keeps what they took.
class FrameMeter {
public:
    enum class Drawing {
        /// Through the rasteriser, as the window does.
        Painted,
        /// The draw list only. A software rasteriser shares the processor and leaves the caches cold for the next
        /// frame, which multiplies the cost of our own work there; a graphics chip would not.
        Recorded,
    };

    explicit FrameMeter(engine::HeadlessHost& host, Drawing drawing = Drawing::Painted)
        : m_host(host), m_drawing(drawing) {}

    /// `input` runs before each tick, with the frame's number, and counts as part of the frame.
    Status run(int frames, const std::function<void(int)>& input = {});

    /// Measures the frames of whatever `play` does with the host.
    Status watch(const std::function<void()>& play);
    /// Runs `work` between two ticks of `watch` without counting it in the next frame: for what the driver does in
    /// place of a player, such as planning the strokes that win a level.
    void aside(const std::function<void()>& work);

    int framesDrawn() const { return m_framesDrawn; }
    int mostDrawCalls() const { return m_mostDrawCalls; }
    /// For each frame: our own work, in processor time of this thread, and the whole, in time on the clock.
    const std::vector<double>& cpuMs() const { return m_cpuMs; }
    const std::vector<double>& wholeMs() const { return m_wholeMs; }

private:
    Result<engine::HeadlessHost::Frame> draw();
    void startFrame();

    engine::HeadlessHost& m_host;
    Drawing m_drawing;
    int m_framesDrawn = 0;
    int m_mostDrawCalls = 0;
    std::vector<double> m_cpuMs;
    std::vector<double> m_wholeMs;
    /// Where the frame being measured began: on the clock, and in processor time of this thread.
    std::chrono::steady_clock::time_point m_start;
    double m_startCpu = 0;
};

}  // namespace bench
