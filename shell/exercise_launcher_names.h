#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clave {

// One of the eighteen exercise launchers: CLIPNOTASEJER<k>ESP<form>_<id>.
// k 1 to 3 is the level; k 4 to 6 the bis variant of level k - 3.
struct ExerciseLauncherName {
    int k = 1;
    std::string form;  // "CON", "", "copy2" or "copy"
    int id = 0;        // belongs to the class name only

    std::string className() const;
    // The exercise class that each open creates: CON the con exercise, no
    // form the sin one, copy2 the con copy, copy the sin copy; k 4 to 6 the
    // bis variants.
    std::string exerciseClass() const;
};

const std::vector<ExerciseLauncherName>& exerciseLauncherNames();

// The name of an exercise class: vesk_ej_esp_<con|sin><level><variant>,
// variant "", "bis" or "copy".
std::string exerciseClassName(bool con, int level, std::string_view variant);

struct ExerciseLauncherSteps {
    static constexpr int kIdleStep = 1;
    static constexpr int kExerciseShownStep = 5;
    static constexpr int kExerciseRunningStep = 6;
};

struct NotesChartLauncherSteps {
    static constexpr int kIdleStep = 1;
    static constexpr int kChartShownStep = 5;
};

// What the exercise launchers and the notes chart launcher share.
struct NotesLauncherNames {
    static constexpr const char* kChartLauncherClass = "CLIPNOTAS1ESP_7";
    static constexpr const char* kOpenButton = "btn_notas_jalar";
    // An exercise launcher's data may name the symbol each open makes
    // (`data.exercise`), one of its exercise class: the menus of each
    // language make the same class from their own symbol.
    static constexpr const char* kExerciseSymbolKey = "exercise";
};

}  // namespace clave
