#include "main_movie.h"

#include "notes_content.h"
#include "shell/main_root_names.h"
#include "shell/screen_sizes.h"
#include "shell/section_names.h"
#include "shell/startup_root_names.h"
#include "shell_layout.h"

namespace clave::content {

namespace {

using Steps = MainRootSteps;
using Names = MainRootNames;

// The main root's steps 1 to 3: the layout choice, then the language.
void writeChoiceSteps(MovieWriter& movie, ClipWriter& root) {
    // The size choice is still a start-up screen: it fills the start-up movie's
    // screen, over which the main movie is loaded.
    movie.clip("startup_ground", "", 1).shape({0, 0, kStartupScreen.width, kStartupScreen.height, kMenuColor});
    root.place("startup_ground", "startup_ground", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, 0, 0, -1);
    controlSymbol(movie, "size_phone", 200, 48, kButtonColor, "Teléfono / Phone", 16);
    controlSymbol(movie, "size_tablet", 200, 48, kButtonColor, "Tableta / Tablet", 16);
    const double middle = kStartupScreen.width / 2, sizeY = (kStartupScreen.height - 48) / 2;
    root.place(Names::kPhoneButton, "size_phone", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, middle - 220, sizeY)
        .place(Names::kTabletButton, "size_tablet", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, middle + 20, sizeY);
    movie.clip("choice_title", "", 1).label({24, 120, "Idioma / Language", 18, "#ffffff"});
    root.place("title", "choice_title", Steps::kPhoneLanguageStep, Steps::kTabletLanguageStep, 0, 0);
    // The tablet's language choice already fills the tablet's screen.
    const ShellLayout& tablet = tabletLayout();
    movie.clip("tablet_ground", "", 1).shape({0, 0, tablet.width, tablet.height, kMenuColor});
    root.place("tablet_ground", "tablet_ground", Steps::kTabletLanguageStep, Steps::kTabletLanguageStep, 0, 0, -1);
    const double tabletX = (tablet.width - 200) / 2;
    const auto& texts = menuTexts();
    for (std::size_t l = 0; l < texts.size(); ++l) {
        std::string symbol = "language_" + texts[l].suffix;
        controlSymbol(movie, symbol, 200, 40, kButtonColor, texts[l].languageName, 16);
        double y = 160 + 52 * double(l);
        int language = int(l);
        root.place(Names::languageButton(false, language), symbol, Steps::kPhoneLanguageStep, Steps::kPhoneLanguageStep,
                   140, y);
        root.place(Names::languageButton(true, language), symbol, Steps::kTabletLanguageStep,
                   Steps::kTabletLanguageStep, tabletX, y);
    }
}

void writeMenu(MovieWriter& movie, ClipWriter& root, const MenuTexts& texts, const ShellLayout& layout, int step) {
    std::string id = menuSymbolId(texts, layout);
    ClipWriter& menu = movie.clip(id, SectionNames::kMenuClass, MenuClipSteps::kLastStep);
    menu.shape({0, 0, layout.width, layout.height, kMenuColor})
        .label({12, layout.headerHeight / 2 - 8, texts.title, layout.textSize + 4, "#ffffff"});
    writeSections(movie, menu, texts, layout);
    writePanels(movie, menu, texts, layout);
    root.place("menu", id, step, step, 0, 0);
}

}  // namespace

std::string mainMovie() {
    MovieWriter movie("main");
    ClipWriter& root = movie.clip("main", Names::kClass, Steps::kLastStep);
    root.shape({0, 0, kPhoneScreen.width, kPhoneScreen.height, kMenuColor});
    writeChoiceSteps(movie, root);
    writeLaunchers(movie, phoneLayout());
    writeLaunchers(movie, tabletLayout());
    writeNotesLaunchers(movie, phoneLayout());
    writeNotesLaunchers(movie, tabletLayout());
    writeNotesChart(movie);
    writeExercises(movie);
    const auto& texts = menuTexts();
    for (std::size_t l = 0; l < texts.size(); ++l) {
        int language = int(l);
        writeMenu(movie, root, texts[l], phoneLayout(), Steps::languageMenuStep(false, language));
        writeMenu(movie, root, texts[l], tabletLayout(), Steps::languageMenuStep(true, language));
    }
    return movie.render();
}

}  // namespace clave::content
