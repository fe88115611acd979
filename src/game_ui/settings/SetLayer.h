#pragma once

#include "game_ui/common/ListPage.h"

namespace game_ui {

class Rows;

/// The settings tab of the home screen. It owns no value: each row reads its state when the page is built.
class SetLayer : public ListPage {
public:
    static engine::Ref<SetLayer> create() { return engine::make<SetLayer>(); }
    bool init();

private:
    using Action = void (*)();

    void addAccountRow(Rows& rows);
    void addPreferences(Rows& rows);
    void addSocialRows(Rows& rows);
    void addContactRows(Rows& rows);
    /// Gives a row its tag and its icon, and has a tap light it up before it acts.
    void link(engine::Node& row, int tag, const char* icon, Action action);

    void setFBbtState();
    void getFBUserName();
    void fbLogOut();

    /// Null where cloud saving is not offered.
    engine::Node* m_accountRow = nullptr;
};

}  // namespace game_ui
