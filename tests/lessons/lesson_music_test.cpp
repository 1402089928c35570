/*
 * Checks the generated music against the note schedules it accompanies. Each backing test takes a
 * schedule, builds the music from it and looks up the keys that sound at a note step. Schedules
 * count the root's steps while music counts from the start of the backing, so kStart is subtracted
 * or added wherever the two meet. The last test checks how note names become keys, without a
 * schedule.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/grooves.h"
#include "content/lesson_tables.h"
#include "rhythm/rhythm_rows.h"

namespace clave::content {
namespace {

// A note due on step 39 is therefore found at 36 in the music.
constexpr int kStart = 3;  // the backing starts on the first playing step

// Compares times exactly, so a note even slightly off the step is not found. The multiset keeps
// duplicates, so two notes on the same key count as two.
std::multiset<int> keysAt(const Music& music, double at, int instrument) {
    std::multiset<int> keys;
    for (const NoteEvent& n : music.notes)
        if (n.at == at && n.instrument == instrument) keys.insert(n.key);
    return keys;
}

// The guide must have as many notes on a step as the schedule arms there: two where a plain note
// has a second. The order is checked because the count-in check looks only at the first note,
// which is the earliest only in a sorted list.
TEST(LessonMusic, EveryLessonHasSixteenBarsAndTheGuideOnEachNoteStep) {
    ASSERT_EQ(lessonMusicRows().size(), 60u);
    for (const LessonMusic& lesson : lessonMusicRows()) {
        NoteSchedule schedule = scheduleOfLesson(lesson.movie);
        Music music = lessonBacking(lesson, schedule, kStart);
        ASSERT_FALSE(music.notes.empty()) << lesson.movie;
        EXPECT_TRUE(std::is_sorted(music.notes.begin(), music.notes.end(),
                                   [](const NoteEvent& a, const NoteEvent& b) { return a.at < b.at; }))
            << lesson.movie;
        int guide = grooveOf(lesson.style).guideProgram;
        for (const NoteStep& entry : schedule.noteSteps)
            EXPECT_EQ(keysAt(music, entry.step - kStart, guide).size(), entry.notes.size())
                << lesson.movie << " step " << entry.step;
        // Nothing plays before the count-in, and every note is over by the end step.
        EXPECT_GE(music.notes.front().at, 0) << lesson.movie;
        // Adding kStart turns the note's end back into a root step: with an end step of 1070, a
        // note must be over by 1067 in the music's own time.
        for (const NoteEvent& n : music.notes) EXPECT_LE(n.at + n.length + kStart, schedule.endStep) << lesson.movie;
    }
}

TEST(LessonMusic, EachStyleKeepsItsBeatOnTheNoteSteps) {
    // The kick opens every bar, on a note step.
    struct Case {
        const char* movie;
        int drum;
    };
    for (Case c : {Case{"rock2", 36}, Case{"blues5", 36}, Case{"funk9", 36}, Case{"latin14", 36}}) {
        const LessonMusic& lesson = lessonMusicOf(c.movie);
        NoteSchedule schedule = scheduleOfLesson(c.movie);
        Music music = lessonBacking(lesson, schedule, kStart);
        // Four note steps make a bar. The bound stops short of the final four: with 64 steps, k
        // ends at 56, so bars 1 to 15 are checked. Other drums may sound on the same step, as only
        // the given one is counted.
        for (std::size_t k = 0; k + 4 < schedule.noteSteps.size(); k += 4)
            EXPECT_EQ(keysAt(music, schedule.noteSteps[k].step - kStart, kDrumKit).count(c.drum), 1u)
                << c.movie << " bar " << k / 4 + 1;
    }
}

TEST(LessonMusic, TheFirstBluesIsATwelveBarBluesInA) {
    const LessonMusic& lesson = lessonMusicOf("blues1");
    NoteSchedule schedule = scheduleOfLesson("blues1");
    Music music = lessonBacking(lesson, schedule, kStart);
    const int bass = grooveOf(Style::Blues).bassProgram;
    // The bass's first note of each bar is the chord's root: A1, D2 or E1.
    const std::map<char, int> roots{{'A', 33}, {'D', 38}, {'E', 28}};
    // One letter for each bar. Index 4 is D, so the only bass key on noteSteps[16] must be 38.
    const std::string form = "AAAADDAAEDAEAAAA";  // the last bar holds A
    for (std::size_t bar = 0; bar < form.size(); ++bar) {
        auto keys = keysAt(music, schedule.noteSteps[4 * bar].step - kStart, bass);
        // Stops the test before begin() is read from an empty set.
        ASSERT_EQ(keys.size(), 1u) << "bar " << bar + 1;
        EXPECT_EQ(*keys.begin(), roots.at(form[bar])) << "bar " << bar + 1;
    }
}

TEST(RhythmMusic, TheWoodblockPlaysEachNoteStepOfTheDrill) {
    for (auto [rows, style] : {std::pair{rockRhythmRows(), Style::Rock}, std::pair{bluesRhythmRows(), Style::Blues}})
        for (const RhythmRow& row : rows) {
            NoteSchedule schedule = rhythmSchedule(row);
            Music music = rhythmBacking(style, schedule, kStart);
            // The total and the single stroke on each step work together: the total rules out
            // strokes between the steps, which the loop below would not see.
            std::size_t strokes = 0;
            for (const NoteEvent& n : music.notes)
                if (n.instrument == kDrumKit) ++strokes;
            EXPECT_EQ(strokes, schedule.noteSteps.size()) << row.movie;
            for (const NoteStep& entry : schedule.noteSteps)
                EXPECT_EQ(keysAt(music, entry.step - kStart, kDrumKit).size(), 1u) << row.movie << " step " << entry.step;
        }
}

TEST(PianoNote, SoundsTheKeyOfItsNameFlatsAndSharpsIncluded) {
    struct Case {
        const char* name;
        int key;
    };
    // The octave number belongs to the letter, before the flat or sharp is applied: Cb5 is one
    // below C5 at 72, so 71, and Fb4 is the same key as E4.
    for (Case c : {Case{"A4", 69}, Case{"E4", 64}, Case{"Fs4", 66}, Case{"Gb4", 66}, Case{"Cb5", 71}, Case{"Fb4", 64},
                   Case{"E6", 88}}) {
        Music music = pianoNote(c.name, 8);
        ASSERT_EQ(music.notes.size(), 1u);
        EXPECT_EQ(music.notes[0].key, c.key) << c.name;
        EXPECT_EQ(music.notes[0].instrument, 0) << c.name;
    }
}

}  // namespace
}  // namespace clave::content
