#include "bench/FrameMeter.h"

#include <algorithm>
#include <chrono>

namespace bench {

Status FrameMeter::run(int frames, const std::function<void(int)>& input) {
    for (int number = 0; number < frames; ++number) {
        const auto start = std::chrono::steady_clock::now();
        if (input) input(number);
        m_host.tick();
        const std::chrono::duration<double, std::milli> tick = std::chrono::steady_clock::now() - start;

        const Result<engine::HeadlessHost::Frame> frame = m_host.drawFrame();
        if (!frame) return frame.failure();
        m_framesDrawn += frame->drawn;
        m_mostDrawCalls = std::max(m_mostDrawCalls, frame->drawCalls);
        m_cpuMs.push_back(tick.count() + frame->recordMs);
        m_wholeMs.push_back(m_cpuMs.back() + frame->rasterMs);
    }
    return {};
}

}  // namespace bench
