#include "drive/driver/Monkey.h"

#include "base/Random.h"
#include "drive/driver/Driver.h"
#include "drive/driver/NodeSearch.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"

namespace drive {
namespace {

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : m_driver(driver), m_random(seed) {}

    void act() {
        struct Habit {
            int percent;
            void (Monkey::*act)();
        };
        static constexpr Habit kHabits[] = {
            {34, &Monkey::tapWidget}, {5, &Monkey::tapTwoWidgets},   {6, &Monkey::tapAnywhere},
            {14, &Monkey::scribble},  {8, &Monkey::moveLooseFinger}, {6, &Monkey::back},
            {3, &Monkey::turnWheel},  {23, &Monkey::wait},           {1, &Monkey::leaveAndReturn},
        };
        int roll = m_random.below(100);
        for (const Habit& habit : kHabits) {
            if ((roll -= habit.percent) < 0) return (this->*habit.act)();
        }
    }

private:
    Vec2 anywhere() { return Vec2{m_random.real(), m_random.real()} * engine::Stage::get().size().corner(); }

    /// The middle of a widget that takes touches, more likely one in front.
    Vec2 someWidget() {
        std::vector<Vec2> points;
        for (const engine::Node* node : shownNodes()) {
            const auto* widget = dynamic_cast<const engine::Widget*>(node);
            if (!widget || !widget->isTouchEnabled()) continue;
            if (const Vec2 middle = widget->worldBounds().center(); widget->takesTouchAt(middle))
                points.push_back(middle);
        }
        if (points.empty()) return anywhere();
        const int count = static_cast<int>(points.size());
        return points[count - 1 - m_random.below(m_random.chance(0.6f) ? std::min(count, 6) : count)];
    }

    void tapWidget() { m_driver.tap(someWidget()); }
    void tapAnywhere() { m_driver.tap(anywhere()); }
    void back() { m_driver.back(); }
    void wait() { m_driver.wait(m_random.real(0, 1.2f)); }
    void turnWheel() { m_input.wheel(anywhere(), m_random.real(-4, 4)); }

    /// Both within one tick.
    void tapTwoWidgets() {
        const Vec2 points[] = {someWidget(), someWidget()};
        for (int id : {0, 1}) m_input.touchBegan(id, points[id]);
        for (int id : {0, 1}) m_input.touchEnded(id, points[id]);
    }

    void scribble() {
        std::vector<Vec2> points{anywhere()};
        for (int i = m_random.between(1, 8); i > 0; --i) {
            points.push_back(points.back() + Vec2{m_random.real(-250, 250), m_random.real(-250, 250)});
        }
        m_driver.drag(points);
    }

    /// A further finger, which stays down through whatever else happens.
    void moveLooseFinger() {
        constexpr int kFinger = 2;
        switch (m_random.below(4)) {
            case 0: return m_input.touchBegan(kFinger, m_loose = m_random.chance(0.5f) ? someWidget() : anywhere());
            case 1: return m_input.touchMoved(kFinger, m_loose = anywhere());
            case 2: return m_input.touchEnded(kFinger, m_loose);
            default: return m_input.touchCancelled(kFinger);
        }
    }

    void leaveAndReturn() {
        m_driver.host().enterBackground();
        m_driver.wait(m_random.real(0, 30));
        m_driver.host().enterForeground();
    }

    Driver& m_driver;
    Random m_random;
    engine::Input& m_input = engine::Stage::get().input();
    Vec2 m_loose;
};

}  // namespace

void monkey(Driver& driver, int count, unsigned seed) {
    Monkey monkey(driver, seed);
    for (int i = 0; i < count; ++i) monkey.act();
    engine::Stage::get().input().cancelTouches();
}

}  // namespace drive
