// The drawing keys of movie files (shapes of every type, outlines, labels
// with their fonts, alignments and any text): an accepted movie is loaded,
// played a few ticks and painted with Cairo as the window paints it, at two
// sizes. Every draw command's numbers are finite, and nothing may crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/window/cairo_painter.h"
#include "app/window/draw_list.h"
#include "fuzz_check.h"
#include "one_movie_runtime.h"
#include "runtime/loader.h"
#include "runtime/runtime.h"

namespace {

constexpr int kTicks = 6;

bool finite(const clave::window::DrawCommand& c) {
    bool ok = std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.w) && std::isfinite(c.h) &&
              std::isfinite(c.size) && std::isfinite(c.outlineWidth) && std::isfinite(c.radius) &&
              std::isfinite(c.lineWidth) && std::isfinite(c.opacity);
    for (const auto& p : c.points) ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The faces are opened once, as the window opens them once.
    static clave::window::CairoPainter painter(clave::window::installedFonts());

    OneMovieRuntime session(data, size);
    clave::Runtime& runtime = session.runtime;
    if (runtime.movies().definition("m") == nullptr) return 0;

    auto loader = clave::Loader::addToStage(runtime, "", "m");
    for (int tick = 0; tick < kTicks; ++tick) {
        runtime.stage().frame();
        auto commands = clave::window::buildDrawList(runtime.stage().root());
        for (const auto& command : commands) FUZZ_CHECK(finite(command));
        // Once at the stage's own size, once scaled down as in a small window.
        painter.render(commands, 1024, 768, tick % 2 == 0 ? 256 : 1024, tick % 2 == 0 ? 192 : 768);
    }
    // Clips go before the device whose services their handlers reach.
    runtime.stage().root().removeChild(loader.get());
    loader.reset();
    session.device.reset();
    return 0;
}
