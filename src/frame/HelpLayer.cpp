/*
 * Builds a how-to-play page from a `HelpContent`. `create` takes the content from the current
 * level's row, or a default page without one, and composes the title; `init` opens the layout,
 * fills in the lines, then adds the demonstration and extras before dressing them.
 */
#include "frame/HelpLayer.h"

#include "core/state/Messages.h"
#include "core/text/Localization.h"
#include "engine/animation/Skeleton.h"
#include "frame/LevelRef.h"
#include "frame/PuzzleTable.h"
#include "game_ui/common/Dressing.h"

namespace game_ui {
namespace {

using frame::HelpContent;

constexpr float kHelpBackSeconds = 0.4f;

// For a game shown as "Pipes", a package "Easy" and a suffix "Rules", `GameAndPackage` gives
// "Pipes-Easy-Rules" and `Package` gives "Easy-Rules".
std::string titleOf(const HelpContent& content, const frame::LevelRef& level) {
    std::string title =
        content.title == HelpContent::Title::Package ? level.packageName() : localized(level.gameTitle());
    if (content.title == HelpContent::Title::GameAndPackage) title += "-" + level.packageName();
    if (!content.titleSuffix.empty()) title += "-" + localized(content.titleSuffix);
    return title;
}

}  // namespace

engine::Ref<HelpLayer> HelpLayer::create() {
    const auto level = frame::LevelRef::current();
    const HelpContent content = level.row() ? level.row()->help : HelpContent{};
    return engine::make<HelpLayer>(titleOf(content, level), content);
}

HelpLayer::HelpLayer(std::string title, HelpContent content)
    : m_title(std::move(title)), m_content(std::move(content)) {}

bool HelpLayer::init() {
    if (!open({.layout = m_content.layout, .layer = "HelpLayer", .back = msg::kHelpBack, .openAfter = 1})) return false;
    onTap("ok", [this] { dismiss(); });
    setFixedText(get("title"), m_title);
    showLines();
    initHelp();
    return true;
}

void HelpLayer::dismiss() {
    close();
    if (m_helpBack) after(kHelpBackSeconds, m_helpBack);
}

void HelpLayer::initHelp() {
    engine::Node& page = get("game");
    if (!m_content.skeleton.empty()) {
        engine::Skeleton* demonstration = page.addChild(engine::Skeleton::create(m_content.skeleton, m_content.scale));
        demonstration->setPosition(m_content.position);
        demonstration->play(m_content.animation, true);
    }
    if (m_content.addExtras) m_content.addExtras(page);
    applyTheme(page);
    applyTexts(page);
}

void HelpLayer::showLines() {
    if (!m_content.paragraph.empty()) setTextKey(get("text3"), m_content.paragraph);
    // A page without a first line stops here, so `text` and `text2` are not even looked up.
    if (m_content.firstLine.empty()) return;

    engine::Node& first = get("text");
    engine::Node& second = get("text2");
    setTextKey(first, m_content.firstLine);
    if (!m_content.secondLine.empty()) return setTextKey(second, m_content.secondLine);
    // A line on its own takes the room of both.
    first.setSize({first.size().width, first.size().height + second.size().height});
    // Midway between the two, so that the taller box covers both if they are anchored in their
    // middles: boxes 60 high at y 100 and 40 become one 120 high at 70.
    first.setPosition((first.position() + second.position()) / 2.f);
}

}  // namespace game_ui
