// The band of each style, bar by bar: drums, bass and harmony as patterns
// of cells, turned into timed notes on a lesson's chords.
#include "grooves.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace clave::content {

namespace {

using Part = GrooveLine::Part;

// General MIDI drum kit keys.
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kRide = 51,
              kMuteConga = 62, kOpenConga = 63, kLowConga = 64, kCabasa = 69, kClaves = 75, kWoodBlock = 76;
// General MIDI programs.
constexpr int kPiano = 0, kClavinet = 7, kGlockenspiel = 9, kVibraphone = 11, kDrawbarOrgan = 16, kNylonGuitar = 24,
              kOverdrivenGuitar = 29, kFingerBass = 33, kPickBass = 34, kSlapBass = 36;

// clang-format off
constexpr GrooveLine kRockLines[] = {
    {Part::Drum, kKick,       "X.......x.x....."},
    {Part::Drum, kSnare,      "....X.......X..."},
    {Part::Drum, kClosedHat,  "x.o.x.o.x.o.x.o."},
    {Part::Bass, 0,           "R-R-R-R-R-R-R-R-"},
    {Part::Harmony, 0,        "X-----x-X-----x-"},
};
// A shuffle: each beat is three triplet eighths, the swung "and" on the third.
constexpr GrooveLine kBluesLines[] = {
    {Part::Drum, kKick,       "X.....x....."},
    {Part::Drum, kSnare,      "...X.....X.."},
    {Part::Drum, kRide,       "x.ox.ox.ox.o"},
    {Part::Bass, 0,           "R-35-67-65-3"},
    {Part::Harmony, 0,        "..x..X..x..X"},
};
constexpr GrooveLine kFunkLines[] = {
    {Part::Drum, kKick,       "X.....x...x..x.."},
    {Part::Drum, kSnare,      "....X..o.o..X..o"},
    {Part::Drum, kClosedHat,  "xoxoxoxoxoxoxoxo"},
    {Part::Drum, kOpenHat,    "..............x."},
    {Part::Bass, 0,           "R-....R-8-7-R-.5"},
    {Part::Harmony, 0,        "..x..x....x..x.."},
};
// The son clave, three then two, over two bars.
constexpr GrooveLine kLatinLines[] = {
    {Part::Drum, kClaves,     "x.....x.....x.......x...x......."},
    {Part::Drum, kKick,       "x..x....x..x....x..x....x..x...."},
    {Part::Drum, kCabasa,     "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo"},
    {Part::Drum, kMuteConga,  "....o.......o.......o.......o..."},
    {Part::Drum, kOpenConga,  "............x.x.............x.x."},
    {Part::Drum, kLowConga,   "..............................x."},
    {Part::Bass, 0,           "R-----5-5-----R-R-----5-5-----3-"},
    {Part::Harmony, 0,        "x-.x-.x-..x-.x-.x-.x-.x-..x-.x-."},
};
// clang-format on

const Groove kGrooves[] = {
    {Style::Rock, 16, kPickBass, kOverdrivenGuitar, kVibraphone, 75, kRockLines},
    {Style::Blues, 12, kFingerBass, kDrawbarOrgan, kVibraphone, 105, kBluesLines},
    {Style::Funk, 16, kSlapBass, kClavinet, kVibraphone, 125, kFunkLines},
    {Style::Latin, 16, kFingerBass, kNylonGuitar, kVibraphone, 95, kLatinLines},
};

int velocityOf(char c) {
    switch (c) {
        case 'X': return 112;
        case 'o': return 52;
        default: return 88;
    }
}

// A chord: its root as a pitch class and its notes as semitones above it.
struct Chord {
    int root = 0;
    std::vector<int> tones;
    int third() const { return tones.size() > 1 && tones[1] < 5 ? tones[1] : 4; }
    int seventh() const {
        for (int t : tones)
            if (t == 10 || t == 11) return t;
        return 10;
    }
};

int pitchClass(std::string_view name) {
    static const std::string letters = "C D EF G A B";
    std::size_t at = name.empty() ? std::string::npos : letters.find(name[0]);
    if (at == std::string::npos || name[0] == ' ') throw std::invalid_argument("no such key: " + std::string(name));
    int pc = static_cast<int>(at);
    if (name.size() > 1 && name[1] == 'b') --pc;
    if (name.size() > 1 && (name[1] == 's' || name[1] == '#')) ++pc;
    return (pc + 12) % 12;
}

Chord chordOf(std::string_view degree, int keyRoot) {
    std::string_view text = degree;
    int shift = 0;
    if (!text.empty() && text[0] == 'b') {
        shift = -1;
        text.remove_prefix(1);
    }
    struct Numeral {
        const char* name;
        int semitones;
    };
    static constexpr Numeral kNumerals[] = {{"VII", 11}, {"III", 4}, {"IV", 5}, {"VI", 9}, {"II", 2}, {"V", 7}, {"I", 0}};
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    for (const Numeral& n : kNumerals) {
        std::string_view name = n.name;
        if (upper.compare(0, name.size(), name) != 0) continue;
        bool minor = std::islower(static_cast<unsigned char>(text[0])) != 0;
        std::string_view suffix = text.substr(name.size());
        Chord chord;
        chord.root = (keyRoot + n.semitones + shift + 12) % 12;
        int third = minor ? 3 : 4;
        if (suffix == "5") chord.tones = {0, 7, 12};
        else if (suffix.empty()) chord.tones = {0, third, 7};
        else if (suffix == "6") chord.tones = {0, third, 7, 9};
        else if (suffix == "7") chord.tones = {0, third, 7, 10};
        else if (suffix == "maj7") chord.tones = {0, third, 7, 11};
        else if (suffix == "9") chord.tones = {0, third, 10, 14};
        else break;
        return chord;
    }
    throw std::invalid_argument("no such chord: " + std::string(degree));
}

std::vector<Chord> barsOf(const LessonMusic& lesson) {
    std::vector<Chord> bars;
    int root = pitchClass(lesson.key);
    std::string_view text = lesson.bars;
    while (!text.empty()) {
        std::size_t end = text.find(' ');
        std::string_view word = text.substr(0, end);
        if (!word.empty()) bars.push_back(chordOf(word, root));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return bars;
}

// Bass notes sit in E1..D#2, chords from the octave above, the guide in the octave of middle C and up.
constexpr int kBassBase = 28, kHarmonyBase = 52, kGuideBase = 67;
// A little above the band, so the part to tap along to leads.
constexpr int kGuideVelocity = 102;
int above(int base, int pitchClassOf) { return base + ((pitchClassOf - base) % 12 + 12) % 12; }

int bassInterval(char c, const Chord& chord) {
    switch (c) {
        case 'R': return 0;
        case '3': return chord.third();
        case '5': return 7;
        case '6': return 9;
        case '7': return chord.seventh();
        case '8': return 12;
        default: throw std::invalid_argument(std::string("no such bass note: ") + c);
    }
}

class MusicBuilder {
public:
    explicit MusicBuilder(int startStep) : start_(startStep) {}
    void add(double step, int instrument, int key, int velocity, double length) {
        music_.notes.push_back({step - start_, instrument, key, velocity, length});
    }
    Music finish() {
        std::stable_sort(music_.notes.begin(), music_.notes.end(),
                         [](const NoteEvent& a, const NoteEvent& b) { return a.at < b.at; });
        return std::move(music_);
    }

private:
    int start_;
    Music music_;
};

// The cells that hold the note starting at `cell`.
int heldCells(std::string_view cells, std::size_t cell) {
    int held = 1;
    while (cell + static_cast<std::size_t>(held) < cells.size() && cells[cell + static_cast<std::size_t>(held)] == '-') ++held;
    return held;
}

void playBar(MusicBuilder& out, const Groove& groove, const Chord& chord, int bar, int barStep, int beatSteps) {
    const double cellSteps = static_cast<double>(beatSteps * kBeatsPerBar) / groove.cellsPerBar;
    int bassRoot = above(kBassBase, chord.root);
    int harmonyRoot = above(kHarmonyBase, chord.root);
    for (const GrooveLine& line : groove.lines) {
        auto barsOfLine = line.cells.size() / static_cast<std::size_t>(groove.cellsPerBar);
        std::string_view cells =
            line.cells.substr(static_cast<std::size_t>(bar) % barsOfLine * static_cast<std::size_t>(groove.cellsPerBar),
                              static_cast<std::size_t>(groove.cellsPerBar));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            char c = cells[i];
            if (c == '.' || c == '-') continue;
            double at = barStep + cellSteps * static_cast<double>(i);
            // A little shorter than its cells, so repeated notes are heard apart.
            double length = cellSteps * heldCells(cells, i) - 1;
            switch (line.part) {
                case Part::Drum: out.add(at, kDrumKit, line.key, velocityOf(c), cellSteps); break;
                case Part::Bass: out.add(at, groove.bassProgram, bassRoot + bassInterval(c, chord), 96, length); break;
                case Part::Harmony:
                    for (int tone : chord.tones)
                        out.add(at, groove.harmonyProgram, harmonyRoot + tone,
                                std::min(127, velocityOf(c) * groove.harmonyLevel / 100), length);
                    break;
            }
        }
    }
}

}  // namespace

const Groove& grooveOf(Style style) {
    for (const Groove& g : kGrooves)
        if (g.style == style) return g;
    throw std::invalid_argument("no groove for that style");
}

const LessonMusic& lessonMusicOf(std::string_view movie) {
    for (const LessonMusic& row : lessonMusicRows())
        if (row.movie == movie) return row;
    throw std::invalid_argument(std::string(movie) + ": no music in the lesson table");
}

Music lessonBacking(const LessonMusic& lesson, const NoteSchedule& schedule, int startStep) {
    const Groove& groove = grooveOf(lesson.style);
    std::vector<Chord> bars = barsOf(lesson);
    if (schedule.noteSteps.size() < 2) throw std::invalid_argument(std::string(lesson.movie) + ": no beat to play to");
    const int firstBar = schedule.noteSteps[0].step;
    const int beatSteps = schedule.noteSteps[1].step - firstBar;
    const int barSteps = beatSteps * kBeatsPerBar;
    MusicBuilder out(startStep);
    // "Three, four" on the side stick, then the band from the first note.
    for (int beat = 2; beat >= 1; --beat) out.add(firstBar - beat * beatSteps, kDrumKit, kSideStick, 100, 4);
    out.add(firstBar, kDrumKit, kCrash, 90, beatSteps);
    // The band plays every bar but the last, which holds the home chord
    // under a crash, so the piece has ended when the lesson does.
    bars.back() = bars.front();
    for (std::size_t b = 0; b + 1 < bars.size(); ++b)
        playBar(out, groove, bars[b], static_cast<int>(b), firstBar + barSteps * static_cast<int>(b), beatSteps);
    const int lastBar = firstBar + barSteps * static_cast<int>(bars.size() - 1);
    const Chord& home = bars.back();
    out.add(lastBar, kDrumKit, kCrash, 100, beatSteps);
    out.add(lastBar, kDrumKit, kKick, 110, beatSteps);
    out.add(lastBar, groove.bassProgram, above(kBassBase, home.root), 100, barSteps - 1);
    for (int tone : home.tones)
        out.add(lastBar, groove.harmonyProgram, above(kHarmonyBase, home.root) + tone, 80, barSteps - 1);

    // The guide: the bar's chord tones, one a note step, climbing through the bar.
    for (const NoteStep& entry : schedule.noteSteps) {
        auto bar =
            static_cast<std::size_t>(std::clamp((entry.step - firstBar) / barSteps, 0, static_cast<int>(bars.size()) - 1));
        const Chord& chord = bars[bar];
        int beat = (entry.step - firstBar) / beatSteps % kBeatsPerBar;
        int root = above(kGuideBase, chord.root);
        auto tone = [&](int i) {
            int n = static_cast<int>(chord.tones.size());
            return root + chord.tones[static_cast<std::size_t>(i % n)] % 12 + 12 * (i / n);
        };
        out.add(entry.step, groove.guideProgram, tone(beat), kGuideVelocity, beatSteps / 2);
        if (entry.notes.size() > 1)
            out.add(entry.step, groove.guideProgram, tone(beat + 2), kGuideVelocity - 12, beatSteps / 2);
    }
    return out.finish();
}

Music rhythmBacking(Style style, const NoteSchedule& schedule, int startStep) {
    const Groove& groove = grooveOf(style);
    const LessonMusic& tune = lessonMusicOf(style == Style::Blues ? "blues1" : "rock1");
    std::vector<Chord> bars = barsOf(tune);
    // A drill has a rhythm of its own, not a beat: its chords change every
    // 64 steps, as slowly as a lesson's.
    const int barSteps = 64;
    MusicBuilder out(startStep);
    // Held chords and bass, soft enough that the woodblock's rhythm leads.
    int bar = 0;
    for (int step = startStep; step < schedule.endStep; step += barSteps, ++bar) {
        const Chord& chord = bars[static_cast<std::size_t>(bar) % bars.size()];
        double length = std::min(barSteps, schedule.endStep - step) - 1;
        out.add(step, groove.bassProgram, above(kBassBase, chord.root), 80, length);
        for (int tone : chord.tones) out.add(step, groove.harmonyProgram, above(kHarmonyBase, chord.root) + tone, 64, length);
    }
    for (const NoteStep& entry : schedule.noteSteps) out.add(entry.step, kDrumKit, kWoodBlock, 120, 4);
    return out.finish();
}

Music hitSound() {
    Music music;
    music.notes.push_back({0, kGlockenspiel, 88, 84, 6});  // E6
    return music;
}

Music pianoNote(std::string_view note, double steps) {
    // The pitch class wraps round the octave; the accidental must not ("Cb5" is B4).
    int natural = pitchClass(note.substr(0, 1));
    int accidental = note.size() == 3 ? (note[1] == 'b' ? -1 : 1) : 0;
    int key = 12 * (note.back() - '0' + 1) + natural + accidental;
    Music music;
    music.notes.push_back({0, kPiano, key, 127, steps});  // alone, so as loud as it goes
    return music;
}

}  // namespace clave::content
