#pragma once

namespace clave {

// The two screens the main movie is laid out for; the user picks one.
struct ScreenSize {
    double width = 0;
    double height = 0;
};
inline constexpr ScreenSize kPhoneScreen{480, 640};
inline constexpr ScreenSize kTabletScreen{1024, 768};
// The start-up movie and the main movie's size choice come before any layout
// is chosen; they fill a screen of the tablet's shape.
inline constexpr ScreenSize kStartupScreen = kTabletScreen;

}  // namespace clave
