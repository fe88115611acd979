/*
 * Points the game at a mirror of its asset folder made of symbolic links, with one entry removed
 * or replaced, until destruction restores the real folder.
 */
#include "support/game/SpoiledAsset.h"

#include <filesystem>

#include "engine/files/Files.h"

namespace fs = std::filesystem;

SpoiledAsset::SpoiledAsset(std::string_view name, std::string_view replacement)
    : m_realFolder(fs::path(engine::files::assetPath("")).parent_path()) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_realFolder)) {
        const fs::path link = m_mirror / entry.path().lexically_relative(m_realFolder).string();
        fs::create_directories(link.parent_path());
        if (!entry.is_directory()) fs::create_symlink(entry, link);
    }
    // Removes just the link; copy_file then follows the replacement's link and copies its content.
    fs::remove(m_mirror / name);
    if (!replacement.empty()) fs::copy_file(m_mirror / replacement, m_mirror / name);
    engine::files::setAssetFolder(m_mirror.path());
}

SpoiledAsset::~SpoiledAsset() {
    engine::files::setAssetFolder(m_realFolder);
}
