#pragma once

#include "core/store/UserFileData.h"
#include "game_ui/common/Popup.h"

namespace game_ui {

/// Tells the player that the progress file could not be read as it should, what the game does about it, and where
/// the file is kept.
class SaveTroubleTip : public Popup {
public:
    static engine::Ref<SaveTroubleTip> create(const LoadTrouble& trouble) {
        return engine::make<SaveTroubleTip>(trouble);
    }
    explicit SaveTroubleTip(LoadTrouble trouble) : m_trouble(std::move(trouble)) {}
    bool init();

private:
    LoadTrouble m_trouble;
};

}  // namespace game_ui
