#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/audio/music_engine.h"
#include "app/audio/sound_font.h"
#include "runtime/music.h"
#include "signal.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLAVE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CLAVE_ASAN 1
#endif
#ifdef CLAVE_ASAN
// The sanitizer's own hooks on every malloc and free (its allocator_interface.h).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                          void (*onFree)(const volatile void*));
#endif

// Counts allocations and lock calls made on a watched thread. malloc itself
// is counted through the sanitizer's hooks (or operator new without one);
// locks by taking the place of pthread_mutex_lock for the whole program.
namespace {
thread_local bool watched = false;
std::atomic<int> allocations{0};
std::atomic<int> locks{0};

#ifdef CLAVE_ASAN
void onMalloc(const volatile void*, std::size_t) {
    if (watched) ++allocations;
}
void onFree(const volatile void*) {
    if (watched) ++allocations;
}
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
#endif
}  // namespace

#ifndef CLAVE_ASAN
// Without the sanitizer's hooks, C++ allocations at least are counted.
void* operator new(std::size_t size) {
    if (watched) ++allocations;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) {
    using Lock = int (*)(pthread_mutex_t*);
    static Lock real = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    if (watched) ++locks;
    return real(mutex);
}

namespace clave::audio {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kStep = kRate / 24;
constexpr std::size_t kWindowBufferFrames = 512;

AudioCommand note(std::uint64_t group, std::int64_t start, std::int64_t end, int instrument, int key, int velocity = 100) {
    AudioCommand c;
    c.group = group;
    c.start = start;
    c.end = end;
    c.instrument = static_cast<std::int16_t>(instrument);
    c.key = static_cast<std::int8_t>(key);
    c.velocity = static_cast<std::int8_t>(velocity);
    return c;
}

AudioCommand stop(std::uint64_t group, std::int64_t at) {
    AudioCommand c;
    c.kind = AudioCommand::Kind::StopGroup;
    c.group = group;
    c.start = at;
    return c;
}

std::vector<float> renderMono(MusicEngine& engine, std::size_t frames, std::size_t block = 512) {
    std::vector<float> stereo(2 * frames);
    for (std::size_t done = 0; done < frames; done += block)
        engine.render(stereo.data() + 2 * done, std::min(block, frames - done));
    return signal::leftOf(stereo);
}

class SoundFontEngine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kSoundFontPath)) << "install timgm6mb-soundfont";
        engine.loadSoundFont(kSoundFontPath);
        engine.waitUntilLoaded();
        ASSERT_EQ(engine.voice(), MusicEngine::Voice::SoundFont) << engine.loadError();
    }
    MusicEngine engine{kRate};
};

TEST_F(SoundFontEngine, NotesStartAtTheirExactFrameWhateverTheBufferSize) {
    // Steps 1, 2 and 5 and half way through step 7, a second apart so each
    // rings out before the next; buffers of an odd size.
    const std::int64_t starts[] = {kRate + kStep, 2 * kRate + 2 * kStep, 3 * kRate + 5 * kStep, 4 * kRate + 7 * kStep + kStep / 2};
    for (std::int64_t start : starts)
        engine.send(note(static_cast<std::uint64_t>(start), start, start + kStep, kDrumKit, 37 /* side stick */));
    auto out = renderMono(engine, 5 * kRate, 333);
    for (std::int64_t start : starts) {
        auto from = static_cast<std::size_t>(start);
        EXPECT_EQ(signal::peak(out, from - 200, from), 0.0f) << start;  // nothing before it
        auto onset = signal::firstAbove(out, 1e-4f, from);
        ASSERT_TRUE(onset.has_value()) << start;
        EXPECT_LT(*onset - from, static_cast<std::size_t>(kRate / 1000)) << start;
    }
}

TEST_F(SoundFontEngine, APianoNoteSoundsItsPitch) {
    engine.send(note(1, 0, kRate, 0, 69));  // A4
    auto out = renderMono(engine, kRate / 2);
    EXPECT_NEAR(signal::pitch(out, kRate / 10, kRate / 10, kRate), 440.0, 4.4);
}

TEST_F(SoundFontEngine, AStoppedGroupIsSilentWithinOneBufferWhileAnotherPlaysOn) {
    engine.send(note(1, 0, 10 * kRate, 48, 60));  // strings, held
    engine.send(note(1, 0, 10 * kRate, 48, 64));
    engine.send(note(1, kRate, 10 * kRate, 48, 67));  // still to come when stopped
    auto out = renderMono(engine, kRate / 2);
    ASSERT_GT(signal::peak(out, kRate / 4), 0.01f);
    engine.send(stop(1, kRate / 2 + 100));
    out = renderMono(engine, kRate);
    EXPECT_GT(signal::peak(out, 0, 100), 0.01f);  // up to its stop
    EXPECT_EQ(signal::peak(out, 100 + kWindowBufferFrames), 0.0f);
    // The fade has no step in it: no frame jumps much from the one before.
    for (std::size_t i = 101; i < 100 + kWindowBufferFrames; ++i) EXPECT_LT(std::abs(out[i] - out[i - 1]), 0.05f) << i;

    engine.send(note(2, 2 * kRate, 3 * kRate, 0, 60));
    engine.send(note(3, 2 * kRate, 3 * kRate, 0, 64));
    engine.send(stop(2, 2 * kRate + kStep));
    out = renderMono(engine, kRate);
    EXPECT_GT(signal::peak(out, kRate / 2 - 1000, kRate / 2 + kStep * 3), 0.01f);  // group 3 plays on
}

TEST_F(SoundFontEngine, ARewindDropsTheGroupsNotesFromItsFrameAndKeepsTheRest) {
    engine.send(note(1, 0, kStep, kDrumKit, 37));  // before the rewind's frame: plays
    engine.send(note(1, kRate / 2, kRate / 2 + kStep, kDrumKit, 37));  // dropped
    engine.send(note(2, kRate / 2, kRate / 2 + kStep, kDrumKit, 37));  // another group: plays
    AudioCommand rewind;
    rewind.kind = AudioCommand::Kind::Rewind;
    rewind.group = 1;
    rewind.start = kRate / 4;
    engine.send(rewind);
    auto out = renderMono(engine, kRate);
    EXPECT_GT(signal::peak(out, 0, kStep), 0.01f);
    // One stroke, not two: the same as group 2 alone.
    MusicEngine alone(kRate);
    alone.loadSoundFont(kSoundFontPath);
    alone.waitUntilLoaded();
    alone.send(note(1, 0, kStep, kDrumKit, 37));
    alone.send(note(2, kRate / 2, kRate / 2 + kStep, kDrumKit, 37));
    EXPECT_EQ(renderMono(alone, kRate), out);
}

TEST_F(SoundFontEngine, TheSameCommandsRenderTheSameSamples) {
    MusicEngine other(kRate);
    other.loadSoundFont(kSoundFontPath);
    other.waitUntilLoaded();
    for (MusicEngine* e : {&engine, &other}) {
        e->send(note(1, 0, kRate, 0, 60));
        e->send(note(1, kStep, kRate, kDrumKit, 36));
    }
    EXPECT_EQ(renderMono(engine, kRate, 512), renderMono(other, kRate, 300));
}

TEST_F(SoundFontEngine, RenderTakesNoLockAndAllocatesNothingOnTheAudioThread) {
    for (int k = 0; k < 200; ++k)
        engine.send(note(static_cast<std::uint64_t>(1 + k % 5), k * kStep / 2, k * kStep / 2 + kStep * 3,
                         k % 3 == 0 ? kDrumKit : k % 7, 40 + k % 40));
    engine.send(stop(2, 30 * kStep));
    std::thread audio([&] {
        std::vector<float> buffer(2 * 512);
        watched = true;
        {  // the counters do see what they count
            std::mutex mutex;
            mutex.lock();
            mutex.unlock();
            auto unused = std::make_unique<int>(1);
        }
        EXPECT_GT(locks.exchange(0), 0);
        EXPECT_GT(allocations.exchange(0), 0);
        for (int i = 0; i < 500; ++i) engine.render(buffer.data(), 256 + static_cast<std::size_t>(i % 256));
        watched = false;
    });
    audio.join();
#ifdef CLAVE_ASAN
    ASSERT_NE(hooksInstalled, 0);
#endif
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(locks.load(), 0);
}

TEST(MusicEngine, AStopIsNeverLostWhenMoreNotesWaitThanItHoldsRoom) {
    MusicEngine engine(kRate);
    engine.useTones();
    engine.send(note(1, 0, 10 * kRate, 0, 69));
    renderMono(engine, 512);
    for (int k = 0; k < 1500; ++k) engine.send(note(2, 5 * kRate + k, 5 * kRate + k + 10, 0, 60));  // far ahead
    engine.send(stop(1, 0));
    auto out = renderMono(engine, kRate / 2);
    EXPECT_EQ(signal::peak(out, kWindowBufferFrames), 0.0f);
}

TEST(MusicEngine, NotesAskedForWhileLoadingStartWhenTheSoundFontIsReady) {
    MusicEngine engine(kRate);
    engine.send(note(1, 0, 10 * kRate, 0, 60));
    engine.send(note(1, 0, kStep, 0, 72));  // over before the SoundFont is ready
    engine.loadSoundFont(kSoundFontPath);
    // However long loading takes, nothing sounds before it is done.
    auto early = renderMono(engine, 512);
    engine.waitUntilLoaded();
    if (signal::peak(early) == 0.0f) {
        auto frames = engine.framesRendered();
        auto later = renderMono(engine, static_cast<std::size_t>(2 * kStep));
        EXPECT_GT(signal::peak(later), 0.01f) << "started at frame " << frames;
    }
    // Held on until its end, one note sounds (C4, not C5).
    auto held = renderMono(engine, kRate / 2);
    EXPECT_NEAR(signal::pitch(held, kRate / 4, kRate / 10, kRate), 261.6, 2.6);
}

TEST(MusicEngine, WithoutTheSoundFontFileItPlaysTonesAndSaysWhy) {
    MusicEngine engine(kRate);
    engine.loadSoundFont("/nonexistent/none.sf2");
    engine.waitUntilLoaded();
    EXPECT_EQ(engine.voice(), MusicEngine::Voice::Tones);
    EXPECT_EQ(engine.loadError(), "no SoundFont at /nonexistent/none.sf2");
    engine.send(note(1, 0, kRate, 0, 69));
    auto out = renderMono(engine, kRate / 4);
    EXPECT_NEAR(signal::pitch(out, kRate / 10, kRate / 10, kRate), 440.0, 4.4);
}

}  // namespace
}  // namespace clave::audio
