/*
 * Holds the fixed tables that the note-reading exercises are built from. Each note set is split
 * from a string into a family's list, and each exercise class row then points at the family it
 * runs. Both tables are built on first use and stay unchanged for the rest of the run, so pointers
 * and references into them stay valid. A note's place in its set decides the step that asks it, so
 * reordering a set moves its questions.
 */
#include "exercise_table.h"

#include <sstream>
#include <stdexcept>

#include "shell/exercise_launcher_names.h"

namespace clave {

namespace {

// The four note sets, lowest note first. Every natural once and every black
// key twice, sharp before flat; the level-3 sin set writes F-sharp 5 once and
// holds F-flat 5 between E5 and F5.
constexpr std::string_view kLowSet =
    "E4 F4 Fs4 Gb4 G4 Gs4 Ab4 A4 As4 Bb4 B4 "
    "C5 Cs5 Db5 D5 Ds5 Eb5 E5 F5 Fs5 Gb5 G5 Gs5 Ab5 A5 As5 Bb5 B5";
constexpr std::string_view kMiddleSet =
    "A4 As4 Bb4 B4 "
    "C5 Cs5 Db5 D5 Ds5 Eb5 E5 F5 Fs5 Gb5 G5 Gs5 Ab5 A5 As5 Bb5 B5 "
    "C6 Cs6 Db6 D6 Ds6 Eb6 E6";
constexpr std::string_view kHighSet =
    "C5 Cs5 Db5 D5 Ds5 Eb5 E5 F5 Fs5 Gb5 G5 Gs5 Ab5 A5 As5 Bb5 B5 "
    "C6 Cs6 Db6 D6 Ds6 Eb6 E6 F6 Fs6 Gb6 G6";
constexpr std::string_view kSin3Set =
    "G4 Gs4 Ab4 A4 As4 Bb4 B4 "
    "C5 Cs5 Db5 D5 Ds5 Eb5 E5 Fb5 F5 Fs5 G5 Gs5 Ab5 A5 As5 Bb5 B5 "
    "C6 Cs6 Db6 D6";

// A string object and not a literal, because handlerName returns a reference and a temporary made
// from a literal would dangle.
const std::string kNotePressHandler = "notePressHandler";

// Splits on white space, so the gaps between the joined literals count only as separators. A
// miscounted set throws the first time the families are asked for, before an exercise can run with
// steps that don't match its notes.
std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    if (out.size() != ExerciseFamily::kNotes) throw std::logic_error("a note set must hold 28 notes");
    return out;
}

}  // namespace

// The index is shifted by 2 because step 1 is the opening step. In the low set E4 has index 0 and
// gives step 2, E5 has index 17 and gives 19, and B5 has index 27 and gives 29. A note outside the
// set gives 0, which is no step.
int ExerciseFamily::questionStep(std::string_view note) const {
    for (std::size_t i = 0; i < notes.size(); ++i)
        if (notes[i] == note) return static_cast<int>(i) + 2;
    return 0;
}

const std::string& ExerciseFamily::handlerName(std::string_view note) const {
    auto it = ownHandlerNames.find(note);
    return it == ownHandlerNames.end() ? kNotePressHandler : it->second;
}

const std::vector<ExerciseFamily>& exerciseFamilies() {
    // The level-2 sin exercises ask the level-1 set exactly as the level-1
    // sin exercises do, so the two levels share the family "sin1".
    static const std::vector<ExerciseFamily> families{
        {"con1", true, words(kLowSet), {{"E4", "onButtonclicked"}, {"E5", "onButtonclicked_bis"}}},
        {"con2", true, words(kMiddleSet), {{"E5", "onButtonclicked_bis"}, {"E6", "onButtonclicked_bis2"}}},
        {"con3", true, words(kHighSet), {{"E5", "onButtonclicked_bis"}, {"E6", "onButtonclicked_bis2"}}},
        {"sin1", false, words(kLowSet), {{"E4", "onButtonclicked"}}},
        {"sin3", false, words(kSin3Set), {}},
    };
    return families;
}

// The rows take their families by position, so a change of order in exerciseFamilies must be
// matched in the pointers below. Those pointers stay good because the family vector is never
// changed once built.
const std::vector<ExerciseClass>& exerciseClasses() {
    static const std::vector<ExerciseClass> classes = [] {
        const auto& f = exerciseFamilies();
        const ExerciseFamily *con1 = &f[0], *con2 = &f[1], *con3 = &f[2], *sin1 = &f[3], *sin3 = &f[4];
        // Clips for notes that the sets leave out: the low set has no C-flat or F-flat, and the
        // level-3 sin set has no C-flat and no G-flat 5. The level-1 "bis" row is the only sin row
        // without such clips.
        const std::vector<std::string> lowFlats{"clip_Cb5", "clip_Fb4", "clip_Fb5"};
        const std::vector<std::string> highFlats{"clip_Cb5", "clip_Cb6", "clip_Gb5"};
        // Named by the rule the launchers name the class they create by.
        auto row = [](bool con, int level, const ExerciseFamily* family, std::string variant,
                      std::vector<std::string> further) {
            return ExerciseClass{exerciseClassName(con, level, variant), family, variant, std::move(further)};
        };
        constexpr bool kCon = true, kSin = false;
        return std::vector<ExerciseClass>{
            row(kCon, 1, con1, "", {}), row(kCon, 1, con1, "bis", {}), row(kCon, 1, con1, "copy", {}),
            row(kCon, 2, con2, "", {}), row(kCon, 2, con2, "bis", {}), row(kCon, 2, con2, "copy", {}),
            row(kCon, 3, con3, "", {}), row(kCon, 3, con3, "bis", {}), row(kCon, 3, con3, "copy", {}),
            row(kSin, 1, sin1, "", lowFlats), row(kSin, 1, sin1, "bis", {}), row(kSin, 1, sin1, "copy", lowFlats),
            row(kSin, 2, sin1, "", lowFlats), row(kSin, 2, sin1, "bis", lowFlats), row(kSin, 2, sin1, "copy", lowFlats),
            row(kSin, 3, sin3, "", highFlats), row(kSin, 3, sin3, "bis", highFlats),
            row(kSin, 3, sin3, "copy", highFlats),
        };
    }();
    return classes;
}

// The match is exact, case included. The pointer refers to the shared table, so the caller must
// not free it.
const ExerciseClass* findExerciseClass(std::string_view className) {
    for (const ExerciseClass& c : exerciseClasses())
        if (c.className == className) return &c;
    return nullptr;
}

}  // namespace clave
