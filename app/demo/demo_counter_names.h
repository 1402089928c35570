#pragma once

// The demo movie's root class and controls, shared with the content tool,
// which writes the demo movie.
namespace clave {

struct DemoCounterNames {
    static constexpr const char* kClass = "DemoCounter";
    static constexpr const char* kCountButton = "btn_count";
    static constexpr const char* kCountText = "count_txt";
};

}  // namespace clave
