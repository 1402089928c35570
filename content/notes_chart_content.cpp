// The notes chart and the notes pager, shown by the notes chart launcher.
#include <array>

#include "notes_content.h"

namespace clave::content {

namespace {

constexpr int kChartSteps = 100;
constexpr int kPagerSteps = 5;
constexpr double kWidth = 480;
constexpr const char* kPaper = "#f4f1e8";
constexpr const char* kInk = "#101418";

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
    {"btn_next_1", 1, &NotesTexts::pagerNext, 380},
    {"btn_prev_1", 2, &NotesTexts::pagerPrevious, 8},
    {"btn_next_2", 2, &NotesTexts::pagerNext, 380},
    {"btn_prev_2", 3, &NotesTexts::pagerPrevious, 8},
}};

void writeLanguageChart(MovieWriter& movie, const MenuTexts& texts) {
    const std::string tail = "_" + texts.suffix;
    ClipWriter& chart = movie.clip(notesChartId(texts), "CLIPNOTASESP1_10", kChartSteps);
    chart.shape({0, 0, kWidth, 210, kPaper});
    constexpr double staffTop = 120;
    for (int line = 0; line < 5; ++line) chart.shape({40, staffTop + 10.0 * line, 400, 1, kInk});
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        const ChartNote& note = kChart[i];
        std::string key = std::string("chart_key_") + note.name + tail;
        movie.button(key, {{0, 0, 44, 26, kButtonColor}}, {{8, 6, noteCaption(note.name, texts), 12, "#ffffff"}});
        chart.place(note.button, key, 1, kChartSteps, 4 + 47.0 * double(i % 10), 4 + 30.0 * double(i / 10));
        // What the segment shows: its note on the staff (one diatonic step
        // every five pixels, F5 on the top line) and its name; it sounds at
        // the segment's first step.
        std::string shown = std::string("chart_note_") + note.name + tail;
        int index = (note.name[1] - '0') * 7 + static_cast<int>(std::string("CDEFGAB").find(note.name[0]));
        double y = staffTop + 5.0 * (5 * 7 + 3 - index);
        movie.clip(shown, "", 1)
            .shape({0, -5, 14, 10, kInk})
            .label({24, -8, noteCaption(note.name, texts), 14, kInk});
        chart.place("nota", shown, note.firstStep, note.restStep, 40 + 19.0 * double(i), y)
            .sound(note.firstStep, std::string("nota_") + note.name, 8);
    }

    const NotesTexts& words = texts.notesTexts;
    ClipWriter& pager = movie.clip(notesPagerId(texts), "CLIPSNOTASESP_8", kPagerSteps);
    pager.shape({0, 0, kWidth, 100, "#dcd8cc"});
    for (std::size_t p = 0; p < words.pages.size(); ++p) {
        std::string id = "notes_page_" + std::to_string(p + 1) + tail;
        movie.clip(id, "", 1).label({12, 16, words.pages[p], 14, kInk});
        int step = static_cast<int>(p) + 1;
        pager.place("pagina", id, step, step, 0, 0);
    }
    for (const PagerButton& b : kPagerButtons) {
        std::string id = std::string("pager_") + b.name + tail;
        movie.button(id, {{0, 0, 92, 28, kBackColor}}, {{8, 7, words.*b.caption, 12, "#ffffff"}});
        pager.place(b.name, id, b.page, b.page, b.x, 64);
    }
}

}  // namespace

void writeNotesChart(MovieWriter& movie) {
    for (const MenuTexts& texts : menuTexts()) writeLanguageChart(movie, texts);
}

}  // namespace clave::content
