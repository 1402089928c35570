#include "main_root.h"

#include <array>

namespace clave {

namespace {
struct LanguageButton {
    const char* phone;
    const char* tablet;
};
// By language index.
constexpr std::array<LanguageButton, MainRoot::kLanguages> kLanguageButtons{{
    {"btn_esp", "btn_esp_bis"},
    {"btn_ing", "btn_ing_bis"},
    {"btn_ital", "btn_ital_bis"},
    {"btn_fran", "btn_fran_bis"},
    {"btn_port", "btn_port_bis"},
}};
}  // namespace

MainRoot::MainRoot(const ClipInit& init) : Clip(init) {
    onStep(kSizeChoiceStep, [this] { sizeChoiceStep(); });
    onStep(kPhoneLanguageStep, [this] { languageChoiceStep(false); });
    onStep(kTabletLanguageStep, [this] { languageChoiceStep(true); });
}

void MainRoot::sizeChoiceStep() {
    stop();
    armSizeButton("btn_zoom_esp", kPhoneLanguageStep);
    armSizeButton("btn_zoom_tab_esp", kTabletLanguageStep);
}

void MainRoot::armSizeButton(const char* control, int step) {
    arm(childByName(control), "sizeChoiceHandler", [this, step](const ClickEvent&) { sendTo(step); });
}

void MainRoot::languageChoiceStep(bool tablet) {
    stop();
    for (int language = 0; language < kLanguages; ++language) {
        const LanguageButton& button = kLanguageButtons[static_cast<std::size_t>(language)];
        int step = languageMenuStep(tablet, language);
        arm(childByName(tablet ? button.tablet : button.phone), "languageChoiceHandler",
            [this, step](const ClickEvent&) { sendTo(step); });
    }
}

}  // namespace clave
