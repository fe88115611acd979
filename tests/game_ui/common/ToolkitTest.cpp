/*
 * Drives a small sample popup through the running game to pin down how popups share the click flag
 * `m_ifClick`: it is false while a popup moves and true once the popup has closed or gone. Further
 * tests cover the refresh of a layout after a change of language or theme, the coin count-up, and
 * callbacks that must not outlive their owner. Timing matters throughout, because many checks fall
 * on purpose in the middle of an animation.
 */
#include <algorithm>
#include <optional>

#include "base/Clock.h"
#include "core/config/Setting.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Notifications.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/FloatingTip.h"
#include "game_ui/common/Popup.h"
#include "game_ui/common/WhileAlive.h"
#include "support/LogCapture.h"
#include "support/game/GameTest.h"

namespace game_ui {
namespace {

constexpr char kBack[] = "MSG_SAMPLE_BACK";

class SamplePopup : public Popup {
public:
    explicit SamplePopup(std::string layout = "beta2/firstShowVideo.csb") : m_layout(std::move(layout)) {}

    bool init() {
        // When the layout cannot be opened, `init` fails and the test for a missing layout expects
        // `engine::make` to give nothing.
        if (!open({.layout = m_layout, .layer = "Sample", .back = kBack})) return false;
        onTap("ok", [this] {
            ++accepted;
            close();
        });
        return true;
    }

    // Static, because the tests read it after the popup that counted has closed.
    static inline int accepted = 0;

private:
    std::string m_layout;
};

class Toolkit : public GameTest {
protected:
    void SetUp() override {
        core::overrideSetting("standin.language", "en");
        ASSERT_TRUE(game().home());
    }

    static SamplePopup* show() { return runningScene().addChild(engine::make<SamplePopup>(), 100); }
};

TEST_F(Toolkit, APopupActsOnceEvenWhenAnotherScreenSetsTheFlagWhileItMoves) {
    int closed = 0;
    SamplePopup* popup = show();
    popup->setCloseFunc([&] { ++closed; });
    EXPECT_FALSE(globalData().m_ifClick);
    const auto insist = [&] {
        // Raises the flag as another screen might, so that only the popup's own state can turn
        // away the tap and the back key that follow.
        globalData().m_ifClick = true;
        game().tap(popup->get("ok"));
        engine::notify(kBack);
    };

    // At 0.4 seconds the popup is still opening and must ignore both; at 0.7 seconds it takes the
    // first tap. The second round then meets a popup that is already closing and must not count
    // again.
    game().wait(0.4f);
    insist();
    EXPECT_EQ(SamplePopup::accepted, 0);
    game().wait(0.3f);
    insist();
    insist();
    game().wait(1);
    EXPECT_EQ(SamplePopup::accepted, 1);
    EXPECT_EQ(closed, 1);
    // The back key's observer has to go with the popup, or a later notice would reach a popup that
    // is no longer there.
    EXPECT_FALSE(game().isOpen("Sample") || engine::hasObservers(kBack));
    EXPECT_TRUE(globalData().m_ifClick);
}

TEST_F(Toolkit, APopupThatThePlayerDidNotAskForTakesNoTapUntilItHasSettled) {
    // Seconds from opening to the first tap on "ok" that counts, tapping all the while.
    const auto firstAccepted = [&](bool unasked) {
        SamplePopup::accepted = 0;
        std::optional<Popup::Unasked> scope;
        if (unasked) scope.emplace();
        SamplePopup* popup = show();
        // The scope covers the opening alone, so the popup must remember for itself that nobody
        // asked for it.
        scope.reset();
        const auto start = Clock::nowMillis();
        // The limit of 5000 ms ends the loop if no tap ever counts.
        while (SamplePopup::accepted == 0 && Clock::nowMillis() - start < 5000) {
            game().tap(popup->get("ok"));
            game().wait(0.025f);
        }
        const float elapsed = (Clock::nowMillis() - start) / 1000.0f;
        // Lets this popup finish closing before the next measurement opens another.
        game().wait(1);
        return elapsed;
    };
    const float unasked = firstAccepted(true);
    const float asked = firstAccepted(false);
    // Subtracting the two times cancels the opening animation, which both share, and leaves the
    // settling time. Taps come 0.025 seconds apart, so the tolerance of 0.08 allows about three
    // steps of error.
    EXPECT_GE(unasked - asked, Popup::kSettleSeconds - 0.08f);
    EXPECT_LT(unasked - asked, Popup::kSettleSeconds + 0.08f);
}

TEST_F(Toolkit, APopupOpenedByACloseCallbackHasTheFlagToItself) {
    show()->setCloseFunc([] { show(); });
    game().tap("SamplePopup/close");
    game().wait(0.8f);
    EXPECT_EQ(std::ranges::count(game().layers(), "Sample"), 1);
    // The second popup is still moving here, so the end of the first one must not have raised the
    // flag.
    EXPECT_FALSE(globalData().m_ifClick);
    game().waitFor("Sample");
}

TEST_F(Toolkit, APopupThatGoesWhileMovingOrHasNoLayoutGivesTheFlagBack) {
    show()->removeFromParent();
    EXPECT_TRUE(globalData().m_ifClick);

    LogCapture log;
    // Lowered by hand, so that a raised flag below can only come from the failed creation.
    globalData().m_ifClick = false;
    EXPECT_FALSE(engine::make<SamplePopup>("no/such.csb"));
    EXPECT_TRUE(globalData().m_ifClick);
    EXPECT_FALSE(game().isOpen("Sample"));
}

TEST_F(Toolkit, APopupThatOutlivesTheSharedStateLeavesTheNewOneAlone) {
    SamplePopup* old = show();
    UIGlobalData::purgeGlobalData();
    show();
    // The old popup took the flag of the state that was purged. Its removal must not raise the
    // flag of the new state, which belongs to the second popup while that one moves.
    old->removeFromParent();
    EXPECT_TRUE(game().isOpen("Sample"));
    EXPECT_FALSE(globalData().m_ifClick);
}

TEST_F(Toolkit, ALayoutFollowsTheLanguageAndThemeExceptWhereCodeHasFixedIt) {
    SamplePopup* popup = show();
    // The text holds a format mark on purpose: it has to come through the language change
    // unaltered.
    setFixedText(popup->get("text"), "100%s");
    setFixedColor(popup->get("ok"), Color::black());
    globalData().setLanguage(static_cast<int>(Language::German));
    engine::notify(msg::kUpdateLanguage);
    globalData().setThemeIndex(static_cast<int>(Theme::Dark));
    globalData().LoadMapSkinDef();
    engine::notify(msg::kThemeChange);

    EXPECT_EQ(popup->get<engine::Label>("title").text(), "Gratismünzen");
    EXPECT_EQ(popup->get<engine::Label>("text").text(), "100%s");
    // Fixing a text does not fix its colour, so the label still turns light with the dark theme.
    EXPECT_GT(popup->get<engine::Label>("text").textColor().r, 200);
    EXPECT_EQ(popup->get("ok").color(), Color::black());
}

TEST_F(Toolkit, TheCountUpEndsOnTheExactTotalAndTheCoinsSurviveTheLossOfThePurse) {
    engine::Node* host = runningScene().addChild(engine::Node::create());
    engine::Node* icon = host->addChild(engine::Node::create());
    engine::Label* number = host->addChild(engine::Label::create("", 40));
    std::vector<int> shown;
    flyCoins(*host, {{500, 500}, *icon, *number, 100, 25, [&](int coins) { shown.push_back(coins); }});
    showVideoLoadingTip(*host);
    // The coins have lost their icon before they can land, yet the count must still run to its
    // end.
    icon->removeFromParent();
    game().wait(2.5f);
    // The step is 25 / 10 = 2, rounded down, so ten values run from 100 to 118. The last value is
    // set to 100 + 25 = 125 and makes up for the rounding.
    EXPECT_EQ(shown, (std::vector{100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 125}));
    // Only the number is left: the icon was removed above, and the flying coins and the tip must
    // have removed themselves.
    EXPECT_EQ(host->children().size(), 1u);
}

TEST(WhileAlive, CallsNothingOnceTheOwnerIsGone) {
    int total = 0;
    engine::Ref<engine::Node> owner = engine::Node::create();
    const std::function<void(int)> add = whileAlive(owner.get(), [&](int amount) { total += amount; });
    add(2);
    // Drops the only reference to the node. The call with 5 must then do nothing, so the total
    // stays at 2 instead of 7.
    owner = nullptr;
    add(5);
    EXPECT_EQ(total, 2);
}

}  // namespace
}  // namespace game_ui
