// The notes chart and the notes pager, shown by the notes chart launcher.
#include <array>

#include "notation.h"
#include "notes_content.h"

namespace clave::content {

namespace {

constexpr int kChartSteps = 100;
constexpr int kPagerSteps = 5;
constexpr double kWidth = 480;
constexpr const char* kPaper = "#fbfaf5";
constexpr const char* kInk = "#1d2230";

struct ChartNote {
    const char* button;
    int firstStep;
    int restStep;
    const char* name;  // the note the segment shows and sounds
};

// The chart buttons in segment order (the editor's numbering skips 7 and 8;
// the tenth segment starts a step early) over the naturals from C4 to A6.
constexpr std::array<ChartNote, 20> kChart{{
    {"button_3", 4, 5, "C4"},     {"button_4", 9, 10, "D4"},    {"button_5", 14, 15, "E4"},
    {"button_6", 19, 20, "F4"},   {"button_9", 24, 25, "G4"},  {"button_10", 29, 30, "A4"},
    {"button_11", 34, 35, "B4"},  {"button_12", 39, 40, "C5"},  {"button_13", 44, 45, "D5"},
    {"button_14", 48, 50, "E5"},  {"button_15", 54, 55, "F5"},  {"button_16", 59, 60, "G5"},
    {"button_17", 64, 65, "A5"},  {"button_18", 69, 70, "B5"},  {"button_19", 74, 75, "C6"},
    {"button_20", 79, 80, "D6"},  {"button_21", 84, 85, "E6"},  {"button_22", 89, 90, "F6"},
    {"button_23", 94, 95, "G6"}, {"button_24", 99, 100, "A6"},
}};

struct PagerButton {
    const char* name;
    int page;
    const std::string NotesTexts::* caption;
    double x;
};

constexpr std::array<PagerButton, 5> kPagerButtons{{
    {"btn_prev", 1, &NotesTexts::pagerClose, 8},
    {"btn_next_1", 1, &NotesTexts::pagerNext, 368},
    {"btn_prev_1", 2, &NotesTexts::pagerPrevious, 8},
    {"btn_next_2", 2, &NotesTexts::pagerNext, 368},
    {"btn_prev_2", 3, &NotesTexts::pagerPrevious, 8},
}};

// The chart's staff, and where its notes stand: C4 to A6 left to right.
constexpr Staff kChartStaff{.x = 6, .top = 84.5, .width = 468, .halfSpace = 6};
constexpr double kFirstNoteX = 60, kNotePitch = 21.4;
// The names under the staff, in two rows so that neighbours do not touch.
constexpr double kNameY = 156, kNameRowH = 16, kNameSize = 11;
constexpr double kChartH = 210;
constexpr const char* kAccent = "#c0392b";
constexpr const char* kMuted = "#8a8f9c";

void writeLanguageChart(MovieWriter& movie, const MenuTexts& texts) {
    const std::string tail = "_" + texts.suffix;
    const NotesTexts& words = texts.notesTexts;
    ClipWriter& chart = movie.clip(notesChartId(texts), "CLIPNOTASESP1_10", kChartSteps);
    chart.shape(Rect{0, 0, kWidth, kChartH, kPaper})
        .label({.x = 12, .y = 6, .text = words.chartHint, .size = 13, .color = kMuted});
    drawStaff(chart, kChartStaff, kInk);
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        const ChartNote& note = kChart[i];
        const double x = kFirstNoteX + kNotePitch * double(i), y = kChartStaff.noteY(note.name);
        const double nameY = kNameY + kNameRowH * double(i % 2);
        const std::string name = noteCaption(note.name, texts);
        // Each note on the staff is its own chart button, from the top of the
        // chart down to its name.
        std::string key = std::string("chart_key_") + note.name + tail;
        movie.button(key,
                     std::vector<Drawing>{Rect{-kNotePitch / 2, -y + 24, kNotePitch, nameY + kNameRowH - 24, kNoFill}},
                     {{.x = 0, .y = nameY - y, .text = name, .size = kNameSize, .color = kInk, .align = Align::Center}});
        chart.place(note.button, key, 1, kChartSteps, x, y);
        drawNote(chart, note.name, kChartStaff.halfSpace, NoteValue::Whole, kInk, x, y);
        // What the segment shows: its note lit up and its name, large; it
        // sounds at the segment's first step.
        std::string shown = std::string("chart_note_") + note.name + tail;
        ClipWriter& lit = movie.clip(shown, "", 1);
        drawNote(lit, note.name, kChartStaff.halfSpace, NoteValue::Whole, kAccent);
        lit.shape(RoundRect{-kNotePitch * 0.85, nameY - y - 2, kNotePitch * 1.7, kNameRowH, 5, kAccent})
            .label({.x = 0, .y = nameY - y, .text = name, .size = kNameSize, .color = "#ffffff", .align = Align::Center,
                    .bold = true})
            .label({.x = 12 - x, .y = 28 - y, .text = name, .size = 24, .color = kAccent, .bold = true});
        chart.place("nota", shown, note.firstStep, note.restStep, x, y)
            .sound(note.firstStep, std::string("nota_") + note.name, 8);
    }

    ClipWriter& pager = movie.clip(notesPagerId(texts), "CLIPSNOTASESP_8", kPagerSteps);
    pager.shape(Rect{0, 0, kWidth, 100, "#ece7d8"});
    for (std::size_t p = 0; p < words.pages.size(); ++p) {
        std::string id = "notes_page_" + std::to_string(p + 1) + tail;
        movie.clip(id, "", 1)
            .label({.x = kWidth / 2, .y = 16, .text = words.pages[p], .size = 14, .color = kInk, .align = Align::Center})
            .label({.x = kWidth / 2, .y = 70, .text = std::to_string(p + 1) + " / " + std::to_string(words.pages.size()),
                    .size = 13, .color = kMuted, .align = Align::Center});
        int step = static_cast<int>(p) + 1;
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
