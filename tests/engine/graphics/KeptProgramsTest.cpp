#include <filesystem>

#include <GLES3/gl3.h>

#include "engine/graphics/ColorRect.h"
#include "engine/graphics/PixelTest.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlProgram.h"

namespace engine {
namespace {

class KeptProgramsTest : public PixelTest {
protected:
    KeptProgramsTest() {
        writeAsset("quarters.png", quarters(40));
        add(ColorRect::create(kBlue, {60, 30}), {20, 20});
        Sprite* sprite = add(Sprite::create("quarters.png"), {100, 120});
        sprite->setColor(Color::hex(0xc0c0ff));
        sprite->setScale(1.7F);
    }

    std::vector<std::string> kept() const {
        std::vector<std::string> files;
        if (!std::filesystem::exists(m_kept.path())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(m_kept.path())) files.push_back(entry.path());
        return files;
    }

    /// The stage as a device that keeps its programs in `m_kept` draws it. The host's own device is not drawn with
    /// after this, since each device binds buffers of its own.
    Image drawnKeepingPrograms() {
        Result<std::unique_ptr<Device>> device = createGlDevice(m_kept.path());
        EXPECT_TRUE(device) << device.error();
        if (!device) return Image(1, 1);
        EXPECT_TRUE((*device)->drawOffscreen(Renderer().record(Stage::get(), kSide, kSide)));
        return (*device)->readOffscreen();
    }

    /// Builds the usual program of one texture with the kept programs, and says whether it was read from them.
    bool usualProgramWasKept() {
        const Result<GlProgram> program = GlProgram::build(1, false, false, m_kept.path());
        EXPECT_TRUE(program) << program.error();
        if (!program) return false;
        glDeleteProgram(program->name);
        return program->kept;
    }

    /// OpenGL ES 3 hands linked programs out; an older driver keeps none, and compiles them every time.
    static bool handsOutPrograms() {
        GLint forms = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &forms);
        while (glGetError() != GL_NO_ERROR) {
        }
        return forms > 0;
    }

    TempFolder m_kept;
};

TEST_F(KeptProgramsTest, ProgramsReadBackFromTheFolderDrawWhatCompiledOnesDraw) {
    shoot();
    const Image compiled = m_shot;
    if (!handsOutPrograms()) GTEST_SKIP() << "this driver hands out no linked programs";

    EXPECT_EQ(drawnKeepingPrograms().pixels(), compiled.pixels());
    EXPECT_TRUE(usualProgramWasKept());
    EXPECT_EQ(drawnKeepingPrograms().pixels(), compiled.pixels()) << "drawn with programs read back";
}

// A kept program from another driver, or a damaged one, is refused by the driver: it is compiled again and kept anew.
TEST_F(KeptProgramsTest, AKeptProgramThatTheDriverRefusesIsCompiledAgainAndKeptAnew) {
    shoot();
    const Image compiled = m_shot;
    if (!handsOutPrograms()) GTEST_SKIP() << "this driver hands out no linked programs";
    EXPECT_FALSE(usualProgramWasKept());
    ASSERT_FALSE(kept().empty());

    for (const std::string_view damage : {std::string_view("\x01\x02"), std::string_view("not a program at all")}) {
        for (const std::string& file : kept()) ASSERT_TRUE(file::write(file, damage));
        EXPECT_FALSE(usualProgramWasKept()) << "a damaged program is compiled";
        EXPECT_TRUE(usualProgramWasKept()) << "and kept again";
        for (const std::string& file : kept()) ASSERT_TRUE(file::write(file, damage));
        EXPECT_EQ(drawnKeepingPrograms().pixels(), compiled.pixels());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the driver's refusal is not left for others";
    }
}

}  // namespace
}  // namespace engine
