#pragma once

namespace clave {

// The two screens the main movie is laid out for; the user picks one.
struct ScreenSize {
    double width = 0;
    double height = 0;
};
inline constexpr ScreenSize kPhoneScreen{480, 640};
inline constexpr ScreenSize kTabletScreen{1024, 768};

}  // namespace clave
