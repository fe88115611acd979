/*
 * Plays at random: each act draws one habit by weight, and the habit sends its touches, keys or
 * waits through the driver or straight to the stage's input. Aims come from the widgets shown at
 * that moment, or from anywhere on the screen. Every choice is drawn from one seeded generator, so
 * the sequence depends on the seed and on how the game answers. The loop ends at the count or when
 * the game asks to quit, and then cancels the touches still held.
 */
#include "drive/driver/Monkey.h"

#include <fmt/ranges.h>

#include "base/Log.h"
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
            const char* name;
            void (Monkey::*act)();
        };
        // The percentages add up to 100, the range of the roll. With a smaller sum some rolls
        // would do nothing, and with a larger one the last habits would be cut short.
        static constexpr Habit kHabits[] = {
            {31, "tap", &Monkey::tapWidget},
            {5, "tap twice", &Monkey::tapTwice},
            {5, "tap two at once", &Monkey::tapTwoWidgets},
            {2, "tap and back at once", &Monkey::tapWithBack},
            {6, "tap anywhere", &Monkey::tapAnywhere},
            {10, "scribble", &Monkey::scribble},
            {8, "loose finger", &Monkey::moveLooseFinger},
            {6, "back", &Monkey::back},
            {2, "wheel", &Monkey::turnWheel},
            {1, "type", &Monkey::type},
            {23, "wait", &Monkey::wait},
            {1, "leave and return", &Monkey::leaveAndReturn},
        };
        int roll = m_random.below(100);
        for (const Habit& habit : kHabits) {
            // Takes each share off until the roll falls below 0: a roll of 33 leaves 2 after
            // "tap", then -3, so "tap twice" is done.
            if ((roll -= habit.percent) >= 0) continue;
            Log::info("monkey: {} on {}", habit.name, m_driver.layers());
            (this->*habit.act)();
            // The roll stays negative from here on, so without this the later habits would run
            // too.
            break;
        }
        if (m_random.chance(0.1f)) m_driver.host().recordFrame();
    }

private:
    // Braces draw x before y, an order that the arguments of an ordinary call would not promise.
    Vec2 anywhere() { return Vec2{m_random.real(), m_random.real()} * engine::Stage::get().size().corner(); }

    /// The middle of a widget that takes touches, more likely one in front.
    Vec2 someWidget() {
        const Rect screen = engine::Stage::get().overlay().localBounds();
        std::vector<const engine::Widget*> widgets;
        for (const engine::Node* node : shownNodes()) {
            const auto* widget = dynamic_cast<const engine::Widget*>(node);
            if (!widget || !widget->isTouchEnabled()) continue;
            const Vec2 middle = widget->worldBounds().center();
            // A widget may show yet have its middle off the screen or refuse touches there.
            if (screen.contains(middle) && widget->takesTouchAt(middle)) widgets.push_back(widget);
        }
        if (widgets.empty()) return anywhere();
        const int count = static_cast<int>(widgets.size());
        // Front nodes come last in the list, so the draw counts back from its end. Six times in
        // ten it keeps to the last six: of 20 widgets these are 14 to 19, which are chosen about
        // 72 times in 100 overall.
        const auto* chosen = widgets[count - 1 - m_random.below(m_random.chance(0.6f) ? std::min(count, 6) : count)];
        Log::info("monkey:   aims at {}", pathOf(*chosen));
        return chosen->worldBounds().center();
    }

    void tapWidget() { m_driver.tap(someWidget()); }
    void tapAnywhere() { m_driver.tap(anywhere()); }
    void back() { m_driver.back(); }
    void wait() { m_driver.wait(m_random.real(0, 1.2f)); }
    void turnWheel() { m_input.wheel(anywhere(), m_random.real(-4, 4)); }

    void type() {
        m_input.text(std::to_string(m_random.next()));
        m_input.key(m_random.chance(0.5f) ? engine::Key::Backspace : engine::Key::Enter);
    }

    void tapTwice() {
        // The second tap goes to the same point, even if the first has put something else there.
        const Vec2 point = someWidget();
        m_driver.tap(point);
        m_driver.wait(m_random.real(0, 0.3f));
        m_driver.tap(point);
    }

    void tapWithBack() {
        const Vec2 point = someWidget();
        m_input.touchBegan(0, point);
        // The key arrives while the finger is still down.
        m_input.key(engine::Key::Back);
        m_input.touchEnded(0, point);
    }

    /// Both within one tick.
    void tapTwoWidgets() {
        // Both aims are chosen before the first touch, and may be the same widget.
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
        // Apart from the 0 and 1 that the habits above use, so it can stay down between acts.
        // Nothing tracks whether it is down: a move or a lift may come without a touch before it.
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

int monkey(Driver& driver, int count, unsigned seed) {
    Monkey monkey(driver, seed);
    int made = 0;
    // The quit is looked for before each act, so the act that caused it is still counted.
    for (; made < count && !engine::Stage::get().quitRequested(); ++made) monkey.act();
    engine::Stage::get().input().cancelTouches();
    return made;
}

}  // namespace drive
