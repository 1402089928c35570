// The exercise classes and their launchers: names, note sets and the layout
// that each class relies on in the main movie.
#include <gtest/gtest.h>

#include <set>

#include "app/app_classes.h"
#include "exercises/exercise_table.h"
#include "platform/device.h"
#include "runtime/movie_library.h"
#include "runtime/movie_source.h"
#include "shell/exercise_launcher_names.h"
#include "tests/support/test_runtime.h"

namespace clave::testing {
namespace {

// Compares the launcher table with the expected pairs in both directions: every expected launcher
// must make its class, and the sizes must agree, so that an extra launcher or an exercise class
// without a launcher also fails.
TEST(ExerciseLauncherNames, EachLauncherCreatesItsOneExerciseClass) {
    const std::pair<const char*, const char*> expected[] = {
        {"CLIPNOTASEJER1ESPCON_28", "vesk_ej_esp_con1"},       {"CLIPNOTASEJER1ESP_19", "vesk_ej_esp_sin1"},
        {"CLIPNOTASEJER1ESPcopy2_150", "vesk_ej_esp_con1copy"}, {"CLIPNOTASEJER1ESPcopy_147", "vesk_ej_esp_sin1copy"},
        {"CLIPNOTASEJER2ESPCON_29", "vesk_ej_esp_con2"},       {"CLIPNOTASEJER2ESP_20", "vesk_ej_esp_sin2"},
        {"CLIPNOTASEJER2ESPcopy2_151", "vesk_ej_esp_con2copy"}, {"CLIPNOTASEJER2ESPcopy_148", "vesk_ej_esp_sin2copy"},
        {"CLIPNOTASEJER3ESPCON_30", "vesk_ej_esp_con3"},       {"CLIPNOTASEJER3ESP_21", "vesk_ej_esp_sin3"},
        {"CLIPNOTASEJER3ESPcopy2_152", "vesk_ej_esp_con3copy"}, {"CLIPNOTASEJER3ESPcopy_149", "vesk_ej_esp_sin3copy"},
        {"CLIPNOTASEJER4ESPCON_25", "vesk_ej_esp_con1bis"},    {"CLIPNOTASEJER4ESP_22", "vesk_ej_esp_sin1bis"},
        {"CLIPNOTASEJER5ESPCON_26", "vesk_ej_esp_con2bis"},    {"CLIPNOTASEJER5ESP_23", "vesk_ej_esp_sin2bis"},
        {"CLIPNOTASEJER6ESPCON_27", "vesk_ej_esp_con3bis"},    {"CLIPNOTASEJER6ESP_24", "vesk_ej_esp_sin3bis"},
    };
    std::map<std::string, std::string> made;
    for (const ExerciseLauncherName& name : exerciseLauncherNames()) made[name.className()] = name.exerciseClass();
    ASSERT_EQ(made.size(), std::size(expected));
    std::set<std::string> exercises;
    for (const auto& [launcher, exercise] : expected) {
        // A launcher absent from the table reads as an empty string here, so it fails the
        // comparison and the loop goes on to the next pair.
        EXPECT_EQ(made[launcher], exercise) << launcher;
        EXPECT_NE(findExerciseClass(exercise), nullptr) << exercise;
        exercises.insert(exercise);
    }
    // The set drops repeats, so two launchers making the same exercise class would leave it
    // smaller than the 18 pairs and fail against a table of 18 classes.
    EXPECT_EQ(exercises.size(), exerciseClasses().size());
}

struct FamilyCase {
    const char* className;
    const char* lowest;
    const char* highest;
    std::vector<int> silentSteps;  // the question steps without a debug line
    // Spot checks of single notes as question step and note name. Questions begin at step 2, so a
    // step is the note's place in the set plus 2: in a set starting E4, F4, Fs4, the Fs4 has index
    // 2 and is asked at step 4.
    std::vector<std::pair<int, const char*>> notesAt;
};

TEST(ExerciseNoteSets, HoldTheirNotesInQuestionStepOrder) {
    const FamilyCase cases[] = {
        {"vesk_ej_esp_con1", "E4", "B5", {2, 19}, {{4, "Fs4"}, {5, "Gb4"}, {19, "E5"}, {22, "Gb5"}}},
        {"vesk_ej_esp_con2", "A4", "E6", {12, 29}, {{3, "As4"}, {4, "Bb4"}, {12, "E5"}, {28, "Eb6"}}},
        {"vesk_ej_esp_con3", "C5", "G6", {8, 25}, {{8, "E5"}, {10, "Fs5"}, {11, "Gb5"}, {25, "E6"}}},
        {"vesk_ej_esp_sin1", "E4", "B5", {2}, {{7, "Gs4"}, {8, "Ab4"}, {19, "E5"}}},
        {"vesk_ej_esp_sin2copy", "E4", "B5", {2}, {{7, "Gs4"}, {8, "Ab4"}, {19, "E5"}}},
        {"vesk_ej_esp_sin3", "G4", "D6", {}, {{15, "E5"}, {16, "Fb5"}, {17, "F5"}, {18, "Fs5"}, {19, "G5"}}},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.className);
        const ExerciseFamily& family = *findExerciseClass(c.className)->family;
        ASSERT_EQ(family.notes.size(), 28u);
        // Sharps and flats of the same pitch count as different notes: Fs4 and Gb4 each have an
        // entry and a step of their own, so the 28 names must all differ as text.
        EXPECT_EQ(std::set<std::string>(family.notes.begin(), family.notes.end()).size(), 28u);
        EXPECT_EQ(family.notes.front(), c.lowest);
        EXPECT_EQ(family.notes.back(), c.highest);
        for (const auto& [step, note] : c.notesAt) EXPECT_EQ(family.questionStep(note), step) << note;
        std::vector<int> silent;
        // The silent steps are not stored as such. They are worked out from the notes that have a
        // handler name of their own, which are the ones whose question writes no debug line. The
        // sort is needed because the notes need not come out in step order.
        for (const auto& [note, handler] : family.ownHandlerNames) silent.push_back(family.questionStep(note));
        std::sort(silent.begin(), silent.end());
        EXPECT_EQ(silent, c.silentSteps);
    }
    // A note outside the set gives 0, which cannot be mistaken for a question because those start
    // at 2. This set has Fb5 at step 16 and passes from Fs5 at 18 straight to G5 at 19, with no
    // Gb5.
    EXPECT_EQ(findExerciseClass("vesk_ej_esp_sin3")->family->questionStep("Gb5"), 0);
}

// Each exercise symbol of the main movie, one per class and menu language,
// places what its class reaches by name: 28 note buttons and clips, the
// controls, the score, and in the con exercises the error control; the
// further clips where the class holds them.
TEST(ExerciseLayout, EveryClassHasASymbolPerLanguageWithItsNamedChildren) {
    TestRuntime rt;
    platform::Device device(rt.runtime(), {});
    registerAppClasses(rt.runtime().classes(), device);
    DirectoryMovieSource files(CLAVE_MOVIES_DIR);
    std::string error;
    // The real movie is read from disk and handed to the test runtime's own file source under the
    // same name, so that the movie library loads and parses it as it would any other movie.
    auto text = files.read("2", error);
    ASSERT_TRUE(text.has_value()) << error;
    rt.files().put("2", *text);
    auto movie = rt.runtime().movies().definition("2");
    ASSERT_NE(movie, nullptr);
    for (const ExerciseClass& exercise : exerciseClasses()) {
        SCOPED_TRACE(exercise.className);
        std::vector<const Symbol*> symbols;
        // Symbols are found by class and not by id, since the same exercise class stands behind
        // one symbol for each menu language.
        for (const auto& [id, symbol] : movie->symbols)
            if (symbol.className == exercise.className) symbols.push_back(&symbol);
        ASSERT_EQ(symbols.size(), 5u) << "one per language";
        for (const Symbol* symbol : symbols) {
            SCOPED_TRACE(symbol->id);
            // A set, because a name may be placed over more than one span of steps and must still
            // count once in the total below.
            std::set<std::string> placed;
            for (const Placement& p : symbol->placements) placed.insert(p.name);
            for (const std::string& note : exercise.family->notes) {
                EXPECT_TRUE(placed.contains("btn_" + note)) << note;
                EXPECT_TRUE(placed.contains("clip_" + note)) << note;
            }
            for (const char* control : {"btn_cerrar_ej", "btn_play_ej_esp_1", "score_txt"})
                EXPECT_TRUE(placed.contains(control)) << control;
            EXPECT_EQ(placed.contains("btn_error_ej_esp_1"), exercise.family->con);
            for (const std::string& further : exercise.furtherClips) EXPECT_TRUE(placed.contains(further)) << further;
            // The exact total also catches names that nobody expects. A con exercise has 56 note
            // children, 3 controls, the error control and 2 others, 62 in all, plus its further
            // clips; a sin exercise has 61 plus its further clips.
            std::size_t expectedNames = 2 * 28 + 3 + (exercise.family->con ? 1 : 0) + exercise.furtherClips.size() + 2;
            EXPECT_EQ(placed.size(), expectedNames) << "the opening hint and the finish picture are the other children";
        }
    }
}

// A launcher makes the exercise symbol that its data names, which must be
// of its exercise class; without data, the movie's first of that class.
TEST(ExerciseLauncherData, NamesTheSymbolEachOpenMakes) {
    struct Case {
        const char* data;  // the launcher's data.exercise, as JSON; none: no data
        const char* made;  // the symbol of the exercise made, or none
        const char* debug;
    };
    const Case cases[] = {
        {"\"ex_b\"", "ex_b", nullptr},
        {nullptr, "ex_a", nullptr},
        {"\"other\"", nullptr,
         "CLIPNOTASEJER1ESPCON_28: data.exercise \"other\" is not a symbol of class vesk_ej_esp_con1"},
        {"\"missing\"", nullptr,
         "CLIPNOTASEJER1ESPCON_28: data.exercise \"missing\" is not a symbol of class vesk_ej_esp_con1"},
        {"7", nullptr, "CLIPNOTASEJER1ESPCON_28: data.exercise 7 is not a symbol of class vesk_ej_esp_con1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data != nullptr ? c.data : "no data");
        TestRuntime rt;
        platform::Device device(rt.runtime(), {});
        registerAppClasses(rt.runtime().classes(), device);
        // The value is pasted in as raw JSON, so a case can give a string with its quotes or a
        // bare number such as 7. A null pointer leaves the whole data key out, which is not the
        // same as an empty value.
        std::string data = c.data != nullptr ? std::string(R"(, "data": {"exercise": )") + c.data + "}" : "";
        // A small movie with just enough to tell the cases apart: ex_a and ex_b share the
        // launcher's exercise class, with ex_a the one taken by default, while other exists but
        // has a different class.
        Clip* host = rt.start(R"({"format": 1, "root": "host", "symbols": {
            "host": {"class": "Probe", "steps": 10, "placements": [{"name": "l", "symbol": "launcher", "from": 1, "to": 10}]},
            "launcher": {"class": "CLIPNOTASEJER1ESPCON_28", "steps": 6,
                         "placements": [{"name": "btn_notas_jalar", "symbol": "open", "from": 1, "to": 6}])" +
                              data + R"(},
            "open": {"kind": "button", "shapes": [{"w": 10, "h": 10}]},
            "ex_a": {"class": "vesk_ej_esp_con1", "steps": 55},
            "ex_b": {"class": "vesk_ej_esp_con1", "steps": 55},
            "other": {"class": "vesk_ej_esp_sin1", "steps": 55}}})");
        ASSERT_NE(host, nullptr);
        auto* launcher = host->childAs<Clip>("l");
        rt.runtime().stage().click(*launcher->childByName("btn_notas_jalar"));
        if (c.made == nullptr) {
            // The one child is the launcher's own open button, so a refused name must leave
            // nothing half made behind.
            EXPECT_EQ(launcher->numChildren(), 1u) << "no exercise made";
        } else {
            ASSERT_EQ(launcher->numChildren(), 2u);
            // Child 0 is the open button and the new exercise is added above it. Its class alone
            // would not tell ex_a from ex_b, so the symbol id is compared.
            EXPECT_EQ(dynamic_cast<Clip&>(*launcher->childAt(1)).symbol()->id, c.made);
        }
        std::vector<std::string> log = rt.takeLog();
        // Cases without an expected line pass whatever the log holds; the others need one line
        // that matches in full.
        bool found = c.debug == nullptr;
        for (const std::string& line : log) found = found || line == c.debug;
        EXPECT_TRUE(found) << (c.debug != nullptr ? c.debug : "");
        EXPECT_EQ(launcher->currentStep(), 5) << "the steps follow the click all the same";
    }
}

}  // namespace
}  // namespace clave::testing
