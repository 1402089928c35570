#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/test_runtime.h"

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

const std::string kButton = R"(, "b": {"kind": "button"})";
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenMovieFiles,
    ::testing::Values(
        BrokenFile{"missing", "nothing", "", "no such movie file"},
        BrokenFile{"not json", "m", "{\"format\": 1,", "/: not valid JSON"},
        BrokenFile{"deeply nested", "m", kDeep, "/: expected an object"},
        BrokenFile{"not an object", "m", "[1, 2]", "/: expected an object"},
        BrokenFile{"unknown key", "m", R"({"format": 1, "root": "r", "symbols": {}, "extra": 0})", "/extra: unknown key"},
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
        BrokenFile{"data not an object", "m", withRoot(R"({"steps": 1, "data": [1]})"),
                   "/symbols/r/data: expected an object"},
        BrokenFile{"music not an object", "m", withMusic("[]"), "/music: expected an object"},
        BrokenFile{"music without a sound name", "m", withMusic(R"({"": []})"), "/music: a sound name must not be empty"},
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
    [](const auto& param) {
        std::string n;
        for (char c : std::string(param.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST(MovieFilesOnDisk, AreReadByRelativeNameUnderTheContentFolder) {
    auto folder = std::filesystem::temp_directory_path() / ("clave-movies-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "lecciones" / "dir.json");
    std::ofstream(folder / "lecciones" / "one.json") << withRoot(R"({"steps": 3})");
    DirectoryMovieSource source(folder);
    std::string error;
    EXPECT_TRUE(source.read("lecciones/one", error).has_value());
    EXPECT_FALSE(source.read("lecciones/two", error).has_value());
    EXPECT_EQ(error, "no such movie file");
    EXPECT_FALSE(source.read("lecciones/dir", error).has_value());
    EXPECT_EQ(error, "not a regular file");
    std::filesystem::remove_all(folder);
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
