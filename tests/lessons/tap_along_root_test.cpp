// The root's own rules on small hand-made movies, where a layout can keep a
// tap note on screen before its note step and across runs.
#include <gtest/gtest.h>

#include "lessons/lesson_classes.h"
#include "lessons/tap_along_root.h"
#include "movie_stage.h"
#include "tests/support/test_runtime.h"

namespace clave::testing {
namespace {

using nlohmann::json;

// Twelve steps; clip_1 is due at step 5 but on screen from step 1 to the end.
json fixtureMovie(json data) {
    // Every placement lasts to step 12, the last one, so an object stays the same from its first
    // step on unless the movie wraps round.
    auto place = [](const char* name, const char* symbol, int from) {
        return json{{"name", name}, {"symbol", symbol}, {"from", from}, {"to", 12}};
    };
    // A brace list made up only of pairs that begin with a string becomes a JSON object; other
    // lists become arrays. The extra braces round the single sound therefore make an array of one
    // object, and dropping them would change the format.
    json root = {{"class", "TapAlongRoot"},
                 {"steps", 12},
                 {"placements",
                  {place("button_30", "button", 1), place("button_132", "button", 1), place("score_txt", "text", 1),
                   place("clip_1", "note", 1), place("pause_control", "pause", 1)}},
                 {"sounds", {{{"step", 3}, {"sound", "backing"}}}},
                 {"data", std::move(data)}};
    json symbols = {{"root", root},
                    {"button", {{"kind", "button"}}},
                    {"text", {{"kind", "text"}, {"text", "-"}}},
                    {"note", {{"class", "TapNote"}, {"steps", 2}}},
                    {"pause",
                     {{"class", "CLIPPARAR_PLAY_16"},
                      {"steps", 10},
                      {"placements",
                       {{{"name", "button_5"}, {"symbol", "button"}, {"from", 1}, {"to", 4}},
                        {{"name", "button_6"}, {"symbol", "button"}, {"from", 5}, {"to", 9}}}}}}};
    return {{"format", 1}, {"root", "root"}, {"symbols", symbols}};
}

// clip_9 is due at step 7 but has no placement in the fixture movie, which gives the missing-note
// test its case. The exit step is a parameter so that a test can put it past the movie's twelve
// steps.
json scheduleData(int exitStep = 12) {
    return {{"noteSchedule",
             {{"noteSteps", {{{"step", 5}, {"notes", {"clip_1"}}}, {{"step", 7}, {"notes", {"clip_9"}}}}},
              {"unarmedNotes", json::array()},
              {"scoreIncrement", 1.5},
              {"endStep", 8},
              {"exitStep", exitStep}}}};
}

class FixtureRoot : public ::testing::Test {
protected:
    // The classes have to be registered before the movie is loaded, since its symbols name them,
    // and one frame must pass before the root is looked up. It throws where a test would assert,
    // because ASSERT macros work only in functions that return void. The returned root stays valid
    // through the loader member.
    TapAlongRoot& load(json data) {
        registerLessonClasses(t.runtime().classes());
        t.files().put("fixture", fixtureMovie(std::move(data)).dump());
        loader = t.loaderOnStage("fixture");
        t.runtime().stage().frame();
        auto* root = dynamic_cast<TapAlongRoot*>(loader->content());
        if (root == nullptr) throw std::runtime_error("the fixture did not load");
        return *root;
    }
    // The child must be on the root at its current step: the lookup is dereferenced unchecked.
    void click(TapAlongRoot& root, const char* name) { t.runtime().stage().click(*root.childByName(name)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) t.runtime().stage().frame();
    }

    TestRuntime t;
    std::shared_ptr<Loader> loader;
};

TEST_F(FixtureRoot, ANoteOnScreenBeforeItsStepAnswersNothingAndArmingAgainAddsNothing) {
    TapAlongRoot& root = load(scheduleData());
    // Kept to show later that the second run meets the same object, not a new one with a clean
    // handler list.
    DisplayObject& note = *root.childByName("clip_1");
    click(root, "clip_1");
    EXPECT_EQ(root.score(), 0);
    click(root, "button_30");
    frames(1);  // step 4
    click(root, "clip_1");
    EXPECT_EQ(root.score(), 0);
    EXPECT_TRUE(t.takeLog().empty());

    frames(1);  // step 5 arms it
    click(root, "clip_1");
    EXPECT_EQ(root.score(), 1.5);
    // Back to the ready step and through the note step again: still one handler.
    click(root, "button_132");
    click(root, "button_30");
    // Start goes to step 3, so two frames reach the note step, 5, for the second time.
    frames(2);
    ASSERT_EQ(root.currentStep(), 5);
    EXPECT_EQ(root.childByName("clip_1"), &note);
    EXPECT_EQ(note.handlerCount(), 1u);
    click(root, "clip_1");
    // The stop button's trip to the ready step cleared the first 1.5, so one hit gives 1.5 again.
    // A handler added twice would have given 3.
    EXPECT_EQ(root.score(), 1.5);
    EXPECT_EQ(MovieStage::scoreText(root), "1.5");
    EXPECT_EQ(root.childByName("button_30")->handlerCount(), 1u);
    EXPECT_EQ(root.childByName("button_132")->handlerCount(), 1u);
}

TEST_F(FixtureRoot, ANoteMissingAtItsStepIsReportedAndTheRunGoesOn) {
    TapAlongRoot& root = load(scheduleData());
    click(root, "button_30");
    // Drops what was logged so far, so that the comparison below sees only the lines of these
    // steps.
    t.takeLog();
    // Three plus four frames is seven.
    frames(4);  // step 7 arms clip_9, which the layout lacks
    EXPECT_EQ(t.takeLog(), std::vector<std::string>{"TapAlongRoot at step 7: no control to arm with noteTapHandler"});
    frames(1);
    EXPECT_EQ(root.currentStep(), 8);
    EXPECT_FALSE(root.playing());
}

TEST_F(FixtureRoot, AnUnusableScheduleIsReportedAndArmsNoNote) {
    struct Case {
        json data;
        std::string line;
    };
    const Case cases[] = {
        {json::object(), "fixture: unusable note schedule at /: missing \"noteSchedule\"; no tap note will be armed"},
        {scheduleData(40), "fixture: unusable note schedule at /noteSchedule/exitStep: the root has only 12 steps; "
                           "no tap note will be armed"},
    };
    // Each case gets a runtime of its own instead of the fixture's, so the log holds only the line
    // from loading this movie.
    for (const Case& c : cases) {
        TestRuntime fresh;
        registerLessonClasses(fresh.runtime().classes());
        fresh.files().put("fixture", fixtureMovie(c.data).dump());
        auto movie = fresh.loaderOnStage("fixture");
        fresh.runtime().stage().frame();
        auto* root = dynamic_cast<TapAlongRoot*>(movie->content());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(fresh.takeLog(), std::vector<std::string>{c.line});
        EXPECT_FALSE(root->schedule().has_value());
        EXPECT_EQ(root->currentStep(), 2);
        fresh.runtime().stage().click(*root->childByName("button_30"));
        // Nine frames lead from step 3 to step 12 and two more wrap round to step 2, where the
        // root rests for the remaining frames. Step 5 has been passed by then, so the zero
        // handlers below mean that it armed nothing.
        for (int i = 0; i < 30; ++i) fresh.runtime().stage().frame();  // round and back to the ready step
        EXPECT_EQ(root->currentStep(), 2);
        EXPECT_EQ(root->childByName("clip_1")->handlerCount(), 0u);
        fresh.runtime().stage().click(*root->childByName("clip_1"));
        EXPECT_EQ(root->score(), 0);
    }
}

}  // namespace
}  // namespace clave::testing
