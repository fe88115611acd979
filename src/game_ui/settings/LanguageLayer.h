#pragma once

#include "core/text/Language.h"
#include "game_ui/common/ListPage.h"

namespace game_ui {

/// Lists English and the device's languages. A tap marks one, and leaving the page applies it.
class LanguageLayer : public ListPage {
public:
    static engine::Ref<LanguageLayer> create() { return engine::make<LanguageLayer>(); }
    bool init();
    ~LanguageLayer() override;

protected:
    void onBack() override;

private:
    void mark(Language language, engine::Node& row);

    Language m_chosen = Language::English;
    engine::Node* m_checkMark = nullptr;
};

}  // namespace game_ui
