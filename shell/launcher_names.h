#pragma once

#include <string>
#include <vector>

namespace clave {

// Which of the ninety movie launchers: a lesson launcher (number 1 to 60) or
// a rhythm launcher (number 1 to 30).
struct LauncherNumber {
    enum class Kind { Lesson, Rhythm };
    Kind kind = Kind::Lesson;
    int n = 1;

    static constexpr int kLessonLaunchers = 60;
    static constexpr int kRhythmLaunchers = 30;
    static constexpr int kPerStyle = 15;

    // The number after the underscore of the class name.
    int classId() const;
    // CLIPLECC<n>_<id> or CLIPRIT<n>_<id>.
    std::string className() const;
    // lecciones/<style><m> or ritmo/<set><m>, m = 1 to 15.
    std::string movieFile() const;
    // The movie's number m within its style or set.
    int movieNumber() const { return (n - 1) % kPerStyle + 1; }
    // rock, blues, funk, latin; rockrit, bluesrit.
    std::string styleName() const;
};

// All ninety, the lesson launchers first, each kind by number.
std::vector<LauncherNumber> allLaunchers();

struct MovieLauncherSteps {
    static constexpr int kIdleStep = 1;
    static constexpr int kMovieShownStep = 5;
    static constexpr int kMovieHiddenStep = 10;
    static constexpr int kMovieShownAgainStep = 15;
    static constexpr int kMovieReadyStep = 2;  // of the loaded root
};

struct MovieLauncherNames {
    static constexpr const char* kOpenButton = "btn_funk_jalar";
    // The hide button of the movie shown step and that of the shown again step.
    static constexpr const char* kHideButton = "btn_remove_child";
    static constexpr const char* kShowAgainButton = "btn_readd_child";
};

}  // namespace clave
