/*
 * Checks the address, finds the launcher in the search path, starts it with this program's
 * environment and waits for it to end. Each step that fails returns its own message.
 */
#include "browser_url_opener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace clave {

namespace {
constexpr std::string_view kLauncher = "xdg-open";
}  // namespace

BrowserUrlOpener::BrowserUrlOpener(std::string searchPath) : searchPath_(std::move(searchPath)) {}

std::string BrowserUrlOpener::defaultSearchPath() {
    const char* path = std::getenv("PATH");
    // An unset PATH is a null pointer, which must not reach the std::string constructor.
    return path ? path : "";
}

std::string BrowserUrlOpener::findLauncher() const {
    std::string_view rest = searchPath_;
    while (true) {
        std::size_t colon = rest.find(':');
        // In "/usr/bin::bin:/bin" the empty entry and "bin" are passed over. With no colon left,
        // substr takes the whole rest.
        std::string_view entry = rest.substr(0, colon);
        if (entry.starts_with('/')) {
            std::string candidate = std::string(entry) + (entry.ends_with('/') ? "" : "/") + std::string(kLauncher);
            struct stat info {};
            // A directory can pass the X_OK test too, so the file type is checked as well.
            if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (colon == std::string_view::npos) return "";
        rest.remove_prefix(colon + 1);
    }
}

UrlOpening BrowserUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return UrlOpening::failed(kNotAWebAddress);
    std::string program = findLauncher();
    if (program.empty()) return UrlOpening::failed("no xdg-open in the absolute PATH entries");
    std::array<char*, 3> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno.
    if (int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0)
        return UrlOpening::failed(program + " could not start: " + std::strerror(error));
    // xdg-open hands the address on and returns; reap it so no zombie is left.
    int status = 0;
    // A signal handled by this program can interrupt the wait; only then is it tried again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return UrlOpening::failed(program + " was lost: " + std::strerror(errno));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return UrlOpening::done();
    if (WIFEXITED(status))
        return UrlOpening::failed(program + " ended with status " + std::to_string(WEXITSTATUS(status)));
    // Without extra flags waitpid reports only ended children, so one that did not exit was killed
    // by a signal.
    return UrlOpening::failed(program + " was ended by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace clave
