/*
 * Builds one card per package, lays the cards out in a scroll view and slides them in or out. One
 * vector finds a card by package, for updates and taps; the other keeps the order on screen, for
 * layout and sliding. The cards start beyond the right edge with scrolling off, so the owner has
 * to call showInPlace or slideIn after init. Both of these end by playing the medals won since the
 * last time, and both share one named timer with slideOut, so a new movement replaces the pending
 * end of the old one.
 */
#include "game_ui/selection/CardList.h"

#include <cmath>

#include <fmt/core.h>

#include "base/Log.h"
#include "core/data/ConfigRecords.h"
#include "core/progress/PackageColors.h"
#include "core/sound/SoundManager.h"
#include "core/state/UIGlobalData.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/ScrollView.h"
#include "frame/PuzzleTable.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/progression/LockGame.h"
#include "game_ui/progression/LockGameNews.h"
#include "game_ui/progression/rules/Locks.h"
#include "game_ui/selection/LayoutPart.h"
#include "game_ui/selection/Packages.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using engine::Ease;
using selection::loadPart;

constexpr char kSlideTimer[] = "slide";
constexpr float kSlideSeconds = 0.8f;
constexpr float kStaggerSeconds = 0.05f;
constexpr float kSecondSoundDelay = 0.3f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kMedalScale = 0.36f;
constexpr float kStarsScale = 0.7f;
constexpr int kFirstPackageOutOfView = 4;
/// The room that a game without tabs does not need above its list.
constexpr float kTabsHeight = 112;

}  // namespace

CardList::CardList(int game, int mode, std::function<void(int)> onChosen)
    : m_game(game), m_mode(mode), m_onChosen(std::move(onChosen)) {}

bool CardList::init() {
    const GameInfo& info = *globalData().gameInfo(m_game);
    const bool extension = m_mode == kExtensionMode;
    build({.layout = "beta3/packageScrollview.csb"});
    // A game with one mode has no tabs, so its list starts 112 higher: a notch of 40 gives a top
    // inset of -72.
    fitBetween(root(), notchHeight() - (info.modes() > 1 ? 0 : kTabsHeight), bannerHeight());
    if (!selection::hasNodes(root(), {"scrollview"})) return false;
    m_scrollView = &root().get<engine::ScrollView>("scrollview");

    engine::Node& content = m_scrollView->content();
    // Sized before the loop, because packageCount() reads this size and upDateOneItem skips
    // packages outside it.
    m_cards.resize(info.packagesIn(m_mode));
    for (const int package : selection::slotOrder(extension, packageCount())) {
        if (packageRef(package).levelCount() == 0) {
            Log::error("{} has no record of package {} in mode {}", info.name, package, m_mode);
            return false;
        }
        // The slot order may differ from the package order, so the card is filed under its package
        // number while the slots simply grow.
        m_cards[package] = m_slots.emplace_back(content.addChild(createCard(package)));
        if (!m_cards[package]) return false;
        upDateOneItem(package);
    }
    // The closing card goes into the slots only. It slides with the rest, but packageCount()
    // leaves it out and no package number leads to it.
    if (extension) m_slots.push_back(content.addChild(loadPart("beta3/package_item_layer_Ex_soon.csb")));

    const int slots = static_cast<int>(m_slots.size());
    m_scrollView->setInnerSize({m_scrollView->size().width, selection::listHeight(slots)});
    // The inner size is read back because it may differ from the one asked for. If it is 100
    // taller than the list needs, every slot is moved by 100.
    const float spare = m_scrollView->innerSize().height - selection::listHeight(slots);
    for (int slot = 0; slot < slots; ++slot) {
        m_slots[slot]->setPosition(cardX(*m_slots[slot], false), spare + selection::slotY(slot, slots));
    }
    m_scrollView->setEnabled(false);
    return true;
}

engine::Ref<engine::Widget> CardList::createCard(int package) {
    const UIGlobalData& global = globalData();
    const bool extension = m_mode == kExtensionMode;
    const std::string game = global.gameName(m_game);
    const engine::Ref<engine::Widget> card =
        loadPart(extension ? "beta3/package_item_layer_Ex.csb" : "gameUI/package_item_layer.csb");
    // Checked before anything is dressed: a null card makes init fail, so no list appears with a
    // package whose lock is absent.
    if (!selection::hasNodes(*card, {"txt_name", "lock"}) || !addOverlay(*card, package)) return nullptr;
    card->setName("package" + std::to_string(package));
    card->setTag(package);
    card->get("xb_mode_bg").setColor(core::cardColor(game, extension, package));
    setTextKey(card->get("txt_name"), global.getPackInfo(m_game, m_mode, package)->nameKey);
    if (const frame::PuzzleRow* row = frame::puzzleTable().find(game, m_mode, package); row && row->packageTag) {
        engine::Node& tag = card->get("modeTag");
        setTextKey(tag.get("word"), row->packageTag->textKey);
        engine::setPicture(tag.get("icon"), fmt::format("kit/icon/{}.png", row->packageTag->icon));
        tag.setVisible(true);
    }
    // A medal that is still marked new is left out here, and getMedalAnimation brings it in once
    // the cards are in place. Drawing it now would show it before its own animation.
    if (global.getMedal(m_game, m_mode, package) && !global.m_newPackageMedal[m_game][m_mode][package]) {
        engine::setPicture(card->get("xb_medal2"), selection::medalPicture(m_mode));
    }
    if (extension) {
        card->get("zy_updatenew").setVisible(core::NewContent::checkUpdateConfigGameExItemIfNew(game, m_mode, package));
    }
    onTap(*card, [this, package] { btnPackageTouch(package); }, {.sound = Sfx::LevelButton});
    return card;
}

bool CardList::addOverlay(engine::Node& card, int package) {
    using selection::Overlay;
    // The overlay depends on the package's access and on the try-in-game state at the time of
    // building. Later changes reach the card through removeOverlay.
    const Overlay overlay = overlayOf(selection::accessTo(packageRef(package), globalData().getTryInGameState()));
    if (overlay == Overlay::None) return true;
    const engine::Node* lock =
        card.get("lock").addChild(overlay == Overlay::CoinLock ? createCoinLock(package) : createTrialLock(package));
    // An empty holder means that the lock was not added, which fails the card.
    return !lock->children().empty();
}

engine::Ref<engine::Widget> CardList::createCoinLock(int package) {
    const engine::Ref<engine::Widget> lock = loadPart("beta3/package_item_layer_Ex_lock.csb");
    lock->setName("coinLock");
    // The layout holds both variants, so the one that does not apply is hidden. The same price
    // field fills the number in either case, as a level or as coins.
    const bool byLevel = locks().find(m_game, m_mode, package)->lockKind == GameLockData::kByLevel;
    lock->get(byLevel ? "byCoins" : "byLevel").setVisible(false);
    setFixedText(lock->get(byLevel ? "byLevel/num" : "byCoins/num"),
                 std::to_string(globalData().getPackInfo(m_game, m_mode, package)->price));
    onTap(*lock, [this, package] {
        // The lock is checked again at the tap, since the package may have been unlocked after the
        // card was built. In that case, or when the package is not playable, no dialog opens.
        if (!locks().isGameLocked(m_game, m_mode, package) || !selection::checkPlayable(packageRef(package))) return;
        LockGame::show(m_game, m_mode, package, offeredUnlock());
    });
    return lock;
}

engine::Ref<engine::Widget> CardList::createTrialLock(int package) {
    const engine::Ref<engine::Widget> lock = loadPart("version6.0/package_item_lock.csb");
    lock->setName("trialLock");
    onTap(*lock, [this, package] { LockGameNews::show(m_game, m_mode, package, LockGameType::Trial); });
    return lock;
}

// A package that fails the check gives no flash and no second sound, and the owner is not told.
// The callback comes last, once the feedback has started.
void CardList::btnPackageTouch(int package) {
    if (!selection::checkPlayable(packageRef(package))) return;
    after(kSecondSoundDelay, [] { core::play(Sfx::SignOut); });
    selection::flash(m_cards[package]->get("xb_mask"));
    m_onChosen(package);
}

void CardList::showInPlace() {
    // Without this, the timer of an unfinished slideOut would fire later and hide the list that
    // has just been shown.
    cancel(kSlideTimer);
    for (engine::Node* card : m_slots) {
        card->stopAllActions();
        card->setPositionX(cardX(*card, true));
    }
    setVisible(true);
    m_scrollView->setEnabled(true);
    getMedalAnimation();
}

void CardList::slideIn(std::function<void()> done) {
    setVisible(true);
    slideCards(true);
    // Set after slideCards, which cancels the timer of this name. With seven slots the last card
    // starts at 0.3 seconds and lands at 0.8, just as this fires. If another movement begins
    // earlier, `done` does not run.
    after(kSlideSeconds, kSlideTimer, [this, done = std::move(done)] {
        m_scrollView->setEnabled(true);
        getMedalAnimation();
        done();
    });
}

void CardList::slideOut() {
    // Scrolling goes off at once, but the list stays visible until the timer ends, so that the
    // cards can be seen leaving.
    m_scrollView->setEnabled(false);
    slideCards(false);
    after(kSlideSeconds, kSlideTimer, [this] { setVisible(false); });
}

// Cards move from wherever they are, so a slide may interrupt another. Each card drops its old
// action first, or two moves would pull at the same node.
void CardList::slideCards(bool in) {
    cancel(kSlideTimer);
    float wait = 0;
    for (engine::Node* card : m_slots) {
        const Vec2 to(cardX(*card, in), card->position().y);
        card->stopAllActions();
        card->run(act::sequence(
            {act::delay(wait), in ? act::moveTo(0.5f, to, Ease::BackOut) : act::moveTo(0.4f, to, Ease::BackIn)}));
        wait += kStaggerSeconds;
    }
}

float CardList::cardX(const engine::Node& card, bool in) const {
    const float width = m_scrollView->size().width;
    // In place, the card is centred and rounded down to a whole position: a width of 640 and a
    // card of 601 give 19. Out of view, it sits at the full width, just past the right edge.
    return in ? std::floor((width - card.size().width) / 2) : width;
}

void CardList::ScrollToItem(int package) {
    // Packages 0 to 3 leave the scroll position alone; from 4 on the list goes to its very end,
    // not to the card itself.
    if (package >= kFirstPackageOutOfView) m_scrollView->scrollToPercent(100, kScrollSeconds);
}

void CardList::upDateOneItem(int package) {
    if (package < 0 || package >= packageCount()) return;
    const int passed = globalData().getGamePassLevelNew(m_game, m_mode, package);
    setFixedText(m_cards[package]->get("text"), selection::progressText(passed, packageRef(package).levelCount()));
}

void CardList::removeOverlay(int package) {
    // The fade works on what the "lock" node holds and leaves the node itself, so a card without a
    // lock has nothing to fade.
    if (package >= 0 && package < packageCount()) selection::fadeAway(m_cards[package]->get("lock"));
}

void CardList::getMedalAnimation() {
    for (int package = 0; package < packageCount(); ++package) {
        // Reading the mark also clears it, so each new medal plays once. A list built afterwards
        // finds the mark clear and draws the medal at once in createCard.
        if (!std::exchange(globalData().m_newPackageMedal[m_game][m_mode][package], false)) continue;
        engine::Node& card = *m_cards[package];
        engine::Node& medal = card.get("xb_medal2");
        selection::playMedal(medal, m_mode, "xb_medal", kMedalScale);

        engine::Skeleton* stars = card.addChild(engine::Skeleton::create("animation/star.skel", kStarsScale));
        stars->setPosition(medal.position());
        stars->setGlobalZ(1);
        // The stars are a child of the card and would stay on it after the motion, so they remove
        // themselves when it completes.
        stars->onComplete([stars](const std::string&) { stars->removeFromParent(); });
        stars->play("star");
        core::play(Sfx::MedalIn);
    }
}

}  // namespace game_ui
