/*
 * Moves the page between two states, tiles in and tiles out. InSubMainLayerAction refreshes the
 * tiles, slides them in and lets taps through once they rest. A tap goes by way of
 * SubSelectGameBackFunc to playSubGame, which blocks taps, slides the tiles out and leaves it to
 * openHost to add the host screen after a delay; kGameToMain brings the tiles back. The current
 * game's index and the tap gate live in hub(), other shared flags in globalData(). The enter and
 * leave timers are each cancelled by the opposite move, so that a late one cannot undo it.
 */
#include "minigames/hub/SubMainLayer.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "core/sound/SoundManager.h"
#include "core/state/Messages.h"
#include "core/state/UIGlobalData.h"
#include "core/store/Keys.h"
#include "core/store/UserFileData.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Action.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game_ui/common/CoinEffects.h"
#include "game_ui/common/Dressing.h"
#include "game_ui/common/LanguageSkins.h"
#include "game_ui/common/SafeArea.h"
#include "game_ui/common/WhileAlive.h"
#include "game_ui/rewards/GetCoinsLayer.h"
#include "game_ui/selection/rules/TileLooks.h"
#include "game_ui/shop/PackOffer.h"
#include "minigames/base/HubState.h"
#include "minigames/host/SubGameLayer.h"
#include "platform/MySdkTool.h"

namespace game_ui {
namespace {

namespace act = engine::act;
using engine::Ease;
using minigames::hub;

constexpr float kItemWidth = 946;
constexpr float kItemHeight = 433;
constexpr float kItemSpace = 70;
constexpr float kPitch = kItemHeight + kItemSpace;
constexpr float kStagger = 0.1f;
// The slide of tile k in view ends 0.1 * k + 0.5 seconds after the start, so this leaves time for
// five tiles: the fifth, k = 4, comes to rest at 0.9.
constexpr float kSettleSeconds = 0.9f;
constexpr float kHostDelay = 0.7f;
constexpr float kContinueDelay = 1.0f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kPopupPollSeconds = 0.1f;
constexpr int kHostZ = 2;
constexpr int kStarterOfferZ = 10;
constexpr char kEnterTimer[] = "InSubMainLayerAction";
constexpr char kLeaveTimer[] = "OutSubMainLayerAction";
constexpr char kHostTimer[] = "SubSelectGameBackFunc";

}  // namespace

bool SubMainLayer::init() {
    setName(kName);
    build({.layout = "subUI/SubSelectGame.csb"});
    setUpdating(true);
    m_scrollView = &get<engine::ScrollView>("root/scrollview");
    const float listWidth = m_scrollView->size().width;
    const int count = static_cast<int>(hub().m_gameNames.size());
    // One pitch more than the tiles need. With 3 games the content is 503 * 4 = 2012 high and the
    // tiles stand at 1509, 1006 and 503; GetNotShowIndex takes off the same spare pitch when it
    // counts the rows below.
    const float inner = kPitch * static_cast<float>(count + 1);
    m_scrollView->setInnerSize({listWidth, inner});
    m_itemPosX = (listWidth - kItemWidth) * 0.5f;

    const std::vector<int> figures = selection::drawFigures(count, Random::shared());
    for (int i = 0; i < count; ++i) {
        SubSelectGameItem& item = m_items.emplace_back(i, figures[i]);
        engine::Widget& tile = item.root();
        tile.setPosition(-listWidth, inner - kPitch * static_cast<float>(i + 1));
        // The hub's own gate, not the home screen's. A shop asked for by a finger lifted in the same moment wins: the
        // hub gives way to it.
        bindTap(
            tile, [this, i] { SubSelectGameBackFunc(i); }, {.sound = std::nullopt},
            [this] { return m_scrollView->isEnabled() && hub().m_canClick && !globalData().m_ifOpenShopFromHome; });
        m_scrollView->content().addChild(engine::Ref(&tile), 1);
    }
    // The entrance plays the top bar's timeline and writes the coins into it, so the bar has to
    // exist first.
    CreateTop();
    InSubMainLayerAction(false);
    observe(msg::kGameToMain, [this] { InSubMainLayerAction(true); });
    return true;
}

void SubMainLayer::SetFunc(std::function<void()> bottomIn, std::function<void()> bottomOut) {
    m_bottomInFunc = std::move(bottomIn);
    m_bottomOutFunc = std::move(bottomOut);
}

void SubMainLayer::CreateTop() {
    engine::Node& top = addLayout("subUI/SubMainLayerTop.csb", 1);
    top.setPositionY(-notchHeight());
    m_topNode = &top;
    m_topTimelineRef = engine::Timeline::create(top);
    m_topTimeline = m_topTimelineRef.get();
    m_topTimeline->setSpeed(2);
    m_topTimeline->show(0);

    const auto openShop = [] { globalData().m_ifOpenShopFromHome = true; };
    onTap(top.get<engine::Widget>("zy_hint/coin/addcoins"), openShop, {.sound = Sfx::CoinPlus});
    onTap(top.get<engine::Widget>("zy_hint/coin/addcoins2"), openShop, {.sound = Sfx::CoinPlus});
    onTap(top.get<engine::Widget>("gamecenter/1"), [] { sdkTool().myShowGameCenter(); });
    onTap(top.get<engine::Widget>("newplayerbox/1"), [this] { newPlayerBoxCallBackFunc(); });
    m_newPlayerBoxTime = &top.get<engine::Label>("newplayerbox/1/time");
    showPlayerBox(core::store().get(key::kNewPlayerBoxOnOffer));
    observe(msg::kShowNewPlayerBox, [this] { showPlayerBox(true); });
    observe(msg::kNoNewPlayerBox, [this] { showPlayerBox(false); });
    updateCoins();
}

// A count-up still running would go on to write over the stored amount, so it is stopped first.
void SubMainLayer::updateCoins() {
    engine::Label& number = m_topNode->get<engine::Label>("zy_hint/coin/money");
    stopCountUp(number);
    setFixedText(number, std::to_string(core::store().get(key::kCoins)));
}

// The skeleton exists only while the box is on offer: hiding removes it and clears the pointer,
// and the next offer builds a new one. Showing a box that is already shown reuses it and sets its
// skin again.
void SubMainLayer::showPlayerBox(bool shown) {
    engine::Node& box = m_topNode->get("newplayerbox");
    box.setVisible(shown);
    if (!shown) {
        if (m_newPlayerBoxSpine) std::exchange(m_newPlayerBoxSpine, nullptr)->removeFromParent();
        return;
    }
    if (!m_newPlayerBoxSpine) {
        m_newPlayerBoxSpine = box.get("1/present").addChild(engine::Skeleton::create("animation/newplayerbox.skel"));
    }
    m_newPlayerBoxSpine->setSkin(languageSkin());
    m_newPlayerBoxSpine->play("gift1", true);
}

// The offer hangs in the running scene, not under this page, so the page may be gone when the
// offer or the coins' layer reports back; whileAlive guards both callbacks.
void SubMainLayer::newPlayerBoxCallBackFunc() {
    const engine::Ref<NewPlayerBoxLayer> offer = NewPlayerBoxLayer::create();
    if (!offer) return;
    // The cashier has stored the pack's coins by the time this runs; they only fly.
    offer->setBackFunc(whileAlive(this, [this](int coins, int /*kind*/) {
        GetCoinsLayer::show(coins, whileAlive(this, [this, coins] { getCoinsBack(coins); }));
    }));
    runningScene().addChild(offer, kStarterOfferZ);
}

// The stored total already holds the coins, so the count starts below it: with 1500 stored and 500
// added it runs from 1000. The max keeps the start from going negative when less than `coins` is
// stored.
void SubMainLayer::getCoinsBack(int coins) {
    core::play(Sfx::CoinsOut);
    flyCoins(*this, {.from = size().center(),
                     .icon = m_topNode->get("zy_hint/coin/icon"),
                     .number = m_topNode->get<engine::Label>("zy_hint/coin/money"),
                     .before = std::max(core::store().get(key::kCoins), coins) - coins,
                     .added = coins});
}

void SubMainLayer::update(float /*seconds*/) {
    const std::string& left = globalData().m_newPlayerBoxCountDownText;
    if (m_topNode->get("newplayerbox").isVisible() && m_newPlayerBoxTime->text() != left) {
        setFixedText(*m_newPlayerBoxTime, left);
    }
}

// The content's y runs from height - inner at the top of the list to 0 at its end. With a height
// of 1500 and 5 tiles, inner is 3018. At the top p is -1518, so first is 0 and last is int(3.02 -
// 1) = 2, which leaves tiles 0 to 2. Scrolled by 600, p is -918, first is 1 and last is 0.
void SubMainLayer::GetNotShowIndex(int& first, int& last) const {
    first = last = 0;
    const int count = static_cast<int>(m_items.size());
    if (count == 0) return;
    const float height = m_scrollView->size().height;
    const float inner = m_scrollView->innerSize().height;
    const float p = m_scrollView->contentPosition().y;
    first = std::max(0, static_cast<int>((p - (height - inner)) / kPitch));
    const int below = static_cast<int>(std::abs(p) / kPitch - 1);
    if (below >= 0 && below < count) last = below;
}

// Actions are stopped on the tiles out of view as well, since a slide still running would carry a
// tile away from the place it gets here.
std::vector<SubSelectGameItem*> SubMainLayer::tilesInView(float hiddenX) {
    int first = 0;
    int last = 0;
    GetNotShowIndex(first, last);
    const int count = static_cast<int>(m_items.size());
    std::vector<SubSelectGameItem*> shown;
    for (int i = 0; i < count; ++i) {
        engine::Widget& tile = m_items[i].root();
        tile.stopAllActions();
        if (i < first || i >= count - last) {
            tile.setPositionX(hiddenX);
        } else {
            shown.push_back(&m_items[i]);
        }
    }
    return shown;
}

// Tiles out of view go straight to their resting column, ready to be scrolled to. The leave timer
// is cancelled because, after a quick return, it would hide the page that has just been shown.
void SubMainLayer::InSubMainLayerAction(bool returning) {
    for (SubSelectGameItem& item : m_items) item.refresh();
    updateLastPlay();
    setVisible(true);
    m_scrollView->setEnabled(false);
    cancel(kLeaveTimer);

    const float listWidth = m_scrollView->size().width;
    const std::vector<SubSelectGameItem*> sliding = tilesInView(m_itemPosX);
    for (std::size_t k = 0; k < sliding.size(); ++k) {
        engine::Widget& tile = sliding[k]->root();
        tile.setPositionX(-listWidth);
        tile.run(act::sequence({act::delay(kStagger * static_cast<float>(k)),
                                act::moveBy(0.5f, {m_itemPosX + listWidth, 0}, Ease::BackOut),
                                act::call([this, &tile] { tile.setPositionX(m_itemPosX); })}));
    }
    // Tiles cannot be tapped while they slide in: their gate needs the list enabled, which waits
    // for this timer.
    after(kSettleSeconds, kEnterTimer, [this] {
        m_scrollView->setEnabled(true);
        hub().m_canClick = true;
        globalData().m_ifClick = true;
    });
    if (returning && m_bottomInFunc) m_bottomInFunc();
    m_topTimeline->play(0, 75);
    globalData().m_ifListFront = true;
    updateCoins();
}

// Left alone, the enter timer would let taps through again in the middle of the exit. Without
// `animate` the tiles jump out at once, while the top bar, the tab bar and the delayed hiding work
// as usual.
void SubMainLayer::OutSubMainLayerAction(bool animate) {
    m_scrollView->setEnabled(false);
    cancel(kEnterTimer);
    const float listWidth = m_scrollView->size().width;
    const std::vector<SubSelectGameItem*> sliding = tilesInView(-listWidth);
    for (std::size_t k = 0; k < sliding.size(); ++k) {
        engine::Widget& tile = sliding[k]->root();
        if (!animate) {
            tile.setPositionX(-listWidth);
            continue;
        }
        tile.run(act::sequence({act::delay(kStagger * static_cast<float>(k)),
                                act::moveBy(0.4f, {-m_itemPosX - listWidth, 0}, Ease::BackIn),
                                act::call([&tile, listWidth] { tile.setPositionX(-listWidth); })}));
    }
    after(kSettleSeconds, kLeaveTimer, [this] { setVisible(false); });
    if (m_bottomOutFunc) m_bottomOutFunc();
    m_topTimeline->play(90, 140);
    globalData().m_ifClick = false;
}

void SubMainLayer::SubSelectGameBackFunc(int index) {
    if (index < 0 || index >= std::ssize(m_items)) {
        core::play(Sfx::Refused);
        return;
    }
    core::play(Sfx::Button);
    playSubGame(index);
}

// The old index is kept before the new one replaces it. Once m_lastGameIndex is no longer -1,
// updateLastPlay goes by the hub's index and not by the stored name.
void SubMainLayer::playSubGame(int index) {
    SubscribeGameGlobalData& state = hub();
    m_lastGameIndex = state.m_curGameIndex;
    state.m_curGameIndex = index;
    globalData().m_ifListFront = false;
    state.m_canClick = false;
    OutSubMainLayerAction(true);
    openHost(kHostDelay);

    const std::string& name = state.m_gameNames[index];
    core::store().transaction([&] {
        core::store().set(key::kLastMiniGame, name);
        core::store().set(key::kLastArea, key::kAreaMiniGames);
    });
    sdkTool().myFirebaseEvent("Sub_playgame_" + name);
}

// Relies on the hub's index being set already; updateLastPlay takes it from the stored name when
// it finds that game. Unlike playSubGame, this stores nothing.
void SubMainLayer::ContinueGame() {
    m_lastGameIndex = hub().m_curGameIndex;
    globalData().m_ifListFront = false;
    hub().m_canClick = false;
    setVisible(false);
    OutSubMainLayerAction(false);
    openHost(kContinueDelay);
}

void SubMainLayer::openHost(float delay) {
    after(delay, kHostTimer, [this] {
        // A pop-up that has opened meanwhile, such as the offline tip, lies in front of the host, which would take the
        // back key from it. The game opens once it has gone.
        const std::vector<std::string>& open = globalData().m_openLayers;
        if (!open.empty() && open.back() != "StartLayer") return openHost(kPopupPollSeconds);
        // The host covers the whole home screen, in front of its pages.
        engine::Node* screen = parent();
        while (screen && screen->name() != "StartLayer") screen = screen->parent();
        // Without such an ancestor the host goes to the direct parent; a page without a parent
        // opens nothing.
        if (!screen) screen = parent();
        if (screen) screen->addChild(SubGameLayer::create(), kHostZ);
    });
}

// Before the first start the stored name decides, and finding it also makes that game the current
// one. A name that is not found marks no tile, since `marked` stays -1.
void SubMainLayer::updateLastPlay() {
    SubscribeGameGlobalData& state = hub();
    int marked = -1;
    if (m_lastGameIndex == -1) {
        if (const auto found = state.indexOf(core::store().get(key::kLastMiniGame))) {
            state.m_curGameIndex = *found;
            marked = *found;
        }
    } else {
        marked = state.m_curGameIndex;
    }
    for (int i = 0; i < std::ssize(m_items); ++i) m_items[i].setLastPlay(i == marked);
}

// c is the content's y at the top of the list, and each row further down adds 503. With c = -1518,
// index 2 and the list at its top, g is -512 and p lies below it, so d becomes -1015 and the list
// scrolls to 100 * (1 - 1015 / 1518), about 33 percent. A list already past g goes back to g.
// Index 1 scrolls back towards the top or stays where it is.
void SubMainLayer::gotoItem(int index) {
    const float c = m_scrollView->size().height - m_scrollView->innerSize().height;
    // A list that cannot scroll has nowhere to go.
    if (c >= 0) return;
    const float p = m_scrollView->contentPosition().y;
    float d = p;
    if (index == 0) {
        d = c;
    } else if (index == 1) {
        d = std::min(p, c + kPitch);
    } else if (index > 1) {
        const float g = c + kPitch * static_cast<float>(index);
        d = p > g ? g : p < g ? c + kPitch * static_cast<float>(index - 1) : p;
    }
    m_scrollView->scrollToPercent(100 * (1 - d / c), kScrollSeconds);
}

void SubMainLayer::setThemeSkin() {
    for (SubSelectGameItem& item : m_items) item.setSkin();
}

// createThemeSpine plays the new icon with the mark the tile already holds, so updateLastPlay
// afterwards restarts only icons whose mark has changed.
void SubMainLayer::updateLocalizationStr() {
    globalData().m_lastThemeSpine = -1;
    for (SubSelectGameItem& item : m_items) {
        applyTexts(item.root());
        item.createThemeSpine();
    }
    updateLastPlay();
    if (m_newPlayerBoxSpine) m_newPlayerBoxSpine->setSkin(languageSkin());
}

}  // namespace game_ui
