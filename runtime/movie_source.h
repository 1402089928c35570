#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace clave {

// Where movie files come from, by their relative name ("lecciones/blues1").
class MovieSource {
public:
    virtual ~MovieSource() = default;
    // The file's text, or none with `error` saying why.
    virtual std::optional<std::string> read(const std::string& name, std::string& error) const = 0;
};

// Files under one content folder: name "a/b" is the file "<folder>/a/b.json".
// Links are followed only while they stay inside the folder; a file is read
// up to kMaxFileBytes, whatever size it reports.
class DirectoryMovieSource : public MovieSource {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    explicit DirectoryMovieSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(const std::string& name, std::string& error) const override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

// The file's first `limit` + 1 bytes at most (all of it when it is no longer
// than `limit`), or none when it cannot be opened or read.
std::optional<std::string> readAtMost(const std::filesystem::path& file, std::size_t limit);

// Movie texts held in memory, for tests and tools.
class MemoryMovieSource : public MovieSource {
public:
    void put(const std::string& name, std::string text) { files_[name] = std::move(text); }
    std::optional<std::string> read(const std::string& name, std::string& error) const override;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace clave
