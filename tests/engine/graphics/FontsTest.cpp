#include <optional>

#include <gtest/gtest.h>

#include "engine/graphics/text/Font.h"
#include "engine/graphics/text/Fonts.h"
#include "engine/graphics/text/Paragraph.h"

namespace engine {
namespace {

/// The font that the system lends for a character that the game's fonts lack, and the text that holds it.
struct Lent {
    std::optional<Paragraph> text;
    const Font* font = nullptr;

    explicit Lent(std::string_view characters) : text(std::in_place, characters, fonts().get("")) {
        font = text->letters().front().glyph.font;
    }
};

class FontsTest : public testing::Test {
protected:
    ~FontsTest() override { fonts().setLanguage(""); }
};

TEST_F(FontsTest, ALentFaceClosesAfterItsLastTextAndOpensAgainForTheNext) {
    fonts().setLanguage("");
    Lent han("字");
    ASSERT_NE(han.font, fonts().get(""));
    const Glyph first = han.text->letters().front().glyph;

    std::optional<Paragraph> copy = *han.text;
    han.text.reset();
    fonts().letGoOfUnused();
    EXPECT_TRUE(han.font->isOpen()) << "a copy of the text still uses it";
    copy.reset();
    EXPECT_TRUE(han.font->isOpen()) << "it goes between frames, not while a text is being set";
    fonts().letGoOfUnused();
    EXPECT_FALSE(han.font->isOpen());

    const Lent again("字");
    EXPECT_EQ(again.font, han.font);
    EXPECT_TRUE(again.font->isOpen());
    const Glyph next = again.text->letters().front().glyph;
    EXPECT_EQ(next.index, first.index);
    EXPECT_EQ(next.advance, first.advance);
    EXPECT_FALSE(again.font->rasterize(next.index, 40, 0).image.empty());
}

TEST_F(FontsTest, TheFaceThatTheLanguageNeedsStaysOpenUntilTheLanguageChanges) {
    fonts().setLanguage("ja");
    const Font* japanese = Lent("字").font;
    fonts().letGoOfUnused();
    EXPECT_TRUE(japanese->isOpen());

    // Korean sets the shared characters in a face of its own; the Japanese one is not needed any more.
    fonts().setLanguage("ko");
    const Font* korean = Lent("字").font;
    ASSERT_NE(korean, japanese);
    fonts().letGoOfUnused();
    EXPECT_FALSE(japanese->isOpen());
    EXPECT_TRUE(korean->isOpen());

    fonts().setLanguage("en");
    Lent("字");
    fonts().letGoOfUnused();
    EXPECT_FALSE(korean->isOpen());
}

TEST_F(FontsTest, ALatinTextThenAJapaneseOneAndBackEachKeepTheirGlyphs) {
    fonts().setLanguage("en");
    const Lent latin("Zephyr");
    const Bitmap letter = latin.font->rasterize(latin.text->letters().front().glyph.index, 40, 0);

    fonts().setLanguage("ja");
    Lent japanese("字");
    const Glyph han = japanese.text->letters().front().glyph;
    const Bitmap drawn = han.font->rasterize(han.index, 40, 0);
    ASSERT_FALSE(drawn.image.empty());

    // The Japanese text outlives the switch back: its face stays open for it, and draws the same glyph.
    fonts().setLanguage("en");
    fonts().letGoOfUnused();
    ASSERT_TRUE(han.font->isOpen());
    const Bitmap again = han.font->rasterize(han.index, 40, 0);
    EXPECT_EQ(again.image.pixels(), drawn.image.pixels());

    const Bitmap letterAgain = latin.font->rasterize(latin.text->letters().front().glyph.index, 40, 0);
    EXPECT_EQ(letterAgain.image.pixels(), letter.image.pixels());

    japanese.text.reset();
    fonts().letGoOfUnused();
    EXPECT_FALSE(han.font->isOpen());
    // A glyph asked of a closed face, as a page of glyphs drawn late might, opens it again.
    EXPECT_EQ(han.font->rasterize(han.index, 40, 0).image.pixels(), drawn.image.pixels());
}

TEST_F(FontsTest, TheGamesOwnFontsStayOpen) {
    const Font* font = Lent("a").font;
    ASSERT_EQ(font, fonts().get(""));
    fonts().letGoOfUnused();
    EXPECT_TRUE(font->isOpen());
}

}  // namespace
}  // namespace engine
