/*
 * Measures the colours of the themes and of the connect pieces by calculation, without starting
 * the game. The theme tests choose a theme with setThemeIndex, load it with LoadMapSkinDef and
 * then read colours through the static getThemeColor. The loaded theme is thus shared state, and
 * colours have to be read after each load.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "base/ColorDistance.h"
#include "core/theme/Themes.h"
#include "games/connect/rules/PairColors.h"
#include "games/connect/view/Palette.h"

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
    // The limit is given in bytes: 10 / 255 is about 0.039 and lies on the straight part of the
    // curve, 11 / 255 is about 0.043 and lies on the power part.
    const auto linear = [](double byte) {
        return byte < 11 ? byte / 255 / 12.92 : std::pow((byte / 255 + 0.055) / 1.055, 2.4);
    };
    const Color color = game_ui::Themes::getThemeColor(role);
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

// Taking the greater of the ratio and its inverse makes the order of the two colours irrelevant
// and the result at least 1. White and black give 1.05 / 0.05 = 21.
double contrast(Role text, Role ground) {
    const double ratio = (luminance(text) + 0.05) / (luminance(ground) + 0.05);
    return std::max(ratio, 1 / ratio);
}

TEST(Palette, TextIsReadableOnItsGroundsInEveryTheme) {
    // Pairs each text colour with the grounds it is tested on. A combination that is not listed
    // here is not checked.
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

TEST(PieceColors, PiecesThatLookAlikeToSomeEyesCannotLieSideBySide) {
    struct Case {
        Color a;
        Color b;
        bool apart;
    };
    const Case cases[] = {
        {Color::hex(0xf54d96), Color::hex(0x4f8df7), true},   // pink and blue
        {Color::hex(0xf54d96), Color::hex(0x2bd4a4), false},  // pink and mint, alike without green
        {Color::hex(0xff6a6b), Color::hex(0xf34d97), false},  // coral and pink
        {Color::hex(0x9b9b9b), Color::hex(0x6e6e6e), false},  // two greys
        {Color::hex(0xffb420), Color::hex(0xd9ac00), false},  // two yellows
        {Color::hex(0x33ddff), Color::hex(0x1f7a1f), true},   // sky and forest
    };
    for (const Case& each : cases) {
        EXPECT_EQ(colors::tellApart(each.a, each.b), each.apart) << int(each.a.r) << " " << int(each.b.r);
        // The answer must not depend on the order of the two colours.
        EXPECT_EQ(colors::tellApart(each.b, each.a), each.apart);
    }
    // Black to white spans the whole lightness scale of 100, apart from rounding, while equal
    // colours must give exactly 0.
    EXPECT_NEAR(colors::deltaE(Color::white(), Color::black()), 100, 0.01);
    EXPECT_EQ(colors::deltaE(Color::hex(0x123456), Color::hex(0x123456)), 0);
}

TEST(PieceColors, TheFirstTwelveConnectColoursAllDifferAndTheRestClashWithFew) {
    const auto colours = flow::pairColors(flow::BoardKind::Square);
    int clashes = 0;
    for (std::size_t a = 0; a < colours.size(); ++a) {
        for (std::size_t b = a + 1; b < colours.size(); ++b) {
            const bool apart = colors::tellApart(colours[a], colours[b]);
            // b is always the greater index, so b < 12 means that both colours are among the first
            // twelve: 3 and 11 must differ, while 3 and 12 are only counted.
            if (b < 12) {
                EXPECT_TRUE(apart) << a << " and " << b;
            }
            clashes += apart ? 0 : 1;
        }
    }
    // Pairs among the first twelve add nothing when the checks above hold, so these 8 are left for
    // pairs with a later colour.
    EXPECT_LE(clashes, 8);
}

TEST(PieceColors, EveryPieceStandsOutFromItsFloorInEveryThemeByItselfOrByItsRim) {
    game_ui::Themes themes;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        themes.setThemeIndex(theme);
        themes.LoadMapSkinDef();
        for (const Role floor : {Paper, Card, Floor}) {
            const Color ground = game_ui::Themes::getThemeColor(floor);
            for (const Color piece : flow::pairColors(flow::BoardKind::Square)) {
                const auto rim = colors::rimFor(piece, ground);
                // A piece counts as visible by the stronger of its own contrast and its rim's.
                // Without a rim the 0 leaves the piece's own contrast to decide.
                const float shown = std::max(colors::contrast(piece, ground), rim ? colors::contrast(*rim, ground) : 0);
                EXPECT_GE(shown, colors::kPieceContrast) << "theme " << theme << " floor " << floor;
                // A piece that stands out by itself must not be given a rim.
                if (colors::contrast(piece, ground) >= colors::kPieceContrast) {
                    EXPECT_FALSE(rim);
                }
            }
        }
    }
}

TEST(PieceColors, AConnectPieceLostOnTheBoardHasARimThatAlsoClearsTheCellsInEveryTheme) {
    game_ui::Themes themes;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        themes.setThemeIndex(theme);
        themes.LoadMapSkinDef();
        for (const flow::BoardKind kind : {flow::BoardKind::Square, flow::BoardKind::Hexagon, flow::BoardKind::Cube}) {
            // Takes only the kind of board, so it has to be called after the theme has been
            // loaded.
            const auto grounds = flow::groundsOf(kind);
            for (const Color piece : flow::pairColors(kind)) {
                // Built once for both checks below. The channels are cast to int so that they
                // print as numbers and not as characters.
                const auto where = testing::Message()
                                   << "theme " << theme << " board " << static_cast<int>(kind) << " piece "
                                   << int(piece.r) << "," << int(piece.g) << "," << int(piece.b);
                const auto rim = flow::rimOf(piece, grounds);
                if (!rim) {
                    // The first ground alone decides whether a piece may go without a rim, so the
                    // list must not be empty. A rim, once there, has to stand out from every
                    // ground in the list.
                    EXPECT_GE(colors::contrast(piece, grounds[0]), colors::kPieceContrast) << where;
                    continue;
                }
                for (const Color ground : grounds)
                    EXPECT_GE(colors::contrast(*rim, ground), colors::kPieceContrast) << where;
            }
        }
    }
}

}  // namespace
