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
