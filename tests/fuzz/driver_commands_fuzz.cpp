// The headless driver's command lines on the real app: the input's first line
// is a --device setting (the default device when it is refused), each further
// line one command. Nothing may crash, no app code may end in an uncaught
// error, and every path that resolves names an object whose own path
// resolves back to it; so does the path of every object on the stage at the end.
// Each input starts the app afresh on one runtime kept for the whole run, so
// that the main movie is read once, not once an input.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/object_paths.h"
#include "fuzz_check.h"
#include "runtime/container.h"
#include "tests/support/app_session.h"

namespace {

// Ticks per input, so an input stays quick whatever its tick counts say.
constexpr long long kTickBudget = 400;
constexpr std::size_t kMaxLines = 64;

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

void checkRoundTrip(clave::Container& root, clave::DisplayObject& object) {
    std::string error;
    std::string path = clave::pathOf(object);
    FUZZ_CHECK(clave::resolvePath(root, path, error) == &object);
}

void forEachObject(clave::DisplayObject& object, const std::function<void(clave::DisplayObject&)>& visit) {
    visit(object);
    if (!object.isContainer()) return;
    for (const auto& child : static_cast<clave::Container&>(object).children()) forEachObject(*child, visit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    std::getline(input, line);
    clave::platform::DeviceProfile profile;
    std::string error;
    if (!profile.apply(line, error)) profile = {};

    static std::ostringstream out, err;
    static clave::testing::AppSession app(profile, 1, out, err);
    static bool first = true;
    if (!first) app.restart(profile, 1);
    first = false;
    out.str("");
    app.takeDebugLines();
    clave::Container& root = app.runtime().stage().root();
    app.runtime().stage().frame();
    long long ticksLeft = kTickBudget;
    for (std::size_t n = 1; n <= kMaxLines && std::getline(input, line); ++n) {
        auto args = words(line);
        if (!args.empty() && args[0] == "tick" && args.size() == 2) {
            long long count = 0;
            auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), count);
            if (ec == std::errc{} && count > ticksLeft) continue;
            if (ec == std::errc{} && count > 0) ticksLeft -= count;
        } else if (!args.empty() && args[0] == "tick" && ticksLeft-- <= 0) {
            continue;
        }
        if (args.size() == 2 && (args[0] == "click" || args[0] == "show" || args[0] == "text" || args[0] == "tree"))
            if (clave::DisplayObject* object = clave::resolvePath(root, args[1], error)) checkRoundTrip(root, *object);
        app.driver().execute(line, static_cast<int>(n));
        if (app.driver().quitRequested()) break;
        out.str("");
        err.str("");
    }
    for (const std::string& debugLine : app.takeDebugLines())
        FUZZ_CHECK(debugLine.find("uncaught error") == std::string::npos || profile.raise);
    for (const auto& child : root.children()) forEachObject(*child, [&](clave::DisplayObject& o) { checkRoundTrip(root, o); });
    return 0;
}
