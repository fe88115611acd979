#pragma once

#include "game_ui/common/Popup.h"

namespace game_ui {

/// Lists the games that have new content, each with a button that leads there.
class News : public Popup {
public:
    static engine::Ref<News> create() { return engine::make<News>(); }
    bool init();

    /// Marks it as one of the start pop-ups, so that dismissing it asks for the next.
    void setIfStartPop(bool startPop) { m_ifStartPop = startPop; }

protected:
    void dismiss() override;

private:
    bool m_ifStartPop = false;
};

}  // namespace game_ui
