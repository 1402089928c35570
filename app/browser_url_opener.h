#pragma once

#include <string>

#include "runtime/url_opener.h"

namespace clave {

// Desktop: starts the system's browser launcher, xdg-open, directly (no
// shell) with the address as its one argument, and waits for it to hand the
// address on. Only the absolute entries of the search path are looked in, so
// an empty or relative entry never runs a program from the current folder.
class BrowserUrlOpener : public UrlOpener {
public:
    // searchPath: a PATH value, by default the program's own.
    explicit BrowserUrlOpener(std::string searchPath = defaultSearchPath());
    UrlOpening open(const std::string& url) override;

    // The executable xdg-open of the first absolute entry that has one, or "".
    std::string findLauncher() const;

private:
    static std::string defaultSearchPath();
    std::string searchPath_;
};

}  // namespace clave
