#include "base/Clock.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Sprite.h"

namespace engine {
namespace {

class TextureResidencyTest : public PixelTest {
protected:
    TextureResidencyTest() {
        Clock::set(1'000'000);
        writeAsset("shown.png", Image(10, 10, kRed));
        writeAsset("gone.png", Image(20, 20, kGreen));
    }

    static std::size_t held() { return (*device())->textureBytes(); }
};

// A screen at rest draws no frames; what the screen before it drew goes all the same, and what it shows stays.
TEST_F(TextureResidencyTest, AtRestWhatIsNoLongerShownGoesAndWhatIsShownStays) {
    add(Sprite::create("shown.png"), {50, 50});
    Node* leaving = add(Sprite::create("gone.png"), {150, 150});
    shoot();
    ASSERT_EQ(held(), 4u * (10 * 10 + 20 * 20));

    leaving->removeFromParent();
    shoot();
    Clock::advance(2);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * (10 * 10 + 20 * 20)) << "a picture may come back soon after its screen has gone";

    Clock::advance(2);
    (*device())->letGoOfUnused();
    EXPECT_EQ(held(), 4u * 10 * 10);
    shoot();
    EXPECT_EQ(pixel(50, 50), kRed);
}

}  // namespace
}  // namespace engine
