#pragma once

#include <optional>

#include "runtime/clip.h"
#include "shell/main_root_names.h"
#include "shell/screen_sizes.h"

namespace clave {

// The root of the main movie: the user picks the phone or tablet layout,
// then a language, and the root rests at the step that holds that
// language's menu for the rest of the run.
class MainRoot : public Clip, public MainRootSteps, public MainRootNames {
public:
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
