#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/app_classes.h"
#include "app/audio/offline_audio.h"
#include "app/audio/sound_font.h"
#include "app/headless_driver.h"
#include "platform/device.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"
#include "signal.h"

namespace clave::audio {
namespace {

constexpr int kRate = OfflineAudio::kSampleRate;
constexpr std::size_t kStepFrames = kRate / 24;
constexpr std::size_t kWindowBufferFrames = 512;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The left channel of a 16-bit stereo WAV file.
std::vector<float> readWav(const std::string& bytes) {
    std::vector<float> left;
    constexpr std::size_t kHeader = 44;
    for (std::size_t i = kHeader; i + 3 < bytes.size(); i += 4) {
        auto low = static_cast<unsigned char>(bytes[i]), high = static_cast<unsigned char>(bytes[i + 1]);
        left.push_back(static_cast<float>(static_cast<std::int16_t>(low | high << 8)) / 32767.0f);
    }
    return left;
}

// The app run headless with --audio-out: a script in, a WAV file out.
class OfflineRender : public ::testing::Test {
protected:
    // Runs `script` with `movie` loaded from `movies` (default: the real movie files).
    std::string render(const std::string& movie, const std::string& script,
                       std::unique_ptr<MovieSource> movies = nullptr) {
        RuntimeOptions options;
        options.movies = movies ? std::move(movies) : std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
        Runtime runtime(std::move(options));
        platform::Device device(runtime);
        registerAppClasses(runtime.classes(), device);
        std::ostringstream out;
        runtime.log().setSink([&](const std::string& line) { out << "debug: " << line << "\n"; });
        Loader::addToStage(runtime, "movie", movie);
        HeadlessDriver driver(runtime, out, out);
        // Tests run side by side: each writes a file of its own.
        std::string file = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(file.begin(), file.end(), '/', '_');
        auto path = std::filesystem::path(::testing::TempDir()) / (file + "-" + std::to_string(::getpid()) + ".wav");
        {
            OfflineAudio audio(runtime.mixer(), runtime.stage(), path.string(), kSoundFontPath);
            EXPECT_TRUE(audio.good());
            EXPECT_EQ(audio.soundFontError(), "");
            driver.setAfterTick([&] { audio.afterTick(); });
            driver.setAfterInput([&] { audio.afterInput(); });
            std::istringstream in(script);
            EXPECT_EQ(driver.run(in, true), 0) << out.str();
            EXPECT_TRUE(audio.close());
        }
        std::string bytes = readFile(path);
        std::filesystem::remove(path);
        return bytes;
    }

    // The movie file with only the drum kit left in its backing.
    static std::unique_ptr<MovieSource> drumsOnly(const std::string& movie) {
        auto json = nlohmann::json::parse(readFile(std::string(CLAVE_MOVIES_DIR) + "/" + movie + ".json"));
        auto& tracks = json["music"]["backing"];
        nlohmann::json drums = nlohmann::json::array();
        for (const auto& track : tracks)
            if (track["instrument"] == 128) drums.push_back(track);
        tracks = drums;
        auto source = std::make_unique<MemoryMovieSource>();
        source->put(movie, json.dump());
        return source;
    }
};

// Start is clicked after tick 1, so the backing starts at the top of the
// second tick's frames, in the root's step 3.
constexpr const char* kStartLesson = "tick\nclick movie/content/button_30\n";
std::size_t frameOfRootStep(int step) { return static_cast<std::size_t>(step - 2) * kStepFrames; }

class LessonBeats : public OfflineRender, public ::testing::WithParamInterface<const char*> {};

TEST_P(LessonBeats, DrumOnsetsFallWithinAMillisecondOfTheirSteps) {
    auto samples = readWav(render(GetParam(), std::string(kStartLesson) + "tick 300\n", drumsOnly(GetParam())));
    ASSERT_EQ(samples.size(), 301 * kStepFrames);
    // The count-in on steps 7 and 23, then the first beat of every bar (kick and crash or clave).
    std::vector<int> beats = {7, 23};
    for (int bar = 0; bar < 4; ++bar) beats.push_back(39 + 64 * bar);
    for (int step : beats) {
        std::size_t frame = frameOfRootStep(step);
        float before = signal::peak(samples, frame - 2 * kRate / 1000, frame - kRate / 1000);
        auto onset = signal::firstAbove(samples, 2 * before + 0.01f, frame - kRate / 1000);
        ASSERT_TRUE(onset.has_value()) << "step " << step;
        EXPECT_LE(std::abs(static_cast<long>(*onset) - static_cast<long>(frame)), kRate / 1000)
            << GetParam() << " step " << step << ": onset at frame " << *onset << ", the step starts at " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, LessonBeats,
                         ::testing::Values("lecciones/rock1", "lecciones/blues1", "lecciones/funk1", "lecciones/latin1"),
                         [](const auto& param) { return std::string(param.param).substr(std::string("lecciones/").size()); });

// The pause control stops the root for kPausedTicks ticks at root step 203
// (after tick 201); the music waits with it and plays on from there.
constexpr int kPausedTicks = 44;  // not a whole number of beats, so a band that ran on would be off the beat
constexpr int kTicksBeforePause = 200, kTicksAfterResume = 250;
constexpr std::size_t kPauseFrame = (1 + kTicksBeforePause) * kStepFrames;

std::string pausedScript() {
    const std::string control = "movie/content/pause_control/";
    return std::string(kStartLesson) + "tick " + std::to_string(kTicksBeforePause) + "\nclick " + control +
           "button_5\ntick " + std::to_string(kPausedTicks) + "\nclick " + control + "button_6\ntick " +
           std::to_string(kTicksAfterResume) + "\n";
}
std::string unpausedScript() {
    return std::string(kStartLesson) + "tick " + std::to_string(kTicksBeforePause + kPausedTicks + kTicksAfterResume) + "\n";
}

// The first frame of a drum stroke due at `frame`, searched from a millisecond before it.
std::optional<std::size_t> onsetNear(const std::vector<float>& samples, std::size_t frame) {
    float before = signal::peak(samples, frame - 2 * kRate / 1000, frame - kRate / 1000);
    return signal::firstAbove(samples, 2 * before + 0.01f, frame - kRate / 1000);
}

std::vector<int> noteStepsOf(const std::string& movie) {
    auto json = nlohmann::json::parse(readFile(std::string(CLAVE_MOVIES_DIR) + "/" + movie + ".json"));
    std::vector<int> steps;
    for (const auto& entry : json["symbols"][json["root"].get<std::string>()]["data"]["noteSchedule"]["noteSteps"])
        steps.push_back(entry["step"]);
    return steps;
}

class PausedMusic : public OfflineRender, public ::testing::WithParamInterface<const char*> {};

TEST_P(PausedMusic, PlaysOnAfterResumeExactlyAsLongAfterAsThePauseLasted) {
    auto paused = readWav(render(GetParam(), pausedScript(), drumsOnly(GetParam())));
    auto plain = readWav(render(GetParam(), unpausedScript(), drumsOnly(GetParam())));
    ASSERT_EQ(paused.size(), plain.size());
    const std::size_t shift = kPausedTicks * kStepFrames;
    int compared = 0;
    for (int step : noteStepsOf(GetParam())) {
        std::size_t frame = frameOfRootStep(step);
        bool before = frame + kStepFrames < kPauseFrame;
        if (!before && frame < kPauseFrame) continue;  // the beat at the pause itself
        std::size_t pausedFrame = before ? frame : frame + shift;
        if (pausedFrame + kStepFrames > paused.size()) break;
        auto expected = onsetNear(plain, frame);
        auto heard = onsetNear(paused, pausedFrame);
        ASSERT_TRUE(expected.has_value() && heard.has_value()) << GetParam() << " step " << step;
        EXPECT_LE(std::abs(static_cast<long>(*heard - pausedFrame) - static_cast<long>(*expected - frame)), kRate / 1000)
            << GetParam() << " step " << step << (before ? " before the pause" : " after the resume");
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

TEST_P(PausedMusic, StartsNothingWhilePaused) {
    // The drums: what sounds at the pause rings out, and no stroke comes.
    auto samples = readWav(render(GetParam(), pausedScript(), drumsOnly(GetParam())));
    auto plain = readWav(render(GetParam(), unpausedScript(), drumsOnly(GetParam())));
    const std::size_t resumeFrame = kPauseFrame + kPausedTicks * kStepFrames;
    // The steps of the pause at which the sound grows louder than it has been since the pause.
    auto rises = [&](const std::vector<float>& render) {
        std::vector<std::size_t> steps;
        float loudest = signal::peak(render, kPauseFrame, kPauseFrame + kStepFrames);
        for (std::size_t frame = kPauseFrame + kStepFrames; frame < resumeFrame; frame += kStepFrames) {
            float level = signal::peak(render, frame, frame + kStepFrames);
            if (level > loudest * 1.05f + 0.002f) steps.push_back((frame - kPauseFrame) / kStepFrames);
            loudest = std::max(level, loudest);
        }
        return steps;
    };
    EXPECT_EQ(rises(samples), std::vector<std::size_t>{}) << GetParam();
    // Without the pause the drums play on through those steps; after the resume they play again.
    EXPECT_FALSE(rises(plain).empty()) << GetParam();
    EXPECT_GT(signal::peak(samples, resumeFrame, resumeFrame + 64 * kStepFrames), 0.05f) << GetParam();
}

TEST_F(OfflineRender, TheDrillsPadIsLetGoAtThePauseAndStruckAgainAtTheResume) {
    // A pad chord sounds across the pause: it fades out, and sounds again
    // for the rest of its length as soon as the drill plays on.
    auto samples = readWav(render("ritmo/rockrit1", pausedScript()));
    const std::size_t resumeFrame = kPauseFrame + kPausedTicks * kStepFrames;
    EXPECT_GT(signal::peak(samples, kPauseFrame - kStepFrames, kPauseFrame), 0.02f);
    EXPECT_LT(signal::peak(samples, kPauseFrame + 12 * kStepFrames, resumeFrame), 0.002f);
    EXPECT_GT(signal::peak(samples, resumeFrame, resumeFrame + 4 * kStepFrames), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(LessonAndDrill, PausedMusic, ::testing::Values("lecciones/blues1", "ritmo/rockrit1"),
                         [](const auto& param) {
                             std::string name = param.param;
                             return name.substr(name.find('/') + 1);
                         });

TEST_F(OfflineRender, TheStopButtonSilencesTheLessonWithinOneBuffer) {
    // Stopped between ticks 120 and 121: silent from the top of tick 121's frames.
    auto samples = readWav(render("lecciones/blues3", std::string(kStartLesson) + "tick 119\nclick movie/content/button_132\ntick 10\n"));
    std::size_t stopFrame = 120 * kStepFrames;
    EXPECT_GT(signal::peak(samples, stopFrame - kStepFrames, stopFrame), 0.05f);
    EXPECT_EQ(signal::peak(samples, stopFrame + kWindowBufferFrames), 0.0f);
}

TEST_F(OfflineRender, TheSameScriptRendersTheSameSamples) {
    std::string script = std::string(kStartLesson) + "tick 110\nclick movie/content/clip_5\ntick 40\n";
    std::string first = render("lecciones/funk4", script);
    std::string second = render("lecciones/funk4", script);
    EXPECT_EQ(first.size(), 44 + 151 * kStepFrames * 4);
    EXPECT_EQ(std::hash<std::string>{}(first), std::hash<std::string>{}(second));
}

TEST_F(OfflineRender, AHitRingsTheBellAndChangesNothingElse) {
    // Note 1 is due at step 39; tapped after tick 40 it rings at once.
    std::string script = std::string(kStartLesson) + "tick 39\nclick movie/content/clip_1\ntick 20\n";
    auto hit = readWav(render("lecciones/latin2", script));
    auto plain = readWav(render("lecciones/latin2", std::string(kStartLesson) + "tick 59\n"));
    ASSERT_EQ(hit.size(), plain.size());
    std::vector<float> bell(hit.size());
    for (std::size_t i = 0; i < hit.size(); ++i) bell[i] = hit[i] - plain[i];
    std::size_t from = 40 * kStepFrames;
    EXPECT_EQ(signal::peak(bell, 0, from), 0.0f);
    EXPECT_GT(signal::peak(bell, from, from + kRate / 4), 0.05f);
}

TEST_F(OfflineRender, ANoteClipSoundsItsOwnPitchOnThePiano) {
    // The level-1 exercise on the phone in Spanish; its first note is E4.
    const std::string script =
        "tick\nclick movie/content/button_1\ntick 2\nclick movie/content/main/content/btn_zoom_esp\n"
        "click movie/content/main/content/btn_esp\ntick\nclick movie/content/main/content/menu/notas/btn_notas\n"
        "click movie/content/main/content/menu/notas/ejer1sin/btn_notas_jalar\n"
        "click movie/content/main/content/menu/notas/ejer1sin/#1/btn_play_ej_esp_1\n"
        "click movie/content/main/content/menu/notas/ejer1sin/#1/btn_E4\ntick 12\n";
    auto samples = readWav(render("inicio", script));
    auto onset = signal::firstAbove(samples, 0.01f);
    ASSERT_TRUE(onset.has_value());
    EXPECT_NEAR(signal::pitch(samples, *onset + kRate / 10, kRate / 10, kRate), 329.63, 3.3);
}

TEST_F(OfflineRender, TheNotesChartSoundsTheNoteOfItsButton) {
    // The chart's button_10 shows and sounds A4.
    const std::string chart = "movie/content/main/content/menu/notas/tabla";
    const std::string script =
        "tick\nclick movie/content/button_1\ntick 2\nclick movie/content/main/content/btn_zoom_esp\n"
        "click movie/content/main/content/btn_esp\ntick\nclick movie/content/main/content/menu/notas/btn_notas\n"
        "click " + chart + "/btn_notas_jalar\ntick 2\nclick " + chart + "/chart/button_10\ntick 12\n";
    auto samples = readWav(render("inicio", script));
    auto onset = signal::firstAbove(samples, 0.01f);
    ASSERT_TRUE(onset.has_value());
    EXPECT_NEAR(signal::pitch(samples, *onset + kRate / 10, kRate / 10, kRate), 440.0, 4.4);
}

}  // namespace
}  // namespace clave::audio
