// Writes the app's movie files, or checks that a folder holds them as written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "catalog.h"

namespace fs = std::filesystem;

namespace {

// Stops at the first file that fails, leaving those already written. Binary mode keeps line ends
// as rendered, since check compares the exact text.
int write(const fs::path& folder) {
    for (const auto& movie : clave::content::allMovies()) {
        fs::path file = folder / (movie.name + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << movie.text;
        if (!out) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}

// Counts problems instead of stopping, so one run reports them all. A missing file counts as
// differing, because its stream fails to open.
int check(const fs::path& folder) {
    int problems = 0;
    std::set<fs::path> expected;
    for (const auto& movie : clave::content::allMovies()) {
        fs::path file = folder / (movie.name + ".json");
        // Paths are normalized here and in the folder walk, so that "out/./a.json" and
        // "out/a.json" match.
        expected.insert(file.lexically_normal());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in || text.str() != movie.text) {
            std::cerr << movie.name << ": differs from what the content tool writes\n";
            ++problems;
        }
    }
    // The iterator would throw on a missing folder, whose absent files have been counted above.
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && !expected.contains(entry.path().lexically_normal())) {
                std::cerr << entry.path().string() << ": not written by the content tool\n";
                ++problems;
            }
    if (problems > 0) std::cerr << "run the content tool (cmake --build ... --target movies) to write them anew\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The mode stays empty unless exactly two arguments are given, so argv[2] is read only when it
    // exists. Wrong usage exits with 2, a failed write or check with 1.
    std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") return write(argv[2]);
    if (mode == "check") return check(argv[2]);
    std::cerr << "usage: clave-content write|check FOLDER\n";
    return 2;
}
