#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace clave {

// What tells the note-reading exercises apart, as plain data shared by the
// exercise classes and the content tool that lays them out.

// A family of exercises that run the same step scripts: its kind, its note
// set and the note handlers that carry names of their own.
struct ExerciseFamily {
    static constexpr int kNotes = 28;

    std::string name;  // "con1", "sin3", ...
    // A con exercise plays each question's note clip on its entry run and
    // carries an error control; a sin exercise does neither.
    bool con = false;
    // The note set in question-step order: notes[0] is asked at step 2.
    std::vector<std::string> notes;
    // Note -> handler name, for the few note handlers with a name of their own;
    // the question steps that arm them are the ones that write no debug line.
    std::map<std::string, std::string, std::less<>> ownHandlerNames;

    // The question step of a note of the set (2 to 29), or 0.
    int questionStep(std::string_view note) const;
    // "notePressHandler" or the note's own handler name.
    const std::string& handlerName(std::string_view note) const;
};

// One of the eighteen exercise classes of the main movie.
struct ExerciseClass {
    std::string className;  // vesk_ej_esp_<kind><level><variant>
    const ExerciseFamily* family = nullptr;
    std::string variant;  // "", "bis" or "copy"
    // Clips that the layout places on the exercise, named like note clips of
    // notes outside its set; no code of the exercise touches them.
    std::vector<std::string> furtherClips;
};

const std::vector<ExerciseFamily>& exerciseFamilies();
const std::vector<ExerciseClass>& exerciseClasses();
// None for a name that is not an exercise class.
const ExerciseClass* findExerciseClass(std::string_view className);

}  // namespace clave
