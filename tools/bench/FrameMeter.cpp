#include "bench/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "base/Clock.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Stage.h"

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
    double startCpu = Clock::threadMilliseconds();
    m_host.afterEachTick([&] {
        const double tickCpu = Clock::threadMilliseconds() - startCpu;
        if (const Result<engine::HeadlessHost::Frame> frame = draw()) {
            m_framesDrawn += frame->drawn;
            m_mostDrawCalls = std::max(m_mostDrawCalls, frame->drawCalls);
            m_cpuMs.push_back(tickCpu + frame->recordMs);
            m_wholeMs.push_back(std::chrono::duration<double, std::milli>(Time::now() - start).count());
        } else {
            status = frame.failure();
        }
        start = Time::now();
        startCpu = Clock::threadMilliseconds();
    });
    play();
    m_host.afterEachTick({});
    return status;
}

Result<engine::HeadlessHost::Frame> FrameMeter::draw() {
    if (m_drawing == Drawing::Painted) return m_host.drawFrame();
    engine::Stage& stage = engine::Stage::get();
    if (!stage.needsRedraw()) return engine::HeadlessHost::Frame{};
    const double start = Clock::threadMilliseconds();
    const int drawCalls = m_host.recordFrame().drawCalls();
    stage.markDrawn();
    return engine::HeadlessHost::Frame{true, drawCalls, Clock::threadMilliseconds() - start, 0};
}

}  // namespace bench
