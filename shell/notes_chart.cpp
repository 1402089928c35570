#include "notes_chart.h"

namespace clave {

const std::array<CLIPNOTASESP1_10::Segment, CLIPNOTASESP1_10::kSegments> CLIPNOTASESP1_10::kSegmentTable{{
    {"button_3", 4, 5},     {"button_4", 9, 10},    {"button_5", 14, 15},   {"button_6", 19, 20},
    {"button_9", 24, 25},   {"button_10", 29, 30},  {"button_11", 34, 35},  {"button_12", 39, 40},
    {"button_13", 44, 45},  {"button_14", 48, 50},  {"button_15", 54, 55},  {"button_16", 59, 60},
    {"button_17", 64, 65},  {"button_18", 69, 70},  {"button_19", 74, 75},  {"button_20", 79, 80},
    {"button_21", 84, 85},  {"button_22", 89, 90},  {"button_23", 94, 95},  {"button_24", 99, 100},
}};

CLIPNOTASESP1_10::CLIPNOTASESP1_10(const ClipInit& init) : Clip(init) {
    onStep(1, [this] {
        stop();
        for (const Segment& segment : kSegmentTable) {
            int first = segment.firstStep;
            arm(childByName(segment.button), "playSegmentHandler",
                [this, first](const ClickEvent&) { playFrom(first); });
        }
    });
    for (const Segment& segment : kSegmentTable) onStep(segment.restStep, [this] { stop(); });
}

CLIPSNOTASESP_8::CLIPSNOTASESP_8(const ClipInit& init) : Clip(init) {
    onStep(kFirstPage, [this] {
        stop();
        turnTo(childByName("btn_next_1"), "nextPageHandler", kSecondPage);
        arm(childByName("btn_prev"), "leavePagerHandler", [this](const ClickEvent&) {
            if (auto* holder = dynamic_cast<Clip*>(host())) holder->sendTo(1);
        });
    });
    onStep(kSecondPage, [this] {
        stop();
        turnTo(childByName("btn_prev_1"), "previousPageHandler", kFirstPage);
        turnTo(childByName("btn_next_2"), "nextPageHandler", kThirdPage);
    });
    onStep(kThirdPage, [this] {
        stop();
        turnTo(childByName("btn_prev_2"), "previousPageHandler", kSecondPage);
    });
    onStep(kRemovalStep, [this] {
        if (Container* holder = host()) holder->removeChild(this);
    });
}

void CLIPSNOTASESP_8::turnTo(DisplayObject* button, const char* handlerName, int page) {
    arm(button, handlerName, [this, page](const ClickEvent&) { sendTo(page); });
}

}  // namespace clave
