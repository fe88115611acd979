#pragma once

#include <string>

#include "core/store/UserFileData.h"
#include "game_ui/common/Popup.h"

namespace game_ui {

/// Tells the player that the progress file could not be read or written as it should, what the game does about it,
/// and where the file is kept.
class SaveTroubleTip : public Popup {
public:
    static engine::Ref<SaveTroubleTip> create(const LoadTrouble& trouble);
    /// For saves that keep failing in `folder`.
    static engine::Ref<SaveTroubleTip> createForFailingSave(const std::string& folder);

    SaveTroubleTip(const char* textKey, std::string path) : m_textKey(textKey), m_path(std::move(path)) {}
    bool init();

private:
    const char* m_textKey;
    std::string m_path;
};

}  // namespace game_ui
