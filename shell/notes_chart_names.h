#pragma once

#include <array>

// The segments, pages and controls of the notes chart and its pager, shared
// with the content tool, which draws them.
namespace clave {

struct NotesChartNames {
    static constexpr const char* kClass = "CLIPNOTASESP1_10";

    struct Segment {
        const char* button;
        int firstStep;
        int restStep;
    };
    static constexpr int kSegments = 20;
    static constexpr int kRestStepPitch = 5;
    // In segment order (the editor's numbering skips 7 and 8); segment i
    // rests at step 5i and starts one step before, but for the tenth, which
    // starts two steps before.
    static constexpr std::array<Segment, kSegments> kSegmentTable{{
        {"button_3", 4, 5},     {"button_4", 9, 10},    {"button_5", 14, 15},   {"button_6", 19, 20},
        {"button_9", 24, 25},   {"button_10", 29, 30},  {"button_11", 34, 35},  {"button_12", 39, 40},
        {"button_13", 44, 45},  {"button_14", 48, 50},  {"button_15", 54, 55},  {"button_16", 59, 60},
        {"button_17", 64, 65},  {"button_18", 69, 70},  {"button_19", 74, 75},  {"button_20", 79, 80},
        {"button_21", 84, 85},  {"button_22", 89, 90},  {"button_23", 94, 95},  {"button_24", 99, 100},
    }};
    static constexpr int kLastStep = kSegmentTable.back().restStep;
};

struct NotesPagerSteps {
    static constexpr int kFirstPage = 1;
    static constexpr int kSecondPage = 2;
    static constexpr int kThirdPage = 3;
    static constexpr int kRemovalStep = 5;
    static constexpr int kHostLeaveStep = 1;  // where leaving the pager sends its host
};

struct NotesPagerNames {
    static constexpr const char* kClass = "CLIPSNOTASESP_8";
    static constexpr const char* kLeaveButton = "btn_prev";  // on page 1
    static constexpr const char* kNextFromFirst = "btn_next_1";
    static constexpr const char* kPreviousFromSecond = "btn_prev_1";
    static constexpr const char* kNextFromSecond = "btn_next_2";
    static constexpr const char* kPreviousFromThird = "btn_prev_2";
};

}  // namespace clave
