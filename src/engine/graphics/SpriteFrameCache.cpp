#include "engine/graphics/SpriteFrameCache.h"

#include <functional>

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Records.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

constexpr std::string_view kIndexAsset = "sheets.index";
constexpr size_t kFrameNumbers = 8;
constexpr size_t kInsetNumbers = 4;
/// A sheet is a short list of frames; one from outside that is larger is no sheet.
constexpr std::size_t kLargestOutsideSheet = 1 << 20;

struct Page {
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 1;
};

using Sheet = std::vector<std::pair<std::string, SpriteFrame>>;

Result<SpriteFrame> frameOf(const Page& page, const std::vector<float>& numbers) {
    if (!page.texture) return fail("a frame comes before any texture");
    if (numbers.size() != kFrameNumbers && numbers.size() != kFrameNumbers + kInsetNumbers) {
        return fail("a frame needs 8 or 12 numbers");
    }
    const Rect pixels{numbers[0], numbers[1], numbers[2], numbers[3]};
    const Vec2 margin{numbers[4], numbers[5]};
    const Size size{numbers[6], numbers[7]};
    const Vec2 pageSize(page.texture->pixelWidth(), page.texture->pixelHeight());
    if (pixels.width <= 0 || pixels.height <= 0 || size.width <= 0 || size.height <= 0) return fail("a frame is empty");
    if (pixels.x < 0 || pixels.y < 0 || pixels.right() > pageSize.x || pixels.top() > pageSize.y) {
        return fail("a frame lies outside its texture");
    }

    // A picture stored at another scale was rounded up to whole pixels, which must not make it larger.
    const float width = std::min(pixels.width / page.pixelsPerUnit, size.width - margin.x);
    const float height = std::min(pixels.height / page.pixelsPerUnit, size.height - margin.y);
    // A single pixel is read at its centre, so that however far it is stretched nothing bleeds in.
    const Vec2 inset(pixels.width == 1 ? 0.5f : 0, pixels.height == 1 ? 0.5f : 0);
    SpriteFrame frame{.texture = page.texture,
                      .uvBottomLeft = Vec2(pixels.x + inset.x, pixels.top() - inset.y) / pageSize,
                      .uvTopRight = Vec2(pixels.right() - inset.x, pixels.y + inset.y) / pageSize,
                      .size = size,
                      .trimmed = {margin.x, size.height - margin.y - height, width, height}};
    if (numbers.size() > kFrameNumbers) frame.insets = {numbers[8], numbers[9], numbers[10], numbers[11]};
    return frame;
}

/// Finds a page's texture by the name that the sheet gives it.
using TextureFinder = std::function<Result<std::shared_ptr<Texture>>(const std::string& name)>;

/// The words of a record before the `count` numbers that end it, with the blanks between them as the line has them:
/// a name may hold blanks.
std::string nameBefore(const Record& record, size_t count) {
    const std::string_view last = record.words[record.words.size() - count - 1];
    return {record.words.front().data(), last.data() + last.size()};
}

/// How many numbers end a frame's record: 12 where there is room for a name before them and they are numbers.
size_t frameNumbersOf(const Record& record) {
    const size_t most = kFrameNumbers + kInsetNumbers;
    return record.words.size() > most && record.numbers(record.words.size() - most) ? most : kFrameNumbers;
}

Status addRecord(const Record& record, Page& page, Sheet& sheet, const TextureFinder& findTexture) {
    const size_t count = record.keyword == "texture" ? 1 : frameNumbersOf(record);
    if (record.words.size() <= count) return fail("a record needs its name and {} numbers", count);
    const Result<std::vector<float>> numbers = record.numbers(record.words.size() - count);
    if (!numbers) return numbers.failure();
    const std::string name = nameBefore(record, count);
    if (record.keyword == "texture" && numbers->front() > 0) {
        Result<std::shared_ptr<Texture>> texture = findTexture(name);
        if (!texture) return fail("its texture cannot be read: {}", texture.error());
        page = {*texture, numbers->front()};
        return page.texture ? Status() : fail("its texture cannot be read");
    }
    if (record.keyword != "frame") return fail("neither a texture with its scale nor a frame");
    const Result<SpriteFrame> frame = frameOf(page, *numbers);
    if (!frame) return frame.failure();
    sheet.emplace_back(name, *frame);
    return {};
}

Result<Sheet> parseSheet(const std::string& text, const TextureFinder& findTexture) {
    Sheet sheet;
    Page page;
    for (const Record& record : splitRecords(text)) {
        if (record.words.empty()) return fail("line {}: a record without a name", record.line);
        if (const Status added = addRecord(record, page, sheet, findTexture); !added) {
            return fail("line {}: {}", record.line, added.error());
        }
    }
    return sheet;
}

Result<Sheet> readSheet(const std::string& name) {
    const Result<std::string> text = files::readAsset(name);
    if (!text) return text.failure();
    return parseSheet(*text, [](const std::string& texture) -> Result<std::shared_ptr<Texture>> {
        auto found = textures().get(texture);
        if (!found) return fail("{} is missing", texture);
        return found;
    });
}

}  // namespace

SpriteFrame SpriteFrameCache::get(const std::string& name) {
    if (const SpriteFrame* frame = findInSheets(name)) return *frame;
    return SpriteFrame::whole(textures().get(name));
}

bool SpriteFrameCache::exists(const std::string& name) {
    return !name.empty() && (findInSheets(name) || textures().contains(name) || files::hasAsset(name));
}

bool SpriteFrameCache::addSheet(const std::string& sheet) {
    if (hasSheet(sheet)) return true;
    Result<Sheet> read = readSheet(sheet);
    if (!read) {
        Log::error("cannot load the sheet {}: {}", sheet, read.error());
        return false;
    }
    for (auto& [name, frame] : *read) m_frames[name] = {std::move(frame), sheet};
    m_sheets.insert(sheet);
    return true;
}

Status SpriteFrameCache::loadSheet(const std::string& path) {
    if (hasSheet(path)) return {};
    const Result<std::string> text = file::read(path, kLargestOutsideSheet);
    if (!text) return text.failure();
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    auto read = parseSheet(*text, [&folder](const std::string& texture) -> Result<std::shared_ptr<Texture>> {
        // A page lies beside its sheet, and nowhere else.
        if (texture.empty() || texture.find('/') != std::string::npos || texture == "..") {
            return fail("{} is not a file beside the sheet", texture);
        }
        return textures().load(folder + texture);
    });
    if (!read) return fail("{}: {}", path, read.error());
    for (auto& [name, frame] : *read) m_frames[name] = {std::move(frame), path};
    m_sheets.insert(path);
    return {};
}

void SpriteFrameCache::removeSheet(const std::string& sheet) {
    if (m_sheets.erase(sheet) == 0) return;
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == sheet; });
}

void SpriteFrameCache::clear() {
    *this = {};
}

const SpriteFrame* SpriteFrameCache::findInSheets(const std::string& name) {
    auto entry = m_frames.find(name);
    if (entry == m_frames.end()) {
        if (!m_sheetOfFrame) loadIndex();
        const auto listed = m_sheetOfFrame->find(name);
        if (listed == m_sheetOfFrame->end()) return nullptr;
        // The sheet may be loaded and have lost this frame with another sheet that had one of the same name.
        removeSheet(listed->second);
        addSheet(listed->second);
        entry = m_frames.find(name);
    }
    return entry == m_frames.end() ? nullptr : &entry->second.frame;
}

void SpriteFrameCache::loadIndex() {
    m_sheetOfFrame.emplace();
    const Result<std::string> text = files::readAsset(kIndexAsset);
    if (!text) return;
    for (const Record& record : splitRecords(*text)) {
        if (!record.words.empty()) m_sheetOfFrame->emplace(record.keyword, record.words[0]);
    }
}

SpriteFrameCache& spriteFrames() {
    static SpriteFrameCache instance;
    return instance;
}

}  // namespace engine
