// The chords of the sixty lessons: three progressions a style, each in five
// keys. Bars are the degrees of the key, sixteen a lesson.
#include <array>
#include <string>
#include <vector>

#include "grooves.h"

namespace clave::content {

namespace {

struct StyleTunes {
    Style style;
    const char* name;
    std::array<const char*, 5> keys;
    std::array<const char*, 3> progressions;
};

// clang-format off
const StyleTunes kTunes[] = {
    {Style::Rock, "rock", {"E", "A", "D", "G", "C"}, {
        "I5 I5 IV5 IV5 I5 I5 V5 IV5 I5 I5 IV5 IV5 I5 I5 V5 V5",
        "I5 bVII5 IV5 I5 I5 bVII5 IV5 I5 I5 bVII5 IV5 I5 IV5 IV5 V5 V5",
        "vi IV I V vi IV I V vi IV I V IV IV V V",
    }},
    {Style::Blues, "blues", {"A", "E", "G", "C", "F"}, {
        // The twelve-bar blues, then its first four bars again to come home.
        "I7 I7 I7 I7 IV7 IV7 I7 I7 V7 IV7 I7 V7 I7 I7 I7 I7",
        // The quick change: IV in the second bar.
        "I7 IV7 I7 I7 IV7 IV7 I7 I7 V7 IV7 I7 V7 I7 IV7 I7 V7",
        // The minor blues.
        "i7 i7 i7 i7 iv7 iv7 i7 i7 bVI7 V7 i7 V7 i7 iv7 i7 V7",
    }},
    {Style::Funk, "funk", {"E", "A", "D", "G", "C"}, {
        "i7 i7 IV9 IV9 i7 i7 IV9 IV9 i7 i7 IV9 IV9 bVII9 bVII9 IV9 IV9",
        "I9 I9 I9 I9 IV9 IV9 I9 I9 I9 I9 I9 I9 IV9 IV9 V9 V9",
        "i7 IV9 i7 IV9 bVII9 bVII9 i7 i7 i7 IV9 i7 IV9 bVII9 bVII9 V9 V9",
    }},
    {Style::Latin, "latin", {"C", "F", "G", "D", "A"}, {
        // Bossa: the home chord, then two-five.
        "Imaj7 Imaj7 ii7 V7 Imaj7 Imaj7 ii7 V7 iii7 vi7 ii7 V7 Imaj7 Imaj7 ii7 V7",
        "ii7 V7 Imaj7 vi7 ii7 V7 Imaj7 vi7 ii7 V7 Imaj7 vi7 IV IV V7 V7",
        // A son montuno.
        "I IV V IV I IV V IV I IV V IV I IV V V7",
    }},
};
// clang-format on

// The rows, built once: lesson m plays progression (m - 1) % 3 in key (m - 1) / 3.
std::vector<LessonMusic> buildRows() {
    static std::vector<std::string> names;
    names.reserve(60);
    std::vector<LessonMusic> rows;
    for (const StyleTunes& tunes : kTunes)
        for (int m = 1; m <= 15; ++m) {
            names.push_back(tunes.name + std::to_string(m));
            rows.push_back({names.back(), tunes.style, tunes.keys[static_cast<std::size_t>((m - 1) / 3)],
                            tunes.progressions[static_cast<std::size_t>((m - 1) % 3)]});
        }
    return rows;
}

}  // namespace

std::span<const LessonMusic> lessonMusicRows() {
    static const std::vector<LessonMusic> rows = buildRows();
    return rows;
}

}  // namespace clave::content
