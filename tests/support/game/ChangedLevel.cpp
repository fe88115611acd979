/*
 * Gives the game a changed level table without touching the real assets. It mirrors the asset
 * folder with symbolic links, replaces one file by a changed copy, then moves the engine to the
 * mirror and reloads the tables. The destructor moves the engine back.
 */
#include "support/game/ChangedLevel.h"

#include <filesystem>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/cipher/DataCipher.h"
#include "core/data/LevelTables.h"
#include "core/state/UIGlobalData.h"
#include "engine/files/Files.h"

namespace fs = std::filesystem;

namespace {

/// Forgets which files the switchable tables hold, so that the next level opened reads its file again.
void reloadTables() {
    MapDataPaths& paths = game_ui::globalData().m_mapDataPath;
    paths.clear();
    preloadMapData(paths);
}

std::string idOf(std::string_view row) {
    return std::string(row.substr(0, row.find(',')));
}

}  // namespace

ChangedLevel::ChangedLevel(std::string_view file, std::string row)
    : m_realFolder(fs::path(engine::files::assetPath("")).parent_path()) {
    write(file, idOf(row), &row);
}

ChangedLevel::ChangedLevel(std::string_view file, int removedId)
    : m_realFolder(fs::path(engine::files::assetPath("")).parent_path()) {
    write(file, std::to_string(removedId), nullptr);
}

void ChangedLevel::write(std::string_view file, std::string_view id, const std::string* row) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_realFolder)) {
        const fs::path link = m_mirror / entry.path().lexically_relative(m_realFolder).string();
        fs::create_directories(link.parent_path());
        if (!entry.is_directory()) fs::create_symlink(entry, link);
    }
    const auto bytes = file::read((fs::path(m_realFolder) / std::string(file)).string());
    if (!bytes) {
        Log::error("{}: {}", file, bytes.error());
        return;
    }
    // The deciphered text ends in the cipher's padding of zero bytes.
    std::string text = core::decipher(*bytes);
    // If the text is all zeros, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of('\0') + 1);

    std::string changed;
    bool replaced = false;
    std::size_t start = 0;
    for (int line = 0; start < text.size(); ++line) {
        // A last line without a line break ends at the text's end, and start then passes it and
        // stops the loop.
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        std::string_view current = std::string_view(text).substr(start, end - start);
        // The first two lines are never matched, and only the first row with the id changes.
        if (line >= 2 && !replaced && idOf(current) == id) {
            replaced = true;
            if (!row) {
                start = end + 2;
                continue;
            }
            current = *row;
        }
        changed.append(current).append("\r\n");
        start = end + 2;
    }
    // A new id is appended; removing an unknown id changes no row.
    if (!replaced && row) changed.append(*row).append("\r\n");

    const fs::path copy = m_mirror / std::string(file);
    // The link has to go first, or the write would follow it into the real file.
    fs::remove(copy);
    if (const Status written = file::write(copy.string(), core::encipher(changed)); !written)
        Log::error("{}", written.error());
    engine::files::setAssetFolder(m_mirror.path());
    reloadTables();
}

ChangedLevel::~ChangedLevel() {
    // The folder comes before the reload, or the tables would be read from the mirror again.
    engine::files::setAssetFolder(m_realFolder);
    reloadTables();
}
