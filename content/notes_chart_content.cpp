// The notes chart and the notes pager, shown by the notes chart launcher.
#include <array>

#include "grooves.h"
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
constexpr const char* kPaper = "#f4f1e8";
constexpr const char* kInk = "#101418";
constexpr int kNoteSoundTicks = 12;  // half a second of piano

struct ChartNote {
    const char* name;   // the note the segment shows and sounds
    const char* solfa;  // its name in solfège
};

// By segment: the naturals from C4 to A6.
constexpr std::array<ChartNote, Chart::kSegments> kChart{{
    {"C4", "Do"}, {"D4", "Re"}, {"E4", "Mi"}, {"F4", "Fa"}, {"G4", "Sol"}, {"A4", "La"}, {"B4", "Si"},
    {"C5", "Do"}, {"D5", "Re"}, {"E5", "Mi"}, {"F5", "Fa"}, {"G5", "Sol"}, {"A5", "La"}, {"B5", "Si"},
    {"C6", "Do"}, {"D6", "Re"}, {"E6", "Mi"}, {"F6", "Fa"}, {"G6", "Sol"}, {"A6", "La"},
}};

struct PagerButton {
    const char* name;
    int page;
    const char* caption;
    double x;
};

constexpr std::array<PagerButton, 5> kPagerButtons{{
    {Pager::kLeaveButton, Pages::kFirstPage, "\u2190 Cerrar", 8},
    {Pager::kNextFromFirst, Pages::kFirstPage, "Siguiente \u2192", 380},
    {Pager::kPreviousFromSecond, Pages::kSecondPage, "\u2190 Anterior", 8},
    {Pager::kNextFromSecond, Pages::kSecondPage, "Siguiente \u2192", 380},
    {Pager::kPreviousFromThird, Pages::kThirdPage, "\u2190 Anterior", 8},
}};

constexpr std::array<const char*, 3> kPages{
    "Do Re Mi Fa Sol La Si: C D E F G A B",
    "\u266F sostenido sube medio tono; \u266D bemol lo baja",
    "La cifra es la octava: C4 es el Do central",
};

}  // namespace

void writeNotesChart(MovieWriter& movie) {
    ClipWriter& chart = movie.clip("notes_chart", Chart::kClass, kChartSteps);
    chart.shape({0, 0, kWidth, 210, kPaper});
    constexpr double staffTop = 120;
    for (int line = 0; line < 5; ++line) chart.shape({40, staffTop + 10.0 * line, 400, 1, kInk});
    for (std::size_t i = 0; i < kChart.size(); ++i) {
        const ChartNote& note = kChart[i];
        const Chart::Segment& segment = Chart::kSegmentTable[i];
        std::string key = std::string("chart_key_") + note.name;
        movie.button(key, {{0, 0, 44, 26, kButtonColor}}, {{8, 6, note.name, 12, "#ffffff"}});
        chart.place(segment.button, key, 1, kChartSteps, 4 + 47.0 * double(i % 10), 4 + 30.0 * double(i / 10));
        // What the segment shows: its note on the staff (one diatonic step
        // every five pixels, F5 on the top line) and its name; it sounds at
        // the segment's first step.
        std::string shown = std::string("chart_note_") + note.name;
        int index = (note.name[1] - '0') * 7 + static_cast<int>(std::string("CDEFGAB").find(note.name[0]));
        double y = staffTop + 5.0 * (5 * 7 + 3 - index);
        movie.clip(shown, "", 1)
            .shape({0, -5, 14, 10, kInk})
            .label({24, -8, std::string(note.name) + " \u00B7 " + note.solfa, 14, kInk});
        chart.place("nota", shown, segment.firstStep, segment.restStep, 40 + 19.0 * double(i), y)
            .sound(segment.firstStep, std::string("nota_") + note.name, kNoteSoundTicks);
        movie.music(std::string("nota_") + note.name, pianoNote(note.name, kNoteSoundTicks));
    }

    ClipWriter& pager = movie.clip("notes_pager", Pager::kClass, kPagerSteps);
    pager.shape({0, 0, kWidth, 100, "#dcd8cc"});
    for (std::size_t p = 0; p < kPages.size(); ++p) {
        std::string id = "notes_page_" + std::to_string(p + 1);
        movie.clip(id, "", 1).label({12, 16, kPages[p], 14, kInk});
        int step = Pages::kFirstPage + static_cast<int>(p);
        pager.place("pagina", id, step, step, 0, 0);
    }
    for (const PagerButton& b : kPagerButtons) {
        std::string id = std::string("pager_") + b.name;
        movie.button(id, {{0, 0, 92, 28, kBackColor}}, {{8, 7, b.caption, 12, "#ffffff"}});
        pager.place(b.name, id, b.page, b.page, b.x, 64);
    }
}

}  // namespace clave::content
