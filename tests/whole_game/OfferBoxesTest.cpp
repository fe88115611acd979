#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "core/progress/GameInfo.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "core/text/Language.h"
#include "core/theme/Theme.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "support/LongTests.h"
#include "support/game/GameTest.h"
#include "support/game/PlayerSteps.h"

namespace {

/// Wherever the offer boxes and their times may stand, as a screen's path.
constexpr const char* kBoxPaths[] = {"InGameLayer/newbox",         "InGameLayer/timePlate",  "InGameLayer/otherbox",
                                     "SubGameLayer/newbox",        "SubGameLayer/timePlate", "SubGameLayer/otherbox",
                                     "SubMainLayer/newplayerbox/1"};

bool isWithin(const engine::Node& node, const std::vector<const engine::Node*>& boxes) {
    for (const engine::Node* up = &node; up; up = up->parent()) {
        for (const engine::Node* box : boxes) {
            if (up == box) return true;
        }
    }
    return false;
}

/// A place on the screen, what to call it, and where it comes in the order of drawing.
struct Place {
    Rect rect;
    std::string name;
    std::size_t drawn = 0;
};

/// Whether the two places overlap where the screen shows them; a bar that has slid away takes its words with it.
bool meetOnScreen(const Rect& one, const Rect& other) {
    const Size size = engine::Stage::get().size();
    const Rect screen{0, 0, size.width, size.height};
    const float left = std::max({one.x, other.x, screen.x});
    const float right = std::min({one.right(), other.right(), screen.right()});
    const float bottom = std::max({one.y, other.y, screen.y});
    const float top = std::min({one.top(), other.top(), screen.top()});
    return left < right && bottom < top;
}

/// The order in which the shown nodes are drawn, back to front.
std::size_t drawnAt(const engine::Node& node, const std::vector<engine::Node*>& shown) {
    return static_cast<std::size_t>(std::ranges::find(shown, &node) - shown.begin());
}

/// The boxes that show, and beside each the places that its own words take, wherever they stand.
std::vector<Place> placesTaken(const std::vector<const engine::Node*>& boxes, const std::vector<engine::Node*>& shown) {
    std::vector<Place> taken;
    for (const engine::Node* box : boxes) {
        if (box->displayedColor().a == 0) continue;
        taken.push_back({box->worldBounds(), drive::pathOf(*box), drawnAt(*box, shown)});
        for (engine::Node* part : drive::shownNodes(const_cast<engine::Node&>(*box))) {
            if (const auto* words = dynamic_cast<const engine::Label*>(part)) {
                taken.push_back(
                    {words->worldTransform().apply(words->textBounds()), drive::pathOf(*part), drawnAt(*box, shown)});
            }
        }
    }
    return taken;
}

/// Every text that shows and is not the boxes' own, and the night's moon, which must keep clear of them too.
std::vector<Place> thingsToRead(const std::vector<const engine::Node*>& boxes,
                                const std::vector<engine::Node*>& shown) {
    std::vector<Place> things;
    for (const engine::Node* node : shown) {
        // What has faded away with its bar cannot be read.
        if (isWithin(*node, boxes) || node->displayedColor().a == 0) continue;
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            if (label->text().find_first_not_of(' ') == std::string::npos) continue;
            things.push_back({label->worldTransform().apply(label->textBounds()), "\"" + label->text() + "\"",
                              drawnAt(*node, shown)});
        } else if (node->name() == "moon") {
            things.push_back({node->worldBounds(), "the moon", drawnAt(*node, shown)});
        }
    }
    return things;
}

/// By language. Every screen that shows the presents is walked: in the short form each in one language and one
/// theme, taking turns, so that every language and every theme is seen; with ZEPHYRNOOK_LONG_TESTS each in every
/// theme of every language.
class OfferBoxesIn : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(OfferBoxesIn, NoWordsToReadLieUnderThePresentsOrTheirTimeOnAnyScreen) {
    const int language = GetParam();
    const std::vector<drive::Screen>& screens = drive::allScreens();
    int checked = 0;
    for (std::size_t index = 0; index < screens.size(); ++index) {
        if (!longTests() && static_cast<int>(index % kLanguageCount) != language - 1) continue;
        std::vector<int> themes(kThemeCount);
        std::iota(themes.begin(), themes.end(), 0);
        if (!longTests()) themes = {static_cast<int>(index / kLanguageCount) % kThemeCount};
        for (const int theme : themes) {
            const drive::Screen& screen = screens[index];
            const std::string where = fmt::format("{} in language {}, theme {}", screen.name, language, theme);
            game().startAfresh({.dataDir = folder / fmt::format("{}-{}", screen.name, theme), .prepare = [=] {
                                    core::store().set(key::kLanguage, language);
                                    core::store().set(key::kLanguageChosen, true);
                                }});
            game().useTheme(theme);
            drive::offerPacks();
            ASSERT_TRUE(game().open(screen.name)) << where;
            std::vector<const engine::Node*> boxes;
            for (const char* path : kBoxPaths) {
                if (const engine::Node* box = game().find(path)) boxes.push_back(box);
            }
            if (boxes.empty()) continue;
            ++checked;
            // What a page or a panel lays over the presents covers them, and is read on top.
            const std::vector<engine::Node*> shown = drive::shownNodes();
            const std::vector<Place> taken = placesTaken(boxes, shown);
            for (const Place& thing : thingsToRead(boxes, shown)) {
                for (const Place& box : taken) {
                    EXPECT_FALSE(thing.drawn < box.drawn && meetOnScreen(thing.rect, box.rect))
                        << where << ": " << thing.name << " under " << box.name;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    fmt::print("{} screens with the presents checked\n", checked);
}

INSTANTIATE_TEST_SUITE_P(Language, OfferBoxesIn, testing::Range(1, kLanguageCount + 1));

using OfferBoxes = GameTest;

TEST_F(OfferBoxes, ANoticeOverTheBoardGivesWayToTheLevelCompletePanel) {
    ASSERT_TRUE(game().level("UNICURSAL", kClassicMode, 2, 0));
    const engine::Ref<engine::Label> notice(game().find<engine::Label>("puzzle/notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->displayedColor().a, 255);
    ASSERT_TRUE(game().solve() && resultOpens(game()));
    EXPECT_EQ(notice->displayedColor().a, 0);
}

TEST_F(OfferBoxes, ALessonLineBesideThePresentsKeepsItsFullSize) {
    ASSERT_TRUE(game().home());
    drive::offerPacks();
    ASSERT_TRUE(game().open("weave-hint-offers"));
    const auto* line = game().find<engine::Label>("puzzle/title");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "Pull the rope onto the peg.");
    EXPECT_EQ(line->shownFontSize(), 60);
}

TEST_F(OfferBoxes, ALineThatComesLaterOverTheBoardGivesWayToThePresents) {
    ASSERT_TRUE(game().home());
    drive::offerPacks();
    ASSERT_TRUE(game().open("weave-hint-offers"));
    engine::Node* puzzle = game().find("puzzle");
    const engine::Node* box = game().find("InGameLayer/newbox");
    ASSERT_TRUE(puzzle && box && box->isShown());
    // Ticks first, so that the lines already there have been found.
    game().wait(0.5f);
    const float width = engine::Stage::get().size().width;
    engine::Label* line = puzzle->addChild(engine::Label::create("A notice that is much too long to pass", 60));
    line->setBox({width, 80});
    line->setPosition(puzzle->toLocal({width / 2, box->worldBounds().center().y}));
    game().wait(0.1f);
    EXPECT_LT(line->box().width, width);
    EXPECT_FALSE(meetOnScreen(line->worldTransform().apply(line->textBounds()), box->worldBounds()));
}

}  // namespace
