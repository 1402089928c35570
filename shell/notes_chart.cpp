/*
 * Drives the notes chart and its pager through step handlers alone. The chart plays from a
 * segment's first step until a rest step stops it, while the pager jumps straight between pages
 * that each stop on arrival.
 */
#include "notes_chart.h"

namespace clave {

CLIPNOTASESP1_10::CLIPNOTASESP1_10(const ClipInit& init) : Clip(init) {
    onStep(1, [this] {
        stop();
        for (const Segment& segment : kSegmentTable) {
            // button_13 plays from step 44 to its rest at 45, button_14 from 48 through 49 to 50.
            int first = segment.firstStep;
            arm(childByName(segment.button), "playSegmentHandler",
                [this, first](const ClickEvent&) { playFrom(first); });
        }
    });
    // Without these stops a segment would run on into the next one.
    for (const Segment& segment : kSegmentTable) onStep(segment.restStep, [this] { stop(); });
}

CLIPSNOTASESP_8::CLIPSNOTASESP_8(const ClipInit& init) : Clip(init) {
    onStep(kFirstPage, [this] {
        stop();
        turnTo(childByName(kNextFromFirst), "nextPageHandler", kSecondPage);
        arm(childByName(kLeaveButton), "leavePagerHandler", [this](const ClickEvent&) {
            // When the host is not a Clip, the click does nothing.
            if (auto* holder = dynamic_cast<Clip*>(host())) holder->sendTo(kHostLeaveStep);
        });
    });
    onStep(kSecondPage, [this] {
        stop();
        turnTo(childByName(kPreviousFromSecond), "previousPageHandler", kFirstPage);
        turnTo(childByName(kNextFromSecond), "nextPageHandler", kThirdPage);
    });
    onStep(kThirdPage, [this] {
        stop();
        turnTo(childByName(kPreviousFromThird), "previousPageHandler", kSecondPage);
    });
    // The page buttons lead only to steps 1 to 3, so none of them brings the pager here.
    onStep(kRemovalStep, [this] {
        if (Container* holder = host()) holder->removeChild(this);
    });
}

void CLIPSNOTASESP_8::turnTo(DisplayObject* button, const char* handlerName, int page) {
    arm(button, handlerName, [this, page](const ClickEvent&) { sendTo(page); });
}

}  // namespace clave
