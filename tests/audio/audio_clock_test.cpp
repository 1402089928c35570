#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/audio/audio_clock.h"
#include "app/audio/music_engine.h"

namespace clave::audio {
namespace {

constexpr int kRate = 48000;
constexpr int kStepsPerSecond = 24;

TEST(AudioClock, StepsAreWholeFramesTimesStepsPerSecondOverTheRate) {
    AudioClock clock(kRate, kStepsPerSecond);
    EXPECT_EQ(clock.stepsAt(0), 0u);
    EXPECT_EQ(clock.stepsAt(1999), 0u);
    EXPECT_EQ(clock.stepsAt(2000), 1u);
    EXPECT_EQ(clock.frameOfStep(39), 78000);
    // The stage shows the step being played: the first at once, then one a step,
    // and after a stall of a second the 24 it missed at once.
    EXPECT_EQ(clock.ticksDue(0, 0), 1u);
    EXPECT_EQ(clock.ticksDue(1, 1999), 0u);
    EXPECT_EQ(clock.ticksDue(1, 2000), 1u);
    EXPECT_EQ(clock.ticksDue(2, 2000 + 48000), 24u);
    EXPECT_EQ(clock.ticksDue(30, 2000), 0u);
    // 44.1 kHz: steps of 1837.5 frames, counted without drift.
    AudioClock cd(44100, kStepsPerSecond);
    EXPECT_EQ(cd.stepsAt(44100ull * 3600), 24u * 3600);
    EXPECT_EQ(cd.stepsAt(1837), 0u);
    EXPECT_EQ(cd.stepsAt(1838), 1u);
}

// The window's loop: whenever it looks, it runs the ticks that are due.
struct Case {
    const char* name;
    bool stall;
};

class AudioClockStepping : public ::testing::TestWithParam<Case> {};

TEST_P(AudioClockStepping, SixtySecondsOfFramesGiveExactly1440Steps) {
    MusicEngine engine(kRate);
    engine.useTones();
    AudioClock clock(kRate, kStepsPerSecond);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> callbackFrames(64, 512);
    std::vector<float> buffer(2 * 512);
    std::uint64_t ticks = 0;
    std::uint64_t stalledUntil = 0;
    const std::uint64_t total = 60ull * kRate;
    while (engine.framesRendered() < total) {
        auto frames = std::min<std::uint64_t>(static_cast<std::uint64_t>(callbackFrames(random)), total - engine.framesRendered());
        engine.render(buffer.data(), frames);
        std::uint64_t played = engine.framesRendered();
        if (GetParam().stall && stalledUntil == 0 && played >= 20ull * kRate) stalledUntil = played + kRate;
        if (played < stalledUntil) continue;  // the main thread is busy elsewhere for a second
        ticks += clock.ticksDue(ticks, played);
        // Caught up: showing the step being played, never one behind or ahead.
        EXPECT_EQ(ticks, played * kStepsPerSecond / kRate + 1);
    }
    // 1,440 steps played, and the stage on the one starting now.
    EXPECT_EQ(clock.stepsAt(engine.framesRendered()), 1440u);
    EXPECT_EQ(ticks, 1441u);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, AudioClockStepping,
                         ::testing::Values(Case{"jittered", false}, Case{"jittered_with_a_one_second_stall", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace clave::audio
