// The full-screen page of the current game, and the playable page that may take its place.

#include <algorithm>
#include <filesystem>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/Printable.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WebView.h"
#include "promo/Promotion.h"

namespace promo {
namespace {

// Counted twice in the list's height, once above and once below the tiles: tiles of 200 give a
// list 220 high.
constexpr float kScrollPadding = 10;
constexpr float kCloseInset = 10;
constexpr float kPrivacyInset = 10;
constexpr float kSlideOffset = 50;
constexpr float kSlideStagger = 0.1f;
constexpr float kSlideSeconds = 1.0f;
/// The playable page's scheme, and how much of an address comes before its message.
constexpr const char* kScheme = "ulitewebview";
constexpr std::size_t kMessageStart = 28;

// Grows past full size and settles within 0.5 seconds, then runs `then`. The growth starts from
// the node's present scale, so callers set it to 0 first; they use `then` to turn touch on.
engine::Action popIn(std::function<void()> then) {
    using namespace engine::act;
    return sequence({scaleTo(0.3f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f), call(std::move(then))});
}

/// A move with a quintic ease-out, which the engine's named eases lack.
engine::Action slideTo(float seconds, engine::Node& node, Vec2 to) {
    // Read when the action is made, not when it starts, so the caller must place the node
    // beforehand. The node is held by reference and must outlive the action.
    const Vec2 from = node.position();
    return engine::act::tween(seconds, [&node, from, to](float t) {
        // At half time u is 0.5, whose fifth power is about 0.03, so 97 percent of the way is
        // already done.
        const float u = 1 - t;
        node.setPosition(from + (to - from) * (1 - u * u * u * u * u));
    });
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

// Answers an empty pair both for an entry without an animation, silently, and for one that cannot
// be loaded, with one warning for each stem. Callers test `second`, so where an empty entry is
// allowed they must look at `first` before calling.
Promotion::Anim Promotion::GetNewAnimByIndex(const std::vector<GameFiles::Anim>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || list[index].first.empty()) return {};
    const std::string& stem = list[index].second;
    // Packs are checked whole as they arrive, so fetching this one again would bring the same fault: the game is
    // left out of the page until its server sends another version.
    const auto broken = [this, &stem](const std::string& why) {
        if (m_brokenAnimations.insert(stem).second) {
            Log::warning("--unitypushad-- {}; the game is not shown", printable(why, kLongestLine));
        }
        return Anim();
    };
    if (!isFile(stem + ".json") || !isFile(stem + ".atlas") || !isFile(stem + ".png")) {
        return broken("the animation " + stem + " is missing a file");
    }
    if (const Status sheet = engine::spriteFrames().loadSheet(stem + ".atlas"); !sheet) return broken(sheet.error());
    auto skeleton = engine::Skeleton::load(stem + ".json");
    if (!skeleton) return broken(stem + ": " + skeleton.error());
    return {list[index].first, *skeleton};
}

// An entry without a picture counts as loaded, so false means that a named picture could not be
// read.
bool Promotion::loadPicture(const std::string& path) {
    if (path.empty()) return true;
    const auto texture = engine::textures().load(path);
    if (!texture) Log::warning("--unitypushad-- {}", printable(texture.error(), kLongestLine));
    return static_cast<bool>(texture);
}

// Builds the page for the game at m_plan.curIndex or turns the existing page over to it: buttons
// and the scroll list are made once and refilled, while animations are replaced. On a false answer
// the steps before the failing one stay done.
bool Promotion::CreatePushAdGameLayer() {
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first");
        return false;
    }
    const auto unexpected = [] {
        Log::info("--unitypushad-- unexpected error");
        return false;
    };
    // A place in the list of shown games, not a game's number. The same place selects this game's
    // entry in the lists of m_files.
    const int p = m_plan.curIndex;
    const Size design = m_pLayer->size();
    const Vec2 centre(design.width / 2, design.height / 2);
    const auto inList = [p](const std::vector<std::string>& list) { return p >= 0 && p < int(list.size()); };
    // Takes the member rather than its value, so a tap calls the listener set at that moment, even
    // one set after the button was made.
    const auto tapped = [this](Listener HvPushAd::*listener) {
        return [this, listener] { callListener(this->*listener); };
    };

    // The background takes a tap anywhere as a click on the game.
    if (!m_pBgButton) {
        m_pBgButton = engine::Button::create();
        m_pBgButton->setPressZoom(1);
        m_pBgButton->onTap(tapped(&Promotion::m_gameClick));
        m_pLayer->addChild(m_pBgButton, 0);
    }
    if (!inList(m_files.bgImages) || !loadPicture(m_files.bgImages[p])) return unexpected();
    m_pBgButton->setPicture(m_files.bgImages[p]);
    m_pBgButton->setPosition(centre);

    // The new animation is loaded before the old one is removed, so a failure here leaves the old
    // one in place.
    Anim main = GetNewAnimByIndex(m_files.anim, p);
    if (!main.second) return unexpected();
    if (m_pAnim) m_pAnim->removeFromParent();
    m_pAnim = main.second;
    m_pLayer->addChild(m_pAnim, 0);
    m_pAnim->play(kAnimation);
    m_pAnim->onComplete([this](const std::string&) {
        // The button may have been made for an earlier game; an empty entry for the current game
        // keeps it hidden.
        if (m_pPlayButton && !m_files.playImages[m_plan.curIndex].empty()) {
            m_pPlayButton->setVisible(true);
            m_pPlayButton->setScale(0);
            m_pPlayButton->setTouchEnabled(false);
            m_pPlayButton->run(popIn([this] { m_pPlayButton->setTouchEnabled(true); }));
        }
        if (m_pPlayAnim) {
            m_pPlayAnim->setVisible(true);
            m_pPlayAnim->play(kAnimation);
        }
    });
    m_pAnim->setPosition(centre);
    // The factor compares the screen's width with the scaled page's. On 1080 by 2340 the page is
    // scaled by 1.219 to a width of 1316, so the animation shrinks to 0.82.
    if (m_fAnimScale < 1) m_pAnim->setScale(m_fAnimScale);

    if (!m_pScrollBg) {
        m_pScrollBg = engine::Sprite::create();
        m_pLayer->addChild(m_pScrollBg, 0);
    }
    if (!inList(m_files.scrollBgImages) || !loadPicture(m_files.scrollBgImages[p])) return unexpected();
    m_pScrollBg->setPicture(m_files.scrollBgImages[p]);
    m_pScrollBg->setAnchor({0.5f, 0});
    m_pScrollBg->setPosition(design.width / 2, m_plan.bottomOffset);
    if (!m_pScrollView) {
        m_pScrollView = engine::ScrollView::create();
        m_pScrollView->setAxis(engine::Axis::Horizontal);
        m_pScrollView->setBounces(true);
        m_pScrollBg->addChild(m_pScrollView);
    }
    const int n = m_plan.showNumber;
    m_pScrollView->setVisible(n >= 2);
    m_pScrollBg->setVisible(n >= 2);
    if (n >= 2) {
        const float side = m_plan.smallWH;
        const float gap = m_plan.widthOffset;
        const Size list(m_fMaxWidth, side + 2 * kScrollPadding);
        m_pScrollView->setSize(list);
        // Without a picture the background is as large as the list, so that the list stands above its bottom edge.
        if (m_pScrollBg->size().width <= 0 || m_pScrollBg->size().height <= 0) m_pScrollBg->setSize(list);
        const Size ground = m_pScrollBg->size();
        m_pScrollView->setAnchor({0.5f, 0.5f});
        m_pScrollView->setPosition(ground.width / 2, ground.height / 2);
        // The current game gets no tile, and each end has a gap too: 4 games with tiles of 200 and
        // gaps of 20 need 3 * 200 + 4 * 20 = 680.
        m_pScrollView->setInnerSize({(n - 1) * side + n * gap, list.height});
        if (!buildTiles(p)) return unexpected();
    }

    // The visible corners, which lie beyond the design area on a wide or tall screen.
    const float s = m_pLayer->scale().x;
    // In layer units, and negative where the screen shows less than the design area. On 1080 by
    // 2340 the scale is 1.219, the visible width 886 and marginX (886 - 1080) / 2 = -97.
    const float marginX = (m_visibleSize.width / s - design.width) / 2;
    const float marginY = (m_visibleSize.height / s - design.height) / 2;
    // Each list holds an entry for every listed game; an empty one means that this game has no such button.
    const auto button = [&](engine::Ref<engine::Button>& made, const std::vector<std::string>& pictures,
                            Listener HvPushAd::*listener) -> engine::Button* {
        // Null can mean a short list, a game without this button or a picture that failed to load.
        // The callers look at the list again to let the second case pass and fail the page on the
        // others.
        if (!inList(pictures)) return nullptr;
        if (pictures[p].empty()) {
            if (made) made->setVisible(false);
            return nullptr;
        }
        if (!made) {
            made = engine::Button::create();
            made->setPressZoom(kPressZoom);
            made->onTap(tapped(listener));
            m_pLayer->addChild(made, 1);
        }
        if (!loadPicture(pictures[p])) return nullptr;
        made->setPicture(pictures[p]);
        made->setVisible(true);
        return made.get();
    };
    if (engine::Button* close = button(m_pCloseButton, m_files.closeImages, &Promotion::m_gameClose)) {
        // Read after the new picture is set, because half of it goes into the position. With
        // marginX at -97 the screen ends at 983 and the button at 973.
        const Size size = close->size();
        close->setPosition(marginX + design.width - kCloseInset - size.width / 2,
                           marginY + design.height - kCloseInset - size.height / 2);
        close->setScale(0);
        close->setTouchEnabled(false);
        close->run(popIn([close] { close->setTouchEnabled(true); }));
    } else if (!inList(m_files.closeImages) || (!m_files.closeImages[p].empty())) {
        return unexpected();
    }
    if (engine::Button* privacy = button(m_pPrivacyButton, m_files.privacyImages, &Promotion::m_gamePrivacy)) {
        const Size size = privacy->size();
        privacy->setPosition(kPrivacyInset - marginX + size.width / 2,
                             marginY + design.height - kPrivacyInset - size.height / 2);
    } else if (!inList(m_files.privacyImages) || !m_files.privacyImages[p].empty()) {
        return unexpected();
    }
    if (engine::Button* play = button(m_pPlayButton, m_files.playImages, &Promotion::m_gameClick)) {
        play->setPosition(centre);
        // Stays out of sight until the main animation completes; the handler above then pops it in
        // from scale 0.
        play->setVisible(false);
        play->setScale(0);
    } else if (!inList(m_files.playImages) || !m_files.playImages[p].empty()) {
        return unexpected();
    }

    if (m_pPlayAnim) m_pPlayAnim->removeFromParent();
    // Cleared before a new one is looked for, so the completion handler cannot play the previous
    // game's animation on a page that has none.
    m_pPlayAnim = nullptr;
    // A short list or an empty entry means no play animation, but a named one that fails to load
    // fails the page.
    if (p < static_cast<int>(m_files.playAnim.size()) && !m_files.playAnim[p].first.empty()) {
        Anim play = GetNewAnimByIndex(m_files.playAnim, p);
        if (!play.second) return unexpected();
        m_pPlayAnim = play.second;
        m_pLayer->addChild(m_pPlayAnim, 1);
        m_pPlayAnim->setPosition(centre);
        m_pPlayAnim->setVisible(false);
    }
    return true;
}

// Makes or refills one tile for each listed game but the current one and slides them in. The
// scroll view must already have its size, which sets the tiles' height.
bool Promotion::buildTiles(int current) {
    const int entries = static_cast<int>(m_files.smallAnim.size());
    const bool anyTile = std::any_of(m_files.smallAnim.begin(), m_files.smallAnim.end(),
                                     [](const GameFiles::Anim& anim) { return !anim.first.empty(); });
    // Beyond this point each game but the current one needs a tile animation, as an empty entry
    // fails the list.
    if (!anyTile) return true;
    engine::Node& content = m_pScrollView->content();
    const float side = m_plan.smallWH;
    const float gap = m_plan.widthOffset;
    const int n = m_plan.showNumber;
    // A change of game keeps the number of tiles: 5 entries have 4 tiles before and after, which
    // are renamed and refilled instead of made again.
    const bool reuse = static_cast<int>(content.children().size()) == entries - 1;
    if (!reuse) content.removeAllChildren();
    const std::vector<engine::Ref<engine::Node>> kept = content.children();

    // Counts tiles while i counts entries, and the two part after the current game: with entry 2
    // current, tile 2 stands for entry 3.
    int j = 0;
    for (int i = 0; i < entries; ++i) {
        if (i == current) continue;
        engine::Ref<engine::Button> tile;
        if (reuse) {
            tile = engine::Ref<engine::Button>(dynamic_cast<engine::Button*>(kept[j].get()));
            tile->removeAllChildren();
        } else {
            tile = engine::Button::create();
            tile->setPressZoom(1);
            content.addChild(tile);
            engine::Button* self = tile.get();
            // The index is read from the name at the tap, so a reused tile needs a new name but no
            // new handler.
            tile->onTap([this, self] { OnClickGameSmall(std::stoi(self->name())); });
        }
        tile->setName(std::to_string(i));
        tile->setSize({side, side});

        Anim small = GetNewAnimByIndex(m_files.smallAnim, i);
        if (!small.second) return false;
        small.second->setPosition(side / 2, side / 2);
        small.second->play(kAnimation, true);
        tile->addChild(small.second);
        if (i < static_cast<int>(m_files.smallBgImages.size()) && !m_files.smallBgImages[i].empty()) {
            if (!loadPicture(m_files.smallBgImages[i])) return false;
            auto ground = engine::Sprite::create(m_files.smallBgImages[i]);
            ground->setPosition(side / 2, side / 2);
            tile->addChild(ground);
        }

        const float targetX = side / 2 + gap + j * (side + gap);
        const float y = m_pScrollView->size().height / 2;
        // Moves the row left by its length plus 50. For 4 games, tiles of 200 and gaps of 20 that
        // is 3 * 220 + 50 = 710: targets 120, 340 and 560 start at -590, -370 and -150, so the
        // last tile's right edge lies at -50.
        tile->setPosition(targetX - ((n - 1) * (side + gap) + kSlideOffset), y);
        // Marks the first tile, which has the longest delay and arrives last: with 4 games the
        // delays are 0.3, 0.2 and 0.1 seconds. Its arrival turns touch on for the whole list.
        tile->setTag(j == 0 ? 1 : 0);
        tile->setTouchEnabled(false);
        // A reused tile may still be sliding from the previous build; its old sequence would go on
        // moving it and could turn touch on too early.
        tile->stopAllActions();
        engine::Button* self = tile.get();
        tile->run(engine::act::sequence({engine::act::delay(kSlideStagger * (n - 1 - j)),
                                         slideTo(kSlideSeconds, *self, {targetX, y}), engine::act::call([this, self] {
                                             if (self->tag() != 1) return;
                                             for (const auto& child : m_pScrollView->content().children()) {
                                                 if (auto* button = dynamic_cast<engine::Button*>(child.get())) {
                                                     button->setTouchEnabled(true);
                                                 }
                                             }
                                         })}));
        ++j;
    }
    return true;
}

void Promotion::OnClickGameSmall(int index) {
    if (!m_ready || index < 0 || index >= static_cast<int>(m_plan.showList.size())) {
        Log::info("--unitypushad-- unexpected error");
        return;
    }
    const int game = m_plan.showList[index];
    const auto side = m_config->GetCfgDataFloat(game, "smallWH");
    const auto width = m_config->GetCfgDataFloat(game, "widthOffset");
    const auto bottom = m_config->GetCfgDataFloat(game, "bottomOffset");
    // The plan is still untouched here, so a game whose layout values cannot be read leaves the
    // current game selected.
    if (!side || !width || !bottom) {
        Log::info("--unitypushad-- unexpected error");
        return;
    }
    m_plan.curIndex = index;
    m_plan.smallWH = *side;
    m_plan.widthOffset = *width;
    m_plan.bottomOffset = *bottom;
    (void)CreatePushAdGameLayer();
    RefreshWindowGame();
}

// The path is relative to the packs folder; Show passes the game's name and its playable file.
// Each call replaces the web view, so the page is loaded afresh.
bool Promotion::CreatePlayablePushAdGameLayer(const std::string& relativePath) {
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first");
        return false;
    }
    if (m_pWebView) m_pWebView->removeFromParent();
    m_pWebView = engine::WebView::create();
    m_pWebView->setName("playable");
    m_pWebView->setScalesPageToFit(true);
    m_pWebView->setScheme(kScheme, [this](const std::string& url) { callbackFromJS(url); });
    const Size design = m_pLayer->size();
    m_pWebView->setAnchor({0.5f, 0.5f});
    m_pWebView->setPosition(design.width / 2, design.height / 2);
    m_pWebView->setSize(design);
    m_pLayer->addChild(m_pWebView, 0);
    // The page may read only what lies in its own game's folder.
    m_pWebView->loadURL("file://" + packsFolder() + relativePath);
    return true;
}

// Turns an address opened by the page into a listener call: the message "close" calls the close
// listener, and anything else counts as a click on the game.
void Promotion::callbackFromJS(const std::string& url) {
    if (!m_ready) {
        detail("--unitypushad-- loading...please wait!");
        return;
    }
    // Keeps substr from throwing on a start beyond the end. An address of exactly 28 characters
    // passes and gives an empty message, which counts as a click.
    if (url.size() < kMessageStart) {
        detail("--unitypushad-- page address too short: " + url);
        return;
    }
    const std::string message = url.substr(kMessageStart);
    if (message == "close") {
        CallCloseCallback();
    } else {
        ForceClickGame();
    }
}

}  // namespace promo
