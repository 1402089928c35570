// Replaces the global allocation functions with counting ones, so it runs in a test program of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "lessons/lesson_classes.h"
#include "lessons/tap_along_root.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace {
// Total since the program started and never reset: the test takes its value before a frame and
// compares it afterwards.
std::size_t allocations = 0;

// Every form of the global allocation functions counts and goes to malloc, so that
// each delete meets memory from the same allocator (as AddressSanitizer checks).
void* counted(std::size_t size, std::size_t alignment = 0) noexcept {
    // Counted before the memory is asked for, so a failed request counts too. Frees are not
    // counted.
    ++allocations;
    // malloc(0) may return null, which countedOrThrow would take for a lack of memory, while
    // operator new has to give a non-null pointer even for size 0.
    if (size == 0) size = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up: 100
    // bytes at alignment 64 give 163 / 64 * 64 = 128.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// The ordinary forms of new must report failure by throwing. The nothrow forms call counted
// directly and hand its null to the caller.
void* countedOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = counted(size, alignment)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return countedOrThrow(size); }
void* operator new[](std::size_t size) { return countedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t a) { return countedOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return countedOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(size, static_cast<std::size_t>(a));
}
// free takes back what malloc and aligned_alloc return alike, so every form of delete can ignore
// the size and alignment it is given.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace clave::testing {
namespace {

// The steps of a clip at which, coming from the step before, nothing is placed, nothing leaves and no sound starts.
bool showsNothingNew(const Clip& clip, int step) {
    const StepChanges& changes = clip.symbol()->changes;
    // Placements whose last step is step - 1 are the ones that leave as this step comes on. Step 1
    // never qualifies, because a playing clip reaches it from its last step.
    return step > 1 && changes.starting(step).empty() && changes.ending(step - 1).empty() && changes.cues(step).empty();
}

class TickAllocations : public ::testing::TestWithParam<const char*> {};

TEST_P(TickAllocations, ASteadyTickOfAPlayingLessonAllocatesNothing) {
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
    Runtime runtime(std::move(options));
    registerLessonClasses(runtime.classes());
    auto loader = Loader::addToStage(runtime, "", GetParam());
    // The movie arrives during this frame, so content() is asked for only after it.
    runtime.stage().frame();
    auto* root = dynamic_cast<TapAlongRoot*>(loader->content());
    ASSERT_NE(root, nullptr);
    DisplayObject* start = root->childByName("button_30");
    ASSERT_NE(start, nullptr);
    // The first run gives the stage's clip list and the mixer their room; the second is measured.
    runtime.stage().click(*start);
    while (root->playing()) runtime.stage().frame();
    runtime.stage().click(*start);
    ASSERT_TRUE(root->playing());

    std::vector<int> allocatingSteps;
    allocatingSteps.reserve(static_cast<std::size_t>(root->totalSteps()));
    int steadyTicks = 0;
    while (root->playing()) {
        // Asked before the frame, about the step that the frame is going to show.
        bool steady = showsNothingNew(*root, root->currentStep() + 1);
        // Read after the question above, so that nothing done there is charged to the tick.
        std::size_t before = allocations;
        runtime.stage().frame();
        if (!steady) continue;
        ++steadyTicks;
        // The clip has advanced by now, so currentStep() is the step just shown. The push falls
        // between this comparison and the next reading and is never measured itself.
        if (allocations != before) allocatingSteps.push_back(root->currentStep());
    }
    // Guards against an empty list that only means hardly any tick was measured.
    EXPECT_GT(steadyTicks, 100);
    EXPECT_EQ(allocatingSteps, std::vector<int>{}) << "steps whose tick allocated";
}

INSTANTIATE_TEST_SUITE_P(Lessons, TickAllocations,
                         ::testing::Values("lecciones/blues13", "lecciones/rock1", "ritmo/rockrit7"));

}  // namespace
}  // namespace clave::testing
