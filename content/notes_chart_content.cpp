// The notes chart and the notes pager, shown by the notes chart launcher.
#include <array>

#include "grooves.h"
#include "notes_content.h"

namespace clave::content {

namespace {

constexpr int kChartSteps = 100;
constexpr int kPagerSteps = 5;
constexpr double kWidth = 480;
constexpr const char* kPaper = "#f4f1e8";
constexpr const char* kInk = "#101418";
constexpr int kNoteSoundTicks = 12;  // half a second of piano

struct ChartNote {
    const char* button;
    int firstStep;
    int restStep;
    const char* name;   // the note the segment shows and sounds
    const char* solfa;  // its name in solfège
};

// The chart buttons in segment order (the editor's numbering skips 7 and 8;
// the tenth segment starts a step early) over the naturals from C4 to A6.
constexpr std::array<ChartNote, 20> kChart{{
    {"button_3", 4, 5, "C4", "Do"},     {"button_4", 9, 10, "D4", "Re"},    {"button_5", 14, 15, "E4", "Mi"},
    {"button_6", 19, 20, "F4", "Fa"},   {"button_9", 24, 25, "G4", "Sol"},  {"button_10", 29, 30, "A4", "La"},
    {"button_11", 34, 35, "B4", "Si"},  {"button_12", 39, 40, "C5", "Do"},  {"button_13", 44, 45, "D5", "Re"},
    {"button_14", 48, 50, "E5", "Mi"},  {"button_15", 54, 55, "F5", "Fa"},  {"button_16", 59, 60, "G5", "Sol"},
    {"button_17", 64, 65, "A5", "La"},  {"button_18", 69, 70, "B5", "Si"},  {"button_19", 74, 75, "C6", "Do"},
    {"button_20", 79, 80, "D6", "Re"},  {"button_21", 84, 85, "E6", "Mi"},  {"button_22", 89, 90, "F6", "Fa"},
    {"button_23", 94, 95, "G6", "Sol"}, {"button_24", 99, 100, "A6", "La"},
}};

struct PagerButton {
    const char* name;
    int page;
    const char* caption;
    double x;
};

constexpr std::array<PagerButton, 5> kPagerButtons{{
    {"btn_prev", 1, "\u2190 Cerrar", 8},
    {"btn_next_1", 1, "Siguiente \u2192", 380},
    {"btn_prev_1", 2, "\u2190 Anterior", 8},
    {"btn_next_2", 2, "Siguiente \u2192", 380},
    {"btn_prev_2", 3, "\u2190 Anterior", 8},
}};

constexpr std::array<const char*, 3> kPages{
    "Do Re Mi Fa Sol La Si: C D E F G A B",
    "\u266F sostenido sube medio tono; \u266D bemol lo baja",
    "La cifra es la octava: C4 es el Do central",
};

}  // namespace

void writeNotesChart(MovieWriter& movie) {
    ClipWriter& chart = movie.clip("notes_chart", "CLIPNOTASESP1_10", kChartSteps);
    chart.shape({0, 0, kWidth, 210, kPaper});
    constexpr double staffTop = 120;
    for (int line = 0; line < 5; ++line) chart.shape({40, staffTop + 10.0 * line, 400, 1, kInk});
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        const ChartNote& note = kChart[i];
        std::string key = std::string("chart_key_") + note.name;
        movie.button(key, {{0, 0, 44, 26, kButtonColor}}, {{8, 6, note.name, 12, "#ffffff"}});
        chart.place(note.button, key, 1, kChartSteps, 4 + 47.0 * double(i % 10), 4 + 30.0 * double(i / 10));
        // What the segment shows: its note on the staff (one diatonic step
        // every five pixels, F5 on the top line) and its name; it sounds at
        // the segment's first step.
        std::string shown = std::string("chart_note_") + note.name;
        int index = (note.name[1] - '0') * 7 + static_cast<int>(std::string("CDEFGAB").find(note.name[0]));
        double y = staffTop + 5.0 * (5 * 7 + 3 - index);
        movie.clip(shown, "", 1)
            .shape({0, -5, 14, 10, kInk})
            .label({24, -8, std::string(note.name) + " \u00B7 " + note.solfa, 14, kInk});
        chart.place("nota", shown, note.firstStep, note.restStep, 40 + 19.0 * double(i), y)
            .sound(note.firstStep, std::string("nota_") + note.name, kNoteSoundTicks);
        movie.music(std::string("nota_") + note.name, pianoNote(note.name, kNoteSoundTicks));
    }

    ClipWriter& pager = movie.clip("notes_pager", "CLIPSNOTASESP_8", kPagerSteps);
    pager.shape({0, 0, kWidth, 100, "#dcd8cc"});
    for (std::size_t p = 0; p < kPages.size(); ++p) {
        std::string id = "notes_page_" + std::to_string(p + 1);
        movie.clip(id, "", 1).label({12, 16, kPages[p], 14, kInk});
        int step = static_cast<int>(p) + 1;
        pager.place("pagina", id, step, step, 0, 0);
    }
    for (const PagerButton& b : kPagerButtons) {
        std::string id = std::string("pager_") + b.name;
        movie.button(id, {{0, 0, 92, 28, kBackColor}}, {{8, 7, b.caption, 12, "#ffffff"}});
        pager.place(b.name, id, b.page, b.page, b.x, 64);
    }
}

}  // namespace clave::content
