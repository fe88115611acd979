#include "assetc/art/Sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "assetc/art/Bitmap.h"

namespace assetc {
namespace {

constexpr int kPageSide = 2048;
constexpr int kBorder = 2;
/// A picture's clear corners are cut off if they hold at least this many pixels, and this part of its box.
constexpr int kLeastSparedPixels = 1024;
constexpr int kLeastSparedShare = 8;

/// A frame's room on a page; `id` is its index among the sheet's frames.
using Cell = stbrp_rect;

/// Places what fits on one page, and leaves the rest in `waiting`.
std::vector<Cell> fillPage(std::vector<Cell>& waiting) {
    double area = 0;
    int widest = 0;
    for (const Cell& cell : waiting) {
        area += cell.w * cell.h;
        widest = std::max(widest, cell.w);
    }
    const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, kPageSide);

    stbrp_context packer;
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, kPageSide, skyline.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<Cell> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &Cell::was_packed);
    std::erase_if(waiting, [](const Cell& cell) { return cell.was_packed; });
    return placed;
}

Bitmap drawPage(const std::vector<Cell>& cells, const std::vector<Bitmap>& bitmaps) {
    int width = 0;
    int height = 0;
    for (const Cell& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    Bitmap page(width, height);
    for (const Cell& cell : cells) page.paste(bitmaps[cell.id], cell.x + kBorder, cell.y + kBorder, kBorder);
    return page;
}

/// `kept` is the part of the frame's bitmap that the page holds, `held` its pixels there.
std::string frameLines(const Drawing& frame, const Cell& cell, const Bitmap::Box& kept, const Bitmap& held) {
    std::string place = fmt::format("{} {} {} {} {} {} {} {}", cell.x + kBorder, cell.y + kBorder, cell.w - 2 * kBorder,
                                    cell.h - 2 * kBorder, static_cast<float>(kept.x) / frame.density,
                                    static_cast<float>(kept.y) / frame.density, frame.size.width, frame.size.height);
    if (frame.slice) place += fmt::format(" {}", fmt::join(*frame.slice, " "));
    std::string lines;
    // Where the corners are clear, the picture is drawn without them, if that spares enough pixels for the triangles
    // that it adds, each of which costs some set-up wherever it is drawn.
    const std::array<int, 4> clear = held.clearCorners();
    const int side = std::min(held.width(), held.height());
    int spared = 0;
    for (const int reach : clear) spared += std::min(reach, side) * std::min(reach, side) / 2;
    const bool cut = spared >= kLeastSparedPixels && spared * kLeastSparedShare >= held.width() * held.height();
    for (const std::string& name : frame.names) {
        lines += fmt::format("frame {} {}\n", name, place);
        if (cut) lines += fmt::format("cut {} {}\n", name, fmt::join(clear, " "));
    }
    return lines;
}

}  // namespace

std::vector<Output> packSheet(const std::string& name, const std::vector<Drawing>& frames) {
    std::vector<Bitmap> bitmaps;
    std::vector<Bitmap::Box> kept;
    std::map<float, std::vector<Cell>, std::greater<>> cellsByDensity;
    for (const Drawing& frame : frames) {
        const int id = static_cast<int>(bitmaps.size());
        Bitmap whole = Bitmap::render(frame);
        kept.push_back(frame.trim ? whole.paintedBox() : Bitmap::Box{0, 0, whole.width(), whole.height()});
        const Bitmap& bitmap = bitmaps.emplace_back(frame.trim ? whole.cropped(kept.back()) : std::move(whole));
        const Cell cell{id, bitmap.width() + 2 * kBorder, bitmap.height() + 2 * kBorder, 0, 0, 0};
        if (std::max(cell.w, cell.h) > kPageSide) throw Fault(frame.where, "too large for a sheet; lower its density");
        cellsByDensity[frame.density].push_back(cell);
    }

    const std::string stem = name.substr(0, name.rfind('.'));
    std::vector<Output> outputs;
    std::string listing = fmt::format("# {}\n", name);
    for (auto& [density, waiting] : cellsByDensity) {
        while (!waiting.empty()) {
            const std::vector<Cell> cells = fillPage(waiting);
            const std::string page =
                outputs.empty() ? stem + ".png" : fmt::format("{}-{}.png", stem, outputs.size() + 1);
            outputs.push_back({page, drawPage(cells, bitmaps).png(density)});
            listing += fmt::format("texture {} {}\n", page, density);
            for (const Cell& cell : cells)
                listing += frameLines(frames[cell.id], cell, kept[cell.id], bitmaps[cell.id]);
        }
    }
    outputs.push_back({name, listing});
    return outputs;
}

}  // namespace assetc
