/*
 * Writes small pictures and sheets as assets, puts sprites made from them into a scene, draws it
 * with shoot(), and checks colours at single pixels or counts them over the kSide by kSide
 * picture. Expectations describe the last shot, so each change to a node needs another shoot()
 * before it can be seen. Coordinates have y pointing up and nodes sit centred on their position,
 * while picture and sheet rows count from the top.
 */
#include <zlib.h>

#include "engine/graphics/NineSlice.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/RadialProgress.h"
#include "engine/graphics/Sprite.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using SpriteTest = PixelTest;

TEST_F(SpriteTest, ShowsItsPictureUprightFlippedAndTurnedClockwise) {
    writeAsset("q.png", quarters(40));
    add(Sprite::create("q.png"), {30, 30});
    add(Sprite::create("q.png"), {100, 30})->setFlipped(true);
    // A clockwise quarter turn brings the bottom left quarter to the top left, which is why blue
    // is expected there.
    add(Sprite::create("q.png"), {170, 30})->setRotation(90);
    shoot();
    EXPECT_EQ(pixel(20, 40), kRed);
    EXPECT_EQ(pixel(40, 20), kWhite);
    EXPECT_EQ(pixel(90, 40), kGreen);
    EXPECT_EQ(pixel(160, 40), kBlue);
    EXPECT_EQ(countOf(kBlack), kSide * kSide - 3 * 40 * 40);
}

TEST_F(SpriteTest, BlendsItsOwnAlphaItsTintAndWhatItsParentHandsDown) {
    writeAsset("half.png", Image(20, 20, kWhite.withAlpha(128)));
    writeAsset("blue.png", Image(20, 20, kBlue));
    Node* parent = add(Node::create(), {50, 50});
    parent->setOpacity(128);
    parent->setColor(kGreen);
    // Opacity reaches the child without being asked for, but the parent's green does not until
    // setCascadeColor(true). The yellow tint therefore first gives 255 * 128/255 * 128/255 = 64 in
    // red and green; multiplying by green afterwards removes the red.
    parent->addChild(Sprite::create("half.png"))->setColor(Color::hex(0xffff00));
    add(Sprite::create("blue.png"), {100, 100});
    Sprite* glow = add(Sprite::create("half.png"), {100, 100});
    // Adding half white to blue gives 128 in red and green, while blue is already full and stays
    // at 255.
    glow->setAdditive(true);
    shoot();
    EXPECT_THAT(pixel(50, 50), LooksLike(Color::rgb(64, 64, 0)));
    EXPECT_THAT(pixel(100, 100), LooksLike(Color::rgb(128, 128, 255)));

    parent->setCascadeColor(true);
    shoot();
    EXPECT_THAT(pixel(50, 50), LooksLike(Color::rgb(0, 64, 0)));
}

TEST_F(SpriteTest, ATrimmedFrameOfAScaledSheetKeepsItsPlaceAndOutlivesTheSheet) {
    writeAsset("page.png", quarters(40));
    // The 10 by 5 page pixels at 22,2 lie in the green quarter and cover 20 by 10 units at scale
    // 0.5. They sit 30 from the left and 10 from the top of a 60 by 40 picture, so with the sprite
    // centred at 30,20 they fill x 30 to 49 and y 20 to 29.
    writeAsset("s.plist", "# half size\ntexture page.png 0.5\nframe green 22 2 10 5 30 10 60 40\n");
    // The index leads from the frame name to its sheet, so no addSheet call is needed before
    // create.
    writeAsset("sheets.index", "green\ts.plist\n");
    const Sprite* sprite = add(Sprite::create("green"), {30, 20});
    EXPECT_EQ(sprite->size(), Size(60, 40));
    spriteFrames().removeSheet("s.plist");
    textures().clear();
    shoot();
    EXPECT_EQ(countOf(kGreen), 20 * 10);
    EXPECT_EQ(pixel(30, 29), kGreen);
    EXPECT_EQ(pixel(49, 20), kGreen);
}

TEST_F(SpriteTest, APictureFileMayStateItsScale) {
    writeAsset("plain.png", Image(10, 20, kRed));
    // The explicit length keeps the zero byte between keyword and value: 4 for the type, 5 for the
    // keyword, 1 for the zero and 4 for the number. The octal escape stops after three digits, so
    // the next 0 belongs to 0.25.
    const std::string body("tEXtscale\0000.25", 14);
    // A PNG checksum covers the chunk's type and data but not its length field, so the length is
    // put in front only afterwards.
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::string chunk = std::string("\0\0\0\x0a", 4) + body;
    for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(sum >> shift);
    // The signature takes 8 bytes and the header chunk 25, and the header must stay the first
    // chunk.
    constexpr size_t kEndOfHeader = 33;
    writeAsset("small.png", (*files::readAsset("plain.png")).insert(kEndOfHeader, chunk));

    EXPECT_EQ(add(Sprite::create("small.png"), {100, 100})->size(), Size(40, 80));
    shoot();
    EXPECT_EQ(countOf(kRed), 40 * 80);
}

TEST_F(SpriteTest, APictureFromOutsideIsDecodedWholeBeforeItIsShown) {
    const TempFolder writable;
    const std::string whole = writable / "offer.png", cut = writable / "cut.png", foreign = writable / "text.png";
    ASSERT_TRUE(quarters(40).savePng(whole));
    const std::string bytes = *file::read(whole);
    ASSERT_TRUE(file::write(cut, bytes.substr(0, bytes.size() * 2 / 3)));
    ASSERT_TRUE(file::write(foreign, "not a picture at all"));

    const Result<Image> decoded = Image::decodePng(bytes, "offer.png");
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->pixels(), quarters(40).pixels());
    const struct {
        std::string path;
        const char* error;
    } refused[] = {{cut, "cannot read"}, {foreign, "not a PNG"}, {writable / "missing.png", "missing.png"}};
    for (const auto& [path, error] : refused) {
        const auto texture = textures().load(path);
        ASSERT_FALSE(texture) << path;
        EXPECT_THAT(texture.error(), testing::HasSubstr(error));
        // A refused file must not leave an entry behind under its path.
        EXPECT_FALSE(textures().contains(path));
    }

    ASSERT_TRUE(textures().load(whole));
    add(Sprite::create(whole), {100, 100});
    shoot();
    EXPECT_EQ(pixel(90, 110), kRed);
    EXPECT_EQ(pixel(110, 90), kWhite);
}

TEST_F(SpriteTest, OnePixelTilesNeitherBleedNorLeaveSeams) {
    Image page(3, 3, kRed);
    // The red border around the single white pixel makes any sampling outside the frame visible.
    page.at(1, 1) = kWhite;
    writeAsset("page.png", page);
    writeAsset("s.plist", "texture page.png 1\nframe dot 1 1 1 1 0 0 1 1\n");
    spriteFrames().addSheet("s.plist");
    Node* board = add(Node::create(), {-3.3f, -1.7f});
    for (int i = 0; i < 100; ++i) {
        Sprite* tile = board->addChild(Sprite::create("dot"));
        tile->setScale(31.7f);
        tile->setPosition(Vec2(i % 10, i / 10) * 31.7f);
        tile->setColor(kGreen);
        // Half opacity exposes overlaps as well as gaps: a pixel covered twice would be brighter
        // than 128, and an uncovered one would stay black.
        tile->setOpacity(128);
    }
    for (const float scale : {0.7f, 0.913f, 1.f, 1.37f}) {
        board->setScale(scale);
        shoot();
        EXPECT_EQ(countOf(Color::rgb(0, 128, 0)), kSide * kSide) << scale;
    }
}

TEST_F(SpriteTest, SixteenBitTexturesKeepTheirChannelsInCoarserSteps) {
    writeAsset("odd.png", Image(33, 33, Color::rgb(250, 110, 8)));
    textures().setFormat(Texture::Format::Rgba4444);
    add(Sprite::create("odd.png"), {100, 100});
    // The format counts when the picture is loaded, so switching back before the shot leaves this
    // texture at four bits a channel. Steps are 17 apart: 250 becomes 255, 110 becomes 102 and 8
    // becomes 0.
    textures().setFormat(Texture::Format::Rgba8888);
    shoot();
    EXPECT_EQ(pixel(100, 100), Color::rgb(255, 102, 0));
}

TEST_F(SpriteTest, TexturesPushedOutOfMemoryComeBack) {
    writeAsset("red.png", Image(8, 8, kRed));
    Sprite* sprite = add(Sprite::create("red.png"), {100, 100});
    shoot();
    std::vector<SpriteFrame> held;
    for (int i = 0; i < 4; ++i) {
        // At four bytes a pixel each picture takes 16 MiB, 64 MiB in total, and held keeps all
        // four frames. Setting them also takes the sprite off red.png.
        sprite->setFrame(held.emplace_back(SpriteFrame::whole(Texture::fromImage(Image(2048, 2048, kBlue)))));
        shoot();
    }
    // Only a texture that was dropped and decoded anew can show this.
    writeAsset("red.png", Image(8, 8, kGreen));
    sprite->setPicture("red.png");
    shoot();
    EXPECT_EQ(pixel(100, 100), kGreen);
}

TEST_F(SpriteTest, MissingAndDamagedPicturesAreLoggedByNameAndShowNothing) {
    writeAsset("whole.png", quarters(64));
    // The first 80 bytes still contain the complete signature and header, so the damage only shows
    // further in.
    writeAsset("cut.png", files::readAsset("whole.png")->substr(0, 80));
    writeAsset("text.png", "this is not a picture at all");
    for (const char* name : {"absent.png", "text.png", "cut.png"}) {
        // A fresh capture for each name keeps an earlier message from satisfying the check.
        const LogCapture log;
        add(Sprite::create(name), {100, 100});
        shoot();
        EXPECT_TRUE(log.contains(name)) << name;
        EXPECT_EQ(countOf(kBlack), kSide * kSide);
    }
}

TEST_F(SpriteTest, ADamagedSheetAddsNothingAndNamesItsLine) {
    writeAsset("page.png", quarters(8));
    for (const char* line : {"frame bad 0 0 9 4 0 0 9 4", "frame bad 0 0 4", "frame bad 0 0 4 4 0 0 4 x", "frame",
                             "frame bad 0 0 4 4 0 0 0 4", "texture page.png 0", "texture", "picture 1"}) {
        writeAsset("s.plist", std::string("texture page.png 1\nframe good 0 0 4 4 0 0 4 4\n") + line);
        const LogCapture log;
        EXPECT_FALSE(spriteFrames().addSheet("s.plist")) << line;
        EXPECT_TRUE(log.contains("s.plist: line 3")) << line;
        EXPECT_FALSE(spriteFrames().exists("good"));
    }
}

TEST_F(SpriteTest, ANineSliceKeepsItsCornersAndShrinksThemEvenlyWhenTooSmall) {
    Image picture(30, 30, kBlue);
    picture.paste(Image(8, 8, kRed), 0, 0);
    picture.paste(Image(8, 8, kGreen), 22, 22);
    writeAsset("page.png", picture);
    writeAsset("s.plist", "texture page.png 1\nframe panel 0 0 30 30 0 0 30 30 10 10 10 10\n");
    spriteFrames().addSheet("s.plist");
    NineSlice* panel = add(NineSlice::create("panel", {160, 100}), {100, 100});
    shoot();
    EXPECT_EQ(countOf(kRed), 8 * 8);
    EXPECT_EQ(pixel(20, 149), kRed);
    EXPECT_EQ(pixel(179, 50), kGreen);
    EXPECT_EQ(countOf(kBlue), 160 * 100 - 2 * 8 * 8);

    // Borders of 10 above and below need 20 but only 10 is available, so corners shrink by half in
    // both directions and the red 8 by 8 square becomes 4 by 4.
    panel->setSize({160, 10});
    shoot();
    EXPECT_EQ(countOf(kRed), 4 * 4);
}

TEST_F(SpriteTest, RadialProgressSweepsFromTwelveOClock) {
    writeAsset("q.png", quarters(100));
    RadialProgress* progress = add(RadialProgress::create("q.png"), {100, 100});
    // This is 135 degrees: the whole top right quarter, 50 * 50 = 2500 pixels, and half of the
    // bottom right one. The slanted edge there is why white gets a tolerance.
    progress->setPercent(37.5f);
    shoot();
    EXPECT_EQ(countOf(kGreen), 2500);
    EXPECT_NEAR(countOf(kWhite), 1250, 50);
    EXPECT_EQ(countOf(kRed) + countOf(kBlue), 0);

    progress->setClockwise(false);
    shoot();
    EXPECT_EQ(countOf(kRed), 2500);
    EXPECT_EQ(countOf(kGreen), 0);

    progress->setPercent(100);
    shoot();
    EXPECT_EQ(countOf(kBlack), kSide * kSide - 100 * 100);
}

}  // namespace
}  // namespace engine
