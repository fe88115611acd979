/*
 * Draws labels on a small stage, or just measures them, and checks the ink, the sizes and the
 * places where lines break. `shoot` renders the stage into `m_shot`, and `inkBounds` and
 * `firstGap` read that last shot, so a test has to shoot again after it changes a label. `broken`
 * and the tests of size and fitting need no drawing, because a label answers for its new layout at
 * once. The test of glyph pages stands outside the fixture, as it makes and drops graphics devices
 * of its own.
 */
#include <glm/common.hpp>

#include "engine/graphics/Capture.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/PixelTest.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

class LabelTest : public PixelTest {
protected:
    /// The box around all that is not black in the last shot.
    Rect inkBounds() const {
        // Both corners start at the far ends, so the first inked pixel sets them. A shot that is
        // black all over gives a negative width and height.
        Vec2 low(kSide), high(0);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (pixel(x, y) == kBlack) continue;
                low = glm::min(low, Vec2(x, y));
                // The upper corner lies past the pixel, so a single inked pixel makes a box of 1
                // by 1.
                high = glm::max(high, Vec2(x + 1, y + 1));
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// The width of the blank between the first two shapes in the last shot, from left to right.
    int firstGap() const {
        std::vector<bool> inked(kSide);
        for (int x = 0; x < kSide; ++x) {
            // A column counts as inked from a red value above 40, so the faint edges of a glyph
            // count as blank. The text has to be light on black.
            for (int y = 0; y < kSide && !inked[x]; ++y) inked[x] = pixel(x, y).r > 40;
        }
        const auto first = std::ranges::find(inked, true);
        const auto gap = std::find(first, inked.end(), false);
        // Without a second shape the gap runs to the right edge; without any ink it is 0.
        return static_cast<int>(std::find(gap, inked.end(), true) - gap);
    }

    /// The lines, joined by '|', when `text` is broken at the width of `fitting`.
    static std::u32string broken(std::string_view text, std::string_view fitting) {
        const Font* font = fonts().get("");
        const Paragraph paragraph(text, font);
        std::u32string joined;
        // A limit of 1e6 keeps `fitting` on one line to measure it. The small addition keeps
        // rounding from pushing out text that is exactly as wide.
        for (const auto& line : paragraph.breakLines(Paragraph(fitting, font).breakLines(1e6f).width + 0.001f).lines) {
            if (line.first > 0) joined += U'|';
            for (int i = line.first; i < line.end; ++i) joined += paragraph.letters()[i].character;
        }
        return joined;
    }
};

TEST_F(LabelTest, DrawsEveryScriptWithItsOwnGlyphsInsideItsSize) {
    Label* label = add(Label::create("", 50), {100, 100});
    // The partner has the same letters in another order, or other forms of them in the last pair.
    // If the font lacked them, both would show the same row of placeholders and the shots would be
    // equal.
    const std::pair<const char*, const char*> pairs[] = {
        {"ağß", "ğßa"}, {"Жизн", "нзиЖ"}, {"ひカ字", "字ひカ"}, {"한국어", "어한국"}, {"连连看", "連連看"}};
    for (const auto& [text, other] : pairs) {
        label->setText(other);
        shoot();
        const Image before = m_shot;
        label->setText(text);
        shoot();
        EXPECT_FALSE(m_shot.pixels() == before.pixels()) << text << " shows placeholders";
        EXPECT_GT(countOf(kWhite), 200) << text;
        const Rect ink = inkBounds(), box = label->bounds().grown(1);
        // Two opposite corners inside the box are enough, since the ink's bounds are a rectangle
        // too.
        EXPECT_TRUE(box.contains(ink.origin()) && box.contains({ink.right(), ink.top()})) << text;
        EXPECT_GT(ink.width, box.width * 0.85f) << text;
    }
}

TEST_F(LabelTest, NoFigureStandsApartFromTheNextInANumber) {
    Label* label = add(Label::create("", 80), {100, 100});
    label->setText("00");
    shoot();
    const int even = firstGap();
    ASSERT_GT(even, 0);
    // The default font's "4" is drawn with wide sides, and its "1" and "5" with one wide side.
    for (const char* pair : {"44", "14", "40", "15", "11", "70", "08"}) {
        label->setText(pair);
        shoot();
        // The gap in "00" is the measure: if it is 10 pixels, up to 14 pass.
        EXPECT_LE(firstGap(), even * 1.3f + 1) << pair;
    }
}

TEST_F(LabelTest, StaysSharpWhenEnlarged) {
    const Ref<Label> label = Label::create("H", 20);
    const Image image = *capture(*label, label->localBounds(), 8, kBlack);
    int solid = 0, blurred = 0;
    for (const Color pixel : image.pixels()) {
        // Counts solid and half-lit pixels and leaves out the nearly black background. A small
        // glyph stretched to this size would have wide grey edges and fail the ratio below.
        solid += pixel.r > 240;
        blurred += pixel.r > 15 && pixel.r <= 240;
    }
    EXPECT_LT(blurred * 5, solid);
}

TEST_F(LabelTest, SizeFollowsTheTextAtOnce) {
    const Ref<Label> label = Label::create("ab", 40);
    const Size first = label->size();
    label->setText("abab\nab");
    EXPECT_NEAR(label->size().width, first.width * 2, 0.01f);
    EXPECT_FLOAT_EQ(label->size().height, first.height * 2);
    label->setFontSize(20);
    EXPECT_NEAR(label->size().width, first.width, 0.01f);
    label->setText("");
    // Empty text has no size at all, not the height of one line.
    EXPECT_EQ(label->size(), Size());
}

TEST_F(LabelTest, BreaksLinesWhereEachScriptAllows) {
    // The spaces at a break belong to neither line, so both of them vanish here.
    EXPECT_EQ(broken("one two  three", "one two t"), U"one two|three");
    EXPECT_EQ(broken("a\n\nb", "wide"), U"a||b");
    EXPECT_EQ(broken("well-known", "well-kno"), U"well-|known");
    EXPECT_EQ(broken("~/.local/share/game/Game.dat", "~/.local/share/ga"), U"~/.local/share/|game/Game.dat");
    EXPECT_EQ(broken("a / b", "a /"), U"a /|b");
    EXPECT_EQ(broken("mmmmm", "mm"), U"mm|mm|m");
    // Even when not one letter fits, a line takes one, so breaking always moves forward.
    EXPECT_EQ(broken("mm", "i"), U"m|m");
    EXPECT_EQ(broken("连接相同颜色", "连接相同"), U"连接相同|颜色");
    // Four characters fit, but the full stop may not start a line, so the character before it
    // moves down as well.
    EXPECT_EQ(broken("连接相同。颜色", "连接相同"), U"连接相|同。颜色");
    EXPECT_EQ(broken("全ステージで遊べます。どうぞ", "全ステージで遊べ"), U"全ステージで|遊べます。どうぞ");
    EXPECT_EQ(broken("次のステージ", "次のステー"), U"次の|ステージ");
    EXPECT_EQ(broken("ブロックで六角形を埋める", "ブロックで六角"), U"ブロックで|六角形を埋める");
    // The number would fit on the first line, yet it moves down to stay with the word that follows
    // it.
    EXPECT_EQ(broken("通过入门难度的10关。", "通过入门难度的10"), U"通过入门难度的|10关。");
    EXPECT_EQ(broken("같은 색을연결", "같은 색을연"), U"같은|색을연결");
    // A character cut short after two of its three bytes becomes one replacement mark, and so does
    // a stray continuation byte; the "z" between them survives.
    EXPECT_EQ(broken("a\xE4\xB8z\x80", "wwwwwwww"), U"a\uFFFDz\uFFFD");
}

TEST_F(LabelTest, CentredLinesAreEvenedOut) {
    const float half = Label::create("one one one", 40)->size().width;
    const Ref<Label> label = Label::create("one one one one one one", 40);
    // Five of the six words would fit on the first line and leave one alone. Evened out, both
    // lines hold three, as wide as `half`.
    label->setBox({half * 1.9f, 200});
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_NEAR(label->textBounds().width, half, 0.01f);
}

TEST_F(LabelTest, ShrinksToFitBeforeCuttingAWordAndReportsWhenItCannot) {
    const Ref<Label> label = Label::create("Einstellungen", 40);
    const float natural = label->size().width;
    label->setBox({natural * 0.8f, 200});
    EXPECT_EQ(label->lineCount(), 1);
    // 40 * 0.8 is 32, the most that can fit; a little less is accepted.
    EXPECT_NEAR(label->shownFontSize(), 31, 1);
    EXPECT_FALSE(label->overflows());

    label->setSize({natural * 0.4f, 200});
    // Fitting would take a size of about 16, but shrinking stops at 20, half the size asked for,
    // and the label reports the overflow.
    EXPECT_EQ(label->shownFontSize(), 20);
    EXPECT_TRUE(label->overflows());

    label->setBox({});
    label->setMaxWidth(natural * 0.7f);
    EXPECT_LE(label->size().width, natural * 0.7f);
    EXPECT_FALSE(label->overflows());

    label->setMaxWidth(0);
    // Shrinking changes the shown size alone, so the full 40 is back once the limit is lifted.
    EXPECT_EQ(label->shownFontSize(), 40);
}

TEST_F(LabelTest, ALimitOfLinesShrinksTheTextRatherThanBreakItOnceMore) {
    const float half = Label::create("one one one", 40)->size().width;
    const Ref<Label> label = Label::create("one one one one one one", 40);
    label->setBox({half * 0.8f, 400});
    ASSERT_GT(label->lineCount(), 2);
    label->setMaxLines(2);
    EXPECT_EQ(label->lineCount(), 2);
    // Two lines of three words need the width `half` at size 40, so at 0.8 of it the text can be
    // no larger than 32; the half is for rounding.
    EXPECT_LT(label->shownFontSize(), 40 * 0.8f + 0.5f);
    EXPECT_FALSE(label->overflows());

    label->setMaxLines(0);
    EXPECT_GT(label->lineCount(), 2);
    EXPECT_EQ(label->shownFontSize(), 40);
}

TEST_F(LabelTest, AlignsInItsBoxAndDrawsOutlineAndShadowBehind) {
    Label* label = add(Label::create("H", 60), {100, 100});
    label->setBox({kSide, kSide});
    shoot();
    const Rect plain = inkBounds();
    EXPECT_LT(glm::distance(plain.center(), Vec2(100, 100)), 1.5f);

    label->setOutline(kRed, 4);
    label->setShadow(kBlue, {0, -10});
    shoot();
    // The outline adds 4 on each side. The shadow falls straight down and adds no width, but it
    // lowers the bottom by 10 on top of the outline's 4.
    EXPECT_NEAR(inkBounds().width, plain.width + 8, 1);
    EXPECT_NEAR(inkBounds().y, plain.y - 14, 1);
    for (const Color color : {kWhite, kRed, kBlue}) EXPECT_GT(countOf(color), 100);

    label->setAlignment(Align::Right, VerticalAlign::Top);
    shoot();
    EXPECT_GT(inkBounds().right(), 190);
    EXPECT_GT(inkBounds().top(), 180);
}

TEST_F(LabelTest, LooksTheSameAfterTheGlyphAtlasHasFilledUp) {
    add(Label::create("steady", 40), {100, 100});
    shoot();
    const Image before = m_shot;
    for (int size = 0; size < 4; ++size) {
        const Ref<Label> large = Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 250);
        large->setOutline(kRed, 4.f * size);
        // The frame is dropped undrawn: recording it is what asks the atlas for these large
        // glyphs.
        Renderer().record(*large, large->localBounds(), 8000, 320, kBlack);
    }
    shoot();
    for (size_t i = 0; i < before.pixels().size(); ++i) ASSERT_THAT(m_shot.pixels()[i], LooksLike(before.pixels()[i]));
}

// Only the graphics device keeps the glyph pages' pixels; when it goes, the one that comes next draws the text afresh.
TEST(GlyphPages, TextLooksTheSameOnTheGraphicsDeviceThatComesNext) {
    std::vector<Image> shots;
    for (int device = 0; device < 2; ++device) {
        // The host lives for one turn of the loop, so its device is gone before the next one is
        // made; the shots outlive both.
        HeadlessHost host{{200, 200}};
        Stage::get().setDesignHeight(200);
        const Ref<Node> scene = Node::create();
        Stage::get().setScene(scene);
        host.tick();
        scene->addChild(Label::create("steady", 40))->setPosition({100, 100});
        Result<Image> shot = host.screenshot();
        ASSERT_TRUE(shot) << shot.error();
        shots.push_back(std::move(*shot));
    }
    // Two blank shots would also be equal, so this makes sure that text was drawn.
    EXPECT_GT(std::ranges::count_if(shots[0].pixels(), [](Color color) { return color != kBlack; }), 100);
    EXPECT_TRUE(shots[1].pixels() == shots[0].pixels());
}

TEST_F(LabelTest, AMissingFontIsLoggedAndTheDefaultTakesItsPlace) {
    // Has to exist before the label does, or the message would be missed.
    const LogCapture log;
    EXPECT_EQ(Label::create("text", 40, "absent.ttf")->size(), Label::create("text", 40)->size());
    EXPECT_TRUE(log.contains("absent.ttf"));
}

}  // namespace
}  // namespace engine
