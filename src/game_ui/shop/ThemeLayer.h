#pragma once

#include <array>

#include "core/theme/Theme.h"
#include "game_ui/common/ListPage.h"
#include "game_ui/shop/ShopPresence.h"

namespace game_ui {

/// The theme shop. A tap applies a theme; closing the page keeps it, unless it is only on trial.
class ThemeLayer : public ListPage {
public:
    using LockFunc = std::function<void(int theme, int price)>;
    using PreviewFunc = std::function<void(int theme)>;
    /// Makes the dialog that sells or lends a locked theme; null for none.
    using PreviewMaker = std::function<engine::Ref<engine::Node>(int theme, LockFunc bought, PreviewFunc tried)>;

    static engine::Ref<ThemeLayer> create() { return engine::make<ThemeLayer>(); }
    /// That dialog lies in a higher layer, so the application wires it.
    static void setPreviewMaker(PreviewMaker maker);

    ~ThemeLayer() override;
    bool init();

private:
    void onBack() override;

    engine::Ref<engine::Node> createRow(int theme);
    void itemBtCallBack(int theme);
    void unlockTipCallBack(int theme);
    /// Takes the price, and stores the theme as owned and as the one to start with.
    void lockFunc(int theme, int price);
    void previewFunc(int theme);

    void apply(int theme);
    void showStates();
    void updateGameCoins();

    ShopPresence m_presence;
    std::array<engine::Node*, kThemeCount> m_cards{};
};

}  // namespace game_ui
