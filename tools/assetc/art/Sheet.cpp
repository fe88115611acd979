/*
 * Packs a sheet's frames onto as few pages as the packer manages and writes a text listing of
 * where each one went. Frames are rendered, trimmed if asked, and grouped by density, because a
 * page has a single density. Each group then fills pages until none of its frames is waiting. A
 * cell's id ties it to its frame, bitmap and kept box, which sit at the same index in three lists.
 */
#include "assetc/art/Sheet.h"

#include <algorithm>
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
    // Aims at a roughly square page with some slack: four cells of 100 x 100 have an area of
    // 40000, so the width is 200 * 1.2 = 240. The clamp needs `widest` to be at most kPageSide,
    // which packSheet checks beforehand.
    const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, kPageSide);

    stbrp_context packer;
    // With as many nodes as the page is wide, the packer cannot run out of them.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&packer, width, kPageSide, skyline.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<Cell> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &Cell::was_packed);
    std::erase_if(waiting, [](const Cell& cell) { return cell.was_packed; });
    return placed;
}

// The page is cut to the extent its cells use, so it is often smaller than the area given to the
// packer.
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

/// `kept` is the part of the frame's bitmap that the page holds.
std::string frameLines(const Drawing& frame, const Cell& cell, const Bitmap::Box& kept) {
    // Position and size are in pixels without the border; the trim offset and full size are in
    // design units. A 20 x 10 frame at density 2, of which the box 4 2 30 16 was kept, gives "2 2
    // 30 16 2 1 20 10" for a cell at 0 0.
    std::string place = fmt::format("{} {} {} {} {} {} {} {}", cell.x + kBorder, cell.y + kBorder, cell.w - 2 * kBorder,
                                    cell.h - 2 * kBorder, static_cast<float>(kept.x) / frame.density,
                                    static_cast<float>(kept.y) / frame.density, frame.size.width, frame.size.height);
    if (frame.slice) place += fmt::format(" {}", fmt::join(*frame.slice, " "));
    std::string lines;
    for (const std::string& name : frame.names) lines += fmt::format("frame {} {}\n", name, place);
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
        // The box is taken before `whole` is moved from in the next statement.
        kept.push_back(frame.trim ? whole.paintedBox() : Bitmap::Box{0, 0, whole.width(), whole.height()});
        const Bitmap& bitmap = bitmaps.emplace_back(frame.trim ? whole.cropped(kept.back()) : std::move(whole));
        const Cell cell{id, bitmap.width() + 2 * kBorder, bitmap.height() + 2 * kBorder, 0, 0, 0};
        // Also guarantees that every page takes at least one cell, without which the loop below
        // would not end.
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
            // Frame lines follow the texture line of the page that holds them, as they do not name
            // it themselves.
            for (const Cell& cell : cells) listing += frameLines(frames[cell.id], cell, kept[cell.id]);
        }
    }
    outputs.push_back({name, listing});
    return outputs;
}

}  // namespace assetc
