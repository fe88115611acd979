#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/Result.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// Finds pictures by name: the frames of sprite sheets, and picture files.
///
/// A sheet is text. `texture <asset> <pixels per unit>` starts a page, and each of its frames is a line
/// `frame <name> <x> <y> <width> <height> <left> <top> <full width> <full height> [<insets: left top right bottom>]`,
/// the first four numbers in pixels from the page's top left and the others in design units.
/// The asset "sheets.index" has a line `<frame> <sheet>` for each frame, so that sheets load when they are needed.
class SpriteFrameCache {
public:
    /// The frame of that name, or else the picture file. Logs and gives an empty frame when there is neither.
    SpriteFrame get(const std::string& name);
    /// Whether `get` would find a picture; logs nothing.
    bool exists(const std::string& name);

    /// Loads a sheet unless it is loaded; its frames win over earlier ones of the same name.
    /// A missing or damaged sheet is logged and adds nothing.
    bool addSheet(const std::string& sheet);
    /// For a sheet from outside, such as one in the writable folder, given by its absolute path: its pages are files
    /// beside it, read and checked whole. One that is missing or damaged gives the reason and adds nothing.
    Status loadSheet(const std::string& path);
    bool hasSheet(const std::string& sheet) const { return m_sheets.contains(sheet); }
    /// Forgets a sheet's frames. Sprites that show them stay as they are.
    void removeSheet(const std::string& sheet);
    /// Forgets every sheet, and the index.
    void clear();

private:
    struct Entry {
        SpriteFrame frame;
        std::string sheet;
    };

    const SpriteFrame* findInSheets(const std::string& name);
    void loadIndex();

    std::unordered_map<std::string, Entry> m_frames;
    std::unordered_set<std::string> m_sheets;
    std::optional<std::unordered_map<std::string, std::string>> m_sheetOfFrame;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
