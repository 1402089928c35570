/*
 * Spells the class names of the exercise launchers and of the exercises they create, both from one
 * row of k, form and id in a fixed table.
 */
#include "exercise_launcher_names.h"

namespace clave {

namespace {
constexpr int kLevels = 3;
}

std::string ExerciseLauncherName::className() const {
    return "CLIPNOTASEJER" + std::to_string(k) + "ESP" + form + "_" + std::to_string(id);
}

// k 5 with CON is past the three levels, so it gives level 2 and vesk_ej_esp_con2bis, while k 2
// with copy2 gives vesk_ej_esp_con2copy. The bis test comes first and would win over a copy form.
std::string ExerciseLauncherName::exerciseClass() const {
    bool bis = k > kLevels;
    int level = bis ? k - kLevels : k;
    bool con = form == "CON" || form == "copy2";
    std::string variant = bis ? "bis" : form.starts_with("copy") ? "copy" : "";
    return exerciseClassName(con, level, variant);
}

std::string exerciseClassName(bool con, int level, std::string_view variant) {
    return std::string("vesk_ej_esp_") + (con ? "con" : "sin") + std::to_string(level) + std::string(variant);
}

const std::vector<ExerciseLauncherName>& exerciseLauncherNames() {
    static const std::vector<ExerciseLauncherName> names{
        {1, "CON", 28}, {1, "", 19}, {1, "copy2", 150}, {1, "copy", 147},
        {2, "CON", 29}, {2, "", 20}, {2, "copy2", 151}, {2, "copy", 148},
        {3, "CON", 30}, {3, "", 21}, {3, "copy2", 152}, {3, "copy", 149},
        {4, "CON", 25}, {4, "", 22}, {5, "CON", 26}, {5, "", 23},
        {6, "CON", 27}, {6, "", 24},
    };
    return names;
}

}  // namespace clave
