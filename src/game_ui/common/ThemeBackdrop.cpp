/*
 * Draws the current theme's background and moves its few loose parts. `init` reads the theme once
 * and builds one picture from it, leaving `m_tree` and `m_moon` null where the theme has none; the
 * slide and shift methods test these pointers, so a screen may call them under any theme.
 * `addFalling` stands apart: it reads the theme itself and hangs its particles on the screen, not
 * on the backdrop.
 */
#include "game_ui/common/ThemeBackdrop.h"

#include "core/state/UIGlobalData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "game_ui/common/SafeArea.h"

namespace game_ui {
namespace {

namespace act = engine::act;

// Landscapes are scaled from this width and then by the overhang, so they reach a little past both
// sides: on a stage 540 wide the scale is 540 / 270 * 1.1 = 2.2.
constexpr float kLandscapeWidth = 270;
constexpr float kLandscapeOverhang = 1.1f;
constexpr float kLandscapeBottom = -350;
constexpr float kBoardsHeight = 750;
// The tree's offset from its resting place while it is out, to the right of the screen's corner.
constexpr Vec2 kTreeAway{500, 0};
constexpr float kTreeWaitSeconds = 0.5f;
constexpr float kTreeMoveSeconds = 0.5f;
constexpr float kStarsWidth = 540;
constexpr float kTwinkleSeconds = 2.5f;
constexpr int kDimStars = 130;
/// The night's moon stands at the top between the bars' buttons, where no board reaches, and right of the middle by
/// enough to keep clear of the presents' times that reach past it in the mini games' bars.
constexpr Vec2 kMoonFromTop{80, -80};
/// The Halloween night's stars, whose moon stands left of their middle about as far right of the screen's middle as
/// the night's moon, clear of the presents too.
constexpr Vec2 kStarsFromTop{145, -250};
/// The width that the falling particles are spread over, before scaling.
constexpr float kFallWidth = 1080;
// The share of the stage's height at which petals enter: 720 on a stage 1200 high.
constexpr float kBreezeHeight = 0.6f;
constexpr float kBreezeScale = 1.5f;

struct Falling {
    const char* file;
    bool fromTheLeft;  ///< Blown in from the left; otherwise falling from the top.
};

// The effects of one theme, in the order they are added; empty for a theme where nothing falls.
std::vector<Falling> fallingFor(Theme theme) {
    switch (theme) {
        case Theme::Christmas: return {{"plist/Snow.plist", false}, {"plist/Snow1.plist", false}};
        case Theme::Autumn: return {{"plist/qt.plist", false}};
        case Theme::Spring: return {{"plist/flower1.plist", true}, {"plist/flower2.plist", true}};
        default: return {};
    }
}

}  // namespace

bool ThemeBackdrop::init() {
    setSize(engine::Stage::get().size());
    const Theme theme = globalData().theme();
    // There are just two names, so every theme but Christmas goes by the Halloween one; a lookup
    // by name does not tell the theme.
    setName(theme == Theme::Christmas ? kChristmasName : kHalloweenName);
    switch (theme) {
        case Theme::Christmas: addLandscape("theme/sd/sd_bg.png"); return true;
        case Theme::Halloween: addHalloweenNight(); return true;
        case Theme::Wood: addBoards(); return true;
        case Theme::Dark: addNightSky(); return true;
        case Theme::Summer: addLandscape("theme/summer/summer_bg.png"); return true;
        // False means that this theme has no backdrop, not that loading failed.
        default: return false;
    }
}

// The returned pointers do not own the particles, which are children of `screen`; use them only
// while they remain there. Each is also named after its file, so it can be found by that name.
std::vector<engine::Node*> ThemeBackdrop::addFalling(engine::Node& screen, int z) {
    const Size size = engine::Stage::get().size();
    std::vector<engine::Node*> added;
    for (const Falling& falling : fallingFor(globalData().theme())) {
        engine::Node* particles = screen.addChild(engine::Particles::create(falling.file), z);
        particles->setName(falling.file);
        if (falling.fromTheLeft) {
            particles->setPosition(0, size.height * kBreezeHeight);
            particles->setScale(kBreezeScale);
        } else {
            particles->setPosition(size.width / 2, size.height);
            // The emitter is centred on the top edge and scaled to the stage's width: 540 / 1080
            // gives 0.5.
            particles->setScale(size.width / kFallWidth);
        }
        added.push_back(particles);
    }
    return added;
}

void ThemeBackdrop::slideTreeIn(std::function<void()> done) {
    // Without a tree `done` is not called either, so nothing that must happen may depend on it.
    if (!m_tree) return;
    // Stops a slide still under way, and with it that slide's `done`, so two moves never pull at
    // the tree together.
    m_tree->stopAllActions();
    std::vector steps{act::delay(kTreeWaitSeconds),
                      act::moveTo(kTreeMoveSeconds, size().corner(), engine::Ease::BackOut)};
    if (done) steps.push_back(act::call(std::move(done)));
    m_tree->run(act::sequence(std::move(steps)));
}

void ThemeBackdrop::slideTreeOut() {
    if (!m_tree) return;
    m_tree->stopAllActions();
    // The target is absolute, so the tree ends at the same place from wherever the stop left it.
    m_tree->run(act::moveTo(kTreeMoveSeconds, size().corner() + kTreeAway, engine::Ease::BackOut));
}

void ThemeBackdrop::shiftMoon(float dx) {
    // Measured from the stored spot, not from where the moon is now: two calls with 40 leave it 40
    // to the right, and 0 puts it back.
    if (m_moon) m_moon->setPosition(m_moonSpot + Vec2(dx, 0));
}

void ThemeBackdrop::addLandscape(const char* picture) {
    Node* landscape = addChild(engine::Sprite::create(picture));
    // Anchored at the bottom middle, so that scaling widens it evenly to both sides and upwards
    // from the fixed lower edge.
    landscape->setAnchor({0.5f, 0});
    landscape->setPosition(size().width / 2, kLandscapeBottom);
    landscape->setScale(size().width / kLandscapeWidth * kLandscapeOverhang);
}

void ThemeBackdrop::addHalloweenNight() {
    m_tree = addChild(engine::Sprite::create("theme/halloween/wsj_tree.png"));
    m_tree->setName("halloweentree");
    m_tree->setAnchor({1, 1});
    // Starts where `slideTreeOut` ends, so the first `slideTreeIn` has the whole way to go.
    m_tree->setPosition(size().corner() + kTreeAway);

    addLandscape("theme/halloween/wsj_bg.png");

    engine::Skeleton* sky = addChild(engine::Skeleton::create("animation/skin/xingxing.skel"));
    sky->setPosition(Vec2(size().width / 2, size().height) + kStarsFromTop);
    sky->play("animation", true);
    m_moon = sky;
    m_moonSpot = sky->position();
}

void ThemeBackdrop::addNightSky() {
    addLandscape("theme/night/night_bg.png");
    engine::Node* stars = addChild(engine::Sprite::create("theme/night/stars.png"));
    stars->setAnchor({0.5f, 1});
    stars->setPosition(size().width / 2, size().height);
    stars->setScale(size().width / kStarsWidth);
    stars->run(act::blink(kTwinkleSeconds, kDimStars));
    engine::Node* moon = addChild(engine::Sprite::create("theme/night/moon.png"));
    moon->setName("moon");
    // The notch is taken off first: on a stage of 540 by 1200 with a notch of 40 the moon stands
    // at (350, 1080).
    moon->setPosition(Vec2(size().width / 2, size().height - notchHeight()) + kMoonFromTop);
    m_moon = moon;
    m_moonSpot = moon->position();
}

void ThemeBackdrop::addBoards() {
    Node* boards = addChild(engine::Sprite::create("theme/woody/woody_main_bg.png"));
    boards->setName("halloweenBg");
    boards->setPosition(size().center());
    // Scaled by height, unlike the landscapes: a stage 1500 high gives a scale of 2.
    boards->setScale(size().height / kBoardsHeight);
}

}  // namespace game_ui
