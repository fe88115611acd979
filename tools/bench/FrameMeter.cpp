/*
 * Times frames through a hook that the host calls after each tick. A frame lasts from the end of
 * the previous measurement to the end of its own drawing, so input given before the tick is
 * included.
 */
#include "bench/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "base/Clock.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Stage.h"

namespace bench {

using Time = std::chrono::steady_clock;

Status FrameMeter::run(int frames, const std::function<void(int)>& input) {
    return watch([&] {
        for (int number = 0; number < frames; ++number) {
            if (input) input(number);
            m_host.tick();
        }
    });
}

Status FrameMeter::watch(const std::function<void()>& play) {
    Status status;
    startFrame();
    m_host.afterEachTick([&] {
        // Read before drawing, so that of the drawing only the recording time is added, not the
        // painting.
        const double tickCpu = Clock::threadMilliseconds() - m_startCpu;
        if (const Result<engine::HeadlessHost::Frame> frame = draw()) {
            m_framesDrawn += frame->drawn;
            m_mostDrawCalls = std::max(m_mostDrawCalls, frame->drawCalls);
            m_cpuMs.push_back(tickCpu + frame->recordMs);
            m_wholeMs.push_back(std::chrono::duration<double, std::milli>(Time::now() - m_start).count());
        } else {
            // Play goes on after a failed drawing; that frame leaves no sample, and the last
            // failure is returned.
            status = frame.failure();
        }
        startFrame();
    });
    play();
    // The hook refers to the local status, so it must be gone before this method returns.
    m_host.afterEachTick({});
    return status;
}

void FrameMeter::aside(const std::function<void()>& work) {
    const Time::time_point start = Time::now();
    const double startCpu = Clock::threadMilliseconds();
    work();
    // Moves the frame's start forward by the time the work took: a start at 100 ms with 30 ms of
    // work becomes 130.
    m_start += Time::now() - start;
    m_startCpu += Clock::threadMilliseconds() - startCpu;
}

void FrameMeter::startFrame() {
    m_start = Time::now();
    m_startCpu = Clock::threadMilliseconds();
}

Result<engine::HeadlessHost::Frame> FrameMeter::draw() {
    if (m_drawing == Drawing::Painted) return m_host.drawFrame();
    engine::Stage& stage = engine::Stage::get();
    if (!stage.needsRedraw()) return engine::HeadlessHost::Frame{};
    const double start = Clock::threadMilliseconds();
    const int drawCalls = m_host.recordFrame().drawCalls();
    // Recording bypasses drawFrame, so the stage has to be told here that its changes are drawn.
    stage.markDrawn();
    return engine::HeadlessHost::Frame{true, drawCalls, Clock::threadMilliseconds() - start, 0};
}

}  // namespace bench
