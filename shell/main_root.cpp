#include "main_root.h"

namespace clave {

MainRoot::MainRoot(const ClipInit& init) : Clip(init) {
    onStep(kSizeChoiceStep, [this] { sizeChoiceStep(); });
    onStep(kPhoneLanguageStep, [this] { languageChoiceStep(false); });
    onStep(kTabletLanguageStep, [this] { languageChoiceStep(true); });
}

void MainRoot::sizeChoiceStep() {
    stop();
    armSizeButton(kPhoneButton, kPhoneLanguageStep);
    armSizeButton(kTabletButton, kTabletLanguageStep);
}

void MainRoot::armSizeButton(const char* control, int step) {
    arm(childByName(control), "sizeChoiceHandler", [this, step](const ClickEvent&) { sendTo(step); });
}

void MainRoot::languageChoiceStep(bool tablet) {
    stop();
    for (int language = 0; language < kLanguages; ++language) {
        int step = languageMenuStep(tablet, language);
        arm(childByName(languageButton(tablet, language)), "languageChoiceHandler",
            [this, step](const ClickEvent&) { sendTo(step); });
    }
}

}  // namespace clave
