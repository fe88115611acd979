/*
 * Draws a card with the address and two buttons, and passes addresses of the chosen scheme to the
 * handler. Loading an address or resizing rebuilds the card; a tap on a button composes an address
 * and sends it through open, where the scheme is checked.
 */
#include "engine/widgets/WebView.h"

#include "engine/graphics/ColorRect.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr Color kCard{0x33, 0x38, 0x5a, 255};
constexpr Color kButton{0x4f, 0x8d, 0xf7, 255};
constexpr float kButtonWidth = 320;
constexpr float kButtonHeight = 120;

}  // namespace

WebView::WebView() {
    setTouchEnabled(true);
    setBackground(kCard);
}

void WebView::setScheme(std::string scheme, Handler handler) {
    m_scheme = std::move(scheme);
    m_handler = std::move(handler);
}

void WebView::loadURL(std::string url) {
    m_url = std::move(url);
    build();
}

void WebView::open(const std::string& url) {
    const std::string prefix = m_scheme + "://";
    // The match is at the very start and minds case. Without a scheme nothing is passed on, not
    // even an address that starts with "://".
    if (m_scheme.empty() || url.compare(0, prefix.size(), prefix) != 0) return;
    if (m_handler) m_handler(url);
}

void WebView::onResized() {
    build();
}

void WebView::build() {
    removeAllChildren();
    const Size area = size();
    auto address = Label::create(m_url, 40);
    address->setName("address");
    address->setBox({area.width * 0.8f, 0});
    address->setWrapping(true);
    address->setPosition(area.width / 2, area.height * 0.6f);
    addChild(address);

    const auto addButton = [&](const char* name, const char* words, float x, const char* message) {
        auto button = Button::create();
        button->setName(name);
        button->setSize({kButtonWidth, kButtonHeight});
        auto ground = ColorRect::create(kButton, {kButtonWidth, kButtonHeight});
        button->addChild(ground, -1);
        button->title().setText(words);
        button->title().setFontSize(44);
        button->setPosition(x, area.height * 0.35f);
        // Puts the address together at the tap, so a scheme set after the card was built still
        // counts. The message is held as a bare pointer and must outlive the button, as the
        // literals below do.
        button->onTap([this, message] { open(m_scheme + "://" + kStandInPath + message); });
        addChild(button);
    };
    // Centres lie 192 either side of the middle, which leaves a gap of 64 between the buttons.
    addButton("close", "Close", area.width / 2 - kButtonWidth * 0.6f, "close");
    addButton("play", "Play", area.width / 2 + kButtonWidth * 0.6f, "click");
}

}  // namespace engine
