/*
 * Turns a movie's name into the text of its file, either from a content folder on disk or from a
 * map in memory. The folder reader resolves links and checks the kind of file before opening it,
 * then hands the resolved path to a bounded read. A refusal at any step gives none and leaves its
 * reason in `error`.
 */
#include "movie_source.h"

#include <algorithm>
#include <fstream>

namespace clave {

namespace {

// Whether `inner` is `outer` itself or lies below it; both are canonical.
bool liesUnder(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Whole path components are compared, not characters: "/srv/ab/x" is not under "/srv/a", since
    // "ab" differs from "a" and the walk stops before outer's end.
    auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

}  // namespace

std::optional<std::string> DirectoryMovieSource::read(const std::string& name, std::string& error) const {
    std::filesystem::path file = folder_ / (name + ".json");
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such movie file";
        return std::nullopt;
    }
    // Links inside the folder may not lead out of it.
    auto real = std::filesystem::canonical(file, ec);
    std::error_code folderError;
    auto realFolder = std::filesystem::canonical(folder_, folderError);
    if (ec || folderError || !liesUnder(real, realFolder)) {
        error = "leads outside the content folder";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return std::nullopt;
    }
    // The resolved path is opened, the one the folder check was made on.
    auto text = readAtMost(real, kMaxFileBytes);
    if (!text) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (text->size() > kMaxFileBytes) {
        error = "file is larger than 16 MiB";
        return std::nullopt;
    }
    return text;
}

// Files under /proc report a size of 0 whatever they hold: only what is read counts.
std::optional<std::string> readAtMost(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    std::error_code ec;
    auto reported = std::filesystem::file_size(file, ec);
    if (!ec) text.reserve(std::min<std::uintmax_t>(reported, limit) + 1);  // a hint only
    constexpr std::size_t kChunk = 64 << 10;
    while (in && text.size() <= limit) {
        std::size_t had = text.size();
        // Asks for one byte past the limit at most, which is how the caller tells a file that is
        // too large from one that just fits. With 16 MiB, 256 full chunks reach the limit and the
        // next read asks for a single byte.
        text.resize(had + std::min(kChunk, limit + 1 - had));
        in.read(text.data() + had, static_cast<std::streamsize>(text.size() - had));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end in mid-chunk sets the fail bit too, so only bad() means an error.
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> MemoryMovieSource::read(const std::string& name, std::string& error) const {
    auto it = files_.find(name);
    if (it == files_.end()) {
        error = "no such movie file";
        return std::nullopt;
    }
    return it->second;
}

}  // namespace clave
