/*
 * These tests check how sound names become pitches and keys, and how the tone synth turns note
 * events into samples. The synth is heard only through its output: render asks it for a block of
 * stereo frames and keeps the left channel, then crossingsPerSecond and peakOf measure pitch and
 * loudness. A synth keeps its voices from one render call to the next, so the order of events and
 * renders in a test is its timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/audio/tone_synth.h"
#include "runtime/music.h"

namespace clave::audio {
namespace {

constexpr int kRate = 48000;

TEST(NotePitch, ReadsNoteNamesWithSharpsFlatsAndPrefixes) {
    struct Case {
        const char* name;
        double hertz;
    };
    // The octave number belongs to the letter, before the accidental is applied: Cb5 is a semitone
    // below C5 and so equals B4.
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
    for (const char* name : {"backing", "cue", "click", "", "nota_", "H4", "E", "E45", "Ex4", "nota_e4", "E9"})
        EXPECT_FALSE(notePitch(name).has_value()) << name;
}

TEST(SoundKey, NotesKeepTheirKeyOtherNamesGetAFixedOneInTheMiddleRange) {
    EXPECT_EQ(soundKey("nota_E4"), 64);
    EXPECT_EQ(soundKey("A4"), 69);
    for (const char* name : {"cue", "click", "backing", "x"}) {
        EXPECT_EQ(soundKey(name), soundKey(name)) << name;
        EXPECT_GE(soundKey(name), 60) << name;
        EXPECT_LE(soundKey(name), 83) << name;
    }
}

std::vector<float> render(ToneSynth& synth, std::size_t frames) {
    // The 99s show up any sample that render adds to or leaves unwritten, instead of overwriting
    // it.
    std::vector<float> out(2 * frames, 99.0f);
    synth.render(out.data(), frames);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
}

// Counts upward zero crossings, one a cycle for a plain tone. In a quarter second one crossing is
// worth 4 Hz, so a tolerance of 8 Hz allows two.
double crossingsPerSecond(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(ToneSynth, PlaysANoteAtItsPitchUntilLetGoThenFallsSilent) {
    ToneSynth synth(kRate);
    EXPECT_EQ(render(synth, 64), std::vector<float>(64, 0.0f));
    synth.noteOn(0, 69, 127);
    auto tone = render(synth, kRate / 4);
    EXPECT_NEAR(crossingsPerSecond(tone), 440.0, 8.0);
    EXPECT_GT(peakOf(tone), 0.1f);
    EXPECT_LE(peakOf(tone), 1.0f);

    synth.noteOff(1, 69);  // another channel: this one plays on
    synth.noteOff(0, 70);  // another key
    EXPECT_EQ(synth.voiceCount(), 1u);
    synth.noteOff(0, 69);
    // The release must be over within 960 frames, 20 ms.
    render(synth, kRate / 50);
    EXPECT_EQ(synth.voiceCount(), 0u);
    EXPECT_EQ(render(synth, 256), std::vector<float>(256, 0.0f));
}

TEST(ToneSynth, ChannelVolumeGlidesAndSilenceEndsOnlyThatChannel) {
    ToneSynth synth(kRate);
    synth.setInstrument(9, kDrumKit);
    synth.noteOn(3, 60, 100);
    synth.noteOn(9, 36, 100);
    render(synth, 64);
    synth.setVolume(3, 0);
    render(synth, 256);
    synth.silence(3);
    EXPECT_EQ(synth.voiceCount(), 1u);
    EXPECT_GT(peakOf(render(synth, 64)), 0.0f);  // the drum still sounds
}

}  // namespace
}  // namespace clave::audio
