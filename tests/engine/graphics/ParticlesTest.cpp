/*
 * Runs particle emitters on a headless screen and judges them by the pixels they leave and by how
 * many particles are alive. Each test writes its recipe as an asset, adds the emitter at one fixed
 * place and moves time on through the host's wait and tick. Streams that have ended are also
 * checked for leaving the screen at rest.
 */
#include "engine/graphics/Particles.h"
#include "engine/graphics/PixelTest.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

class ParticlesTest : public PixelTest {
protected:
    Particles* addEmitter(const std::string& recipe) {
        writeAsset("dot.png", Image(4, 4, kWhite));
        writeAsset("p.plist", "picture dot.png\n" + recipe);
        return add(Particles::create("p.plist"), {100, 150});
    }
};

TEST_F(ParticlesTest, ABurstFliesFallsAndRemovesItself) {
    // After one second the particles are at 100 + 50 = 150 across and 150 - 200 / 2 = 50 up. All
    // three fly alike and cover each other, hence 100 green pixels and not 300.
    addEmitter("max 3\nlife 2\nangle 0\nspeed 50\ngravity 0 -200\nsize 10\ncolors #00ff00")->setRemovesWhenDone(true);
    m_host.wait(1);
    shoot();
    EXPECT_EQ(pixel(149, 52), kGreen);
    EXPECT_EQ(countOf(kGreen), 100);
    m_host.wait(1.2f);
    EXPECT_TRUE(m_scene->children().empty());
}

TEST_F(ParticlesTest, ParticlesStartInTheirAreaAroundTheOriginNotTheEmitter) {
    addEmitter("max 1\nlife 10\nsize 10\norigin 30 -60\ncolors #00ff00");
    m_host.tick();
    shoot();
    EXPECT_EQ(pixel(130, 90), kGreen);
    EXPECT_NE(pixel(100, 150), kGreen);
    EXPECT_EQ(countOf(kGreen), 100);
}

TEST_F(ParticlesTest, AStreamStartsWarmKeepsToItsLimitAndDrainsWhenStopped) {
    Particles* particles = addEmitter("max 15\nrate 10\nlife 2\nprewarm 1");
    EXPECT_EQ(particles->count(), 10);
    // Ten warm particles and nine more would make 19, and the oldest is only 1.9 seconds into its
    // life of 2, so it is the limit that holds the count at 15.
    m_host.wait(0.9f);
    EXPECT_EQ(particles->count(), 15);
    particles->stop();
    m_host.wait(2.1f);
    Stage::get().markDrawn();
    m_host.tick();
    EXPECT_TRUE(particles->isDone());
    EXPECT_FALSE(Stage::get().needsRedraw());
}

TEST_F(ParticlesTest, AnEndlessStreamSendsOnArrivalAndThenLetsTheScreenRest) {
    Particles* snow = addEmitter("max 50\nrate 10\nlife 2\nprewarm 1");
    m_host.wait(kEndlessSendingSeconds - 1.5f);
    EXPECT_GT(snow->count(), 0);
    // Ends 2.1 seconds after the sending time, just longer than the last particle's life.
    m_host.wait(2 + 1.6f);
    Stage::get().markDrawn();
    m_host.tick();
    EXPECT_TRUE(snow->isDone());
    EXPECT_FALSE(Stage::get().needsRedraw());
    snow->restart();
    m_host.wait(0.5f);
    EXPECT_GT(snow->count(), 0) << "restarted, it sends again";
}

TEST_F(ParticlesTest, ADamagedFileIsLoggedAndSendsNothing) {
    for (const char* recipe : {"speed fast", "max 1 2", "max 1e9", "colors #12345", "sparkle 1", "life nan"}) {
        // Must exist before the emitter is made, to catch what is logged while the file is read.
        const LogCapture log;
        const Particles* particles = addEmitter(recipe);
        m_host.tick();
        EXPECT_TRUE(log.contains("p.plist")) << recipe;
        EXPECT_TRUE(particles->isDone()) << recipe;
    }
}

}  // namespace
}  // namespace engine
