#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/audio/sound_font.h"
#include "app/window/audio_output.h"
#include "support/test_runtime.h"

namespace clave::window {
namespace {

// SDL's dummy audio driver: a device that asks for frames in real time, and plays them nowhere.
class DummyAudio : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    // Waits up to two seconds for the device to have played `steps` steps.
    static bool played(const AudioOutput& output, std::uint64_t steps) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (output.stepsPlayed() < steps && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return output.stepsPlayed() >= steps;
    }
};

TEST_F(DummyAudio, TheDeviceOpensAndItsFramesCountAsSteps) {
    testing::TestRuntime t;  // outlives the output, which follows its mixer
    AudioOutput output(audio::kSoundFontPath);
    ASSERT_TRUE(output.open()) << output.error();
    EXPECT_EQ(output.stepsPlayed(), 0u);  // nothing plays before it follows a mixer
    output.follow(t.runtime().mixer(), t.runtime().stage());
    t.runtime().mixer().play(1, "m", "nota_A4", 10);
    output.afterTick();
    EXPECT_TRUE(played(output, 3));
    EXPECT_EQ(output.takeSoundFontError(), std::nullopt);
}

TEST_F(DummyAudio, WithoutTheSoundFontItSaysSoOnceAndPlaysTones) {
    testing::TestRuntime t;
    AudioOutput output("/nonexistent/none.sf2");
    ASSERT_TRUE(output.open()) << output.error();
    output.follow(t.runtime().mixer(), t.runtime().stage());
    ASSERT_TRUE(played(output, 1));
    auto why = output.takeSoundFontError();
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, "no SoundFont at /nonexistent/none.sf2");
    EXPECT_EQ(output.takeSoundFontError(), std::nullopt);
}

}  // namespace
}  // namespace clave::window
