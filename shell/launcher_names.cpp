/*
 * Derives a launcher's class name, style and movie file from its kind and number alone, so nothing
 * has to be stored per launcher.
 */
#include "launcher_names.h"

#include <array>

namespace clave {

namespace {
constexpr std::array<const char*, 4> kLessonStyles{"rock", "blues", "funk", "latin"};
constexpr std::array<const char*, 2> kRhythmSets{"rockrit", "bluesrit"};
// The editor's numbering jumps from 61 to 111 between lesson launchers 30 and 31.
constexpr int kFirstLateLesson = 31;
}  // namespace

// Lessons take 32 to 61 and 111 to 140, rhythms 64 to 93, so no two launchers share an id.
int LauncherNumber::classId() const {
    if (kind == Kind::Rhythm) return n + 63;
    return n < kFirstLateLesson ? n + 31 : n + 80;
}

std::string LauncherNumber::className() const {
    return std::string(kind == Kind::Lesson ? "CLIPLECC" : "CLIPRIT") + std::to_string(n) + "_" +
           std::to_string(classId());
}

// Lesson 16 gives (16 - 1) / 15 = 1, so blues, and its movie number starts again at 1. Rhythm 31
// would give group 2, past the two sets, and at would throw.
std::string LauncherNumber::styleName() const {
    auto group = static_cast<std::size_t>((n - 1) / kPerStyle);
    return kind == Kind::Lesson ? kLessonStyles.at(group) : kRhythmSets.at(group);
}

std::string LauncherNumber::movieFile() const {
    return std::string(kind == Kind::Lesson ? "lecciones/" : "ritmo/") + styleName() + std::to_string(movieNumber());
}

std::vector<LauncherNumber> allLaunchers() {
    std::vector<LauncherNumber> all;
    for (int n = 1; n <= LauncherNumber::kLessonLaunchers; ++n) all.push_back({LauncherNumber::Kind::Lesson, n});
    for (int n = 1; n <= LauncherNumber::kRhythmLaunchers; ++n) all.push_back({LauncherNumber::Kind::Rhythm, n});
    return all;
}

}  // namespace clave
