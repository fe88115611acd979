#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/TempFolder.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Language.h"
#include "core/theme/Theme.h"
#include "drive/driver/ChildProcess.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Widget.h"
#include "frame/IGameBase.h"
#include "frame/TutorialHand.h"
#include "gallery/ContactSheet.h"
#include "gallery/KnownFaint.h"

namespace {

struct Request {
    std::string folder;
    std::string only;
    int theme = 0;
    int language = 1;
    bool tall = false;
    bool noPictures = false;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
};

/// No text on the screen is smaller than this, in design units, however it has shrunk.
constexpr float kSmallestText = 36;

/// The size at which a label's text is seen, in design units.
float seenSize(const engine::Label& label) {
    const Rect local = label.localBounds();
    const Rect world = label.worldBounds();
    const float scale = local.height > 0 ? world.height / local.height : 1;
    return label.shownFontSize() * scale;
}

/// Words or a hand fainter than this are coming or going: such words may pass the screen's edge, such a hand words.
constexpr float kFaintest = 0.3f;
/// Words keep at least this far from the edges of the screen, in design units.
constexpr float kEdgeMargin = 16;
/// A line's box holds its leading too; the letters take about its middle half.
constexpr float kLeadingShare = 0.25f;

/// How much of a node shows through the fading of its ancestors, from 0 to 1.
float seenOpacity(const engine::Node& node) {
    float seen = static_cast<float>(node.opacity()) / 255;
    for (const engine::Node* up = node.parent(); up && up->cascadesOpacity(); up = up->parent()) {
        seen *= static_cast<float>(up->opacity()) / 255;
    }
    return seen;
}

/// Where the letters of a label lie on the screen.
Rect lettersOf(const engine::Label& label) {
    Rect letters = label.textBounds();
    const float leading = kLeadingShare * label.shownFontSize();
    letters.y += leading;
    letters.height = std::max(0.0f, letters.height - 2 * leading);
    return label.worldTransform().apply(letters);
}

/// A list or page that clips what it holds may hold words that reach past the screen; they show only inside it.
bool isClipped(const engine::Node& node) {
    for (const engine::Node* up = node.parent(); up; up = up->parent()) {
        if (const auto* widget = dynamic_cast<const engine::Widget*>(up); widget && widget->clipsChildren())
            return true;
    }
    return false;
}

void checkTexts() {
    const Size screen = engine::Stage::get().size();
    const Rect whole{0, 0, screen.width, screen.height};
    const Rect inside = whole.grown(-kEdgeMargin);
    for (const engine::Node* node : drive::shownNodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || label->text().empty() || label->text() == " ") continue;
        if (label->overflows()) Log::error("\"{}\" overflows {}", label->text(), drive::pathOf(*label));
        // Words wholly off the screen or faded out, such as those of a bar that has slid away, are not seen.
        if (const Rect letters = lettersOf(*label); letters.intersects(whole) && !isClipped(*label) &&
                                                    seenOpacity(*label) >= kFaintest &&
                                                    (letters.x < inside.x || letters.right() > inside.right() ||
                                                     letters.y < inside.y || letters.top() > inside.top())) {
            Log::error("\"{}\" comes within {} of the screen's edge at {}", label->text(), kEdgeMargin,
                       drive::pathOf(*label));
        }
        if (label->shownFontSize() < label->fontSize() - 0.5f && seenSize(*label) < kSmallestText - 0.5f) {
            Log::error("\"{}\" is only {:.0f} high at {}", label->text(), seenSize(*label), drive::pathOf(*label));
        }
    }
}

/// WCAG's relative luminance of a colour, from 0 for black to 1 for white.
double luminance(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, two colours alike, to 21, black on white.
double contrastOf(Color one, Color other) {
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// `over` seen through `color` as far as its alpha goes.
Color laidOver(Color color, Color over) {
    return over.mixed(color.withAlpha(255), color.a / 255.0f).withAlpha(255);
}

int distance(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// Large text, which a player reads with less contrast: this high in design units in a bold face, as nearly all of
/// ours are, or in another. The screen's 1920 units are about 136 mm of a phone held some 32 cm from the eyes, so
/// these are seen as large as the 14 points bold and 18 points that the usual rule for the web calls large, seen on a
/// desk at 60 cm. Only captions under the look's smallest body size fall below them.
constexpr float kLargeBoldText = 40;
constexpr float kLargeText = 52;
/// The least contrast of a label's letters on their ground: large text, and the rest.
constexpr double kLargeContrast = 3;
constexpr double kSmallContrast = 4.5;
/// A pixel that a letter covers wholly is within this, in each channel, of the letter's colour laid over what lies
/// behind it.
constexpr int kInkMatch = 24;
/// A label whose letters show wholly in fewer pixels than this is hidden, under something or cut off.
constexpr std::size_t kFewestPixels = 6;

/// What a label's letters are drawn in, and what rings them.
struct Inks {
    Color letters;
    std::optional<Color> outline;
    /// The letters' colour in the picture that finds them.
    Color probe;
};

/// The letters are found in a picture in which each label draws them in this colour, which no cover or fading that
/// lies over them leaves as it is.
constexpr Color kProbe{255, 0, 255};

/// A label's contrast, and the least that its size wants.
struct Measured {
    double contrast = 0;
    double least = 0;
};

/// Where a label's letters may lie in a picture, in its pixels from the top left, to the right and bottom edges
/// without them.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Area areaOf(const engine::Label& label, const engine::Image& picture, float pixelsPerUnit) {
    const Rect world = label.worldTransform().apply(label.textBounds().grown(label.outlineWidth() + 2));
    const auto pixel = [&](float at) { return at * pixelsPerUnit; };
    return {std::max(0, static_cast<int>(pixel(world.x))),
            std::max(0, picture.height() - static_cast<int>(std::ceil(pixel(world.top())))),
            std::min(picture.width(), static_cast<int>(std::ceil(pixel(world.right())))),
            std::min(picture.height(), picture.height() - static_cast<int>(pixel(world.y)))};
}

/// The contrast of a label's letters on what lies behind them, in the picture without any label. Only the pixels that
/// the letters cover wholly, as `probed` shows them, are measured, and none where another label may lie; null where
/// too few show, as under a dimming cover, behind a dialog or cut off.
std::optional<Measured> measureContrast(const engine::Label& label, const Inks& inks, const Area& area,
                                        const std::vector<Area>& others, const engine::Image& probed,
                                        const engine::Image& bare) {
    std::vector<double> contrasts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Color behind = bare.at(x, y);
            if (distance(probed.at(x, y), laidOver(inks.probe, behind)) > kInkMatch) continue;
            if (std::ranges::any_of(others, [&](const Area& other) { return &other != &area && other.contains(x, y); }))
                continue;
            const Color seen = laidOver(inks.letters, behind);
            // An outline rings the letters, and they read on it whatever lies beyond it.
            const double onGround = contrastOf(seen, behind);
            contrasts.push_back(inks.outline ? std::max(onGround, contrastOf(seen, laidOver(*inks.outline, behind)))
                                             : onGround);
        }
    }
    if (contrasts.size() < kFewestPixels) return std::nullopt;
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 2);
    const bool bold = label.font().empty() || label.font().find("Bold") != std::string::npos ||
                      label.font().find("wood") != std::string::npos;
    const bool large = seenSize(label) >= (bold ? kLargeBoldText : kLargeText);
    return Measured{contrasts[contrasts.size() / 2], large ? kLargeContrast : kSmallContrast};
}

/// Whether the label is known to be faint on the screen, and no fainter than it was.
bool isKnownFaint(std::string_view screen, const std::string& path, double contrast) {
    return std::ranges::any_of(gallery::kKnownFaint, [&](const gallery::KnownFaint& known) {
        return known.screen == screen && known.path == path && contrast >= known.contrast - 0.005;
    });
}

/// Reports each shown label whose letters stand out too little from their ground in the picture.
void checkContrast(std::string_view screen) {
    const float pixelsPerUnit = engine::Stage::get().frameSize().height / engine::Stage::get().size().height;
    std::vector<engine::Label*> labels;
    std::vector<Inks> inks;
    for (engine::Node* node : drive::shownNodes()) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || label->text().empty() || seenOpacity(*label) < kFaintest || !label->faintBecause().empty())
            continue;
        const Color tint = label->displayedColor();
        const Color letters = label->textColor() * tint;
        if (letters.a < kFaintest * 255) continue;
        const Color outline = label->outlineColor() * tint;
        labels.push_back(label);
        inks.push_back({letters, label->outlineWidth() > 0 && outline.a > 0 ? std::optional(outline) : std::nullopt});
    }

    std::vector<std::pair<Color, Color>> colors;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        colors.emplace_back(labels[i]->color(), labels[i]->textColor());
        labels[i]->setColor(Color::white());
        labels[i]->setTextColor(kProbe.withAlpha(colors[i].second.a));
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        inks[i].probe = labels[i]->textColor() * labels[i]->displayedColor();
    const Result<engine::Image> probed = engine::captureScreen(pixelsPerUnit);
    std::vector<int> opacities;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setColor(colors[i].first);
        labels[i]->setTextColor(colors[i].second);
        opacities.push_back(labels[i]->opacity());
        labels[i]->setOpacity(0);
    }
    const Result<engine::Image> bare = engine::captureScreen(pixelsPerUnit);
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setOpacity(opacities[i]);
    if (!probed || !bare) return Log::error("no picture for the contrast: {}", (probed ? bare : probed).error());

    std::vector<Area> areas;
    for (const engine::Label* label : labels) areas.push_back(areaOf(*label, *bare, pixelsPerUnit));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::optional<Measured> measured = measureContrast(*labels[i], inks[i], areas[i], areas, *probed, *bare);
        if (!measured || measured->contrast >= measured->least) continue;
        if (isKnownFaint(screen, drive::pathOf(*labels[i]), measured->contrast)) continue;
        Log::error("\"{}\" stands out from its ground only {:.2f} to 1, where {} is wanted, at {}", labels[i]->text(),
                   measured->contrast, measured->least, drive::pathOf(*labels[i]));
    }
}

/// The parts of the hand's picture that it fills, as its finger, palm and cuff, from the picture's bottom left.
constexpr Rect kHandParts[] = {{44, 88, 32, 104}, {20, 40, 130, 85}, {54, 6, 88, 30}};
constexpr float kHandPointStep = 6;
/// A how-to-play page's hand is followed through this much of its loop, at most, in steps of kHandStep.
constexpr float kLongestLoop = 12;
constexpr float kHandStep = 0.1f;

bool isWithin(const engine::Node& node, const engine::Node& root, std::string_view skipped) {
    for (const engine::Node* up = &node; up; up = up->parent()) {
        if (up == &root) return true;
        if (up->name() == skipped) return false;
    }
    return false;
}

bool isInside(const engine::Node& node, const engine::Node& root) {
    for (const engine::Node* up = &node; up; up = up->parent()) {
        if (up == &root) return true;
    }
    return false;
}

/// The points that the help pages' hand fills in its picture, from the picture's bottom left.
std::vector<Vec2> handPoints() {
    std::vector<Vec2> points;
    for (const Rect& part : kHandParts) {
        for (float x = part.x; x <= part.right(); x += kHandPointStep) {
            for (float y = part.y; y <= part.top(); y += kHandPointStep) points.emplace_back(x, y);
        }
    }
    return points;
}

/// The same points in a lesson's hand, whose picture holds that hand turned by 38 degrees and 1.7 times as large, its
/// fingertip near the top left corner.
std::vector<Vec2> lessonHandPoints() {
    constexpr float kHelpHeight = 200;
    constexpr Vec2 kHelpFingertip{60, 8};
    constexpr float kTurn = -38 * 3.14159265f / 180;
    constexpr float kZoom = 1.7f;
    constexpr Vec2 kFingertip{16, 16};
    constexpr float kHeight = 320;
    std::vector<Vec2> points;
    for (const Vec2& point : handPoints()) {
        // Both pictures are drawn with y going down.
        const Vec2 from = (Vec2(point.x, kHelpHeight - point.y) - kHelpFingertip) * kZoom;
        const Vec2 turned{from.x * std::cos(kTurn) - from.y * std::sin(kTurn),
                          from.x * std::sin(kTurn) + from.y * std::cos(kTurn)};
        const Vec2 at = turned + kFingertip;
        points.emplace_back(at.x, kHeight - at.y);
    }
    return points;
}

/// How far into that part of the screen the hand reaches from above, or 0 if no point of it lies there.
float depthInto(const engine::Node& hand, const Rect& area, const std::vector<Vec2>& points) {
    const Affine world = hand.worldTransform();
    float depth = 0;
    for (const Vec2& point : points) {
        const Vec2 seen = world.apply(point);
        if (area.contains(seen)) depth = std::max(depth, area.top() - seen.y);
    }
    return depth;
}

/// Reports a how-to-play page whose demonstrating hand covers its words at any moment of its loop, with how far it
/// reaches into them at worst.
void checkHelpHand(drive::Driver& driver) {
    engine::Node* page = driver.find("HelpLayer");
    const auto* demonstration = driver.find<engine::Skeleton>("HelpLayer/game/Skeleton");
    if (!page || !demonstration) return;
    const float loop = std::min(kLongestLoop, demonstration->duration(demonstration->animation()));
    static const std::vector<Vec2> points = handPoints();
    float worst = 0;
    std::string covered;
    for (float played = 0; played < loop; played += kHandStep) {
        driver.wait(kHandStep);
        for (engine::Node* node : drive::shownNodes(*page)) {
            const auto* label = dynamic_cast<const engine::Label*>(node);
            // The numbers and marks inside the picture are the hand's to touch.
            if (!label || label->text().empty() || !isWithin(*label, *page, "ok") || isInside(*label, *demonstration))
                continue;
            const Rect words =
                label->worldTransform().apply(label->textBounds().grown(-kLeadingShare * label->shownFontSize()));
            for (engine::Node* hand : drive::shownNodes(*page)) {
                if (hand->name() != "hand" || seenOpacity(*hand) < kFaintest) continue;
                if (const float depth = depthInto(*hand, words, points); depth > worst) {
                    worst = depth;
                    covered = label->text();
                }
            }
        }
    }
    if (worst > 0) Log::error("the hand reaches {:.0f} into \"{}\"", worst, covered);
}

/// A lesson's hand is followed this long, which holds a few rounds of its move.
constexpr float kLessonWatch = 6;

/// Whether a text holds words rather than a number or a mark, which a hand may touch.
bool isWords(std::string_view text) {
    const auto letters = std::ranges::count_if(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte);
    });
    return letters >= 2;
}

/// The lesson's hand that shows now, if one does, and its picture.
std::pair<const frame::TutorialHand*, const engine::Sprite*> lessonHand(const std::vector<engine::Node*>& shown) {
    for (const engine::Node* node : shown) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (!sprite || !sprite->picture().starts_with("animation/hand") || seenOpacity(*sprite) < kFaintest) continue;
        for (const engine::Node* up = sprite->parent(); up; up = up->parent()) {
            if (const auto* hand = dynamic_cast<const frame::TutorialHand*>(up)) return {hand, sprite};
        }
    }
    return {};
}

/// A control no larger than this, such as a button, may have its words covered by the hand that presses it.
constexpr Size kLargestControl{600, 300};

/// Whether the hand points at the control that holds these words.
bool pressesWordsOf(const frame::TutorialHand& hand, const engine::Label& label) {
    const engine::Node* control = label.parent();
    if (!control) return false;
    const Rect area = control->worldBounds();
    return area.width <= kLargestControl.width && area.height <= kLargestControl.height &&
           area.contains(hand.fingertip());
}

/// Whether the tree holds a lesson's hand, shown or waiting for its move. A hint's hand is not followed: it shows a
/// move anywhere on a board in play.
bool holdsLessonHand(const engine::Node& node) {
    if (const auto* game = dynamic_cast<const IGameBase*>(&node); game && !game->isInTutorial()) return false;
    if (dynamic_cast<const frame::TutorialHand*>(&node)) return true;
    return std::ranges::any_of(node.children(),
                               [](const engine::Ref<engine::Node>& child) { return holdsLessonHand(*child); });
}

/// Reports a lesson whose hand covers words on the screen at any moment while it shows its move, with how far it
/// reaches into them at worst.
void checkLessonHand(drive::Driver& driver) {
    const engine::Node* scene = engine::Stage::get().scene();
    if (!scene || !holdsLessonHand(*scene)) return;
    static const std::vector<Vec2> points = lessonHandPoints();
    float worst = 0;
    std::string covered;
    for (float watched = 0; watched < kLessonWatch; watched += kHandStep) {
        driver.wait(kHandStep);
        const std::vector<engine::Node*> shown = drive::shownNodes();
        const auto [hand, picture] = lessonHand(shown);
        if (!hand) continue;
        for (const engine::Node* node : shown) {
            const auto* label = dynamic_cast<const engine::Label*>(node);
            if (!label || !isWords(label->text()) || seenOpacity(*label) < kFaintest || pressesWordsOf(*hand, *label))
                continue;
            if (const float depth = depthInto(*picture, lettersOf(*label), points); depth > worst) {
                worst = depth;
                covered = label->text();
            }
        }
    }
    if (worst > 0) Log::error("the lesson's hand reaches {:.0f} into \"{}\"", worst, covered);
}

/// A screen's entrance, the first rounds of its loops and its one-shot calls to a player who may be stuck are over
/// this long after it opened, as a player who left it would find it. The home screen's gift rocks 10 s after it
/// arrives; a board asks to call a friend after 30 s and shines its hint button 20 to 39 s after it arrives, and a
/// hint button that jumped at a mistake rests 60 s before it shines once more for a player who touched the screen
/// since, as one who opened a dialog did.
constexpr float kArrivalSeconds = 62;
/// Then a screen left alone draws nothing more for this long, which is longer than any call's round (the hint
/// button's 30 to 59 s), so that a call that comes back for ever is seen...
constexpr float kStillSeconds = 60;
/// ...but a countdown, which changes only its digits, and at most this often. A tick's slack is allowed.
constexpr float kCountdownStep = 1 - 2 * engine::kTickSeconds;
/// This many of the things that moved are named.
constexpr std::size_t kMostNamed = 6;

bool holdsDigits(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// Reports a screen that, left alone after its arrival, still draws: the paths of the nodes that changed. The window
/// draws a frame for every tick in which a shown node changes, so each of them costs the player's processor.
void checkRest(drive::Driver& driver, double openedAt) {
    engine::Stage& stage = engine::Stage::get();
    driver.wait(std::max(0.0f, kArrivalSeconds - static_cast<float>(stage.time() - openedAt)));

    std::map<const engine::Label*, std::string> texts;
    for (const engine::Node* node : drive::shownNodes()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts[label] = label->text();
    }
    std::vector<std::string> moved;
    double firstMoved = -1;
    bool digits = false, other = false;
    const auto name = [&](std::string what) {
        other = true;
        if (moved.size() < kMostNamed && std::ranges::find(moved, what) == moved.end())
            moved.push_back(std::move(what));
    };
    stage.watchChanges([&](const engine::Node& node) {
        // Every change of the tick is heard, not only the first.
        stage.markDrawn();
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        if (const auto known = label ? texts.find(label) : texts.end(); known != texts.end()) {
            if (known->second != label->text() && holdsDigits(known->second) && holdsDigits(label->text())) {
                known->second = label->text();
                digits = true;
                return;
            }
        }
        name(drive::pathOf(node));
    });
    stage.markDrawn();
    const double start = stage.time();
    double lastDigits = -kStillSeconds;
    std::string tooFast;
    for (double now = start; now - start < kStillSeconds; now = stage.time()) {
        digits = other = false;
        driver.host().tick();
        // The stage itself asks for a frame as its scene changes or fades.
        if (stage.needsRedraw()) name("the stage, changing or fading its scene");
        if (digits && stage.time() - lastDigits < kCountdownStep && tooFast.empty()) {
            tooFast = fmt::format("a countdown changes its digits {:.2f} s apart", stage.time() - lastDigits);
        }
        if (digits) lastDigits = stage.time();
        if (other && firstMoved < 0) firstMoved = stage.time() - openedAt;
        stage.markDrawn();
    }
    stage.watchChanges({});
    if (!moved.empty()) {
        Log::error("still draws {:.1f} s after it opened, left alone: {}", firstMoved, fmt::join(moved, ", "));
    }
    if (!tooFast.empty()) Log::error("{}", tooFast);
}

/// Starts the game as a new player and takes the screen's picture.
bool show(const drive::Screen& screen, const Request& request) {
    Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}: {}\n", screen.name, line);
    });
    const auto choose = [&] {
        core::store().set(key::kLanguage, request.language);
        core::store().set(key::kLanguageChosen, true);
    };
    const TempFolder data;
    drive::Options options{.dataDir = data.path(), .prepare = choose};
    if (request.tall) options.pixels = drive::kTallScreen;

    if (drive::Driver driver(options); driver.started()) {
        driver.useTheme(request.theme);
        driver.open(screen.name);
        const double opened = engine::Stage::get().time();
        checkTexts();
        checkContrast(screen.name);
        if (!request.noPictures) driver.shot(fmt::format("{}/{}.png", request.folder, screen.name));
        checkHelpHand(driver);
        checkLessonHand(driver);
        checkRest(driver, opened);
    }
    return Log::errorCount() == 0;
}

/// Shows the screens, each in a process of its own, and gives the names of those that failed.
std::vector<std::string> showAll(const std::vector<std::string>& names, const Request& request) {
    std::deque<drive::ChildProcess> children;
    for (const std::string& name : names) {
        if (children.size() >= request.jobs) children[children.size() - request.jobs].succeeded();
        children.emplace_back([&] { return show(*drive::findScreen(name), request); });
    }
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!children[i].succeeded()) failed.push_back(names[i]);
    }
    return failed;
}

Status run(const Request& request) {
    std::vector<std::string> names;
    for (const drive::Screen& screen : drive::allScreens()) {
        if (screen.name.find(request.only) != std::string::npos) names.push_back(screen.name);
    }
    if (names.empty()) return fail("no screen has \"{}\" in its name", request.only);
    if (Status made = file::makeFolder(request.folder); !made) return made;

    const std::vector<std::string> failed = showAll(names, request);
    Status status = request.noPictures ? Status() : gallery::writeContactSheets(request.folder, names);
    if (!failed.empty())
        return fail("{} of {} screens failed: {}", failed.size(), names.size(), fmt::join(failed, " "));
    if (status) fmt::print("{} screens\n", names.size());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App cli(
        "Takes a picture of every screen and dialog. Fails on a missing asset, node or text, on overflow, on words at "
        "the screen's edge, on a how-to-play or lesson hand that covers words, and on a screen that, left alone, never "
        "stops drawing.");
    cli.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    cli.add_option("DIR", request.folder, "Where the pictures and contact sheets go")->required();
    cli.add_option("--theme", request.theme)->check(CLI::Range(0, kThemeCount - 1));
    cli.add_option("--language", request.language)->check(CLI::Range(1, kLanguageCount));
    cli.add_option("--only", request.only, "Only the screens with this in their name");
    cli.add_option("--jobs", request.jobs, "How many screens to show at once")->check(CLI::PositiveNumber);
    cli.add_flag("--tall", request.tall, "Pretend a tall phone's screen");
    cli.add_flag("--no-pictures", request.noPictures, "Only check the screens");
    CLI11_PARSE(cli, argc, argv);

    const Status status = run(request);
    if (!status) Log::error("{}", status.error());
    return status ? 0 : 1;
}
