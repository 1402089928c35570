#pragma once

// The steps, class names and controls of the tap-along movies, shared with
// the content tool, which writes the lesson and rhythm movies.
namespace clave {

struct TapAlongSteps {
    static constexpr int kReadyStep = 2;
    static constexpr int kFirstPlayingStep = 3;
    static constexpr int kHitStep = 2;  // of a tap note
};

struct TapAlongNames {
    static constexpr const char* kRootClass = "TapAlongRoot";
    static constexpr const char* kNoteClass = "TapNote";
    static constexpr const char* kStartButton = "button_30";
    static constexpr const char* kStopButton = "button_132";
    static constexpr const char* kScoreText = "score_txt";
};

// The pause control placed on a tap-along root.
struct PauseControlSteps {
    static constexpr int kUnpausedStep = 1;
    static constexpr int kPausedStep = 5;
    static constexpr int kResumeStep = 10;
};

struct PauseControlNames {
    static constexpr const char* kClass = "CLIPPARAR_PLAY_16";
    static constexpr const char* kPauseButton = "button_5";
    static constexpr const char* kResumeButton = "button_6";
};

}  // namespace clave
