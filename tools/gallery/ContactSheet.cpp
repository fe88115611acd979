/*
 * Builds each contact sheet as a scene of sprites and captions, captures it at reduced scale and
 * saves it as a PNG. The names are cut into runs of ten, and each run fills a grid five wide from
 * the top left.
 */
#include "gallery/ContactSheet.h"

#include <span>

#include "engine/graphics/Capture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/window/HeadlessHost.h"

namespace gallery {
namespace {

using namespace engine;

constexpr int kColumns = 5;
constexpr std::size_t kPerSheet = 10;
constexpr float kGap = 24;
constexpr float kCaptionHeight = 56;
constexpr float kSheetScale = 0.66f;

Status writeSheet(const std::string& folder, std::span<const std::string> names, const std::string& file) {
    const Ref<Node> sheet = Node::create();
    Size cell;
    for (int i = 0; i < std::ssize(names); ++i) {
        Result<Image> image = Image::loadPng(fmt::format("{}/{}.png", folder, names[i]));
        // A picture that does not load leaves its place in the grid empty; the others do not move
        // up.
        if (!image) continue;
        // The cell follows the latest picture, so the grid lines up only for pictures of one size.
        cell = Size(image->width() + kGap, image->height() + kCaptionHeight);
        // Rows go down from zero, hence the minus: picture 7 is in column 2 of row 1, centred at
        // 2.5 cells across and 1.5 down.
        const Vec2 middle = cell.corner() * Vec2(i % kColumns + 0.5f, -(i / kColumns + 0.5f));
        Sprite* picture = sheet->addChild(Sprite::create(SpriteFrame::whole(Texture::fromImage(*image, 1))));
        picture->setPosition(middle + Vec2(0, kCaptionHeight / 2));
        Label* caption = sheet->addChild(Label::create(names[i], 30));
        caption->setTextColor(Color::hex(0x33385a));
        caption->setPosition(middle - Vec2(0, image->height() / 2));
    }
    // Rows are rounded up: 7 names give (7 + 4) / 5 = 2.
    const float height = cell.height * ((names.size() + kColumns - 1) / kColumns);
    const Rect area{0, -height, cell.width * std::min<int>(kColumns, names.size()), height};
    const Result<Image> image = capture(*sheet, area.grown(kGap / 2), kSheetScale, Color::hex(0xc9c6c0));
    return image ? image->savePng(file) : image.failure();
}

}  // namespace

Status writeContactSheets(const std::string& folder, const std::vector<std::string>& names) {
    // Stays alive while the sheets are drawn.
    const HeadlessHost host;
    for (std::size_t first = 0; first < names.size(); first += kPerSheet) {
        // The last run may be short: 23 names give 10, 10 and 3.
        const auto some = std::span(names).subspan(first, std::min(kPerSheet, names.size() - first));
        Status written = writeSheet(folder, some, fmt::format("{}/sheet-{}.png", folder, first / kPerSheet + 1));
        if (!written) return written;
    }
    return {};
}

}  // namespace gallery
