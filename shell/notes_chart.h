#pragma once

#include <array>

#include "runtime/clip.h"

namespace clave {

// The notes chart (CLIPNOTASESP1_10): each of its twenty chart buttons plays
// its own short segment of the chart, which stops at the segment's rest step.
class CLIPNOTASESP1_10 : public Clip {
public:
    struct Segment {
        const char* button;
        int firstStep;
        int restStep;
    };
    static constexpr int kSegments = 20;
    static constexpr int kRestStepPitch = 5;
    // In segment order; segment i rests at step 5i and starts one step before,
    // but for the tenth, which starts two steps before.
    static const std::array<Segment, kSegments> kSegmentTable;

    explicit CLIPNOTASESP1_10(const ClipInit& init);
};

// The notes pager (CLIPSNOTASESP_8): three pages turned by next and previous
// buttons; the previous button of page 1 sends the pager's host to its step 1.
class CLIPSNOTASESP_8 : public Clip {
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kSecondPage = 2;
    static constexpr int kThirdPage = 3;
    static constexpr int kRemovalStep = 5;

    explicit CLIPSNOTASESP_8(const ClipInit& init);

private:
    void turnTo(DisplayObject* button, const char* handlerName, int page);
};

}  // namespace clave
