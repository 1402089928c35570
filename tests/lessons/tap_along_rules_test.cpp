// The rules of the tap-along root and its pause control, on the real movie files.
#include <gtest/gtest.h>

#include "movie_stage.h"

namespace clave::testing {
namespace {

// Both names have to match, since movies share sound names: a lesson and a drill each have a
// "backing".
bool soundOf(Runtime& runtime, const std::string& movie, const std::string& sound) {
    for (const auto& s : runtime.mixer().playing())
        if (s.movie == movie && s.name == sound) return true;
    return false;
}

// The control must be on the root; a missing one is a null dereference here, not a test failure.
Clip& pauseControl(TapAlongRoot& root) { return *root.childAs<Clip>("pause_control"); }

class Lesson : public ::testing::Test {
protected:
    // blues1, started and played to its first note step, where clip_1 and clip_1_bis are armed.
    TapAlongRoot& startedAtFirstNote(const std::string& movie = "lecciones/blues1") {
        // The step played to below, 39, is the first note step of the lessons used here. A movie
        // with another first note step needs its own playTo, as the drills do.
        TapAlongRoot& root = stage.loadAndSettle(movie);
        stage.tap(root, "button_30");
        // EXPECT rather than ASSERT, because the function returns a value. A test goes on after a
        // failure here.
        EXPECT_TRUE(stage.playTo(root, 39));
        return root;
    }
    // No frame passes between the taps, so the root stays at its step and every tap meets the same
    // armed note.
    void tapTimes(TapAlongRoot& root, const std::string& note, int times) {
        for (int i = 0; i < times; ++i) stage.tap(root, note);
    }
    MovieStage stage;
};

TEST_F(Lesson, TheReadyStepStopsTheSoundsOfOtherMoviesToo) {
    TapAlongRoot& drill = stage.loadAndSettle("ritmo/rockrit1");
    stage.tap(drill, "button_30");
    stage.frames(10);
    // Makes sure that there is a sound to stop; otherwise the check after the second load would
    // prove nothing.
    ASSERT_TRUE(soundOf(stage.runtime(), "ritmo/rockrit1", "backing"));
    // The drill reference is not used from here on, since another movie takes the stage.
    TapAlongRoot& lesson = stage.loadAndSettle("lecciones/blues1");
    EXPECT_EQ(lesson.currentStep(), 2);
    EXPECT_FALSE(soundOf(stage.runtime(), "ritmo/rockrit1", "backing"));
    EXPECT_EQ(lesson.score(), 0);
}

TEST_F(Lesson, EachHitAddsTheIncrementToTheRunningSum) {
    struct Case {
        const char* movie;
        int firstNoteStep;
        int taps;
        const char* text;
    };
    // The texts show the sum as repeated addition leaves it, rounding included: five times 1.57
    // reads 7.8500000000000005, not 7.85. An increment of 5 adds up exactly, and 20 hits read
    // "100" with no decimal point.
    const Case cases[] = {
        {"lecciones/blues1", 39, 1, "1.57"},
        {"lecciones/blues1", 39, 3, "4.71"},
        {"lecciones/funk9", 39, 5, "7.8500000000000005"},
        {"lecciones/rock1", 39, 10, "15.700000000000001"},
        {"lecciones/latin7", 39, 43, "67.50999999999999"},
        {"ritmo/bluesrit2", 40, 20, "100"},
        {"ritmo/bluesrit2", 40, 21, "105"},
    };
    for (const Case& c : cases) {
        TapAlongRoot& root = stage.loadAndSettle(c.movie);
        stage.tap(root, "button_30");
        ASSERT_TRUE(stage.playTo(root, c.firstNoteStep));
        tapTimes(root, "clip_1", c.taps);  // a note already hit is a hit again
        EXPECT_EQ(MovieStage::scoreText(root), c.text) << c.movie << " after " << c.taps;
        // Taking the log also empties it for the next case, which runs on the same stage.
        EXPECT_EQ(stage.takeLog(), std::vector<std::string>(static_cast<std::size_t>(c.taps), "Mouse clicked"));
    }
}

TEST_F(Lesson, StopButtonAndTheHostsSendGoBackToTheReadyStepKeepingTheText) {
    // The same checks run for both ways back: the host sending the root to step 2, and the stop
    // button.
    for (bool byHost : {false, true}) {
        TapAlongRoot& root = startedAtFirstNote();
        tapTimes(root, "clip_1", 2);
        ASSERT_FALSE(stage.runtime().mixer().playing().empty());
        if (byHost) root.sendTo(2);
        else stage.tap(root, "button_132");
        EXPECT_EQ(root.currentStep(), 2);
        EXPECT_FALSE(root.playing());
        EXPECT_EQ(root.score(), 0);
        // Two hits made 3.14. The ready step clears the sum but leaves the text, so the last
        // result stays readable until the next hit.
        EXPECT_EQ(MovieStage::scoreText(root), "3.14");
        EXPECT_TRUE(stage.runtime().mixer().playing().empty());
        stage.tap(root, "button_30");
        ASSERT_TRUE(stage.playTo(root, 39));
        stage.tap(root, "clip_1_bis");
        // The first hit of the new run writes 1.57. Had the old sum survived behind the text, it
        // would be 4.71.
        EXPECT_EQ(MovieStage::scoreText(root), "1.57") << (byHost ? "host" : "stop button");
    }
}

TEST_F(Lesson, StartButtonRestartsTheRunWithoutResettingTheScore) {
    TapAlongRoot& root = startedAtFirstNote();
    tapTimes(root, "clip_1", 2);
    // Six frames on, at step 45, so that start is tapped in the middle of a run.
    stage.frames(6);
    stage.tap(root, "button_30");  // on screen during the run too
    EXPECT_EQ(root.currentStep(), 3);
    EXPECT_TRUE(root.playing());
    // The start button goes straight to step 3 and passes by the ready step, which is where the
    // score is cleared.
    EXPECT_EQ(root.score(), 3.14);
    ASSERT_TRUE(stage.playTo(root, 39));
    stage.tap(root, "clip_1");
    EXPECT_EQ(MovieStage::scoreText(root), "4.71");

    // From the end step as well: a new run, and the score keeps growing.
    ASSERT_TRUE(stage.playTo(root, 1070));
    EXPECT_FALSE(root.playing());
    stage.tap(root, "button_30");
    ASSERT_TRUE(stage.playTo(root, 55));
    stage.tap(root, "clip_2");
    // Four hits over three runs: two before the restart, one after it, and this one after the end
    // step.
    EXPECT_EQ(MovieStage::scoreText(root), "6.28");
}

// Goes through the arming steps by several routes, mid-run restarts and stops alike, while the
// buttons stay on screen. Each pass arms an object that may already have its handler, and a second
// one would answer a single tap twice.
TEST_F(Lesson, ButtonsArmedAgainKeepOneHandler) {
    TapAlongRoot& root = startedAtFirstNote();
    stage.tap(root, "button_30");  // through step 3 again with the same stop button
    stage.frames(3);
    stage.tap(root, "button_132");
    stage.tap(root, "button_30");
    stage.tap(root, "button_132");
    EXPECT_EQ(root.childByName("button_30")->handlerCount(), 1u);
    stage.tap(root, "button_30");
    stage.frames(2);
    stage.tap(root, "button_30");
    EXPECT_EQ(root.childByName("button_132")->handlerCount(), 1u);
    EXPECT_EQ(root.currentStep(), 3);
}

TEST_F(Lesson, PlainClipsThatNoStepArmsNeverScore) {
    struct Case {
        const char* movie;
        int step;
        const char* plain;
        const char* second;
    };
    // In each case both notes are on screen at the same step, but only the second is armed there.
    const Case cases[] = {
        {"lecciones/blues8", 151, "clip_8", "clip_8_bis"},
        {"lecciones/funk12", 599, "clip_36", "clip_36_bis"},
        {"lecciones/rock3", 151, "clip_8", "clip_8_bis"},  // carries blues8's schedule
    };
    for (const Case& c : cases) {
        TapAlongRoot& root = stage.loadAndSettle(c.movie);
        stage.tap(root, "button_30");
        ASSERT_TRUE(stage.playTo(root, c.step));
        stage.takeLog();
        for (int i = 0; i < 3; ++i) {
            // The tap does hit something, so the missing score comes from the lack of a handler
            // and not from tapping empty space.
            ASSERT_NE(stage.tap(root, c.plain), nullptr) << c.movie;
            stage.frame();
        }
        EXPECT_EQ(root.childByName(c.plain)->handlerCount(), 0u);
        EXPECT_EQ(root.score(), 0) << c.movie;
        EXPECT_TRUE(stage.takeLog().empty());
        // The control check: at the same place in the run, the armed partner scores at once.
        stage.tap(root, c.second);
        EXPECT_EQ(MovieStage::scoreText(root), "1.57") << c.movie;
    }
}

TEST_F(Lesson, SecondNotesBearTheirOwnNameForm) {
    struct Case {
        const char* movie;
        int step;
        const char* present;
        const char* absent;
    };
    // Second notes end in "bis" or "_bis", and the form can differ between movies at the same
    // step: blues8 has clip_70bis where blues1 has clip_70_bis. A schedule has to use the name its
    // movie uses, or the note is not found.
    const Case cases[] = {
        {"lecciones/blues8", 1047, "clip_70bis", "clip_70_bis"},
        {"lecciones/blues1", 1047, "clip_70_bis", "clip_70bis"},
        {"lecciones/funk7", 103, "clip_5bis", "clip_5_bis"},
        {"lecciones/blues13", 55, "clip_2bis", "clip_2_bis"},
        {"lecciones/blues15", 855, "clip_58bis", "clip_58_bis"},
    };
    for (const Case& c : cases) {
        TapAlongRoot& root = stage.loadAndSettle(c.movie);
        stage.tap(root, "button_30");
        ASSERT_TRUE(stage.playTo(root, c.step));
        ASSERT_NE(root.childByName(c.present), nullptr) << c.movie;
        EXPECT_EQ(root.childByName(c.absent), nullptr) << c.movie;
        stage.tap(root, c.present);
        EXPECT_EQ(root.score(), 1.57) << c.movie;
    }
}

TEST_F(Lesson, PauseHoldsTheRunWhileArmedNotesStillScore) {
    TapAlongRoot& root = startedAtFirstNote();
    stage.frames(2);
    stage.tap(*pauseControl(root).childByName("button_5"));
    // The control shows its own state by its step: 5 while paused, 1 after resume.
    EXPECT_EQ(pauseControl(root).currentStep(), 5);
    stage.frames(20);
    // Two frames past 39, and the twenty frames spent in the pause add nothing.
    EXPECT_EQ(root.currentStep(), 41);
    stage.tap(root, "clip_1");
    EXPECT_EQ(MovieStage::scoreText(root), "1.57");
    stage.tap(*pauseControl(root).childByName("button_6"));
    EXPECT_EQ(pauseControl(root).currentStep(), 1);
    // Resume brings the control back to its first step, where the pause button must not gain
    // another handler.
    EXPECT_EQ(pauseControl(root).childByName("button_5")->handlerCount(), 1u);
    stage.frame();
    EXPECT_EQ(root.currentStep(), 42);
}

TEST_F(Lesson, PauseWhileRestingLeavesTheRootAndResumeStartsTheLeadIn) {
    TapAlongRoot& root = startedAtFirstNote();
    stage.tap(root, "clip_1");
    stage.tap(*pauseControl(root).childByName("button_5"));
    stage.tap(root, "button_132");  // the ready step leaves the control paused
    EXPECT_EQ(pauseControl(root).currentStep(), 5);
    stage.tap(*pauseControl(root).childByName("button_6"));
    // Comes before any frame has passed since the resume, so the root is held before it can leave
    // step 2.
    stage.tap(*pauseControl(root).childByName("button_5"));  // a pause at the ready step changes nothing
    stage.frames(5);
    EXPECT_EQ(root.currentStep(), 2);
    stage.tap(*pauseControl(root).childByName("button_6"));
    stage.frame();
    // Resume leads into step 3 without the start button, and that step still does its work: it
    // arms the stop button and starts the backing sound.
    EXPECT_EQ(root.currentStep(), 3);
    EXPECT_TRUE(root.playing());
    EXPECT_TRUE(MovieStage::armedBy(*root.childByName("button_132"), root, "stopHandler"));
    EXPECT_TRUE(soundOf(stage.runtime(), "lecciones/blues1", "backing"));
    ASSERT_TRUE(stage.playTo(root, 39));
    stage.tap(root, "clip_1");
    // The hit made before the stop was cleared at the ready step, so this reads 1.57 and not 3.14.
    EXPECT_EQ(MovieStage::scoreText(root), "1.57");
}

TEST_F(Lesson, ResumeAtTheEndStepRunsNothingUntilTheExitStep) {
    // Loaded by hand because the test needs the loader itself, to see when it lets the root go.
    auto loader = stage.load("ritmo/bluesrit9");
    stage.frame();
    auto& root = dynamic_cast<TapAlongRoot&>(*loader->content());
    stage.tap(root, "button_30");
    ASSERT_TRUE(stage.playTo(root, 770));
    EXPECT_FALSE(root.playing());
    stage.tap(*pauseControl(root).childByName("button_5"));
    stage.tap(*pauseControl(root).childByName("button_6"));
    stage.takeLog();
    // Counted from here, since the ready step stops the sounds too and has already raised the
    // count.
    int stopsBefore = stage.runtime().mixer().stopAllCount();
    // Nine of the ten steps from the end step, 770, to the exit step, 780. Up to 779 the root
    // stays on its loader and no stop is sent.
    stage.frames(9);
    EXPECT_EQ(root.currentStep(), 779);
    EXPECT_EQ(loader->content(), &root);
    EXPECT_EQ(stage.runtime().mixer().stopAllCount(), stopsBefore);
    // The next frame takes the root off its loader; without this reference the checks after it
    // could read a destroyed object.
    auto keep = root.shared_from_this();
    stage.frame();
    EXPECT_EQ(root.currentStep(), 780);
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(stage.runtime().mixer().stopAllCount(), stopsBefore + 1);
    EXPECT_TRUE(stage.runtime().mixer().playing().empty());
    EXPECT_TRUE(stage.takeLog().empty());
    stage.frames(5);  // off the stage, it goes nowhere
    EXPECT_EQ(root.currentStep(), 780);
}

TEST_F(Lesson, RhythmNotesComeInTheirOwnOrder) {
    // bluesrit10 arms clip_20 at its fourth note step, 185, before clip_4 at 199.
    TapAlongRoot& root = stage.loadAndSettle("ritmo/bluesrit10");
    stage.tap(root, "button_30");
    for (auto [step, note] : {std::pair{80, "clip_1"}, {106, "clip_2"}, {152, "clip_3"}}) {
        ASSERT_TRUE(stage.playTo(root, step));
        stage.tap(root, note);
    }
    ASSERT_TRUE(stage.playTo(root, 185));
    stage.tapAt(MovieStage::placedMiddle(root, "clip_4"));
    // Three hits at 5 points each. The tap where clip_4 is placed adds nothing, because that note
    // is not due until step 199.
    EXPECT_EQ(root.score(), 15);
    stage.tap(root, "clip_20");
    EXPECT_EQ(MovieStage::scoreText(root), "20");

    // rockrit4: clip_18 at 491 and clip_19 at 499, both on screen and scoring from 499.
    TapAlongRoot& close = stage.loadAndSettle("ritmo/rockrit4");
    stage.tap(close, "button_30");
    ASSERT_TRUE(stage.playTo(close, 499));
    // clip_18 was armed eight steps earlier and still answers, so two notes in close succession
    // can both be hit late: 5 + 5 = 10.
    stage.tap(close, "clip_18");
    stage.tap(close, "clip_19");
    EXPECT_EQ(MovieStage::scoreText(close), "10");
}

}  // namespace
}  // namespace clave::testing
