#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/theme/Themes.h"

namespace {

/// The ids of colors/palette.csv, and of the two grounds of a popup.
enum Role {
    TitleBar = 31,
    PopupBody = 42,
    Paper = 1000,
    Card = 1001,
    Floor = 1002,
    Ink = 1010,
    Quiet = 1011,
    Select = 1020,
    Confirm = 1021,
    Coins = 1022,
    Alert = 1023,
    Header = 1024,
    OnCoins = 1025,
    White = 1026,
};

/// Relative luminance as WCAG defines it.
double luminance(Role role) {
    const auto linear = [](double byte) {
        return byte < 11 ? byte / 255 / 12.92 : std::pow((byte / 255 + 0.055) / 1.055, 2.4);
    };
    const Color color = game_ui::Themes::getThemeColor(role);
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrast(Role text, Role ground) {
    const double ratio = (luminance(text) + 0.05) / (luminance(ground) + 0.05);
    return std::max(ratio, 1 / ratio);
}

TEST(Palette, TextIsReadableOnItsGroundsInEveryTheme) {
    const std::pair<Role, std::vector<Role>> kUses[] = {
        {Ink, {Paper, Card, Floor, PopupBody}},
        {Quiet, {Paper, Card, Floor, PopupBody}},
        {White, {Select, Confirm, Alert, Header, TitleBar}},
        {OnCoins, {Coins}},
    };
    game_ui::Themes themes;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        themes.setThemeIndex(theme);
        themes.LoadMapSkinDef();
        for (const auto& [text, grounds] : kUses) {
            for (const Role ground : grounds) {
                EXPECT_GE(contrast(text, ground), 3) << text << " on " << ground << " in theme " << theme;
            }
        }
    }
}

}  // namespace
