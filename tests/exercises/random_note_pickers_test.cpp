// The random note jump and the three picker classes, on a small movie whose
// host exercise is a probe that logs every step it shows.
#include <gtest/gtest.h>

#include <array>

#include "exercises/note_reading_exercise.h"
#include "exercises/random_note_pickers.h"
#include "runtime/class_registry.h"
#include "runtime/random_source.h"
#include "tests/support/test_runtime.h"

namespace clave::testing {
namespace {

TEST(RandomNoteJump, FavoursTheLowestStepAndHalvesTheHighest) {
    // The fixed seed gives the same counts on every run, so the tolerances cannot fail by chance
    // now and then.
    RandomSource random(20240611);
    constexpr int kDraws = 58000;  // 1000 per 1/58
    // Indexed by the step itself, so slots 0 and 1 stay empty; the range asserts in the loop also
    // keep the index inside the array.
    std::array<int, 30> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int step = randomQuestionStep(random);
        ASSERT_GE(step, 2);
        ASSERT_LE(step, 29);
        ++counts[static_cast<std::size_t>(step)];
    }
    // Expected: 5000 at step 2, 2000 at each of 3 to 28, 1000 at 29.
    EXPECT_NEAR(counts[2], 5000, 400);
    // The allowed 200 is about six standard deviations: sqrt(58000 * 1/58 * 57/58) is near 31.
    EXPECT_NEAR(counts[29], 1000, 200);
    for (std::size_t step = 3; step <= 28; ++step) EXPECT_NEAR(counts[step], 2000, 300) << "step " << step;
}

// A host with question steps, holding one picker of each class; the probe
// logs "root@<step>" at each step it shows.
constexpr const char* kPickerMovie = R"({"format": 1, "root": "host", "symbols": {
  "host": {"class": "Probe", "steps": 55, "placements": [
    {"name": "slow", "symbol": "slow", "from": 1, "to": 55},
    {"name": "fast", "symbol": "fast", "from": 1, "to": 55},
    {"name": "error", "symbol": "error", "from": 1, "to": 55}]},
  "slow": {"class": "A4copy_316", "steps": 50},
  "fast": {"class": "A4_431", "steps": 20},
  "error": {"class": "CLIPERRORSIN_384", "steps": 15,
            "placements": [{"name": "btn_play", "symbol": "skip", "from": 1, "to": 15}]},
  "skip": {"kind": "button", "shapes": [{"w": 10, "h": 10}]}
}})";

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The classes are registered before the movie starts, so that the class names in its
        // symbols can be found when the clips are made.
        registerRandomNotePickers(rt.runtime().classes());
        host = rt.start(kPickerMovie);
        ASSERT_NE(host, nullptr);
        host->sendTo(1);
        rt.takeLog();
    }
    Clip& picker(const char* name) { return *host->childAs<Clip>(name); }
    // Call this right before the frame that jumps: any draw in between moves the runtime's
    // sequence on and makes the prediction stale.
    int nextJump() {
        RandomSource copy = rt.runtime().random();
        return randomQuestionStep(copy);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.runtime().stage().frame();
    }

    TestRuntime rt;
    Clip* host = nullptr;
};

TEST_F(PickerTest, PlacedPickersRestAtTheirFirstStep) {
    for (const char* name : {"slow", "fast", "error"}) {
        EXPECT_EQ(picker(name).currentStep(), 1) << name;
        EXPECT_FALSE(picker(name).playing()) << name;
    }
}

TEST_F(PickerTest, AnswerRunJumpsEightStepsLater) {
    for (const char* name : {"slow", "fast"}) {
        SCOPED_TRACE(name);
        picker(name).playFrom(2);
        // Seven frames bring the picker from step 2 to 9; the eighth shows step 10, where it
        // jumps.
        frames(7);
        // Jumps pick steps 2 to 29, so a host still at step 1 proves that none has happened.
        EXPECT_EQ(host->currentStep(), 1);
        int expected = nextJump();
        frames(1);
        EXPECT_EQ(host->currentStep(), expected);
        EXPECT_FALSE(host->playing());
        host->sendTo(1);
    }
}

TEST_F(PickerTest, AfterItsJumpEachNoteClipKindMakesNoSecond) {
    Clip& slow = picker("slow");
    Clip& fast = picker("fast");
    slow.playFrom(2);
    fast.playFrom(2);
    frames(8);
    rt.takeLog();
    // Long enough for the fast picker to go from 10 to its last step 20 and wrap to 1 on the
    // eleventh frame.
    frames(40);
    EXPECT_EQ(slow.currentStep(), 10);  // rests where it jumped
    EXPECT_FALSE(slow.playing());
    EXPECT_EQ(fast.currentStep(), 1);  // played on round to its step 1
    EXPECT_FALSE(fast.playing());
    EXPECT_TRUE(rt.takeLog().empty()) << "the host moved again";
}

TEST_F(PickerTest, ASecondHitRestartsTheAnswerRun) {
    Clip& fast = picker("fast");
    fast.playFrom(2);
    // Stops at step 7, before the jump. With the seven frames after the restart, twelve have
    // passed since the first hit, so a run that was not restarted would have jumped by then.
    frames(5);
    fast.playFrom(2);
    frames(7);
    EXPECT_EQ(host->currentStep(), 1);
    frames(1);
    EXPECT_NE(host->currentStep(), 1);
}

TEST_F(PickerTest, EntryRunTimesOutOnlyInTheTimingKind) {
    picker("fast").playFrom(11);
    // From step 11 the fast picker wraps to 1 after ten frames, so sixty leave ample room for a
    // late jump to show.
    frames(60);
    EXPECT_EQ(host->currentStep(), 1) << "A4_431 has no time-out";
    EXPECT_EQ(picker("fast").currentStep(), 1);

    picker("slow").playFrom(11);
    // 11 + 35 is step 46, so the time-out comes on the next frame, at step 47.
    frames(35);
    EXPECT_EQ(host->currentStep(), 1);
    int expected = nextJump();
    frames(1);
    EXPECT_EQ(host->currentStep(), expected);
    frames(10);
    EXPECT_EQ(picker("slow").currentStep(), 1);
    EXPECT_FALSE(picker("slow").playing());
}

TEST_F(PickerTest, AHitDuringAnEntryRunReplacesItsTimeOut) {
    Clip& slow = picker("slow");
    slow.playFrom(11);
    frames(20);
    // The entry run stands at step 31 here, 16 frames before its time-out at 47.
    slow.playFrom(2);
    frames(8);
    int jumped = host->currentStep();
    EXPECT_NE(jumped, 1);
    // Back at step 1 with an empty log, the host would show a late second jump even if it picked
    // the same step as the first.
    host->sendTo(1);
    rt.takeLog();
    frames(60);
    EXPECT_EQ(host->currentStep(), 1);
    EXPECT_TRUE(rt.takeLog().empty());
}

TEST_F(PickerTest, ErrorClipButtonJumpsFiveStepsLater) {
    Clip& error = picker("error");
    rt.runtime().stage().click(*error.childByName("btn_play"));
    EXPECT_EQ(error.currentStep(), 5);
    // Four frames lead from step 5 to 9, and the fifth reaches step 10, where this clip jumps.
    frames(4);
    EXPECT_EQ(host->currentStep(), 1);
    int expected = nextJump();
    frames(1);
    EXPECT_EQ(host->currentStep(), expected);
    frames(10);
    EXPECT_EQ(error.currentStep(), 1);
    EXPECT_FALSE(error.playing());
}

TEST_F(PickerTest, APickerTakenOffItsExerciseMakesNoJump) {
    // The shared pointer keeps the picker alive after its removal, so it can still be sent to a
    // step.
    auto fast = host->sharedChild(&picker("fast"));
    host->removeChild(fast.get());
    RandomSource before = rt.runtime().random();
    // Step 10 is where a placed picker of this class jumps.
    static_cast<Clip&>(*fast).sendTo(10);
    EXPECT_EQ(host->currentStep(), 1);
    // Both sources give their next number here; had the picker drawn one, the runtime's would be
    // one ahead of the copy and the two would differ.
    EXPECT_EQ(before.uniform(), rt.runtime().random().uniform()) << "no number was drawn";
}

}  // namespace
}  // namespace clave::testing
