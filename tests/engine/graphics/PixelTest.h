/*
 * Gives the graphics tests a small headless window, a scene to fill and a way to read back what
 * was drawn. A test adds nodes and assets, calls shoot, and then asks pixel and countOf about the
 * picture that shoot kept. Coordinates are design units from the bottom left, which here equal
 * pixels.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "engine/files/Files.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/window/HeadlessHost.h"

// GoogleTest finds this by the argument's namespace, so it has to stand outside engine, beside
// Color.
inline void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

namespace engine {

inline constexpr Color kRed = Color::hex(0xff0000);
inline constexpr Color kGreen = Color::hex(0x00ff00);
inline constexpr Color kBlue = Color::hex(0x0000ff);
inline constexpr Color kWhite = Color::white();
inline constexpr Color kBlack = Color::black();

/// Equal but for rounding.
MATCHER_P(LooksLike, color, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

/// A black screen of 200 by 200 design units, one pixel each, and an empty asset folder.
class PixelTest : public testing::Test {
protected:
    static constexpr int kSide = 200;

    PixelTest() {
        // The members are already built here, in the order of their declaration, so the folder,
        // host and scene can be used.
        files::setAssetFolder(m_assets.path());
        Stage::get().setDesignHeight(kSide);
        Stage::get().setScene(m_scene);
        m_host.tick();
    }

    ~PixelTest() override {
        // Runs before the members are destroyed, so the cached textures are let go while the host
        // still exists.
        spriteFrames().clear();
        textures().clear();
    }

    template <class T>
    T* add(const Ref<T>& node, Vec2 position = {}) {
        node->setPosition(position);
        return m_scene->addChild(node);
    }

    void writeAsset(std::string_view name, std::string_view text) { ASSERT_TRUE(file::write(m_assets / name, text)); }
    void writeAsset(std::string_view name, const Image& image) { ASSERT_TRUE(image.savePng(m_assets / name)); }

    /// Red and green above, blue and white below.
    static Image quarters(int side) {
        // The side should be even: with 5, the halves of 2 would leave the last row and column
        // white.
        Image image(side, side, kWhite);
        image.paste(Image(side / 2, side / 2, kRed), 0, 0);
        image.paste(Image(side / 2, side / 2, kGreen), side / 2, 0);
        image.paste(Image(side / 2, side / 2, kBlue), 0, side / 2);
        return image;
    }

    void shoot() {
        Result<Image> shot = m_host.screenshot();
        // A failed assertion leaves only this function, so the test goes on with the picture of
        // the shot before.
        ASSERT_TRUE(shot) << shot.error();
        m_shot = std::move(*shot);
    }

    /// In the last shot, from its bottom left.
    Color pixel(int x, int y) const { return m_shot.at(x, m_shot.height() - 1 - y); }
    int countOf(Color color) const { return static_cast<int>(std::ranges::count(m_shot.pixels(), color)); }
    static int drawCalls() { return Renderer().record(Stage::get(), kSide, kSide).drawCalls(); }

    TempFolder m_assets;
    HeadlessHost m_host{{kSide, kSide}};
    Ref<Node> m_scene = Node::create();
    Image m_shot;
};

}  // namespace engine
