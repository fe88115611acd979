#include "bench/FrameMeter.h"

#include <algorithm>
#include <chrono>

namespace bench {

Status FrameMeter::run(int frames, const std::function<void(int)>& input) {
    return watch([&] {
        for (int number = 0; number < frames; ++number) {
            if (input) input(number);
            m_host.tick();
        }
    });
}

Status FrameMeter::watch(const std::function<void()>& play) {
    using Time = std::chrono::steady_clock;
    Status status;
    Time::time_point start = Time::now();
    m_host.afterEachTick([&] {
        const std::chrono::duration<double, std::milli> tick = Time::now() - start;
        if (const Result<engine::HeadlessHost::Frame> frame = m_host.drawFrame()) {
            m_framesDrawn += frame->drawn;
            m_mostDrawCalls = std::max(m_mostDrawCalls, frame->drawCalls);
            m_cpuMs.push_back(tick.count() + frame->recordMs);
            m_wholeMs.push_back(m_cpuMs.back() + frame->rasterMs);
        } else {
            status = frame.failure();
        }
        start = Time::now();
    });
    play();
    m_host.afterEachTick({});
    return status;
}

}  // namespace bench
