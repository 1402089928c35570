#include "movie_source.h"

#include <fstream>
#include <sstream>

namespace clave {

std::optional<std::string> DirectoryMovieSource::read(const std::string& name, std::string& error) const {
    std::filesystem::path file = folder_ / (name + ".json");
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such movie file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        error = ec ? "cannot read its size" : "file is larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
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
