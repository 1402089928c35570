// Hostile names and files in a real content folder, through the loader as
// the app loads them: each is refused with one debug line naming it, leaves
// the loader empty and neither hangs nor crashes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"
#include "support/case_name.h"

namespace clave {
namespace {

namespace fs = std::filesystem;

struct HostileCase {
    const char* what;
    std::string name;
    std::function<void(const fs::path& folder)> prepare;  // puts the hostile thing in the folder
    std::string complaint;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

std::string repeated(const std::string& part, std::size_t times, const std::string& separator = "") {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += (i ? separator : "") + part;
    return out;
}

const char* const kNotAName = "not a movie name inside the content folder";

class HostileContent : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(base); }

    fs::path base = fs::temp_directory_path() / ("clave-hostile-" + std::to_string(::getpid()));
    fs::path folder = base / "movies";
};

TEST_P(HostileContent, IsRefusedWithOneDebugLine) {
    const HostileCase& c = GetParam();
    if (c.prepare) c.prepare(folder);
    RuntimeOptions options;
    options.movies = std::make_unique<DirectoryMovieSource>(folder);
    Runtime runtime(std::move(options));
    auto loader = Loader::addToStage(runtime, "", c.name);
    for (int i = 0; i < 3; ++i) runtime.stage().frame();
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(runtime.log().lines(), std::vector<std::string>{"movie " + c.name + ": " + c.complaint});
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileContent,
    ::testing::Values(
        HostileCase{"very long name", std::string(10000, 'a'), nullptr, kNotAName},
        HostileCase{"very deep name", repeated("a", 5000, "/"), nullptr, kNotAName},
        HostileCase{"longest name there is not", repeated("abcdefgh", 22, "/").substr(0, 200), nullptr,
                    "no such movie file"},
        HostileCase{"name with a zero byte", std::string("a\0b", 3), nullptr, kNotAName},
        HostileCase{"dot segments", "lecciones/./blues1", nullptr, kNotAName},
        HostileCase{"link to itself", "loop",
                    [](const fs::path& f) { fs::create_symlink("loop.json", f / "loop.json"); }, "no such movie file"},
        HostileCase{"folder of links to itself", "a/b",
                    [](const fs::path& f) { fs::create_directory_symlink("a", f / "a"); }, "no such movie file"},
        HostileCase{"link to a device", "zero",
                    [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "zero.json"); },
                    "leads outside the content folder"},
        HostileCase{"link by absolute path out", "passwd",
                    [](const fs::path& f) { fs::create_symlink("/etc/passwd", f / "passwd.json"); },
                    "leads outside the content folder"},
        // A pipe would block a reader that opened it; nobody writes to this one.
        HostileCase{"named pipe", "pipe",
                    [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "pipe.json").c_str(), 0600), 0); },
                    "not a regular file"},
        HostileCase{"folder named like a file", "dir",
                    [](const fs::path& f) { fs::create_directories(f / "dir.json"); }, "not a regular file"},
        HostileCase{"empty file", "empty", [](const fs::path& f) { std::ofstream(f / "empty.json"); },
                    "/: not valid JSON"},
        HostileCase{"file over the limit", "huge",
                    [](const fs::path& f) {
                        std::ofstream(f / "huge.json") << "{}";
                        fs::resize_file(f / "huge.json", DirectoryMovieSource::kMaxFileBytes + 1);
                    },
                    "file is larger than 16 MiB"},
        HostileCase{"link to a file that lies about its size", "pagemap",
                    [](const fs::path& f) { fs::create_symlink("/proc/self/pagemap", f / "pagemap.json"); },
                    "leads outside the content folder"},
        HostileCase{"16 MiB of nested arrays", "nested",
                    [](const fs::path& f) {
                        std::size_t half = DirectoryMovieSource::kMaxFileBytes / 2;
                        std::ofstream(f / "nested.json") << std::string(half, '[') << std::string(half, ']');
                    },
                    "/: nested deeper than 64 levels"}),
    testing::CaseName{});

}  // namespace
}  // namespace clave
