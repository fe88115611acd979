/*
 * Shows a coin reward as a flight of sprites to the purse together with a count-up of its number,
 * or as a burst from the middle of the screen. The flight and the count-up start together but run
 * on their own clocks: the number does not wait for the coins to land. Each coin removes itself
 * when its actions end, so callers have nothing to clear up.
 */
#include "game_ui/common/CoinEffects.h"

#include <algorithm>
#include <climits>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"

namespace game_ui {
namespace {

namespace act = engine::act;

constexpr char kCoinPicture[] = "uiRes/money.png";
constexpr int kCoins = 30;
constexpr int kFlightZ = 30;
constexpr int kBurstZ = 5;
constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 0.07f;
// The two tags must differ: each step of the count-up pulses the number, and with a shared tag
// that pulse would stop the count-up it came from.
constexpr int kPulseTag = 7001;
constexpr int kCountUpTag = 7002;

void pulse(engine::Node& node) {
    node.stopActions(kPulseTag);
    // A pulse cut short leaves the node somewhere between 1 and 1.2, so the scale is reset first.
    // The node is expected to rest at scale 1.
    node.setScale(1);
    node.run(act::sequence({act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)}), kPulseTag);
}

void flyOneCoin(engine::Node& host, Vec2 from, engine::Node& icon) {
    Random& random = Random::shared();
    const Vec2 scatter{random.real(-120, 120), random.real(-20, 20)};
    const Vec2 start = host.toLocal(from) + scatter;
    const bool left = random.chance(0.5f);
    // These are the two control points of the curve, relative to the start. Half of the coins
    // swing out left and down, the others right and up.
    const Vec2 near = left ? -Vec2{random.real(50, 250), 50} : Vec2{random.real(100, 300), 50};
    const Vec2 far = left ? -Vec2{random.real(300, 400), 100} : Vec2{random.real(200, 500), 100};
    // Coins that start lower fly longer, which spreads their arrivals.
    const float seconds = 0.7f - 0.02f * scatter.y;

    engine::Sprite* coin = host.addChild(engine::Sprite::create(kCoinPicture), kFlightZ);
    coin->setPosition(start);
    // The purse may be gone before the coin lands, hence the weak reference. The sound plays
    // either way.
    const auto arrive = [target = engine::Weak<engine::Node>(&icon)] {
        if (target) pulse(*target.get());
        core::play(Sfx::CoinsIn);
    };
    // The target is worked out once at launch, so a purse that moves during the flight is not
    // followed.
    coin->run(act::sequence({act::bezierTo(seconds, start + near, start + far, host.toLocal(icon.worldPosition())),
                             act::call(arrive), act::removeSelf()}));
    coin->run(act::rotateBy(seconds, random.between(30, 60)));
}

void countUp(const CoinFlight& flight) {
    engine::Label& number = flight.number;
    // The steps below take copies of this function, because `flight` may no longer exist when they
    // run.
    const auto show = flight.show ? flight.show : [&number](int coins) { number.setText(std::to_string(coins)); };
    stopCountUp(number);
    show(flight.before);

    // Ten steps, one every 0.07 s from the start; the last shows the exact sum.
    std::vector<engine::Action> steps;
    for (int step = 1; step <= kCountSteps; ++step) {
        // The division drops the remainder, and the last step makes up for it: 25 coins count as
        // 2, 4, up to 18, then 25. Fewer than 10 coins show no gain until the last step.
        const long long gained = step == kCountSteps ? flight.added : step * (flight.added / kCountSteps);
        // The sum is formed in 64 bits and capped, so that a huge balance cannot overflow an int.
        const int coins = static_cast<int>(std::min<long long>(flight.before + gained, INT_MAX));
        steps.push_back(act::delay(kCountStepSeconds));
        steps.push_back(act::call([&number, show, coins] {
            pulse(number);
            show(coins);
        }));
    }
    number.run(act::sequence(std::move(steps)), kCountUpTag);
}

}  // namespace

void flyCoins(engine::Node& host, const CoinFlight& flight) {
    core::play(Sfx::CoinsOut);
    for (int i = 0; i < kCoins; ++i) flyOneCoin(host, flight.from, flight.icon);
    countUp(flight);
}

void stopCountUp(engine::Label& number) {
    number.stopActions(kCountUpTag);
}

void burstCoins(engine::Node& host) {
    core::play(Sfx::CoinsOut);
    Random& random = Random::shared();
    const Vec2 middle = host.toLocal(engine::Stage::get().size().center());
    for (int i = 0; i < kCoins; ++i) {
        engine::Sprite* coin = host.addChild(engine::Sprite::create(kCoinPicture), kBurstZ);
        coin->setRotation(random.between(0, 360));
        coin->setPosition(middle);
        // Each coin gets its own offset, up to 500 sideways and 700 up or down.
        const Vec2 way{random.between(-500, 500), random.between(-700, 700)};
        coin->run(
            act::sequence({act::moveBy(0.7f, way, engine::Ease::BackOut), act::fadeOut(0.5f), act::removeSelf()}));
    }
}

}  // namespace game_ui
