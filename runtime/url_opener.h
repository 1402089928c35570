#pragma once

#include <string>
#include <vector>

#include "debug_log.h"

namespace clave {

// Only plain http and https addresses, without spaces or control characters.
bool isWebAddress(const std::string& url);
// Why any other address is refused.
inline constexpr const char* kNotAWebAddress = "not an http or https address";

// What became of one address: opened, or why not.
struct UrlOpening {
    bool opened = false;
    std::string failure;  // set when not opened

    static UrlOpening done() { return {true, {}}; }
    static UrlOpening failed(std::string why) { return {false, std::move(why)}; }
};

// Opens a web address in a new browser window. The front end gives the one it
// has; the runtime knows only this interface.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual UrlOpening open(const std::string& url) = 0;
};

// Opens the address; one that cannot be opened writes one debug line naming
// it and why. Returns whether it was opened.
bool openWebAddress(UrlOpener& opener, DebugLog& log, const std::string& url);

// Headless: remembers what would have been opened.
class RecordingUrlOpener : public UrlOpener {
public:
    UrlOpening open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace clave
