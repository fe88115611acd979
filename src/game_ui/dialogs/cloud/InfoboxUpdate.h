#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Announces a new version of the game in the words that the platform has fetched, and leads to the store.
class InfoboxUpdate : public Popup {
public:
    static engine::Ref<InfoboxUpdate> create() { return engine::make<InfoboxUpdate>(); }
    bool init();

    /// Whether the announced version has not had its box yet.
    static bool isDue();

protected:
    void dismiss() override;

private:
    void showParagraphs(std::string_view text);
};

}  // namespace game_ui
