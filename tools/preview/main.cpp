/*
 * Turns named assets into one PNG contact sheet of captioned tiles. The command line fills the
 * options, then each asset is sorted by its extension into a loader that poses engine nodes and
 * returns them as tiles, each with the area to show. Every tile is rendered to its own image, and
 * the images are packed into rows only once all of them exist, because the sheet's size depends on
 * them. The loaders and the renderer share the stage, so the headless host has to exist before any
 * asset is loaded. Problems that do not stop the run are logged, and the error count decides the
 * exit code.
 */
#include <algorithm>
#include <cmath>
#include <sstream>

#include <CLI/CLI.hpp>

#include "base/Log.h"
#include "engine/animation/Skeleton.h"
#include "engine/files/Files.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Stage.h"
#include "engine/window/HeadlessHost.h"

namespace {

using namespace engine;

// In design units, as it is added before the scale is applied.
constexpr float kMargin = 24;
// In pixels of the finished sheet. It limits where a row may go on, so a single wider picture
// still gets a row to itself.
constexpr int kWidestPicture = 2200;
constexpr Size kParticleArea{1080, 1920};

struct Options {
    std::vector<std::string> assets;
    std::string output;
    std::vector<float> frames;
    std::vector<std::string> skins;
    std::vector<std::string> animations;
    // Either empty or exactly width and height: the option's expected(2) lets layoutTiles read
    // both without a check.
    std::vector<float> size;
    std::string background = "b9b6ae";
    float scale = 0.5f;
};

/// A node in one pose, and the part of its space to show.
struct Tile {
    Ref<Node> node;
    Rect area;
    std::string caption;
};
using Tiles = std::vector<Tile>;

// Works on edges, with y growing upwards. For (0, 0, 10, 10) and (-5, 2, 8, 20) the left edge is
// -5, the right 10, the bottom 0 and the top 22, which gives (-5, 0, 15, 22).
Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

/// The box around the origin and everything visible, for a node with no parent.
Rect extentOf(const Node& node) {
    // A hidden node hides its whole subtree. The empty box returned lies at the origin, which the
    // caller's extent already covers, so it adds nothing.
    if (!node.isVisible()) return {};
    Rect extent = united({}, node.worldBounds());
    for (const Ref<Node>& child : node.children()) extent = united(extent, extentOf(*child));
    return extent;
}

/// No value gives one that stands for "as it comes".
template <class T>
std::vector<T> orElse(const std::vector<T>& values, T fallback) {
    return values.empty() ? std::vector{fallback} : values;
}

Tiles layoutTiles(const std::string& file, const Options& options) {
    Tiles tiles;
    // Each frame loads its own copy, since the tiles are drawn later and must each keep their own
    // pose. The fallback of -1 means no timeline is applied.
    for (const float frame : orElse(options.frames, -1.f)) {
        const Ref<Node> root = loadLayout(file);
        if (!options.size.empty()) layOut(*root, {options.size[0], options.size[1]});
        if (frame >= 0) Timeline::create(*root)->show(frame);
        // A root at least as tall as the stage is cut at its own bounds; a smaller piece is shown
        // whole, with a margin. This is measured after layOut, so --size can change the outcome.
        const bool isScreen = root->size().height >= Stage::get().size().height;
        const Rect area = isScreen ? root->bounds() : extentOf(*root).grown(kMargin);
        tiles.push_back({root, area, frame < 0 ? file : fmt::format("frame {}", frame)});
    }
    return tiles;
}

Tiles skeletonTiles(const std::string& file, const Options& options) {
    std::vector<std::string> skins = options.skins;
    // Only "all" on its own is expanded into the blueprint's tree names; beside other names it is
    // taken as a skin's name.
    if (const auto blueprint = loadBlueprint(file); blueprint && skins == std::vector<std::string>{"all"}) {
        skins.clear();
        for (const TreePlan& tree : blueprint->trees) skins.push_back(tree.name);
    }
    Tiles tiles;
    Rect extent;
    // Every combination gets a tile: 2 skins, 3 animations and 2 frames make 12. An empty list
    // still runs its loop once, with a blank name that skips setSkin or play.
    for (const std::string& skin : orElse(skins, {})) {
        for (const std::string& animation : orElse(options.animations, {})) {
            for (const float frame : orElse(options.frames, 0.f)) {
                const Ref<Skeleton> skeleton = Skeleton::create(file);
                if (!skin.empty() && !skeleton->setSkin(skin)) Log::error("{} has no skin \"{}\"", file, skin);
                if (!animation.empty()) skeleton->play(animation);
                skeleton->seek(frame);
                extent = united(extent, extentOf(*skeleton));
                tiles.push_back({skeleton, {}, fmt::format("{} {} {}", skeleton->skin(), animation, frame)});
            }
        }
    }
    // All poses share one area, so they come out at the same place and size and can be compared.
    // It has to wait until the last pose has widened the extent.
    for (Tile& tile : tiles) tile.area = extent.grown(kMargin);
    return tiles;
}

Tile pictureTile(const std::string& name) {
    const Ref<Sprite> sprite = Sprite::create(name);
    return {sprite, sprite->bounds().grown(kMargin), name};
}

Tiles sheetTiles(const std::string& listing) {
    Tiles tiles;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // The word after "frame" is consumed here as the picture's name; all other words are
        // passed over. If the text ends after "frame", the second read fails and no tile is added.
        if (word == "frame" && words >> word) tiles.push_back(pictureTile(word));
    }
    // Pictures of like height end up in the same row, which wastes less space, as a row is as tall
    // as its tallest picture. Equal heights keep the listing's order.
    std::ranges::stable_sort(tiles, {}, [](const Tile& tile) { return tile.area.height; });
    return tiles;
}

Tiles particleTiles(const std::string& file, const Options& options, HeadlessHost& host) {
    Tiles tiles;
    // Without a frame, the effect is shown after one second. Each frame starts a new effect and
    // waits its full time from the beginning.
    for (const float frame : orElse(options.frames, kFramesPerSecond)) {
        Particles* particles = Stage::get().overlay().addChild(Particles::create(file));
        host.wait(frame / kFramesPerSecond);
        tiles.push_back({particles->detach(), Rect::around({0, 0}, kParticleArea), fmt::format("frame {}", frame)});
    }
    return tiles;
}

Tiles tilesOf(const std::string& asset, const Options& options, HeadlessHost& host) {
    if (asset.ends_with(".csb")) return layoutTiles(asset, options);
    if (asset.ends_with(".png")) return {pictureTile(asset)};
    if (!asset.ends_with(".plist")) return skeletonTiles(asset, options);
    // Sheets and particles share an extension; only a sheet starts with a comment.
    const auto text = files::readAsset(asset);
    return text && text->starts_with('#') ? sheetTiles(*text) : particleTiles(asset, options, host);
}

/// The tile over its caption.
Result<Image> draw(const Tile& tile, const Options& options, Color background) {
    constexpr float kCaptionPixels = 20;
    // Divided by the scale so that the caption keeps its size in pixels: at 0.5 it is 40 units
    // high, which are drawn as 20 pixels.
    const float captionHeight = kCaptionPixels / options.scale;
    tile.node->forEachNode([](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (label && label->overflows()) Log::warning("\"{}\" overflows {}", label->text(), node.name());
    });
    const Ref<Node> stand = Node::create();
    stand->addChild(tile.node);
    Label* caption = stand->addChild(Label::create(tile.caption, captionHeight * 0.65f));
    // Green alone stands in for brightness, as it weighs most to the eye. The default background
    // has a green of 182, so its captions are black.
    caption->setTextColor(background.g > 127 ? Color::black() : Color::white());
    caption->setPosition(tile.area.center().x, tile.area.y - captionHeight / 2);
    // The caption's bounds are joined in, so a text wider than the tile widens the picture and is
    // not cut.
    return capture(*stand, united(tile.area, caption->bounds()), options.scale, background);
}

/// In rows, left to right.
Image arrange(const std::vector<Image>& images, Color background) {
    constexpr int kGap = 8;
    std::vector<std::pair<int, int>> corners;
    // Starting at 1 keeps the sheet's size above zero even with no images.
    int x = 0, y = 0, width = 1, height = 1;
    for (const Image& image : images) {
        // With widths of 1000, 1000 and 500 and heights of 300, the third would end at 2516, so it
        // starts a new row at (0, 308). The test for x > 0 keeps an overly wide first picture from
        // leaving an empty row above it.
        if (x > 0 && x + image.width() > kWidestPicture) std::tie(x, y) = std::pair(0, height + kGap);
        corners.emplace_back(x, y);
        width = std::max(width, x + image.width());
        height = std::max(height, y + image.height());
        x += image.width() + kGap;
    }
    Image sheet(width, height, background);
    for (std::size_t i = 0; i < images.size(); ++i) sheet.paste(images[i], corners[i].first, corners[i].second);
    return sheet;
}

Status preview(const Options& options) {
    HeadlessHost host;
    const Color background = Color::hex(std::strtoul(options.background.c_str(), nullptr, 16));
    std::vector<Image> images;
    for (const std::string& asset : options.assets) {
        for (const Tile& tile : tilesOf(asset, options, host)) {
            auto image = draw(tile, options, background);
            // The first tile that cannot be drawn ends the run, and no PNG is written.
            if (!image) return image.failure();
            images.push_back(std::move(*image));
        }
    }
    return arrange(images, background).savePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws built layouts, skeletons, sheets, pictures and particles with the engine.");
    app.add_option("assets", options.assets, "The assets' names, then the PNG file to write")
        ->required()
        ->expected(2, -1);
    app.add_option("--frame", options.frames, "Frames to show; without any, a layout is at rest")->delimiter(',');
    app.add_option("--skin", options.skins, "A skeleton's skins to show, or all")->delimiter(',');
    app.add_option("--animation", options.animations, "A skeleton's animations to show")->delimiter(',');
    app.add_option("--size", options.size, "Width,height to lay a layout out for")->delimiter(',')->expected(2);
    app.add_option("--scale", options.scale, "Pixels to a design unit")
        ->capture_default_str()
        ->check(CLI::Range(0.05, 4.0));
    app.add_option("--background", options.background, "The colour behind, as rrggbb")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // The last name is the output. The minimum of two names guarantees that at least one asset
    // remains.
    options.output = options.assets.back();
    options.assets.pop_back();

    if (const Status done = preview(options); !done) Log::error("{}", done.error());
    // A missing skin is logged as an error too, so the exit code can be 1 even though the PNG was
    // written.
    return Log::errorCount() == 0 ? 0 : 1;
}
