#pragma once

// The start-up movie and the main movie it loads, shared with the content
// tool, which writes both, and the app, which shows the start-up movie first.
namespace clave {

struct StartupRootNames {
    static constexpr const char* kStartupMovie = "inicio";  // its movie file
    static constexpr const char* kClass = "StartupRoot";
    static constexpr const char* kEnterButton = "button_1";
    static constexpr int kStartupStep = 1;
    static constexpr int kMainMovieStep = 5;
    static constexpr const char* kMainMovie = "2";  // the movie file that the enter button loads
};

}  // namespace clave
