#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "platform/HvPushAd.h"
#include "promo/Update.h"
#include "promo/rules/Config.h"
#include "promo/rules/Packs.h"
#include "promo/rules/ShowList.h"

namespace engine {
class Button;
class Node;
class ScrollView;
class Skeleton;
class Sprite;
class WebView;
}  // namespace engine

namespace promo {

/// Fetches what the server offers. Both calls answer once, on the engine's thread.
class Fetcher {
public:
    struct Answer {
        bool ok = false;
        /// The bytes of a fetch into memory.
        std::string bytes;
        /// Why it failed.
        std::string error;
    };
    using Done = std::function<void(Answer)>;

    virtual ~Fetcher() = default;
    virtual void fetch(const std::string& url, std::size_t limit, Done done) = 0;
    /// Writes the file whole or not at all.
    virtual void fetchFile(const std::string& url, const std::string& path, std::size_t limit, Done done) = 0;
    /// Drops every fetch under way; none of them answers.
    virtual void cancelAll() = 0;
};

/// The cross-promotion module: it fetches an enciphered configuration and one pack per promoted game from the
/// promotion server, keeps them in the writable folder, rotates through the games, and builds the pages that show
/// the current one. All of its operations run on the engine's thread; its one worker unpacks and reads files.
class Promotion : public HvPushAd {
public:
    struct Options {
        /// The server's address, whose path ends in "pushad/".
        std::string url;
        /// The key under which the server enciphers.
        std::string key;
        /// The module's own folder below the writable one, ending in "/"; it must exist (`makeFolders`).
        std::string folder;
        /// How long a stand-in video plays, in seconds.
        float videoSeconds = 3;
        /// Null fetches nothing.
        std::unique_ptr<Fetcher> fetcher;
        Unpacker unpack;
    };

    /// The animation that every skeleton of a pack plays.
    static constexpr const char* kAnimation = "animation";
    /// How far a button of a page gives way under the finger.
    static constexpr float kPressZoom = 0.97f;

    explicit Promotion(Options options);
    ~Promotion() override;

    void Init() override;
    bool IsCanShow() const override { return m_ready; }
    bool IsFullScreenCanShow() override;
    void Show() override;
    void Hide() override;
    void HideAndRefresh() override;
    engine::Node* GetWindowGame(bool play) override;
    void ForceClickGame() override;
    void CallCloseCallback();
    void ForeceClickWindowGame();
    std::string GetCurrentGameNameNoNull() override;

    std::string GetCurrentGameName();
    std::string GetCurrentGameVideoName();
    std::string GetCurrentGameVideoDescript();

    /// Builds the full-screen page of the current game, or builds it again. True when it is complete.
    bool CreatePushAdGameLayer();
    /// Puts the page of the game's own playable page on the root layer.
    bool CreatePlayablePushAdGameLayer(const std::string& relativePath);
    /// Handles an address of the playable page's own scheme.
    void callbackFromJS(const std::string& url);
    /// Makes the game at that show position current, and builds the page and the card around it.
    void OnClickGameSmall(int index);
    /// Builds or fills the small card of the current game.
    void RefreshWindowGame();
    /// Adds the texts and the play button to the card's "background".
    void WindowGameAddAd(engine::Node* card, engine::Button* playButton);
    /// The video card of the current game.
    engine::Node* GetVideoObj(const std::string& relativeVideoPath, bool play);
    /// Puts the video into the square, where it loops.
    void createVideo(engine::Node* square, const std::string& path, bool play);

    /// The root layer of every page; null before `Init`.
    engine::Node* layer() const { return m_pLayer.get(); }
    /// The games in show order, by their index in the configuration.
    const std::vector<int>& showList() const;
    int currentIndex() const { return m_plan.curIndex; }
    /// Fetching, unpacking or choosing the show list.
    bool isUpdating() const { return m_updating; }

private:
    using Anim = std::pair<std::string, engine::Ref<engine::Skeleton>>;

    /// Logs a line that says more than the module's normal run, only at the detailed level.
    void detail(const std::string& line) const;
    void report(const Outcome& outcome);

    /// Where the games' packs are, ending in "/".
    std::string packsFolder() const;

    void onConfig(Fetcher::Answer answer);
    /// Starts the next waiting downloads, as many as run at once and as the bytes left for this update allow.
    void fetchMore();
    void onPack(const std::string& name, std::uint64_t reserved, Fetcher::Answer answer);
    /// Ends an update that cannot be completed, and removes what it brought.
    void abandonUpdate(const std::string& why);
    void finishUpdate();
    void startJob(Job job);
    void takeOutcome(Outcome outcome);

    /// The configuration entry of the current game, or -1 when the position lies outside the list.
    int currentGame() const;
    std::string currentText(const char* key);
    void callListener(const Listener& listener);

    /// Reads a picture of a pack whole, so that sprites can show it. False, with a warning, for a damaged one.
    bool loadPicture(const std::string& path);
    /// The play picture of the current game's card.
    std::string playPicture();
    Anim GetNewAnimByIndex(const std::vector<GameFiles::Anim>& list, int index);
    bool buildTiles(int current);

    Options m_options;
    engine::Task m_worker;

    // What is in force. The worker builds a whole new set, and the engine's thread takes it when ready.
    bool m_ready = false;
    bool m_updating = false;
    std::unique_ptr<Config> m_config;
    std::string m_configText;
    BaseConfig m_base;
    ShowPlan m_plan;
    GameFiles m_files;

    // The update under way.
    std::string m_strNewConfig;
    enum class Pack { Waiting, Fetching, Arrived };
    /// By game name, in ascending order.
    std::map<std::string, Pack> m_downloadTasks;
    std::vector<PackFetch> m_waitingPacks;
    int m_fetching = 0;
    /// Of what this update may fetch: the sizes of the packs that arrived and the limits of those under way.
    std::uint64_t m_bytesTaken = 0;

    // The pages.
    engine::Ref<engine::Node> m_pLayer;
    float m_fScale = 1;
    Size m_visibleSize;
    float m_fMaxWidth = 1060;
    float m_fAnimScale = 1;
    bool m_bPageDirty = false;
    bool m_bWindowDirty = false;
    engine::Ref<engine::Button> m_pBgButton, m_pCloseButton, m_pPrivacyButton, m_pPlayButton;
    engine::Ref<engine::Skeleton> m_pAnim, m_pPlayAnim;
    engine::Ref<engine::Sprite> m_pScrollBg;
    engine::Ref<engine::ScrollView> m_pScrollView;
    engine::Ref<engine::WebView> m_pWebView;
    engine::Ref<engine::Button> m_pWindowGame;
    engine::Ref<engine::Node> m_pVideo;
    /// The path stems of the animations that could not be made, each warned about once.
    std::set<std::string> m_brokenAnimations;
};

/// Puts the module in use when the setting "promotion.url" names a server; otherwise the idle one stays.
void installPromotion();

}  // namespace promo
