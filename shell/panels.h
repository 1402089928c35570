#pragma once

#include <string_view>

#include "runtime/clip.h"
#include "shell/panel_names.h"

namespace clave {

// A panel that opens and closes in place: closed step 1, one open step. It
// moves only itself; its store links open the linked apps' store pages.
class Panel : public Clip, public PanelSteps {
protected:
    Panel(const ClipInit& init, int openStep);
    void armOpening(const char* control);
    void armClosing(const char* control);
    // `handlerName` names the link (a literal): one handler per store link.
    void armStoreLink(const char* control, std::string_view handlerName, std::string_view storeId);

    int openStep_;
};

// CLIPINSTLECCESP_62: the instructions, open at step 5.
class InstructionsPanel : public Panel, public InstructionsPanelNames {
public:
    explicit InstructionsPanel(const ClipInit& init);
};

// CLIPMASCOSASESP_95: five store links, open at step 2.
class FirstMoreAppsPanel : public Panel, public FirstMoreAppsPanelNames {
public:
    explicit FirstMoreAppsPanel(const ClipInit& init);
};

// CLIPMASESP_104: three store links, open at step 5.
class SecondMoreAppsPanel : public Panel, public SecondMoreAppsPanelNames {
public:
    explicit SecondMoreAppsPanel(const ClipInit& init);
};

}  // namespace clave
