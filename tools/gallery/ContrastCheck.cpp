#include "gallery/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "drive/driver/NodeSearch.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "gallery/KnownFaint.h"
#include "gallery/Seen.h"

namespace gallery {
namespace {

/// WCAG's relative luminance of a colour, from 0 for black to 1 for white.
double luminance(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double share = channel / 255.0;
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// From 1, two colours alike, to 21, black on white.
double contrastOf(Color one, Color other) {
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// `over` seen through `color` as far as its alpha goes.
Color laidOver(Color color, Color over) {
    return over.mixed(color.withAlpha(255), color.a / 255.0f).withAlpha(255);
}

int distance(Color one, Color other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// Large text, which a player reads with less contrast: this high in design units in a bold face, as nearly all of
/// ours are, or in another. The screen's 1920 units are about 136 mm of a phone held some 32 cm from the eyes, so
/// these are seen as large as the 14 points bold and 18 points that the usual rule for the web calls large, seen on a
/// desk at 60 cm. Only captions under the look's smallest body size fall below them.
constexpr float kLargeBoldText = 40;
constexpr float kLargeText = 52;
/// The least contrast of a label's letters on their ground: large text, and the rest.
constexpr double kLargeContrast = 3;
constexpr double kSmallContrast = 4.5;
/// A pixel that a letter covers wholly is within this, in each channel, of the letter's colour laid over what lies
/// behind it.
constexpr int kInkMatch = 24;
/// A label whose letters show wholly in fewer pixels than this is hidden, under something or cut off.
constexpr std::size_t kFewestPixels = 6;

/// What a label's letters are drawn in, and what rings them.
struct Inks {
    Color letters;
    std::optional<Color> outline;
    /// The letters' colour in the picture that finds them.
    Color probe;
};

/// The letters are found in a picture in which each label draws them in this colour, which no cover or fading that
/// lies over them leaves as it is.
constexpr Color kProbe{255, 0, 255};

/// A label's contrast, and the least that its size wants.
struct Measured {
    double contrast = 0;
    double least = 0;
};

/// Where a label's letters may lie in a picture, in its pixels from the top left, to the right and bottom edges
/// without them.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Area areaOf(const engine::Label& label, const engine::Image& picture, float pixelsPerUnit) {
    const Rect world = label.worldTransform().apply(label.textBounds().grown(label.outlineWidth() + 2));
    const auto pixel = [&](float at) { return at * pixelsPerUnit; };
    return {std::max(0, static_cast<int>(pixel(world.x))),
            std::max(0, picture.height() - static_cast<int>(std::ceil(pixel(world.top())))),
            std::min(picture.width(), static_cast<int>(std::ceil(pixel(world.right())))),
            std::min(picture.height(), picture.height() - static_cast<int>(pixel(world.y)))};
}

/// The contrast of a label's letters on what lies behind them, in the picture without any label. Only the pixels that
/// the letters cover wholly, as `probed` shows them, are measured, and none where another label may lie; null where
/// too few show, as under a dimming cover, behind a dialog or cut off.
std::optional<Measured> measureContrast(const engine::Label& label, const Inks& inks, const Area& area,
                                        const std::vector<Area>& others, const engine::Image& probed,
                                        const engine::Image& bare) {
    std::vector<double> contrasts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Color behind = bare.at(x, y);
            if (distance(probed.at(x, y), laidOver(inks.probe, behind)) > kInkMatch) continue;
            if (std::ranges::any_of(others, [&](const Area& other) { return &other != &area && other.contains(x, y); }))
                continue;
            const Color seen = laidOver(inks.letters, behind);
            // An outline rings the letters, and they read on it whatever lies beyond it.
            const double onGround = contrastOf(seen, behind);
            contrasts.push_back(inks.outline ? std::max(onGround, contrastOf(seen, laidOver(*inks.outline, behind)))
                                             : onGround);
        }
    }
    if (contrasts.size() < kFewestPixels) return std::nullopt;
    std::ranges::nth_element(contrasts, contrasts.begin() + contrasts.size() / 2);
    const bool bold = label.font().empty() || label.font().find("Bold") != std::string::npos ||
                      label.font().find("wood") != std::string::npos;
    const bool large = seenSize(label) >= (bold ? kLargeBoldText : kLargeText);
    return Measured{contrasts[contrasts.size() / 2], large ? kLargeContrast : kSmallContrast};
}

/// Whether the label is known to be faint on the screen, and no fainter than it was.
bool isKnownFaint(std::string_view screen, const std::string& path, double contrast) {
    return std::ranges::any_of(kKnownFaint, [&](const KnownFaint& known) {
        return known.screen == screen && known.path == path && contrast >= known.contrast - 0.005;
    });
}

}  // namespace

void checkContrast(std::string_view screen) {
    const float pixelsPerUnit = engine::Stage::get().frameSize().height / engine::Stage::get().size().height;
    std::vector<engine::Label*> labels;
    std::vector<Inks> inks;
    for (engine::Node* node : drive::shownNodes()) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || label->text().empty() || seenOpacity(*label) < kFaintest || !label->faintBecause().empty())
            continue;
        const Color tint = label->displayedColor();
        const Color letters = label->textColor() * tint;
        if (letters.a < kFaintest * 255) continue;
        const Color outline = label->outlineColor() * tint;
        labels.push_back(label);
        inks.push_back({letters, label->outlineWidth() > 0 && outline.a > 0 ? std::optional(outline) : std::nullopt});
    }

    std::vector<std::pair<Color, Color>> colors;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        colors.emplace_back(labels[i]->color(), labels[i]->textColor());
        labels[i]->setColor(Color::white());
        labels[i]->setTextColor(kProbe.withAlpha(colors[i].second.a));
    }
    for (std::size_t i = 0; i < labels.size(); ++i)
        inks[i].probe = labels[i]->textColor() * labels[i]->displayedColor();
    const Result<engine::Image> probed = engine::captureScreen(pixelsPerUnit);
    std::vector<int> opacities;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setColor(colors[i].first);
        labels[i]->setTextColor(colors[i].second);
        opacities.push_back(labels[i]->opacity());
        labels[i]->setOpacity(0);
    }
    const Result<engine::Image> bare = engine::captureScreen(pixelsPerUnit);
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setOpacity(opacities[i]);
    if (!probed || !bare) return Log::error("no picture for the contrast: {}", (probed ? bare : probed).error());

    std::vector<Area> areas;
    for (const engine::Label* label : labels) areas.push_back(areaOf(*label, *bare, pixelsPerUnit));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::optional<Measured> measured = measureContrast(*labels[i], inks[i], areas[i], areas, *probed, *bare);
        if (!measured || measured->contrast >= measured->least) continue;
        if (isKnownFaint(screen, drive::pathOf(*labels[i]), measured->contrast)) continue;
        Log::error("\"{}\" stands out from its ground only {:.2f} to 1, where {} is wanted, at {}", labels[i]->text(),
                   measured->contrast, measured->least, drive::pathOf(*labels[i]));
    }
}

}  // namespace gallery
