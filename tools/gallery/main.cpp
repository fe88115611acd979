#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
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
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "frame/IGameBase.h"
#include "frame/TutorialHand.h"
#include "gallery/ContactSheet.h"
#include "gallery/ContrastCheck.h"
#include "gallery/RestCheck.h"
#include "gallery/Seen.h"

namespace {

using gallery::kFaintest;
using gallery::seenOpacity;
using gallery::seenSize;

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

/// Words keep at least this far from the edges of the screen, in design units.
constexpr float kEdgeMargin = 16;
/// Words on a button keep at least this far from its sides, in design units.
constexpr float kButtonMargin = 8;
/// A line's box holds its leading too; the letters take about its middle half.
constexpr float kLeadingShare = 0.25f;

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
        const auto* button = dynamic_cast<const engine::Button*>(label->parent());
        const auto* plate = dynamic_cast<const engine::ImageView*>(label->parent());
        if (const engine::Widget* face = button ? static_cast<const engine::Widget*>(button) : plate;
            face && face->size().width > 0 && seenOpacity(*label) >= kFaintest) {
            const Rect faceRect = face->worldTransform().apply(Rect{0, 0, face->size().width, face->size().height});
            const float margin = kButtonMargin * faceRect.width / face->size().width;
            const Rect box = label->worldTransform().apply(Rect{0, 0, label->size().width, label->size().height});
            const Rect letters = lettersOf(*label);
            // Words that the layout sets beside a button, such as a caption next to an icon, are not on it. A plate's
            // words are on it wherever their box is centred on it, even a box that reaches past its sides.
            const float middle = box.x + box.width / 2;
            const bool onIt = button ? box.x >= faceRect.x - 1 && box.right() <= faceRect.right() + 1
                                     : middle > faceRect.x && middle < faceRect.right();
            if (onIt && (letters.x < faceRect.x + margin || letters.right() > faceRect.right() - margin)) {
                Log::error("\"{}\" comes within {} of its {}'s side at {}", label->text(), kButtonMargin,
                           button ? "button" : "plate", drive::pathOf(*label));
            }
        }
        if (label->shownFontSize() < label->fontSize() - 0.5f && seenSize(*label) < kSmallestText - 0.5f) {
            Log::error("\"{}\" is only {:.0f} high at {}", label->text(), seenSize(*label), drive::pathOf(*label));
        }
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

/// Shows one screen to a new player of the game that `driver` plays, started afresh for it, and checks it.
void show(drive::Driver& driver, const drive::Screen& screen, const Request& request) {
    driver.useTheme(request.theme);
    driver.open(screen.name);
    const double opened = engine::Stage::get().time();
    checkTexts();
    gallery::checkContrast(screen.name);
    if (!request.noPictures) driver.shot(fmt::format("{}/{}.png", request.folder, screen.name));
    checkHelpHand(driver);
    checkLessonHand(driver);
    gallery::checkRest(driver, opened);
}

/// Shows the screens at these places of `names` one after another, each to a new player of a game started afresh, in
/// one process whose pictures and fonts stay loaded from one screen to the next. Writes the place of each screen that
/// passed to `passed`, a line each, as it passes.
bool showInTurn(const std::vector<std::string>& names, const std::vector<std::size_t>& places, const Request& request,
                const std::string& passed) {
    const std::string* current = nullptr;
    Log::setSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}: {}\n", current ? *current : "gallery", line);
    });
    const auto prepare = [&] {
        core::store().set(key::kLanguage, request.language);
        core::store().set(key::kLanguageChosen, true);
    };
    std::FILE* report = std::fopen(passed.c_str(), "w");
    if (!report) return false;
    std::optional<drive::Driver> driver;
    std::unique_ptr<TempFolder> data;
    for (const std::size_t place : places) {
        current = &names[place];
        const int errorsBefore = Log::errorCount();
        // The folder of the screen before goes once the game that wrote it has closed.
        std::unique_ptr<TempFolder> previous = std::move(data);
        data = std::make_unique<TempFolder>();
        drive::Options options{.dataDir = data->path(), .prepare = prepare};
        if (request.tall) options.pixels = drive::kTallScreen;
        if (driver) {
            driver->startAfresh(options);
        } else {
            driver.emplace(options);
        }
        previous.reset();
        if (driver->started()) {
            show(*driver, *drive::findScreen(names[place]), request);
        }
        if (driver->started() && Log::errorCount() == errorsBefore) {
            fmt::print(report, "{}\n", place);
            std::fflush(report);
        }
    }
    std::fclose(report);
    return true;
}

/// Shows the screens, `request.jobs` processes at once, and gives the names of those that failed. A screen that a
/// process did not report as passed, because it failed or because the process ended on the way, has failed.
std::vector<std::string> showAll(const std::vector<std::string>& names, const Request& request) {
    std::vector<std::vector<std::size_t>> shares(std::min<std::size_t>(request.jobs, names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) shares[i % shares.size()].push_back(i);
    const TempFolder reports;
    std::vector<std::string> files;
    std::deque<drive::ChildProcess> children;
    for (std::size_t job = 0; job < shares.size(); ++job) {
        files.push_back(fmt::format("{}/{}", reports.path(), job));
        children.emplace_back([&, job] { return showInTurn(names, shares[job], request, files[job]); });
    }
    std::vector<bool> passed(names.size(), false);
    for (std::size_t job = 0; job < shares.size(); ++job) {
        children[job].succeeded();
        if (std::FILE* report = std::fopen(files[job].c_str(), "r")) {
            for (unsigned long place = 0; std::fscanf(report, "%lu", &place) == 1;) {
                if (place < passed.size()) passed[place] = true;
            }
            std::fclose(report);
        }
    }
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!passed[i]) failed.push_back(names[i]);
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
        "the screen's edge or crowding a button's or a plate's sides, on a how-to-play or lesson hand that covers "
        "words, and on a "
        "screen that, left alone, never stops drawing.");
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
