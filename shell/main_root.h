#pragma once

#include <optional>

#include "runtime/clip.h"
#include "screen_sizes.h"

namespace clave {

// The root of the main movie: the user picks the phone or tablet layout,
// then a language, and the root rests at the step that holds that
// language's menu for the rest of the run.
class MainRoot : public Clip {
public:
    static constexpr int kSizeChoiceStep = 1;
    static constexpr int kPhoneLanguageStep = 2;
    static constexpr int kTabletLanguageStep = 3;
    static constexpr int kLanguages = 5;  // Spanish, English, Italian, French, Portuguese

    // 5 + 5 L on the phone, 6 + 5 L on the tablet, L the language index.
    static int languageMenuStep(bool tablet, int language) { return (tablet ? 6 : 5) + 5 * language; }

    // What a step of the main root says of the choice made: the layout from
    // its language choice step on, the language index at its menu steps.
    enum class Layout { Phone, Tablet };
    static std::optional<Layout> layoutAt(int step);
    static std::optional<int> languageAt(int step);
    static ScreenSize screenOf(Layout layout) { return layout == Layout::Phone ? kPhoneScreen : kTabletScreen; }

    explicit MainRoot(const ClipInit& init);

private:
    void sizeChoiceStep();
    void languageChoiceStep(bool tablet);
    void armSizeButton(const char* control, int step);
};

}  // namespace clave
