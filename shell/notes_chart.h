#pragma once

#include "runtime/clip.h"
#include "shell/notes_chart_names.h"

namespace clave {

// The notes chart (CLIPNOTASESP1_10): each of its twenty chart buttons plays
// its own short segment of the chart, which stops at the segment's rest step.
class CLIPNOTASESP1_10 : public Clip, public NotesChartNames {
public:
    explicit CLIPNOTASESP1_10(const ClipInit& init);
};

// The notes pager (CLIPSNOTASESP_8): three pages turned by next and previous
// buttons; the previous button of page 1 sends the pager's host to its step 1.
class CLIPSNOTASESP_8 : public Clip, public NotesPagerSteps, public NotesPagerNames {
public:
    explicit CLIPSNOTASESP_8(const ClipInit& init);

private:
    void turnTo(DisplayObject* button, const char* handlerName, int page);
};

}  // namespace clave
