/*
 * Checks how sound names become pitches and how the synth plays, stops and mixes voices known by
 * the number given at their start. Tests pull samples through the render helper and judge the
 * sound by its zero crossings and peak. Time passes for the synth as samples are rendered, so a
 * stopped voice needs a further render before it is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/window/tone_synth.h"

namespace clave::window {
namespace {

// Sample counts below are fractions of this rate: kRate / 4 is 12000 samples, a quarter of a
// second, and kRate / 50 is 960, or 20 ms.
constexpr int kRate = 48000;

TEST(NotePitch, ReadsNoteNamesWithSharpsFlatsAndPrefixes) {
    struct Case {
        const char* name;
        double hertz;
    };
    // The octave number belongs to the letter, before the accidental: Cb5 is a semitone under C5
    // and so equals B4, 493.883 Hz.
    const Case cases[] = {
        {"A4", 440.0},         {"nota_A4", 440.0},  {"nota_E4", 329.628}, {"nota_Fs4", 369.994},
        {"nota_Gb4", 369.994}, {"C#5", 554.365},    {"nota_Db6", 1108.73}, {"nota_B4", 493.883},
        {"C0", 16.352},        {"nota_Cb5", 493.883},
    };
    for (const Case& c : cases) {
        auto pitch = notePitch(c.name);
        ASSERT_TRUE(pitch.has_value()) << c.name;
        EXPECT_NEAR(*pitch, c.hertz, 0.01) << c.name;
    }
    // Refused are plain sound names, a missing letter or octave, letters outside A to G, lower
    // case, unknown accidentals, two-digit octaves and octave 9.
    for (const char* name : {"backing", "cue", "click", "", "nota_", "H4", "E", "E45", "Ex4", "nota_e4", "E9"})
        EXPECT_FALSE(notePitch(name).has_value()) << name;
}

TEST(SoundPitch, OtherNamesGetAFixedPitchInTheMiddleRange) {
    EXPECT_NEAR(soundPitch("nota_E4"), 329.628, 0.01);
    for (const char* name : {"cue", "click", "backing", "x"}) {
        // Two calls must agree, so a sound keeps its pitch; the bounds below are about C4 and B5.
        EXPECT_EQ(soundPitch(name), soundPitch(name)) << name;
        EXPECT_GE(soundPitch(name), 261.6) << name;
        EXPECT_LE(soundPitch(name), 987.8) << name;
    }
}

std::vector<float> render(ToneSynth& synth, std::size_t frames) {
    // Prefilled with a value far outside the sample range, so any sample the synth leaves
    // unwritten or merely adds to fails the checks.
    std::vector<float> out(frames, 99.0f);
    synth.render(out.data(), frames);
    return out;
}

// Upward zero crossings per second of a tone: its pitch.
double crossingsPerSecond(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

TEST(ToneSynth, PlaysANoteAtItsPitchUntilStoppedThenFallsSilent) {
    ToneSynth synth(kRate);
    EXPECT_EQ(render(synth, 64), std::vector<float>(64, 0.0f));  // nothing playing
    synth.start(7, "nota_A4");
    auto tone = render(synth, kRate / 4);
    // A quarter second of 440 Hz holds about 110 crossings, and one more or less shifts the result
    // by 4 Hz, so the tolerance allows two.
    EXPECT_NEAR(crossingsPerSecond(tone), 440.0, 8.0);
    float peak = 0;
    for (float s : tone) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);

    synth.stop(8);  // another sound: this one plays on
    EXPECT_EQ(synth.voiceCount(), 1u);
    synth.stop(7);
    render(synth, kRate / 50);  // the fade-out
    EXPECT_EQ(synth.voiceCount(), 0u);
    EXPECT_EQ(render(synth, 256), std::vector<float>(256, 0.0f));
}

TEST(ToneSynth, StopAllSilencesEveryVoiceAndBackingRepeatsUntilThen) {
    ToneSynth synth(kRate);
    synth.start(1, "backing");
    synth.start(2, "cue");
    render(synth, kRate * 2);
    EXPECT_EQ(synth.voiceCount(), 2u);
    // Two seconds in, the backing line still sounds.
    synth.stop(2);
    // Lets the stopped cue fade out first, so that the peak measured next comes from the backing
    // alone.
    render(synth, kRate / 50);
    auto later = render(synth, kRate / 4);
    float peak = 0;
    for (float s : later) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.01f);
    synth.stopAll();
    // Stopping all voices also needs this 20 ms render before the count reaches zero.
    render(synth, kRate / 50);
    EXPECT_EQ(synth.voiceCount(), 0u);
    EXPECT_EQ(render(synth, 128), std::vector<float>(128, 0.0f));
}

}  // namespace
}  // namespace clave::window
