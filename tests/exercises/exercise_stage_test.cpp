// The exercises and their launchers in the real main movie: open, play, hits,
// random moves, finish and close.
#include <gtest/gtest.h>

#include "notes_stage.h"
#include "runtime/text_field.h"
#include "shell/section_menu.h"

namespace clave::testing {
namespace {

// Reads the text on screen, not the score count. The two are separate: the field keeps its layout
// text until the first hit writes to it.
std::string scoreText(NoteReadingExercise& exercise) {
    return exercise.childAs<TextField>("score_txt")->text();
}

// A note clip is placed only at some steps, so asking at the wrong one finds nothing. Throwing
// with the note and the step makes the test fail with a clear reason instead of on a null pointer.
Clip& noteClip(NoteReadingExercise& exercise, const std::string& note) {
    auto* clip = exercise.childAs<Clip>("clip_" + note);
    if (clip == nullptr) throw std::runtime_error("no clip_" + note + " at step " + std::to_string(exercise.currentStep()));
    return *clip;
}

// The whole log after one question step that writes its line. Comparing against the full list also
// fails when the line comes twice.
const std::vector<std::string> kMouseClicked{"Mouse clicked"};

TEST(ExerciseLauncher, AnOpenAddsOneFreshExerciseOnTop) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.open("ejer1con");
    Clip& launcher = stage.launcher("ejer1con");
    EXPECT_EQ(exercise.className(), "vesk_ej_esp_con1");
    EXPECT_EQ(exercise.host(), &launcher);
    EXPECT_EQ(exercise.currentStep(), NoteReadingExercise::kOpeningStep);
    EXPECT_FALSE(exercise.playing());
    EXPECT_EQ(exercise.score(), 0);
    EXPECT_EQ(scoreText(exercise), "0") << "the layout's text, until the first hit";
    EXPECT_EQ(launcher.currentStep(), ExerciseLauncher::kExerciseShownStep);
    EXPECT_EQ(stage.section().currentStep(), SectionMenu::kContentShownStep);
    // Lifted above the other launchers by the section's bring-to-front.
    EXPECT_EQ(stage.section().childAt(stage.section().numChildren() - 1), &launcher);
    // The open button and the one new exercise.
    EXPECT_EQ(launcher.numChildren(), 2u);
}

TEST(ExerciseLauncher, EveryLauncherMakesItsOwnClass) {
    NotesStage stage;
    // All five are opened on the same stage without closing any, so each launcher must make its
    // own class while exercises of others are still open.
    for (const auto& [instance, exercise] : std::vector<std::pair<std::string, std::string>>{
             {"ejer1copy2", "vesk_ej_esp_con1copy"}, {"ejer4con", "vesk_ej_esp_con1bis"},
             {"ejer2sin", "vesk_ej_esp_sin2"}, {"ejer6sin", "vesk_ej_esp_sin3bis"}, {"ejer3copy", "vesk_ej_esp_sin3copy"}})
        EXPECT_EQ(stage.open(instance).className(), exercise) << instance;
}

TEST(ExerciseLauncher, CloseFromEitherStepThenOpenAgainStartsAfresh) {
    // Closing is tried from both launcher states: with the exercise only shown, and with it
    // running after play and one hit, which also leaves a score that the second exercise must not
    // inherit.
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "after play" : "before play");
        NotesStage stage;
        NoteReadingExercise* first = &stage.open("ejer2con");
        if (played) {
            stage.press(*first, "btn_play_ej_esp_1");
            stage.press(*first, "btn_A4");
            EXPECT_EQ(stage.launcher("ejer2con").currentStep(), ExerciseLauncher::kExerciseRunningStep);
        }
        // A weak pointer lets the test see that the exercise is really destroyed and not just
        // taken off the launcher. After the close, first must not be used.
        std::weak_ptr<DisplayObject> gone = first->weak_from_this();
        stage.press(*first, "btn_cerrar_ej");
        EXPECT_TRUE(gone.expired());
        Clip& launcher = stage.launcher("ejer2con");
        EXPECT_EQ(launcher.currentStep(), ExerciseLauncher::kIdleStep);
        EXPECT_EQ(launcher.numChildren(), 1u);
        EXPECT_EQ(stage.section().currentStep(), SectionMenu::kContentShownStep);

        NoteReadingExercise& second = stage.open("ejer2con");
        EXPECT_EQ(second.score(), 0);
        EXPECT_EQ(launcher.numChildren(), 2u) << "one click, one exercise, however often the idle step re-armed";
    }
}

TEST(ExerciseLauncher, ASecondOpenStacksAndEachClosesOnItsOwn) {
    NotesStage stage;
    NoteReadingExercise& lower = stage.open("ejer1sin");
    stage.press(lower, "btn_play_ej_esp_1");
    stage.press(lower, "btn_E4");
    NoteReadingExercise& upper = stage.open("ejer1sin");
    ASSERT_NE(&lower, &upper);
    EXPECT_EQ(upper.score(), 0);
    EXPECT_EQ(lower.currentStep(), 2) << "left where it was";
    stage.press(upper, "btn_cerrar_ej");
    Clip& launcher = stage.launcher("ejer1sin");
    // The launcher returns to its idle step on each close, even though the lower exercise is still
    // its child. That one keeps its score of 1 and can still be closed by its own button.
    EXPECT_EQ(launcher.currentStep(), ExerciseLauncher::kIdleStep);
    ASSERT_EQ(stage.topExercise("ejer1sin"), &lower);
    EXPECT_EQ(lower.score(), 1);
    stage.press(lower, "btn_cerrar_ej");
    EXPECT_EQ(launcher.currentStep(), ExerciseLauncher::kIdleStep);
    EXPECT_EQ(launcher.numChildren(), 1u);
}

// What pressing the play control shows first, family by family.
struct FirstQuestionCase {
    const char* launcher;
    const char* note;
    const char* handler;
    // Whether entering the first question writes the debug line. It is false where the lowest note
    // has its own handler, as E4 does in the level-1 sets.
    bool debugLine;
    // Whether the note's clip starts running as the question appears, which happens in the con
    // exercises only.
    bool entryRun;
};

TEST(NoteReadingExercise, PlayShowsTheLowestNoteFirst) {
    const FirstQuestionCase cases[] = {
        {"ejer1con", "E4", "onButtonclicked", false, true},
        {"ejer2con", "A4", "notePressHandler", true, true},
        {"ejer6con", "C5", "notePressHandler", true, true},
        {"ejer1copy", "E4", "onButtonclicked", false, false},
        {"ejer5sin", "E4", "onButtonclicked", false, false},
        {"ejer3sin", "G4", "notePressHandler", true, false},
    };
    for (const FirstQuestionCase& c : cases) {
        SCOPED_TRACE(c.launcher);
        NotesStage stage;
        NoteReadingExercise& exercise = stage.open(c.launcher);
        stage.press(exercise, "btn_play_ej_esp_1");
        EXPECT_EQ(stage.launcher(c.launcher).currentStep(), ExerciseLauncher::kExerciseRunningStep);
        EXPECT_EQ(exercise.currentStep(), 2);
        EXPECT_FALSE(exercise.playing());
        EXPECT_TRUE(armedBy(*exercise.childByName(std::string("btn_") + c.note), exercise, c.handler));
        EXPECT_EQ(stage.takeLog(), c.debugLine ? kMouseClicked : std::vector<std::string>{});
        Clip& clip = noteClip(exercise, c.note);
        // In a con exercise the clip has jumped to its entry run and plays; in a sin exercise it
        // stands still at step 1 until the note is hit.
        EXPECT_EQ(clip.currentStep(), c.entryRun ? NoteReadingExercise::kEntryRunStep : 1);
        EXPECT_EQ(clip.playing(), c.entryRun);
    }
}

// Every question step of every family, entered as a random jump enters it:
// it arms its own note's button, writes its debug line unless it is one of
// the family's silent steps, and in a con exercise starts the entry run.
TEST(NoteReadingExercise, EachQuestionStepArmsItsNoteAndWritesItsLine) {
    NotesStage stage;
    for (const char* instance : {"ejer1con", "ejer2con", "ejer3con", "ejer1sin", "ejer2sin", "ejer3sin"}) {
        SCOPED_TRACE(instance);
        NoteReadingExercise& exercise = stage.openAndPlay(instance);
        const ExerciseFamily& family = exercise.family();
        // The first question, step 2, is the one that play itself enters, so the jumps start at 3
        // and end at 29, the last of the 28 notes.
        for (int step = 3; step <= 29; ++step) {
            const std::string& note = family.notes[static_cast<std::size_t>(step - 2)];
            exercise.sendTo(step);
            bool silent = family.ownHandlerNames.contains(note);
            EXPECT_EQ(stage.takeLog(), silent ? std::vector<std::string>{} : kMouseClicked) << note;
            EXPECT_TRUE(armedBy(*exercise.childByName("btn_" + note), exercise, family.handlerName(note))) << note;
            EXPECT_EQ(noteClip(exercise, note).playing(), family.con) << note;
        }
        // Going back to step 2 can write a line too. Emptying the log here keeps it from being
        // counted for the next instance.
        exercise.sendTo(2);
        stage.takeLog();
        stage.press(exercise, "btn_cerrar_ej");
    }
}

TEST(NoteReadingExercise, AHitScoresAndItsAnswerRunMovesToARandomQuestion) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer1sin");
    stage.press(exercise, "btn_E4");
    EXPECT_EQ(exercise.score(), 1);
    EXPECT_EQ(scoreText(exercise), "1");
    EXPECT_EQ(noteClip(exercise, "E4").currentStep(), NoteReadingExercise::kAnswerRunStep);
    // The answer run takes eight frames: after seven the question is still shown, and the eighth
    // makes the jump.
    stage.frames(7);
    EXPECT_EQ(exercise.currentStep(), 2);
    // The target must be asked for right before the frame that jumps, because any random draw in
    // between would change it.
    int expected = stage.nextJump();
    stage.frame();
    EXPECT_EQ(exercise.currentStep(), expected);
    EXPECT_EQ(exercise.score(), 1);
}

TEST(NoteReadingExercise, ShownAgainAQuestionStillScoresOncePerPress) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer2con");
    // Step 2 is entered four times in all, once by play and three times here, and each entry arms
    // the A4 button. If the handlers piled up, one press would score 4. The visits to step 5 arm
    // B4 as well, which the later press relies on.
    for (int i = 0; i < 3; ++i) {
        exercise.sendTo(5);
        exercise.sendTo(2);
    }
    stage.press(exercise, "btn_A4");
    EXPECT_EQ(exercise.score(), 1);
    // A button armed earlier still scores at a later question.
    stage.press(exercise, "btn_B4");
    EXPECT_EQ(exercise.score(), 2);
    stage.press(exercise, "btn_C5");
    EXPECT_EQ(exercise.score(), 2) << "C5's question was never shown";
}

TEST(NoteReadingExercise, SharpAndFlatAreTwoQuestions) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer1sin");
    exercise.sendTo(5);  // Gb4
    // The jump to step 5 passed over step 4, so the Fs4 button was never armed, though it names
    // the same pitch as the Gb4 being asked.
    stage.press(exercise, "btn_Fs4");
    EXPECT_EQ(exercise.score(), 0) << "F-sharp 4 is asked at step 4, not yet shown";
    stage.press(exercise, "btn_Gb4");
    EXPECT_EQ(exercise.score(), 1);
    EXPECT_EQ(noteClip(exercise, "Gb4").currentStep(), NoteReadingExercise::kAnswerRunStep);
}

TEST(NoteReadingExercise, FlatFiveOfTheLevelThreeSinSetScoresLikeAnyNote) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer3sin");
    exercise.sendTo(16);
    EXPECT_EQ(stage.takeLog(), kMouseClicked);
    stage.press(exercise, "btn_Fb5");
    EXPECT_EQ(exercise.score(), 1);
    EXPECT_TRUE(noteClip(exercise, "Fb5").playing());
    EXPECT_EQ(exercise.childByName("clip_Gb5"), nullptr) << "the further clips stand at the opening step only";
}

TEST(NoteReadingExercise, TheHundredthHitFinishesAndSilences) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer3con");
    // C5 is the lowest note of this set, asked at step 2. No frames are run between the presses,
    // so the answer run never gets as far as its jump and the same button can score every time.
    for (int i = 0; i < 99; ++i) stage.press(exercise, "btn_C5");
    EXPECT_EQ(scoreText(exercise), "99");
    EXPECT_EQ(exercise.currentStep(), 2);
    // Something has to be sounding, or an empty mixer at the finish would prove nothing. The stop
    // count is read beforehand because only its increase by exactly one matters.
    stage.runtime().mixer().play(1, "2", "a note", 0);
    int stops = stage.runtime().mixer().stopAllCount();
    stage.press(exercise, "btn_C5");
    EXPECT_EQ(scoreText(exercise), "100");
    EXPECT_EQ(exercise.currentStep(), NoteReadingExercise::kFinishStep);
    EXPECT_EQ(stage.runtime().mixer().stopAllCount(), stops + 1);
    EXPECT_TRUE(stage.runtime().mixer().playing().empty());
    // Finishing does not close the exercise: the launcher stays at its running step until the
    // close button is pressed.
    EXPECT_EQ(stage.launcher("ejer3con").currentStep(), ExerciseLauncher::kExerciseRunningStep);
    // The note clip of the last hit is not shown at the finish step, so no jump follows.
    stage.frames(60);
    EXPECT_EQ(exercise.currentStep(), NoteReadingExercise::kFinishStep);
    stage.press(exercise, "btn_cerrar_ej");
    EXPECT_EQ(stage.launcher("ejer3con").currentStep(), ExerciseLauncher::kIdleStep);
}

TEST(NoteReadingExercise, ConQuestionsTimeOutAndSinQuestionsWait) {
    NotesStage stage;
    NoteReadingExercise& con = stage.openAndPlay("ejer1con");
    // The entry run of a con question lasts 36 frames: the question still stands after 35, and the
    // next frame jumps without a point.
    stage.frames(35);
    EXPECT_EQ(con.currentStep(), 2);
    int expected = stage.nextJump();
    stage.frame();
    EXPECT_EQ(con.currentStep(), expected);
    EXPECT_EQ(con.score(), 0);
    stage.press(con, "btn_cerrar_ej");

    NoteReadingExercise& sin = stage.openAndPlay("ejer1sin");
    // Nearly three times the con limit, to show that a sin question has no time-out at all.
    stage.frames(100);
    EXPECT_EQ(sin.currentStep(), 2);
    EXPECT_TRUE(stage.takeLog().empty());
}

TEST(NoteReadingExercise, TheErrorControlMovesOnWithoutAPoint) {
    NotesStage stage;
    NoteReadingExercise& exercise = stage.openAndPlay("ejer2copy2");
    auto& error = *exercise.childAs<Clip>("btn_error_ej_esp_1");
    // The control is a clip with a button inside it, and the click must go to that inner button.
    stage.runtime().stage().click(*error.childByName("btn_play"));
    // The jump comes on the fifth frame after the click, far sooner than the 36 of a time-out, so
    // it can only be the control's doing.
    stage.frames(4);
    int expected = stage.nextJump();
    stage.frame();
    EXPECT_EQ(exercise.currentStep(), expected);
    EXPECT_EQ(exercise.score(), 0);
}

// The same presses and the same draws give the same run in every variant of
// a family, and the level-2 sin exercises run as the level-1 ones.
TEST(NoteReadingExercise, VariantsOfAFamilyRunAlike) {
    // Plays one variant from a fixed seed and returns all that can be observed: each note asked,
    // the step it led to, the score shown and the debug lines. Seeding comes before the exercise
    // opens, so every variant starts from the same draws.
    auto run = [](const std::string& instance) {
        NotesStage stage;
        stage.runtime().random().seed(99);
        NoteReadingExercise& exercise = stage.openAndPlay(instance);
        std::vector<std::string> trace;
        for (int hit = 0; hit < 12; ++hit) {
            // Works back from the current step to the note being asked, so each press is a right
            // answer wherever the last jump landed.
            const std::string& note = exercise.family().notes[static_cast<std::size_t>(exercise.currentStep() - 2)];
            stage.press(exercise, "btn_" + note);
            // Eight frames finish the answer run and its jump, so the trace records the next
            // question. A con question is answered long before its 36 frames are up.
            stage.frames(8);
            trace.push_back(note + "->" + std::to_string(exercise.currentStep()) + " " + scoreText(exercise));
            for (const std::string& line : stage.takeLog()) trace.push_back(line);
        }
        return trace;
    };
    auto sin = run("ejer1sin");
    for (const char* other : {"ejer4sin", "ejer1copy", "ejer2sin", "ejer5sin", "ejer2copy"})
        EXPECT_EQ(run(other), sin) << other;
    auto con = run("ejer3con");
    for (const char* other : {"ejer6con", "ejer3copy2"}) EXPECT_EQ(run(other), con) << other;
}

TEST(NotesSection, ClosingItDiscardsItsLaunchersAndAnOpenExercise) {
    NotesStage stage;
    // Only a weak pointer is kept, so the test itself does not hold the exercise alive when the
    // section closes.
    std::weak_ptr<DisplayObject> exercise = stage.open("ejer1con").weak_from_this();
    stage.click(stage.path("btn_regresar"));
    EXPECT_EQ(stage.section().currentStep(), SectionMenu::kClosedStep);
    EXPECT_TRUE(exercise.expired());
    stage.click(stage.path("btn_notas"));
    // After reopening, the launcher has just its open button: the exercise left open before does
    // not come back.
    EXPECT_EQ(stage.launcher("ejer1con").numChildren(), 1u);
}

}  // namespace
}  // namespace clave::testing
