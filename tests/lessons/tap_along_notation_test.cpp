// How lessons and rhythm drills are written: rows of notes on a staff line
// and a "now" mark that meets each note at its note step.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "content/tap_along_notation.h"
#include "expected_schedules.h"
#include "lessons/tap_along_root.h"
#include "movie_stage.h"

namespace clave::testing {
namespace {

using content::Notation;
using content::NotationRow;
using content::TapAlongKind;

TapAlongKind kindOf(const ExpectedMovie& movie) {
    return movie.file.starts_with("ritmo/") ? TapAlongKind::Rhythm : TapAlongKind::Lesson;
}

class WrittenMovie : public ::testing::TestWithParam<ExpectedMovie> {};

TEST_P(WrittenMovie, RowsFollowOneAnotherAndHoldEachNoteAtItsStep) {
    const ExpectedMovie& movie = GetParam();
    Notation notation = content::writeNotation(movie.schedule, kindOf(movie));
    ASSERT_EQ(notation.notes.size(), movie.schedule.noteSteps.size());
    ASSERT_FALSE(notation.rows.empty());
    // Fresh tap notes for every run: no row is shown at the ready step.
    EXPECT_EQ(notation.rows.front().from, TapAlongRoot::kFirstPlayingStep);
    EXPECT_EQ(notation.rows.back().to, movie.schedule.exitStep);
    for (std::size_t r = 1; r < notation.rows.size(); ++r) EXPECT_EQ(notation.rows[r].from, notation.rows[r - 1].to + 1);
    EXPECT_EQ(notation.rows.size(), kindOf(movie) == TapAlongKind::Lesson ? 8u : 1u);
    for (const NotationRow& row : notation.rows) {
        double lastX = -1;
        for (std::size_t k : row.notes) {
            const auto& note = notation.notes[k];
            EXPECT_GE(note.step, row.from);
            EXPECT_LE(note.step, row.to);
            EXPECT_GT(note.x, lastX + 12) << "note " << k << " crowds the one before it";
            EXPECT_GT(note.x, row.left);
            EXPECT_LT(note.x, row.right);
            lastX = note.x;
        }
    }
}

TEST_P(WrittenMovie, TheNowMarkMovesOnAndMeetsEachNoteAtItsStep) {
    const ExpectedMovie& movie = GetParam();
    Notation notation = content::writeNotation(movie.schedule, kindOf(movie));
    for (const NotationRow& row : notation.rows) {
        for (std::size_t k : row.notes)
            EXPECT_NEAR(content::nowMarkX(notation, row, notation.notes[k].step), notation.notes[k].x, 1e-9);
        double x = content::nowMarkX(notation, row, row.from);
        EXPECT_GE(x, row.left);
        for (int step = row.from + 1; step <= row.to; ++step) {
            double next = content::nowMarkX(notation, row, step);
            ASSERT_GE(next, x) << "at step " << step;
            x = next;
        }
        EXPECT_LE(x, row.right);
    }
}

INSTANTIATE_TEST_SUITE_P(All, WrittenMovie, ::testing::ValuesIn(ownScheduleMovies()), [](const auto& param) {
    std::string name = param.param.file;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
});

// One movie serves every menu language: its only texts are its title (a
// sign, the style and the number), the star beside the score, the metre and
// the score itself.
class WordlessMovie : public ::testing::TestWithParam<ExpectedMovie> {};

TEST_P(WordlessMovie, ShowsNoWords) {
    MovieStage stage;
    auto movie = stage.runtime().movies().definition(GetParam().file);
    ASSERT_NE(movie, nullptr);
    const std::regex allowed("(\u266B|\u2669) (Rock|Blues|Funk|Latin) [0-9]+|\u2605|[0-9]+");
    for (const auto& [id, symbol] : movie->symbols) {
        for (const Label& label : symbol.labels) EXPECT_TRUE(std::regex_match(label.text, allowed)) << id << ": " << label.text;
        if (symbol.kind == Symbol::Kind::Text) {
            EXPECT_TRUE(std::regex_match(symbol.text, allowed)) << id << ": " << symbol.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, WordlessMovie, ::testing::ValuesIn(allTapAlongMovies()), [](const auto& param) {
    std::string name = param.param.file;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
});

// On the screen: each tap note is on the root before its note step and at it,
// with the mark at its column then.
TEST(WrittenMovieOnScreen, ShowsEachNoteAheadAndTheMarkReachesItAtItsStep) {
    for (const char* file : {"lecciones/blues1", "ritmo/rockrit4"}) {
        SCOPED_TRACE(file);
        MovieStage stage;
        TapAlongRoot& root = stage.loadAndSettle(file);
        root.playFrom(TapAlongRoot::kFirstPlayingStep);
        const NoteSchedule& schedule = *root.schedule();
        std::size_t next = 0;
        while (next < schedule.noteSteps.size() && root.currentStep() < schedule.endStep) {
            int step = root.currentStep() + 1;
            const NoteStep& due = schedule.noteSteps[next];
            stage.frame();
            // Tap notes come on at the latest halfway from the note before.
            if (step + 4 == due.step) {
                for (const std::string& note : due.notes) ASSERT_NE(root.childByName(note), nullptr) << note << " not shown ahead";
            }
            if (step != due.step) continue;
            DisplayObject* mark = root.childByName("now_mark");
            ASSERT_NE(mark, nullptr);
            DisplayObject* note = root.childByName(due.notes.front());
            ASSERT_NE(note, nullptr);
            // The mark moves every other step: at most one step's way behind.
            EXPECT_NEAR(mark->position().x, note->position().x, 4) << "at step " << step;
            ++next;
        }
        EXPECT_EQ(next, schedule.noteSteps.size());
        EXPECT_EQ(root.score(), 0);  // nothing was tapped
    }
}

}  // namespace
}  // namespace clave::testing
