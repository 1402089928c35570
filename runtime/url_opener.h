#pragma once

#include <string>
#include <vector>

namespace clave {

// Only plain http and https addresses, without spaces or control characters.
bool isWebAddress(const std::string& url);

// Opens a web address in a new browser window.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false when the address is refused or nothing could be started.
    virtual bool open(const std::string& url) = 0;
};

// Headless: remembers what would have been opened.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

// Desktop: starts the system's browser launcher directly (no shell), with the
// address as its one argument.
class BrowserUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace clave
