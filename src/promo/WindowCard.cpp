// The small card of the current game that other screens place among their own widgets.

#include "base/Log.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/VideoPlayer.h"
#include "promo/Promotion.h"

namespace promo {
namespace {

constexpr float kMargin = 5;
constexpr float kTextInset = 5;
constexpr float kGap = 5;
constexpr float kFontSize = 20;
constexpr float kHeaderHeight = 20;
constexpr Color kInk = Color::black();
constexpr Color kAdGreen{0x2f, 0xb8, 0x77, 255};
constexpr Color kPlayInk{82, 82, 82, 255};

Size cardSize(float side, float playHeight) {
    return {side + 2 * kMargin, side + playHeight + 2 * kMargin + 2 * kGap + kHeaderHeight};
}

engine::Ref<engine::Label> text(const std::string& words, const char* name, Vec2 anchor, Vec2 at, Color color) {
    auto label = engine::Label::create(words, kFontSize);
    label->setName(name);
    label->setAnchor(anchor);
    label->setPosition(at);
    label->setColor(color);
    return label;
}

}  // namespace

std::string Promotion::playPicture() {
    std::string picture = currentText("videoPlayImg");
    if (picture.empty()) picture = "videoplay.png";
    return packsFolder() + GetCurrentGameName() + "/" + picture;
}

void Promotion::WindowGameAddAd(engine::Node* card, engine::Button* playButton) {
    if (!card || !playButton) return;
    engine::Node* ground = card->child("background");
    if (!ground) return;
    const Size area = ground->size();
    const Size play = playButton->size();
    const float headerY = area.height - kMargin - kHeaderHeight / 2;
    ground->addChild(text(GetCurrentGameVideoDescript(), "gameDescriptText", {0, 0.5f}, {kTextInset, headerY}, kInk));
    ground->addChild(text("Ad", "gameAdText", {1, 0.5f}, {area.width - kTextInset, headerY}, kAdGreen));
    ground->addChild(
        text(GetCurrentGameName(), "gameNameText", {0, 0.5f}, {kTextInset, kMargin + play.height / 2}, kInk));
    playButton->setPosition(area.width - play.width / 2 - kTextInset, kMargin + play.height / 2);
    playButton->onTap([this] { ForeceClickWindowGame(); });
    ground->addChild(engine::Ref<engine::Button>(playButton));
    playButton->addChild(text("Play", "playText", {0.5f, 0.5f}, {play.width / 2, play.height / 2}, kPlayInk));
}

engine::Node* Promotion::GetWindowGame(bool play) {
    if (!m_pLayer) {
        Log::info("--unitypushad-- please init first!");
        return nullptr;
    }
    if (!m_base.openSmall) {
        Log::info("--unitypushad-- close config show!");
        return nullptr;
    }
    if (!m_ready) {
        Log::info("--unitypushad-- not ready to show!");
        return nullptr;
    }
    const std::string video = GetCurrentGameVideoName();
    const std::string name = GetCurrentGameName();
    if (!video.empty() && !name.empty()) return GetVideoObj(name + "/" + video, play);
    if (!m_pWindowGame || m_bWindowDirty) {
        m_bWindowDirty = false;
        RefreshWindowGame();
    }
    return m_pWindowGame.get();
}

void Promotion::RefreshWindowGame() {
    if (m_plan.curIndex >= static_cast<int>(m_files.smallAnim.size()) ||
        m_files.smallAnim[m_plan.curIndex].first.empty()) {
        return;
    }
    const int p = m_plan.curIndex;
    Anim small = GetNewAnimByIndex(m_files.smallAnim, p);
    if (!small.second) {
        Log::info("--unitypushad-- unexpected error");
        return;
    }
    const std::string picture = playPicture();
    auto playButton = engine::Button::create(loadPicture(picture) ? picture : std::string());
    playButton->setPressZoom(1);
    if (m_pWindowGame) {
        m_pWindowGame->removeAllChildren();
    } else {
        m_pWindowGame = engine::Button::create();
        m_pWindowGame->setPressZoom(kPressZoom);
        m_pWindowGame->setScale(m_fScale);
        m_pWindowGame->onTap([this] { ForeceClickWindowGame(); });
        // Its size stays that of its first build.
        m_pWindowGame->setSize(cardSize(m_plan.smallWH, playButton->size().height));
    }
    const Size card = m_pWindowGame->size();
    small.second->setPosition(card.width / 2, card.height / 2);
    small.second->play(kAnimation, true);
    m_pWindowGame->addChild(small.second, 1);
    if (p < static_cast<int>(m_files.smallBgImages.size()) && !m_files.smallBgImages[p].empty()) {
        if (!loadPicture(m_files.smallBgImages[p])) {
            Log::info("--unitypushad-- unexpected error");
            return;
        }
        auto ground = engine::Sprite::create(m_files.smallBgImages[p]);
        ground->setPosition(card.width / 2, card.height / 2);
        m_pWindowGame->addChild(ground, 1);
    }
    auto ground = engine::ColorRect::create(Color::white(), card);
    ground->setName("background");
    m_pWindowGame->addChild(ground, 0);
    WindowGameAddAd(m_pWindowGame.get(), playButton.get());
}

engine::Node* Promotion::GetVideoObj(const std::string& relativeVideoPath, bool play) {
    const std::string path = packsFolder() + relativeVideoPath;
    if (!m_pVideo) {
        const std::string picture = playPicture();
        auto playButton = engine::Button::create(loadPicture(picture) ? picture : std::string());
        playButton->setPressZoom(1);
        const float side = m_plan.smallWH;
        const Size card = cardSize(side, playButton->size().height);
        m_pVideo = engine::Node::create();
        m_pVideo->setAnchor({0.5f, 0.5f});
        m_pVideo->setSize(card);
        m_pVideo->setScale(m_fScale);
        auto ground = engine::ColorRect::create(Color::white(), card);
        ground->setName("background");
        m_pVideo->addChild(ground);
        auto square = engine::Button::create();
        square->setName("videobtn");
        square->setPressZoom(1);
        square->setSize({side, side});
        square->setPosition(kMargin + side / 2, card.height - kMargin - side / 2 - kHeaderHeight - kGap);
        square->onTap([this] { ForeceClickWindowGame(); });
        ground->addChild(square);
        WindowGameAddAd(m_pVideo.get(), playButton.get());
    }
    engine::Node* ground = m_pVideo->child("background");
    if (!ground) return m_pVideo.get();
    createVideo(ground->child("videobtn"), path, play);
    if (auto* name = ground->child<engine::Label>("gameNameText")) name->setText(GetCurrentGameName());
    if (auto* about = ground->child<engine::Label>("gameDescriptText")) about->setText(GetCurrentGameVideoDescript());
    return m_pVideo.get();
}

void Promotion::createVideo(engine::Node* square, const std::string& path, bool play) {
    if (!square) return;
    auto* video = square->child<engine::VideoPlayer>("video");
    if (!video) {
        auto player = engine::VideoPlayer::create();
        player->setName("video");
        player->setKeepAspectRatio(true);
        player->setSeconds(m_options.videoSeconds);
        player->setSize(square->size());
        player->setPosition(square->size().width / 2, square->size().height / 2);
        engine::VideoPlayer* self = player.get();
        // It loops: each end starts it again from the beginning.
        player->onCompleted([self] {
            self->setFileName(self->fileName());
            self->play();
        });
        video = square->addChild(player);
    }
    video->setFileName(path);
    if (play) video->play();
}

}  // namespace promo
