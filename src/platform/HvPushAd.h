#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

/// What the gateway needs of the cross-promotion module. This base has nothing to promote and is never ready.
class HvPushAd {
public:
    using Listener = std::function<void(const std::string& package, const std::string& appId)>;
    using InstallListener = std::function<bool(const std::string& package)>;

    virtual ~HvPushAd() = default;

    /// The module in use.
    static HvPushAd* GetInstance() { return instance().get(); }
    /// Puts another module in use. Call it before `MySdkTool::LocalPushAd`.
    static void install(std::unique_ptr<HvPushAd> module) { instance() = std::move(module); }

    /// Chooses how much the module logs.
    void setlogLevel(int level) { m_logLevel = level; }
    /// The listeners are called on the engine's thread; the install listener on any.
    void SetWindowGameClickListener(Listener listener) { m_windowGameClick = std::move(listener); }
    void SetGameClickListener(Listener listener) { m_gameClick = std::move(listener); }
    void SetGameCloseListener(Listener listener) { m_gameClose = std::move(listener); }
    void SetGamePrivacyListener(Listener listener) { m_gamePrivacy = std::move(listener); }
    void SetGameIsInstallAppListener(InstallListener listener) { m_isInstalled = std::move(listener); }

    /// Starts the module, once its listeners are set.
    virtual void Init() {}
    /// Whether the show list and its files are loaded.
    virtual bool IsCanShow() const { return false; }
    /// Whether a full-screen page is ready.
    virtual bool IsFullScreenCanShow() { return false; }
    /// Shows the page over the running scene.
    virtual void Show() {}
    /// Takes the page off the screen.
    virtual void Hide() {}
    /// Hides the page and prepares the next.
    virtual void HideAndRefresh() {}
    /// The small window, or null. `play` starts its video at once.
    virtual engine::Node* GetWindowGame(bool /*play*/) { return nullptr; }
    /// Reports a tap on the current game, as its page would.
    virtual void ForceClickGame() {}
    /// The current game's name with every blank made "_"; empty when none is current.
    virtual std::string GetCurrentGameNameNoNull() { return {}; }

protected:
    int m_logLevel = 0;
    Listener m_windowGameClick;
    Listener m_gameClick;
    Listener m_gameClose;
    Listener m_gamePrivacy;
    InstallListener m_isInstalled;

private:
    static std::unique_ptr<HvPushAd>& instance() {
        static auto module = std::make_unique<HvPushAd>();
        return module;
    }
};
