#pragma once

#include <ostream>
#include <string>

#include "runtime/url_opener.h"

namespace clave {

// Headless: records each address, as the recording opener does, and prints
// it, so a script shows what a tap would have opened.
class PrintingUrlOpener : public RecordingUrlOpener {
public:
    explicit PrintingUrlOpener(std::ostream& out) : out_(out) {}
    UrlOpening open(const std::string& url) override {
        UrlOpening opening = RecordingUrlOpener::open(url);
        out_ << (opening.opened ? "open: " : "open refused: ") << url << "\n";
        return opening;
    }

private:
    std::ostream& out_;
};

}  // namespace clave
