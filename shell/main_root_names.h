#pragma once

#include <array>
#include <string>

// The steps and controls of the main movie's root, shared with the content
// tool, which lays the root out.
namespace clave {

struct MainRootSteps {
    static constexpr int kSizeChoiceStep = 1;
    static constexpr int kPhoneLanguageStep = 2;
    static constexpr int kTabletLanguageStep = 3;
    static constexpr int kLanguages = 5;  // Spanish, English, Italian, French, Portuguese

    // The step that holds a language's menu: 5 + 5 L on the phone, 6 + 5 L
    // on the tablet, L the language index.
    static constexpr int languageMenuStep(bool tablet, int language) { return (tablet ? 6 : 5) + 5 * language; }
    // The tablet's Portuguese menu.
    static constexpr int kLastStep = 26;
};
static_assert(MainRootSteps::kLastStep == MainRootSteps::languageMenuStep(true, MainRootSteps::kLanguages - 1));

struct MainRootNames {
    static constexpr const char* kClass = "MainRoot";
    static constexpr const char* kPhoneButton = "btn_zoom_esp";
    static constexpr const char* kTabletButton = "btn_zoom_tab_esp";
    // The suffix of each language's controls, by language index.
    static constexpr std::array<const char*, MainRootSteps::kLanguages> kLanguageSuffixes{"esp", "ing", "ital", "fran",
                                                                                         "port"};

    // btn_<suffix> on the phone's language step, btn_<suffix>_bis on the tablet's.
    static std::string languageButton(bool tablet, int language) {
        return std::string("btn_") + kLanguageSuffixes.at(static_cast<std::size_t>(language)) + (tablet ? "_bis" : "");
    }
};

}  // namespace clave
