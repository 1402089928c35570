#pragma once

#include "runtime/clip.h"
#include "shell/main_root_names.h"

namespace clave {

// The root of the main movie: the user picks the phone or tablet layout,
// then a language, and the root rests at the step that holds that
// language's menu for the rest of the run.
class MainRoot : public Clip, public MainRootSteps, public MainRootNames {
public:
    explicit MainRoot(const ClipInit& init);

private:
    void sizeChoiceStep();
    void languageChoiceStep(bool tablet);
    void armSizeButton(const char* control, int step);
};

}  // namespace clave
