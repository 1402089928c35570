/*
 * Takes the root from the size choice through a language choice to one menu step, each button
 * sending it to a step fixed when it was armed. The choice is kept only as the step the root rests
 * at, and the static queries read layout and language back from that number.
 */
#include "main_root.h"

namespace clave {

MainRoot::MainRoot(const ClipInit& init) : Clip(init) {
    onStep(kSizeChoiceStep, [this] { sizeChoiceStep(); });
    onStep(kPhoneLanguageStep, [this] { languageChoiceStep(false); });
    onStep(kTabletLanguageStep, [this] { languageChoiceStep(true); });
}

// Step 15 is the phone menu of language 2 and step 16 the tablet's. A step such as 1 or 7 is
// neither a language choice nor a menu and gives nullopt.
std::optional<MainRoot::Layout> MainRoot::layoutAt(int step) {
    if (step == kPhoneLanguageStep) return Layout::Phone;
    if (step == kTabletLanguageStep) return Layout::Tablet;
    std::optional<int> language = languageAt(step);
    if (!language) return std::nullopt;
    return step == languageMenuStep(true, *language) ? Layout::Tablet : Layout::Phone;
}

std::optional<int> MainRoot::languageAt(int step) {
    for (int language = 0; language < kLanguages; ++language)
        if (step == languageMenuStep(false, language) || step == languageMenuStep(true, language)) return language;
    return std::nullopt;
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
        // Captured by value, because the click comes after this loop has ended.
        int step = languageMenuStep(tablet, language);
        arm(childByName(languageButton(tablet, language)), "languageChoiceHandler",
            [this, step](const ClickEvent&) { sendTo(step); });
    }
}

}  // namespace clave
