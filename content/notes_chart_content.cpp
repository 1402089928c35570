// The notes chart and the notes pager, shown by the notes chart launcher.
#include <array>

#include "grooves.h"
#include "notation.h"
#include "notes_content.h"
#include "shell/notes_chart_names.h"

namespace clave::content {

namespace {

using Chart = NotesChartNames;
using Pages = NotesPagerSteps;
using Pager = NotesPagerNames;
constexpr int kChartSteps = Chart::kLastStep;
constexpr int kPagerSteps = Pages::kRemovalStep;
constexpr double kWidth = 480;
constexpr const char* kPaper = "#fbfaf5";
constexpr const char* kInk = "#1d2230";
constexpr int kNoteSoundTicks = 12;  // half a second of piano

struct ChartNote {
    const char* name;  // the note the segment shows and sounds
};

// By segment: the naturals from C4 to A6.
constexpr std::array<ChartNote, Chart::kSegments> kChart{{
    {"C4"}, {"D4"}, {"E4"}, {"F4"}, {"G4"}, {"A4"}, {"B4"}, {"C5"}, {"D5"}, {"E5"},
    {"F5"}, {"G5"}, {"A5"}, {"B5"}, {"C6"}, {"D6"}, {"E6"}, {"F6"}, {"G6"}, {"A6"},
}};

struct PagerButton {
    const char* name;
    int page;
    const std::string NotesTexts::* caption;
    double x;
};

constexpr std::array<PagerButton, 5> kPagerButtons{{
    {Pager::kLeaveButton, Pages::kFirstPage, &NotesTexts::pagerClose, 8},
    {Pager::kNextFromFirst, Pages::kFirstPage, &NotesTexts::pagerNext, 368},
    {Pager::kPreviousFromSecond, Pages::kSecondPage, &NotesTexts::pagerPrevious, 8},
    {Pager::kNextFromSecond, Pages::kSecondPage, &NotesTexts::pagerNext, 368},
    {Pager::kPreviousFromThird, Pages::kThirdPage, &NotesTexts::pagerPrevious, 8},
}};

// The chart's staff, and where its notes stand: C4 to A6 left to right.
constexpr Staff kChartStaff{.x = 6, .top = 84.5, .width = 468, .halfSpace = 6};
constexpr double kFirstNoteX = 60, kNotePitch = 21.4;
// The names under the staff, in two rows so that neighbours do not touch.
constexpr double kNameY = 156, kNameRowH = 16, kNameSize = 11;
constexpr double kChartH = kPagerY;  // down to the pager, which fills the rest of the movie area
constexpr const char* kAccent = "#c0392b";
constexpr const char* kMuted = "#8a8f9c";

void writeLanguageChart(MovieWriter& movie, const MenuTexts& texts) {
    const std::string tail = "_" + texts.suffix;
    const NotesTexts& words = texts.notesTexts;
    ClipWriter& chart = movie.clip(notesChartId(texts), Chart::kClass, kChartSteps);
    chart.shape(Rect{0, 0, kWidth, kChartH, kPaper})
        .label({.x = 12, .y = 6, .text = words.chartHint, .size = 13, .color = kMuted});
    drawStaff(chart, kChartStaff, kInk);
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        const ChartNote& note = kChart[i];
        const Chart::Segment& segment = Chart::kSegmentTable[i];
        const double x = kFirstNoteX + kNotePitch * double(i), y = kChartStaff.noteY(note.name);
        const double nameY = kNameY + kNameRowH * double(i % 2);
        const std::string name = noteCaption(note.name, texts);
        // Each note on the staff is its own chart button, from the top of the
        // chart down to its name.
        std::string key = std::string("chart_key_") + note.name + tail;
        movie.button(key,
                     std::vector<Drawing>{Rect{-kNotePitch / 2, -y + 24, kNotePitch, nameY + kNameRowH - 24, kNoFill}},
                     {{.x = 0, .y = nameY - y, .text = name, .size = kNameSize, .color = kInk, .align = Align::Center}});
        chart.place(segment.button, key, 1, kChartSteps, x, y);
        drawNote(chart, note.name, kChartStaff.halfSpace, StaffNote::Whole, kInk, x, y);
        // What the segment shows: its note lit up and its name, large; it
        // sounds at the segment's first step.
        std::string shown = std::string("chart_note_") + note.name + tail;
        ClipWriter& lit = movie.clip(shown, "", 1);
        drawNote(lit, note.name, kChartStaff.halfSpace, StaffNote::Whole, kAccent);
        lit.shape(RoundRect{-kNotePitch * 0.85, nameY - y - 2, kNotePitch * 1.7, kNameRowH, 5, kAccent})
            .label({.x = 0, .y = nameY - y, .text = name, .size = kNameSize, .color = "#ffffff", .align = Align::Center,
                    .bold = true})
            .label({.x = 12 - x, .y = 28 - y, .text = name, .size = 24, .color = kAccent, .bold = true});
        chart.place("nota", shown, segment.firstStep, segment.restStep, x, y)
            .sound(segment.firstStep, std::string("nota_") + note.name, kNoteSoundTicks);
        movie.music(std::string("nota_") + note.name, pianoNote(note.name, kNoteSoundTicks));
    }

    ClipWriter& pager = movie.clip(notesPagerId(texts), Pager::kClass, kPagerSteps);
    pager.shape(Rect{0, 0, kWidth, kMovieAreaH - kPagerY, "#ece7d8"});
    for (std::size_t p = 0; p < words.pages.size(); ++p) {
        std::string id = "notes_page_" + std::to_string(p + 1) + tail;
        movie.clip(id, "", 1)
            .label({.x = kWidth / 2, .y = 16, .text = words.pages[p], .size = 14, .color = kInk, .align = Align::Center})
            .label({.x = kWidth / 2, .y = 70, .text = std::to_string(p + 1) + " / " + std::to_string(words.pages.size()),
                    .size = 13, .color = kMuted, .align = Align::Center});
        int step = Pages::kFirstPage + static_cast<int>(p);
        pager.place("pagina", id, step, step, 0, 0);
    }
    for (const PagerButton& b : kPagerButtons) {
        std::string id = std::string("pager_") + b.name + tail;
        movie.button(id, std::vector<Drawing>{RoundRect{0, 0, 104, 30, 8, kBackColor}},
                     {{.x = 52, .y = 7, .text = words.*b.caption, .size = 13, .color = "#ffffff", .align = Align::Center}});
        pager.place(b.name, id, b.page, b.page, b.x, 62);
    }
}

}  // namespace

void writeNotesChart(MovieWriter& movie) {
    for (const MenuTexts& texts : menuTexts()) writeLanguageChart(movie, texts);
}

}  // namespace clave::content
