/*
 * Checks an address by its prefix and then byte by byte, and passes opening requests to an opener,
 * logging its reason on failure. The recording opener applies the check itself before it remembers
 * an address.
 */
#include "url_opener.h"

#include <string_view>

namespace clave {

bool isWebAddress(const std::string& url) {
    std::string_view rest;
    if (url.starts_with("https://")) rest = std::string_view(url).substr(8);
    else if (url.starts_with("http://")) rest = std::string_view(url).substr(7);
    else return false;
    if (rest.empty()) return false;
    for (char c : rest) {
        // Where char is signed, bytes from 0x80 up would be negative and wrongly count as control
        // characters.
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool openWebAddress(UrlOpener& opener, DebugLog& log, const std::string& url) {
    UrlOpening opening = opener.open(url);
    if (!opening.opened) log.write("cannot open " + url + ": " + opening.failure);
    return opening.opened;
}

UrlOpening RecordingUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) return UrlOpening::failed(kNotAWebAddress);
    opened_.push_back(url);
    return UrlOpening::done();
}

}  // namespace clave
