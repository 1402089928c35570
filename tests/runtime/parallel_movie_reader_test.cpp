/*
 * Checks that reading a movie on several threads gives what the reader in order gives, for the
 * movie files on disk and for small texts built around awkward layouts. Each text goes through
 * readMovieInParallel, and a movie that comes back is compared with the one from parseMovieInOrder
 * by writing both out with describe. An empty result is no error by itself: the text is then left
 * to the reader in order, and the table test expects parseMovie to return the movie or throw the
 * complaint. The class registry is filled before any reading, since the readers take it as an
 * argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/class_registry.h"
#include "runtime/movie_parser.h"
#include "runtime/parallel_movie_reader.h"
#include "support/case_name.h"

namespace clave::testing {
namespace {

// What a movie holds, written out, so that two readings can be compared whole.
std::string describe(const MovieDefinition& m) {
    // Only what is written here is compared, so a new field of the movie stays unchecked until it
    // is added. The changes are reduced to one answer, whether they cover the symbol's steps.
    std::ostringstream out;
    out << m.name << " root " << m.rootSymbol << "\n";
    for (const auto& [id, s] : m.symbols) {
        out << id << " id " << s.id << " kind " << static_cast<int>(s.kind) << " class " << s.className << " steps "
            << s.steps << " box " << s.width << "x" << s.height << " size " << s.textSize << " text " << s.text
            << " data " << s.data.dump() << " changes " << s.changes.covers(s.steps) << "\n";
        // The target is written by its id, because two readings hold separate objects whose
        // addresses would differ.
        for (const Placement& p : s.placements)
            out << " place " << p.name << " " << p.symbol << " " << p.from << ".." << p.to << " at " << p.x << "," << p.y
                << " layer " << p.layer << " target " << (p.target ? p.target->id : "none") << "\n";
        for (const Shape& sh : s.shapes) {
            out << " shape " << static_cast<int>(sh.type) << " " << sh.x << "," << sh.y << " " << sh.w << "x" << sh.h
                << " " << sh.color << " r " << sh.radius << " width " << sh.width << " outline " << sh.outline << " "
                << sh.outlineWidth << " points";
            for (const ShapePoint& pt : sh.points) out << " " << pt.x << "," << pt.y;
            out << "\n";
        }
        for (const Label& l : s.labels)
            out << " label " << l.text << " " << l.x << "," << l.y << " " << l.size << " " << l.color << " "
                << static_cast<int>(l.font) << static_cast<int>(l.align) << l.bold << "\n";
        // A cue shows only whether it has music. The notes themselves are written once per sound,
        // in the loop over the movie's music below.
        for (const SoundCue& c : s.sounds)
            out << " cue " << c.step << " " << c.sound << " " << c.length << " music " << (c.music != nullptr) << "\n";
    }
    for (const auto& [sound, music] : m.music) {
        out << "music " << sound;
        for (const NoteEvent& n : music->notes)
            out << " " << n.instrument << ":" << n.at << ":" << n.key << ":" << n.velocity << ":" << n.length;
        out << "\n";
    }
    return out.str();
}

// A registry knowing every class the file names, as plain clips.
ClassRegistry classesOf(const std::string& text) {
    // Each class name is added once, however many symbols share it. The parsed movie is const, so
    // looking up "symbols" cannot create the key: the text must already have it.
    ClassRegistry classes;
    const nlohmann::json movie = nlohmann::json::parse(text);
    for (const auto& [id, s] : movie["symbols"].items())
        if (s.contains("class") && s["class"].is_string() && !classes.has(s["class"].get<std::string>()))
            classes.add<Clip>(s["class"].get<std::string>());
    return classes;
}

constexpr unsigned kThreads = 4;

// The files the app ships, of each kind, are read on threads, to what one thread reads from them.
TEST(ParallelMovieReader, ReadsTheCommittedMoviesAsTheReaderInOrderDoes) {
    std::vector<std::filesystem::path> files;
    // Files directly in the folder are all taken, but each subfolder gives just one, its smallest
    // path. Directory iteration has no fixed order, so taking the minimum keeps the choice the
    // same on every run. A subfolder must not be empty, as the minimum is dereferenced.
    for (const auto& entry : std::filesystem::directory_iterator(CLAVE_MOVIES_DIR)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
        if (!entry.is_directory()) continue;
        std::vector<std::filesystem::path> kind;
        for (const auto& inside : std::filesystem::directory_iterator(entry.path())) kind.push_back(inside.path());
        files.push_back(*std::min_element(kind.begin(), kind.end()));
    }
    // Without this, a nearly empty folder would let the loop below pass while comparing next to
    // nothing.
    ASSERT_GE(files.size(), 3u);
    for (const auto& file : files) {
        // Binary mode keeps the line ends as they are on disk, so both readers get the file's own
        // bytes.
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ClassRegistry classes = classesOf(text);
        SCOPED_TRACE(file.string());
        auto inParallel = readMovieInParallel("m", text, classes, kThreads);
        // A fallback to the reader in order would still give a right movie, so it has to be failed
        // here by name. Stopping also protects the dereference on the next line.
        ASSERT_TRUE(inParallel.has_value()) << "read in order instead, which is slower";
        EXPECT_EQ(describe(*inParallel), describe(parseMovieInOrder("m", text, classes)));
    }
}

// Symbols laid out as the content tool writes them: each on a line of its own.
std::string laidOut(const std::vector<std::string>& symbols, const std::string& music = "",
                    const std::string& head = R"("format": 1, "root": "r")", const std::string& after = "") {
    // The head comes first, then the symbols, the music if there is any, and last the text in
    // after, just before the closing brace. The caller supplies the comma that after needs, as in
    // ", 1". Nothing is checked or escaped, so a case can build broken JSON on purpose.
    std::string out = "{\n " + head + ",\n \"symbols\": {\n";
    // Each symbol but the last gets a comma: two symbols "A" and "B" become the lines "  A," and "
    // B".
    for (std::size_t i = 0; i < symbols.size(); ++i) out += "  " + symbols[i] + (i + 1 < symbols.size() ? ",\n" : "\n");
    out += " }";
    if (!music.empty()) out += ",\n \"music\": {\n  " + music + "\n }";
    return out + after + "\n}\n";
}

// It places symbol "b", so a good file that uses it must hold kButton too.
const std::string kRoot = R"("r": {"steps": 2, "placements": [{"name": "b1", "symbol": "b", "from": 1, "to": 2}]})";
const std::string kButton = R"("b": {"kind": "button", "shapes": [{"w": 4, "h": 4}]})";
const std::string kText = R"("t": {"kind": "text", "text": "hola"})";

// Nests the given number of objects under "data": two levels give {"a": {"a": 1}}. The file, its
// "symbols" and the symbol itself add three levels, so 61 here reaches 64 and 62 reaches 65.
std::string deepData(const std::string& id, int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"a": )";
        close += "}";
    }
    return "\"" + id + R"(": {"steps": 1, "data": )" + open + "1" + close + "}";
}

// One text and what must come of it. A complaint makes it a bad file, and readInOrder is then not
// looked at.
struct LaidOut {
    const char* what;
    std::string text;
    std::string complaint;  // empty: the file is good
    bool readInOrder = false;  // a good file the threads leave to the reader in order
};

// GoogleTest finds this by its name and argument type, and so shows the case's short title in
// place of the whole text.
void PrintTo(const LaidOut& file, std::ostream* out) { *out << file.what; }

class LaidOutMovies : public ::testing::TestWithParam<LaidOut> {};

// A file read on threads says what the reader in order says: the same movie,
// or the same first complaint.
TEST_P(LaidOutMovies, ReadAsTheReaderInOrderReadsThem) {
    const LaidOut& c = GetParam();
    ClassRegistry classes;
    classes.add<Clip>("Lesson");
    auto inParallel = readMovieInParallel("m", c.text, classes, kThreads);
    // For a bad file the threads only give up, without a message. The complaint has to come from
    // parseMovie, and must match to the letter, path included.
    if (!c.complaint.empty()) {
        EXPECT_FALSE(inParallel.has_value());
        try {
            parseMovie("m", c.text, classes);
            ADD_FAILURE() << "read without complaint";
        } catch (const MovieError& e) {
            EXPECT_EQ(std::string(e.what()), c.complaint);
        }
        return;
    }
    // A good file is read three ways. parseMovie must agree with the reader in order even where
    // the threads decline the file, so it is checked before the threaded result.
    std::string inOrder = describe(parseMovieInOrder("m", c.text, classes));
    EXPECT_EQ(describe(parseMovie("m", c.text, classes)), inOrder);
    ASSERT_EQ(inParallel.has_value(), !c.readInOrder);
    if (inParallel) {
        EXPECT_EQ(describe(*inParallel), inOrder);
    }
}

// Several cases hold two faults to fix which one is reported: of two bad symbols the first wins,
// but a broken file end wins over a bad symbol before it. In the case with data laid out like
// symbols, a line inside the data starts with two spaces and a quoted key, just as a symbol's line
// does, and the file is left to the reader in order.
INSTANTIATE_TEST_SUITE_P(
    Table, LaidOutMovies,
    ::testing::Values(
        LaidOut{"good", laidOut({kRoot, kButton, kText}), ""},
        LaidOut{"with music", laidOut({R"("r": {"steps": 2, "sounds": [{"step": 1, "sound": "s"}]})", kButton},
                                      R"("s": [{"instrument": 0, "notes": [[0, 60, 90, 1]]}],)"
                                      "\n  " R"("z": [{"instrument": 1, "notes": [[1, 62, 90, 2]]}])"),
                ""},
        LaidOut{"a class and escaped names", laidOut({R"("r": {"class": "Lesson", "steps": 1, "placements": [{"name": "x", "symbol": "b\u00e9", "from": 1, "to": 1}]})", R"("b\u00e9": {"kind": "button"})", R"("q\"": {"kind": "button"})"}), ""},
        LaidOut{"the format after the root", laidOut({kRoot, kButton}, "", R"("root": "r", "format": 1)"), ""},
        LaidOut{"data laid out like symbols", laidOut({R"("r": {"steps": 1, "data": {"k": 1,)" "\n  " R"("j": {"l": 2}}})", kButton}), "", true},
        LaidOut{"data as deep as it may be", laidOut({kRoot, kButton, deepData("d", 61)}), ""},
        LaidOut{"data one level too deep", laidOut({kRoot, kButton, deepData("d", 62)}), "/: nested deeper than 64 levels"},
        LaidOut{"the first of two bad symbols", laidOut({kRoot, kButton, R"("c": {"steps": 0})", R"("d": {"steps": "x"})"}),
                "/symbols/c/steps: 0 is out of range 1..100000"},
        LaidOut{"a bad symbol after a bad file end", laidOut({kRoot, kButton, R"("c": {"steps": 0})"}, "", R"("format": 1, "root": "r")", ", 1"),
                "/: not valid JSON"},
        LaidOut{"a symbol twice, far apart", laidOut({kRoot, kButton, kText, R"("b": {"kind": "text"})"}), "/symbols/b: duplicate key"},
        LaidOut{"not JSON in a later symbol", laidOut({kRoot, kButton, R"("c": {"steps": 1,})"}), "/: not valid JSON"},
        LaidOut{"something after the movie", laidOut({kRoot, kButton}) + "{}", "/: not valid JSON"},
        LaidOut{"a comma before the first symbol", "{\n \"format\": 1, \"root\": \"r\",\n \"symbols\": {,\n  " + kRoot + ",\n  " + kButton + "\n }\n}",
                "/: not valid JSON"},
        LaidOut{"symbols twice", laidOut({kRoot, kButton}, "", R"("format": 1, "root": "r", "symbols": {"r": {"steps": 1}})"),
                "/symbols: duplicate key"},
        LaidOut{"an unknown key after the symbols", laidOut({kRoot, kButton}, "", R"("format": 1, "root": "r")", R"(, "extra": 1)"),
                "/extra: unknown key"},
        LaidOut{"no format", laidOut({kRoot, kButton}, "", R"("root": "r")"), "/: missing \"format\""},
        LaidOut{"a future format", laidOut({kRoot, kButton}, "", R"("format": 2, "root": "r")"),
                "/format: unsupported format version (this program reads 1)"},
        LaidOut{"a root of no symbol", laidOut({kRoot, kButton}, "", R"("format": 1, "root": "x")"), "/root: no symbol \"x\""},
        LaidOut{"a placement of a later symbol's own", laidOut({kButton, R"("r": {"steps": 1, "placements": [{"name": "x", "symbol": "r", "from": 1, "to": 1}]})"}),
                "/symbols/r/placements/0/symbol: \"r\" would contain itself"},
        LaidOut{"bad music", laidOut({kRoot, kButton}, R"("s": [{"instrument": 0, "notes": [[0, 60, 0, 1]]}])"),
                "/music/s/0/notes/0/2: 0 is out of range 1..127"},
        LaidOut{"music twice", laidOut({kRoot, kButton}, R"("s": [])", R"("format": 1, "root": "r")", R"(, "music": {})"),
                "/music: duplicate key"}),
    CaseName{});

}  // namespace
}  // namespace clave::testing
