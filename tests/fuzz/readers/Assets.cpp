#include "core/cipher/DataCipher.h"
#include "core/data/ConfigRecords.h"
#include "core/data/LevelRecords.h"
#include "core/data/TableLoader.h"
#include "core/text/PlainTable.h"
#include "core/util/CommonUtil.h"
#include "engine/files/Files.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleRecipe.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "fuzz/readers/Readers.h"

namespace fuzz {

/// The same text as an enciphered table of each kind of key, and as a plain one.
bool readTable(std::string_view input) {
    place("enciphered.csv", core::encipher(input));
    LevelTable<FlowData> levels;
    loadTable(levels.replace(), "enciphered.csv");
    Table<std::string, GameConfig> values;
    loadTable(values, "enciphered.csv");

    constexpr std::size_t kColumns = 3;
    place("plain.csv", input);
    core::readPlainTable("plain.csv", kColumns, CommonUtil::CsvStringSplit, [](const core::Cells& row) {
        require(row.size() >= kColumns, "a row has the cells that were asked for");
        CommonUtil::StringParseNewLine(row[1]);
        CommonUtil::StringSplitInt(row[2], "^");
    });
    return !levels.empty() || !values.empty();
}

/// The same text as a sheet, as the index of the sheets and as particles.
bool readArt(std::string_view input) {
    if (!engine::files::hasAsset("page.png")) {
        require(static_cast<bool>(engine::Image(64, 64).savePng(engine::files::assetPath("page.png"))), "a page");
    }
    place("sheet.plist", input);
    place("sheets.index", input);
    engine::SpriteFrameCache frames;
    const bool isSheet = frames.addSheet("sheet.plist");
    frames.get("coin");
    engine::textures().clear();
    return engine::ParticleRecipe::parse(input) || isSheet;
}

}  // namespace fuzz
