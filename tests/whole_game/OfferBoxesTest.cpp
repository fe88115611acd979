#include <fmt/core.h>

#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "drive/driver/NodeSearch.h"
#include "drive/driver/screens/Screens.h"
#include "engine/graphics/Label.h"
#include "support/game/GameTest.h"

namespace {

/// A screen that shows the offer boxes, and the paths of the boxes and their times.
struct OfferScreen {
    const char* screen;
    std::vector<const char*> boxes;
};

bool isWithin(const engine::Node& node, const std::vector<const engine::Node*>& boxes) {
    for (const engine::Node* up = &node; up; up = up->parent()) {
        for (const engine::Node* box : boxes) {
            if (up == box) return true;
        }
    }
    return false;
}

using OfferBoxes = GameTest;

TEST_F(OfferBoxes, NoWordsToReadLieUnderThePresentsOrTheirTimeInEveryLanguage) {
    const std::vector<const char*> inGame{"InGameLayer/newbox", "InGameLayer/timePlate", "InGameLayer/otherbox"};
    const OfferScreen kScreens[] = {
        {"pipes-bad-link", inGame},
        {"weave-hint-offers", inGame},
        {"box-hint-offers", inGame},
        {"hub-host", {"SubGameLayer/newbox", "SubGameLayer/otherbox"}},
        {"hub-list", {"SubMainLayer/newplayerbox/1"}},
    };
    for (const int language : {1, 9, 11}) {
        for (const OfferScreen& each : kScreens) {
            const std::string where = fmt::format("{} in language {}", each.screen, language);
            game().startAfresh({.dataDir = folder / fmt::format("{}-{}", each.screen, language), .prepare = [=] {
                                    core::store().set(key::kLanguage, language);
                                    core::store().set(key::kLanguageChosen, true);
                                }});
            drive::offerPacks();
            ASSERT_TRUE(game().open(each.screen)) << where;
            std::vector<const engine::Node*> boxes;
            for (const char* path : each.boxes) {
                const engine::Node* box = game().find(path);
                ASSERT_TRUE(box) << where << ": no " << path;
                boxes.push_back(box);
            }
            // The boxes, and their own words wherever they stand.
            std::vector<std::pair<Rect, std::string>> taken;
            for (const engine::Node* box : boxes) {
                taken.emplace_back(box->worldBounds(), drive::pathOf(*box));
                for (engine::Node* part : drive::shownNodes(const_cast<engine::Node&>(*box))) {
                    if (const auto* words = dynamic_cast<const engine::Label*>(part)) {
                        taken.emplace_back(words->worldTransform().apply(words->textBounds()), drive::pathOf(*part));
                    }
                }
            }
            int words = 0;
            for (const engine::Node* node : drive::shownNodes()) {
                const auto* label = dynamic_cast<const engine::Label*>(node);
                if (!label || label->text().find_first_not_of(' ') == std::string::npos || isWithin(*label, boxes)) {
                    continue;
                }
                ++words;
                const Rect shown = label->worldTransform().apply(label->textBounds());
                for (const auto& [rect, name] : taken) {
                    EXPECT_FALSE(shown.intersects(rect)) << where << ": \"" << label->text() << "\" under " << name;
                }
            }
            EXPECT_GT(words, 0) << where;
        }
    }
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

}  // namespace
