#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/class_registry.h"
#include "runtime/movie_library.h"
#include "support/test_runtime.h"
#include "support/case_name.h"

namespace clave::testing {
namespace {

// Wraps a root symbol's body into a whole movie file.
std::string withRoot(const std::string& rootBody, const std::string& more = "") {
    return R"({"format": 1, "root": "r", "symbols": {"r": )" + rootBody + more + "}}";
}

// A one-step movie with `music` as its music.
std::string withMusic(const std::string& music) {
    return R"({"format": 1, "root": "r", "symbols": {"r": {"steps": 1}}, "music": )" + music + "}";
}

struct BrokenFile {
    const char* what;
    std::string name;
    std::string text;  // empty: no such file
    std::string complaint;
};

void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.what; }

class BrokenMovieFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenMovieFiles, LeaveTheLoaderEmptyWithOneDebugLine) {
    const BrokenFile& c = GetParam();
    TestRuntime t;
    if (!c.text.empty()) t.files().put(c.name, c.text);
    auto loader = t.loaderOnStage(c.name);
    for (int i = 0; i < 3; ++i) t.runtime().stage().frame();
    EXPECT_EQ(loader->content(), nullptr);
    auto log = t.takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "movie " + c.name + ": " + c.complaint);
}

// Reading a movie ahead, on a thread of its own, says nothing until the movie is asked for, then the same.
TEST_P(BrokenMovieFiles, ReadAheadSaysTheSameWhenTheMovieIsAskedFor) {
    const BrokenFile& c = GetParam();
    TestRuntime t;
    if (!c.text.empty()) t.files().put(c.name, c.text);
    t.runtime().movies().readAhead(c.name);
    t.runtime().movies().waitForReadingAhead();
    EXPECT_TRUE(t.takeLog().empty());
    auto loader = t.loaderOnStage(c.name);
    for (int i = 0; i < 3; ++i) t.runtime().stage().frame();
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(t.takeLog(), std::vector<std::string>{"movie " + c.name + ": " + c.complaint});
}

const std::string kButton = R"(, "b": {"kind": "button"})";
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// A `data` object nested `levels` deep.
std::string deepData(int levels) {
    return withRoot(R"({"steps": 1, "data": )" + repeated(R"({"a": )", levels) + "1" + repeated("}", levels) + "}");
}

// `clips` clips, each placing the next; the root "c00000" is the first.
std::string clipChain(int clips) {
    auto id = [](int i) {
        std::string n = std::to_string(i);
        return "c" + std::string(5 - n.size(), '0') + n;
    };
    std::string symbols;
    for (int i = 0; i < clips; ++i) {
        std::string placements =
            i + 1 < clips ? R"([{"name": "n", "symbol": ")" + id(i + 1) + R"(", "from": 1, "to": 1}])" : "[]";
        symbols += (i > 0 ? ", \"" : "\"") + id(i) + R"(": {"steps": 1, "placements": )" + placements + "}";
    }
    return R"({"format": 1, "root": "c00000", "symbols": {)" + symbols + "}}";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenMovieFiles,
    ::testing::Values(
        BrokenFile{"missing", "nothing", "", "no such movie file"},
        BrokenFile{"not json", "m", "{\"format\": 1,", "/: not valid JSON"},
        BrokenFile{"only spaces", "m", "  \n", "/: not valid JSON"},
        BrokenFile{"not UTF-8", "m", withRoot(R"({"steps": 1, "data": {"k": ")" + std::string("\xff") + R"("}})"), "/: not valid JSON"},
        BrokenFile{"deeply nested", "m", kDeep, "/: nested deeper than 64 levels"},
        BrokenFile{"deeply nested data", "m", deepData(100000), "/: nested deeper than 64 levels"},
        BrokenFile{"data one level too deep", "m", deepData(62), "/: nested deeper than 64 levels"},
        BrokenFile{"long chain of clips", "m", clipChain(25000),
                   "/symbols/c00063/placements/0/symbol: clips nest deeper than 64 levels"},
        BrokenFile{"chain one clip too long", "m", clipChain(65),
                   "/symbols/c00063/placements/0/symbol: clips nest deeper than 64 levels"},
        BrokenFile{"not an object", "m", "[1, 2]", "/: expected an object"},
        BrokenFile{"unknown key", "m", R"({"format": 1, "root": "r", "symbols": {}, "extra": 0})", "/extra: unknown key"},
        BrokenFile{"repeated key", "m", withRoot(R"({"steps": 1, "steps": 2})"), "/symbols/r/steps: duplicate key"},
        BrokenFile{"repeated key in data", "m", withRoot(R"({"steps": 1, "data": {"k": [{"a": 1, "a": 2}]}})"),
                   "/symbols/r/data/k/0/a: duplicate key"},
        BrokenFile{"repeated symbol", "m", R"({"format": 1, "root": "r", "symbols": {"r": {"steps": 1}, "r": {"steps": 2}}})",
                   "/symbols/r: duplicate key"},
        BrokenFile{"key with / and ~ in the path", "m", withRoot(R"({"steps": 1})", R"(, "a/b~c": {"kind": "sprite"})"),
                   "/symbols/a~1b~0c/kind: unknown kind \"sprite\" (clip, button or text)"},
        BrokenFile{"no format", "m", R"({"root": "r", "symbols": {}})", "/: missing \"format\""},
        BrokenFile{"format of wrong type", "m", R"({"format": "1", "root": "r", "symbols": {}})",
                   "/format: expected a whole number"},
        BrokenFile{"future format", "m", R"({"format": 2, "root": "r", "symbols": {}})",
                   "/format: unsupported format version (this program reads 1)"},
        BrokenFile{"root missing", "m", R"({"format": 1, "root": "x", "symbols": {}})", "/root: no symbol \"x\""},
        BrokenFile{"root a button", "m", R"({"format": 1, "root": "r", "symbols": {"r": {"kind": "button"}}})",
                   "/root: the root must be a clip"},
        BrokenFile{"steps of wrong type", "m", withRoot(R"({"steps": "ten"})"), "/symbols/r/steps: expected a whole number"},
        BrokenFile{"steps as a fraction", "m", withRoot(R"({"steps": 2.5})"), "/symbols/r/steps: expected a whole number"},
        BrokenFile{"no steps", "m", withRoot(R"({})"), "/symbols/r: missing \"steps\""},
        BrokenFile{"zero steps", "m", withRoot(R"({"steps": 0})"), "/symbols/r/steps: 0 is out of range 1..100000"},
        BrokenFile{"huge steps", "m", withRoot(R"({"steps": 18446744073709551615})"),
                   "/symbols/r/steps: 9223372036854775807 is out of range 1..100000"},
        BrokenFile{"unknown class", "m", withRoot(R"({"class": "Nope", "steps": 1})"),
                   "/symbols/r/class: unknown class \"Nope\""},
        BrokenFile{"unknown kind", "m", withRoot(R"({"kind": "sprite"})"),
                   "/symbols/r/kind: unknown kind \"sprite\" (clip, button or text)"},
        BrokenFile{"placement past the last step", "m",
                   withRoot(R"({"steps": 10, "placements": [{"name": "x", "symbol": "b", "from": 20, "to": 20}]})", kButton),
                   "/symbols/r/placements/0/from: 20 is out of range 1..10"},
        BrokenFile{"placement ending before it starts", "m",
                   withRoot(R"({"steps": 10, "placements": [{"name": "x", "symbol": "b", "from": 5, "to": 4}]})", kButton),
                   "/symbols/r/placements/0/to: 4 is out of range 5..10"},
        BrokenFile{"placement of no symbol", "m",
                   withRoot(R"({"steps": 2, "placements": [{"name": "x", "symbol": "q", "from": 1, "to": 2}]})"),
                   "/symbols/r/placements/0/symbol: no symbol \"q\""},
        BrokenFile{"placement without a name", "m",
                   withRoot(R"({"steps": 2, "placements": [{"symbol": "b", "from": 1, "to": 2}]})", kButton),
                   "/symbols/r/placements/0: missing \"name\""},
        BrokenFile{"a clip inside itself", "m",
                   withRoot(R"({"steps": 2, "placements": [{"name": "x", "symbol": "r", "from": 1, "to": 2}]})"),
                   "/symbols/r/placements/0/symbol: \"r\" would contain itself"},
        BrokenFile{"sound past the last step", "m", withRoot(R"({"steps": 3, "sounds": [{"step": 4, "sound": "s"}]})"),
                   "/symbols/r/sounds/0/step: 4 is out of range 1..3"},
        BrokenFile{"negative shape", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"x": 0, "y": 0, "w": -1, "h": 1}]})"),
                   "/symbols/r/shapes/0/w: must not be negative"},
        BrokenFile{"bad colour", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"w": 1, "h": 1, "color": "red"}]})"),
                   "/symbols/r/shapes/0/color: expected a colour \"#rrggbb\""},
        BrokenFile{"unknown shape type", "m", withRoot(R"({"steps": 1, "shapes": [{"type": "star", "w": 1, "h": 1}]})"),
                   "/symbols/r/shapes/0/type: unknown shape type \"star\" (rect, roundRect, ellipse, line or polygon)"},
        BrokenFile{"a key of another shape type", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "ellipse", "w": 1, "h": 1, "radius": 2}]})"),
                   "/symbols/r/shapes/0/radius: unknown key"},
        BrokenFile{"negative radius", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "roundRect", "w": 1, "h": 1, "radius": -2}]})"),
                   "/symbols/r/shapes/0/radius: must be 0 to 1000000"},
        BrokenFile{"line of no width", "m", withRoot(R"({"steps": 1, "shapes": [{"type": "line", "x2": 5, "width": 0}]})"),
                   "/symbols/r/shapes/0/width: must be above 0 and at most 1000000"},
        BrokenFile{"line without a fill", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "line", "x2": 5, "color": "none"}]})"),
                   "/symbols/r/shapes/0/color: expected a colour \"#rrggbb\""},
        BrokenFile{"polygon of two points", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})"),
                   "/symbols/r/shapes/0/points: a polygon needs at least 3 points"},
        BrokenFile{"polygon point of three numbers", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1, 1], [2, 0]]}]})"),
                   "/symbols/r/shapes/0/points/1: expected a point [x, y]"},
        BrokenFile{"polygon point far out", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1], [2, 1e9]]}]})"),
                   "/symbols/r/shapes/0/points/2/1: is out of range"},
        BrokenFile{"polygon without points", "m", withRoot(R"({"steps": 1, "shapes": [{"type": "polygon"}]})"),
                   "/symbols/r/shapes/0: missing \"points\""},
        BrokenFile{"bad outline", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"w": 1, "h": 1, "outline": "#12345"}]})"),
                   "/symbols/r/shapes/0/outline: expected a colour \"#rrggbb\""},
        BrokenFile{"negative outline width", "m",
                   withRoot(R"({"steps": 1, "shapes": [{"w": 1, "h": 1, "outline": "#123456", "outlineWidth": -1}]})"),
                   "/symbols/r/shapes/0/outlineWidth: must be above 0 and at most 1000000"},
        BrokenFile{"unknown font", "m", withRoot(R"({"steps": 1, "labels": [{"text": "a", "font": "mono"}]})"),
                   "/symbols/r/labels/0/font: unknown font \"mono\" (sans, serif or music)"},
        BrokenFile{"unknown alignment", "m", withRoot(R"({"steps": 1, "labels": [{"text": "a", "align": "middle"}]})"),
                   "/symbols/r/labels/0/align: unknown alignment \"middle\" (left, center or right)"},
        BrokenFile{"label of no size", "m", withRoot(R"({"steps": 1, "labels": [{"text": "a", "size": 0}]})"),
                   "/symbols/r/labels/0/size: must be above 0 and at most 1000"},
        BrokenFile{"text field of a huge size", "m", withRoot(R"({"steps": 1})", R"(, "t": {"kind": "text", "size": 1e9})"),
                   "/symbols/t/size: must be above 0 and at most 1000"},
        BrokenFile{"bold as a word", "m", withRoot(R"({"steps": 1, "labels": [{"text": "a", "bold": "yes"}]})"),
                   "/symbols/r/labels/0/bold: expected true or false"},
        BrokenFile{"data not an object", "m", withRoot(R"({"steps": 1, "data": [1]})"),
                   "/symbols/r/data: expected an object"},
        BrokenFile{"music not an object", "m", withMusic("[]"), "/music: expected an object"},
        BrokenFile{"music without a sound name", "m", withMusic(R"({"": []})"), "/music/: a sound name must not be empty"},
        BrokenFile{"music for a sound twice", "m", withMusic(R"({"s": [], "s": []})"), "/music/s: duplicate key"},
        BrokenFile{"note not a list", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [60]}]})"),
                   "/music/s/0/notes/0: expected [step, key, velocity, length]"},
        BrokenFile{"music not a list of tracks", "m", withMusic(R"({"s": {}})"), "/music/s: expected an array"},
        BrokenFile{"track without notes", "m", withMusic(R"({"s": [{"instrument": 0}]})"), "/music/s/0: missing \"notes\""},
        BrokenFile{"track of an unknown key", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [], "pan": 1}]})"),
                   "/music/s/0/pan: unknown key"},
        BrokenFile{"instrument past the drum kit", "m", withMusic(R"({"s": [{"instrument": 129, "notes": []}]})"),
                   "/music/s/0/instrument: 129 is out of range 0..128"},
        BrokenFile{"note of three numbers", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [[0, 60, 100]]}]})"),
                   "/music/s/0/notes/0: expected [step, key, velocity, length]"},
        BrokenFile{"note before its sound", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [[-1, 60, 100, 1]]}]})"),
                   "/music/s/0/notes/0/0: must be 0 or more and at most 1000000 steps"},
        BrokenFile{"key past 127", "m",
                   withMusic(R"({"s": [{"instrument": 0, "notes": [[0, 60, 100, 1], [1.5, 128, 100, 1]]}]})"),
                   "/music/s/0/notes/1/1: 128 is out of range 0..127"},
        BrokenFile{"silent note", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [[0, 60, 0, 1]]}]})"),
                   "/music/s/0/notes/0/2: 0 is out of range 1..127"},
        BrokenFile{"note of no length", "m", withMusic(R"({"s": [{"instrument": 128, "notes": [[0, 36, 90, 0]]}]})"),
                   "/music/s/0/notes/0/3: must be more than 0 and at most 1000000 steps"},
        BrokenFile{"key as a fraction", "m", withMusic(R"({"s": [{"instrument": 0, "notes": [[0, 60.5, 90, 1]]}]})"),
                   "/music/s/0/notes/0/1: expected a whole number"},
        BrokenFile{"name with ..", "../secret", "{}", "not a movie name inside the content folder"},
        BrokenFile{"absolute name", "/etc/passwd", "{}", "not a movie name inside the content folder"},
        BrokenFile{"empty segment", "lecciones//blues1", "{}", "not a movie name inside the content folder"},
        BrokenFile{"backslash", "lecciones\\blues1", "{}", "not a movie name inside the content folder"},
        BrokenFile{"empty name", "", "{}", "not a movie name inside the content folder"}),
    CaseName{});

// A content folder "movies" with a folder "outside" beside it, removed afterwards.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "lecciones");
        std::filesystem::create_directories(outside);
        std::ofstream(outside / "x.json") << withRoot(R"({"steps": 3})");
    }
    void TearDown() override { std::filesystem::remove_all(base); }

    std::optional<std::string> read(const std::string& name) { return DirectoryMovieSource(folder).read(name, error); }

    std::filesystem::path base = std::filesystem::temp_directory_path() / ("clave-movies-" + std::to_string(::getpid()));
    std::filesystem::path folder = base / "movies";
    std::filesystem::path outside = base / "outside";
    std::string error;
};

TEST_F(ContentFolder, ReadsFilesByRelativeName) {
    std::filesystem::create_directories(folder / "lecciones" / "dir.json");
    std::ofstream(folder / "lecciones" / "one.json") << withRoot(R"({"steps": 3})");
    EXPECT_TRUE(read("lecciones/one").has_value());
    EXPECT_FALSE(read("lecciones/two").has_value());
    EXPECT_EQ(error, "no such movie file");
    EXPECT_FALSE(read("lecciones/dir").has_value());
    EXPECT_EQ(error, "not a regular file");
}

TEST_F(ContentFolder, FollowsLinksThatStayInside) {
    std::ofstream(folder / "lecciones" / "one.json") << withRoot(R"({"steps": 3})");
    std::filesystem::create_symlink("lecciones/one.json", folder / "alias.json");
    EXPECT_TRUE(read("alias").has_value()) << error;
}

TEST_F(ContentFolder, WorksThroughALinkedContentFolder) {
    std::ofstream(folder / "one.json") << withRoot(R"({"steps": 3})");
    std::filesystem::create_directory_symlink(folder, base / "linked");
    std::string linkError;
    EXPECT_TRUE(DirectoryMovieSource(base / "linked").read("one", linkError).has_value()) << linkError;
}

TEST_F(ContentFolder, RefusesLinksLeadingOut) {
    std::filesystem::create_symlink("../outside/x.json", folder / "link.json");
    std::filesystem::create_directory_symlink("../outside", folder / "away");
    std::filesystem::create_symlink("/proc/self/pagemap", folder / "pagemap.json");
    for (const char* name : {"link", "away/x", "pagemap"}) {
        EXPECT_FALSE(read(name).has_value()) << name;
        EXPECT_EQ(error, "leads outside the content folder") << name;
    }
}

TEST_F(ContentFolder, RefusesFilesOverTheLimit) {
    std::filesystem::resize_file(outside / "x.json", DirectoryMovieSource::kMaxFileBytes + 1);
    std::filesystem::copy_file(outside / "x.json", folder / "huge.json");
    EXPECT_FALSE(read("huge").has_value());
    EXPECT_EQ(error, "file is larger than 16 MiB");
}

// /proc/self/pagemap reports a size of 0 and holds gigabytes (read in whole 8-byte entries).
TEST(ReadAtMost, StopsOneBytePastTheLimitWhateverTheSizeSays) {
    auto text = readAtMost("/proc/self/pagemap", 131071);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 131072u);
    EXPECT_FALSE(readAtMost("/no/such/file", 10).has_value());
}

TEST_F(ContentFolder, ARefusalLeavesTheLoaderEmptyWithOneDebugLine) {
    std::filesystem::create_symlink("../outside/x.json", folder / "link.json");
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(folder);
    Runtime runtime(std::move(options));
    auto loader = Loader::addToStage(runtime, "", "link");
    runtime.stage().frame();
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(runtime.log().lines(), std::vector<std::string>{"movie link: leads outside the content folder"});
}

TEST(MovieFiles, MayNestUpToTheLimit) {
    TestRuntime t;
    t.files().put("data", deepData(61));
    t.files().put("chain", clipChain(64));
    EXPECT_NE(t.runtime().movies().definition("data"), nullptr);
    EXPECT_NE(t.runtime().movies().definition("chain"), nullptr);
    EXPECT_TRUE(t.takeLog().empty());
}

TEST(MovieFiles, ReadEveryShapeTypeAndLabelOption) {
    TestRuntime t;
    t.files().put("m", withRoot(R"({"steps": 1, "shapes": [
        {"x": 1, "y": 2, "w": 3, "h": 4},
        {"type": "roundRect", "w": 10, "h": 8, "radius": 3, "color": "none", "outline": "#102030", "outlineWidth": 2},
        {"type": "ellipse", "x": 5, "w": 6, "h": 7, "color": "#abcdef"},
        {"type": "line", "x": 10, "y": 20, "x2": 2, "y2": 20, "width": 4, "color": "#000000"},
        {"type": "polygon", "points": [[0, 0], [8, 2], [3, -5]]}],
      "labels": [{"text": "a"}, {"text": "b", "font": "music", "align": "center", "bold": true}]})"));
    auto movie = t.runtime().movies().definition("m");
    ASSERT_NE(movie, nullptr);
    const Symbol& r = *movie->find("r");
    ASSERT_EQ(r.shapes.size(), 5u);
    EXPECT_EQ(r.shapes[0].type, Shape::Type::Rect);
    EXPECT_EQ(r.shapes[0].color, "#ffffff");
    EXPECT_EQ(r.shapes[0].outline, "");
    EXPECT_EQ(r.shapes[1].type, Shape::Type::RoundRect);
    EXPECT_EQ(r.shapes[1].radius, 3);
    EXPECT_EQ(r.shapes[1].color, Shape::kNoFill);
    EXPECT_EQ(r.shapes[1].outline, "#102030");
    EXPECT_EQ(r.shapes[1].outlineWidth, 2);
    EXPECT_EQ(r.shapes[2].type, Shape::Type::Ellipse);
    // A line's clicks fall within its box widened by half its stroke; a polygon's within its points' box.
    const Shape& line = r.shapes[3];
    EXPECT_EQ(line.points, (std::vector<ShapePoint>{{10, 20}, {2, 20}}));
    EXPECT_EQ(line.width, 4);
    EXPECT_EQ((std::vector<double>{line.x, line.y, line.w, line.h}), (std::vector<double>{0, 18, 12, 4}));
    const Shape& polygon = r.shapes[4];
    EXPECT_EQ(polygon.points.size(), 3u);
    EXPECT_EQ((std::vector<double>{polygon.x, polygon.y, polygon.w, polygon.h}), (std::vector<double>{0, -5, 8, 7}));
    ASSERT_EQ(r.labels.size(), 2u);
    EXPECT_EQ(r.labels[0].font, Label::Font::Sans);
    EXPECT_EQ(r.labels[0].align, Label::Align::Left);
    EXPECT_FALSE(r.labels[0].bold);
    EXPECT_EQ(r.labels[1].font, Label::Font::Music);
    EXPECT_EQ(r.labels[1].align, Label::Align::Center);
    EXPECT_TRUE(r.labels[1].bold);
}

TEST(MovieFiles, AreCheckedOnceAndKept) {
    TestRuntime t;
    t.files().put("m", withRoot(R"({"steps": 3, "data": {"k": [1, 2]}})"));
    auto first = t.runtime().movies().definition("m");
    t.files().put("m", "broken now");
    auto second = t.runtime().movies().definition("m");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->find("r")->data["k"][1], 2);
}

TEST(MovieFiles, ReadAheadAreTheMoviesLaterAskedFor) {
    TestRuntime t;
    t.files().put("m", withRoot(R"({"steps": 3, "data": {"k": [1, 2]}})"));
    MovieLibrary& movies = t.runtime().movies();
    movies.readAhead("m");
    movies.readAhead("m");  // already under way: nothing more
    auto first = movies.definition("m");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->find("r")->data["k"][1], 2);
    EXPECT_TRUE(first->find("r")->changes.covers(3));
    t.files().put("m", "broken now");
    movies.readAhead("m");  // kept already: not read again
    EXPECT_EQ(movies.definition("m"), first);
    EXPECT_TRUE(t.takeLog().empty());
}

TEST(MovieFiles, ReadAheadBeforeTheirClassesAreAddedStillLoad) {
    TestRuntime t;
    t.files().put("m", withRoot(R"({"class": "Late", "steps": 2})"));
    t.runtime().movies().readAhead("m");
    t.runtime().movies().waitForReadingAhead();
    t.runtime().classes().add<Clip>("Late");
    auto movie = t.runtime().movies().definition("m");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->find("r")->className, "Late");
    EXPECT_TRUE(t.takeLog().empty());
}

TEST(MovieMusic, IsReadInTimeOrderAcrossTracksAndGoesWithItsSound) {
    TestRuntime t;
    t.files().put("m", R"({"format": 1, "root": "r",
        "symbols": {"r": {"steps": 2, "sounds": [{"step": 1, "sound": "band"}, {"step": 1, "sound": "other"}]}},
        "music": {"band": [{"instrument": 128, "notes": [[0, 36, 100, 1], [4, 38, 90, 1]]},
                           {"instrument": 33, "notes": [[0.5, 40, 96, 3.5]]}]}})");
    ASSERT_NE(t.loadNow("m"), nullptr);
    const auto& playing = t.runtime().mixer().playing();
    ASSERT_EQ(playing.size(), 2u);
    ASSERT_NE(playing[0].music, nullptr);
    EXPECT_EQ(playing[1].music, nullptr);  // no music of that name: the front end picks a sound
    const auto& notes = playing[0].music->notes;
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].instrument, kDrumKit);
    EXPECT_EQ(notes[1].at, 0.5);
    EXPECT_EQ(notes[1].instrument, 33);
    EXPECT_EQ(notes[1].key, 40);
    EXPECT_EQ(notes[1].velocity, 96);
    EXPECT_EQ(notes[1].length, 3.5);
    EXPECT_EQ(notes[2].key, 38);
}

}  // namespace
}  // namespace clave::testing
