#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Panel.h"

namespace engine {

/// A web page that fills its size, whose addresses of one scheme come back to the game instead of being opened.
///
/// On the desktop no page code runs: the view shows the page's address on a card, with a button "close" that sends
/// the page's close message and a button "play" that stands for any tap on the page. Both go through the scheme, as
/// a real page's would.
class WebView : public Panel {
public:
    using Handler = std::function<void(const std::string& url)>;

    WebView();
    static Ref<WebView> create() { return make<WebView>(); }

    /// Addresses that start with `scheme` + "://" go to `handler`.
    void setScheme(std::string scheme, Handler handler);
    void setScalesPageToFit(bool fits) { m_fitsPage = fits; }
    void loadURL(std::string url);
    const std::string& url() const { return m_url; }

    /// What the stand-in's page puts between the scheme and its message.
    static constexpr const char* kStandInPath = "standin/page/";

    /// Opens an address as the page would: one of the scheme goes to the handler, any other is ignored.
    void open(const std::string& url);

protected:
    void onResized() override;

private:
    void build();

    std::string m_scheme;
    Handler m_handler;
    std::string m_url;
    bool m_fitsPage = false;
};

}  // namespace engine
