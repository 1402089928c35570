// Every lesson and rhythm movie file, loaded through the loader and played
// through from the screen: start, pause and resume, a tap on every tap note
// at its note step, the end step, and on to the exit step.
#include <gtest/gtest.h>

#include <map>

#include "content/lesson_tables.h"
#include "expected_schedules.h"
#include "movie_stage.h"
#include "runtime/loader.h"

namespace clave::testing {
namespace {

// Holds no state: the movie comes from GetParam and every run builds its own MovieStage.
class TapAlongMovie : public ::testing::TestWithParam<ExpectedMovie> {};

// Test names may hold only letters, digits and underscores, so "lecciones/blues1" becomes
// "lecciones_blues1".
std::string movieName(const ::testing::TestParamInfo<ExpectedMovie>& info) {
    std::string name = info.param.file;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

TEST_P(TapAlongMovie, PlaysItsScheduleFromTheScreen) {
    const ExpectedMovie& expected = GetParam();
    MovieStage stage;
    auto loader = stage.load(expected.file);
    stage.frame();
    auto* root = dynamic_cast<TapAlongRoot*>(loader->content());
    ASSERT_NE(root, nullptr) << stage.takeLog().size() << " debug lines";
    ASSERT_TRUE(root->schedule().has_value());
    EXPECT_EQ(*root->schedule(), expected.schedule);

    // Loaded, it rests at its ready step with only the start button armed.
    EXPECT_EQ(root->currentStep(), 2);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(root->score(), 0);
    EXPECT_EQ(root->childByName("button_132"), nullptr);
    EXPECT_TRUE(MovieStage::armedNotes(*root).empty());

    // tap returns the object it hit, so the comparison also shows that nothing lies over the start
    // button. The root is at step 3 straight after the tap, before any frame.
    ASSERT_EQ(stage.tap(*root, "button_30"), root->childByName("button_30"));
    EXPECT_EQ(root->currentStep(), 3);
    EXPECT_TRUE(root->playing());
    ASSERT_NE(root->childByName("button_132"), nullptr);
    EXPECT_TRUE(MovieStage::armedBy(*root->childByName("button_132"), *root, "stopHandler"));

    // A pause in the lead-in holds the root where it is; resume plays it on.
    stage.frames(5);
    auto* control = root->childAs<Clip>("pause_control");
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->childByName("button_5"), nullptr);
    stage.tap(*control->childByName("button_5"));
    // Five frames from step 3 should make this 8. The ten frames that follow must leave it there,
    // and the first frame after resume must give 9.
    int pausedAt = root->currentStep();
    stage.frames(10);
    EXPECT_EQ(root->currentStep(), pausedAt);
    EXPECT_FALSE(root->playing());
    ASSERT_NE(control->childByName("button_6"), nullptr);
    stage.tap(*control->childByName("button_6"));
    stage.frame();
    EXPECT_EQ(root->currentStep(), pausedAt + 1);

    // Note steps by number, as pointers into the test's parameter, which outlives the loop.
    std::map<int, const NoteStep*> due;
    for (const NoteStep& entry : expected.schedule.noteSteps) due[entry.step] = &entry;
    // Every note seen armed so far. Nothing is taken out, so a note still armed from an earlier
    // step does not count as new at this one.
    std::set<std::string> armed;
    double score = 0;
    int hits = 0;
    while (root->playing() && root->currentStep() < expected.schedule.endStep) {
        int next = root->currentStep() + 1;
        if (auto d = due.find(next); d != due.end())
            for (const std::string& note : d->second->notes) {
                stage.tapAt(MovieStage::placedMiddle(*root, note));  // not due yet: scores nothing
                ASSERT_EQ(root->score(), score) << note << " answered before its step " << next;
            }
        stage.frame();
        ASSERT_EQ(root->currentStep(), next);
        // A set walks in name order, so fresh comes out sorted. That is why the expected notes are
        // sorted in a copy below, while wanted keeps the schedule's order for the taps.
        std::set<std::string> now = MovieStage::armedNotes(*root);
        std::vector<std::string> fresh;
        for (const std::string& name : now)
            if (!armed.contains(name)) fresh.push_back(name);
        std::vector<std::string> wanted;
        if (auto d = due.find(next); d != due.end()) wanted = d->second->notes;
        std::vector<std::string> sortedWanted = wanted;
        std::sort(sortedWanted.begin(), sortedWanted.end());
        // Works in both directions: a note armed at a step that is not its own fails here, and so
        // does a due note left unarmed. Between note steps both lists are empty.
        ASSERT_EQ(fresh, sortedWanted) << "at step " << next;
        armed.insert(fresh.begin(), fresh.end());
        for (const std::string& note : wanted) {
            DisplayObject* hit = stage.tap(*root, note);
            ASSERT_NE(hit, nullptr);
            // The topmost object under the tap may be the note itself or an object whose host is
            // the note.
            EXPECT_TRUE(hit == root->childByName(note) || hit->host() == root->childByName(note)) << note;
            // Added up hit by hit, as the root's score is, so both sums round alike and can be
            // compared exactly. Multiplying hits by the increment could differ in the last digits:
            // ten times 1.57 added up prints as 15.700000000000001.
            score += expected.schedule.scoreIncrement;
            ++hits;
            ASSERT_EQ(root->score(), score) << note;
            EXPECT_EQ(root->childAs<Clip>(note)->currentStep(), TapAlongRoot::kHitStep);
        }
    }
    EXPECT_EQ(root->currentStep(), expected.schedule.endStep);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(MovieStage::scoreText(*root), expected.fullScoreText);
    // The log has not been taken since the movie was loaded, so this covers the whole run: one
    // line for each hit, and none for the early taps or the buttons.
    std::vector<std::string> log = stage.takeLog();
    EXPECT_EQ(log, std::vector<std::string>(static_cast<std::size_t>(hits), "Mouse clicked"));

    // At the end step the start button is on screen, and resume plays on to the exit step.
    EXPECT_EQ(stage.runtime().stage().hitTest(MovieStage::placedMiddle(*root, "button_30")), root->childByName("button_30"));
    // Pause has to come first, since the resume button is on the control only while it is paused.
    stage.tap(*control->childByName("button_5"));
    stage.tap(*control->childByName("button_6"));
    EXPECT_TRUE(root->playing());
    // The loader lets go of the root at the exit step. This reference keeps it alive for the
    // checks after that.
    std::shared_ptr<DisplayObject> keep = root->shared_from_this();
    stage.frames(expected.schedule.exitStep - expected.schedule.endStep);
    EXPECT_EQ(loader->content(), nullptr) << "the root is still on its loader at step " << root->currentStep();
    EXPECT_EQ(root->currentStep(), expected.schedule.exitStep);
    EXPECT_TRUE(stage.runtime().mixer().playing().empty());
}

INSTANTIATE_TEST_SUITE_P(All, TapAlongMovie, ::testing::ValuesIn(allTapAlongMovies()), movieName);

TEST(LessonChoices, EachOtherLessonCarriesOneOfTheTwentySchedulesSpreadEvenly) {
    std::map<std::string, int> carried;
    // Counts start at zero for each schedule source among the lessons; rhythm drills are left out.
    for (const ExpectedMovie& m : ownScheduleMovies())
        if (m.file.starts_with("lecciones/")) carried[m.source] = 0;
    ASSERT_EQ(carried.size(), 20u);
    std::set<std::string> lessons;
    for (const content::LessonChoice& choice : content::lessonChoices()) {
        EXPECT_TRUE(lessons.insert(std::string(choice.movie)).second) << choice.movie << " chosen twice";
        EXPECT_FALSE(carried.contains(std::string(choice.movie))) << choice.movie << " has a schedule of its own";
        // Checked before the increment, because operator[] on an unknown name would quietly add a
        // new entry to the map.
        ASSERT_TRUE(carried.contains(std::string(choice.carries))) << choice.carries;
        ++carried[std::string(choice.carries)];
    }
    EXPECT_EQ(lessons.size(), 40u);
    // Twenty sources carried twice each account for the forty lessons above.
    for (const auto& [source, count] : carried) EXPECT_EQ(count, 2) << source;
}

}  // namespace
}  // namespace clave::testing
