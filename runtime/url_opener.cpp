#include "url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>

extern char** environ;

namespace clave {

bool isWebAddress(const std::string& url) {
    std::string_view rest;
    if (url.starts_with("https://")) rest = std::string_view(url).substr(8);
    else if (url.starts_with("http://")) rest = std::string_view(url).substr(7);
    else return false;
    if (rest.empty()) return false;
    for (char c : rest) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool RecordingUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    opened_.push_back(url);
    return true;
}

bool BrowserUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    std::string program = "xdg-open";
    std::array<char*, 3> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // xdg-open hands the address on and returns; reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace clave
