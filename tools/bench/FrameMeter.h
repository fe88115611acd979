#pragma once

#include <vector>

#include "engine/window/HeadlessHost.h"

namespace bench {

/// Runs frames as the window would, a tick and then a drawing if anything changed, and keeps what they took.
class FrameMeter {
public:
    explicit FrameMeter(engine::HeadlessHost& host) : m_host(host) {}

    /// `input` runs before each tick, with the frame's number, and counts as part of the frame.
    Status run(int frames, const std::function<void(int)>& input = {});

    /// Measures the frames of whatever `play` does with the host.
    Status watch(const std::function<void()>& play);

    int framesDrawn() const { return m_framesDrawn; }
    int mostDrawCalls() const { return m_mostDrawCalls; }
    /// For each frame: our own work, and the whole with the rasteriser.
    const std::vector<double>& cpuMs() const { return m_cpuMs; }
    const std::vector<double>& wholeMs() const { return m_wholeMs; }

private:
    engine::HeadlessHost& m_host;
    int m_framesDrawn = 0;
    int m_mostDrawCalls = 0;
    std::vector<double> m_cpuMs;
    std::vector<double> m_wholeMs;
};

}  // namespace bench
