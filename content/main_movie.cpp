/*
 * Builds the main movie as JSON text: a root clip whose steps show the size choice, the language
 * choice and then one menu for each pair of language and layout. mainMovie owns the MovieWriter
 * and passes it down; the helpers define symbols in it by id and place them on the root by that
 * id. The position of a language in menuTexts() is its index throughout, for its buttons and for
 * its menu steps, so reordering the texts moves both together.
 */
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

// A size button: a card with a device drawn upright or lying, its name under it.
void deviceCard(MovieWriter& movie, const std::string& id, bool tablet, const std::string& name) {
    constexpr double w = 170, h = 190;
    const double dw = tablet ? 110 : 62, dh = tablet ? 80 : 104;
    // Both devices share one centre, 74 down the card: the phone, 62 by 104, starts at (54, 22)
    // and the tablet, 110 by 80, at (30, 34). The name at 146 is thus clear of either.
    const double dx = (w - dw) / 2, dy = 22 + (104 - dh) / 2;
    movie.clip(id, "", 1)
        .shape(RoundRect{0, 0, w, h, 16, kCardColor, {kCardEdge, 1.5}})
        .shape(RoundRect{dx, dy, dw, dh, 10, "#0f1218", {"#c9cfdc", 3}})
        .shape(RoundRect{dx + 7, dy + 9, dw - 14, dh - 18, 3, kButtonColor})
        .label({.x = w / 2, .y = 146, .text = name, .size = 16, .color = "#ffffff", .align = Align::Center,
                .bold = true});
}

// The title of a choice step, centred on a screen `width` wide, `top` down.
void choiceTitle(MovieWriter& movie, const std::string& id, double width, double top, const std::string& subtitle) {
    // The sign starts left of the middle and the word is centred 20 right of it, so the two read
    // as one group. On a width of 480 the sign starts at 154 and the word is centred on 260.
    movie.clip(id, "", 1)
        .label({.x = width / 2 - 86, .y = top, .text = "\U0001D11E", .size = 72, .color = kHeadingColor,
                .font = Font::Music})
        .label({.x = width / 2 + 20, .y = top + 26, .text = "Clave", .size = 40, .color = "#ffffff", .align = Align::Center,
                .bold = true})
        .label({.x = width / 2, .y = top + 104, .text = subtitle, .size = 16, .color = kMutedText, .align = Align::Center});
}

// The main root's steps 1 to 3: the layout choice, then the language, each
// asked in every language, since none is chosen yet.
void writeChoiceSteps(MovieWriter& movie, ClipWriter& root) {
    constexpr double phoneW = 480;
    // The size choice is still a start-up screen: it fills the start-up movie's
    // screen, over which the main movie is loaded.
    const double middle = kStartupScreen.width / 2;
    movie.clip("startup_ground", "", 1).shape(Rect{0, 0, kStartupScreen.width, kStartupScreen.height, kMenuColor});
    // A ground takes layer -1 to set it apart from the title and buttons that share its step.
    root.place("startup_ground", "startup_ground", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, 0, 0, -1);
    choiceTitle(movie, "size_title", kStartupScreen.width, 150,
                "Pantalla \u00B7 Screen \u00B7 Schermo \u00B7 \u00C9cran \u00B7 Tela");
    deviceCard(movie, "size_phone", false, "Teléfono / Phone");
    deviceCard(movie, "size_tablet", true, "Tableta / Tablet");
    // The cards are 170 wide, so they run from 180 to 10 left of the middle and from 10 to 180
    // right of it, a gap of 20 between them.
    root.place("title", "size_title", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, 0, 0)
        .place(Names::kPhoneButton, "size_phone", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, middle - 180, 344)
        .place(Names::kTabletButton, "size_tablet", Steps::kSizeChoiceStep, Steps::kSizeChoiceStep, middle + 10, 344);
    // The tablet's language choice already fills the tablet's screen.
    const ShellLayout& tablet = tabletLayout();
    const std::string languages = "Idioma \u00B7 Language \u00B7 Lingua \u00B7 Langue";
    choiceTitle(movie, "choice_title", phoneW, 66, languages);
    choiceTitle(movie, "choice_title_tablet", tablet.width, 110, languages);
    // The instance name "title" is used three times on the root, which works because each
    // placement lasts a single step of its own.
    root.place("title", "choice_title", Steps::kPhoneLanguageStep, Steps::kPhoneLanguageStep, 0, 0)
        .place("title", "choice_title_tablet", Steps::kTabletLanguageStep, Steps::kTabletLanguageStep, 0, 0);
    movie.clip("tablet_ground", "", 1).shape(Rect{0, 0, tablet.width, tablet.height, kMenuColor});
    root.place("tablet_ground", "tablet_ground", Steps::kTabletLanguageStep, Steps::kTabletLanguageStep, 0, 0, -1);
    constexpr double buttonW = 260, buttonH = 50;
    const auto& texts = menuTexts();
    for (std::size_t l = 0; l < texts.size(); ++l) {
        // One button symbol serves both layouts; only the instance name, the step and the position
        // differ. The suffix must be unique, or a later language would replace the symbol of an
        // earlier one.
        std::string symbol = "language_" + texts[l].suffix;
        movie.clip(symbol, "", 1)
            .shape(RoundRect{0, 0, buttonW, buttonH, 12, kCardColor, {kButtonColor, 2}})
            .label({.x = buttonW / 2, .y = 14, .text = texts[l].languageName, .size = 19, .color = "#ffffff",
                    .align = Align::Center, .bold = true});
        // Rows are 64 apart for buttons 50 high. The tablet's rows sit 44 lower, just as its title
        // does (110 against 66), so the second language is at 284 on the phone and 328 on the
        // tablet.
        double y = 220 + 64 * double(l);
        int language = int(l);
        root.place(Names::languageButton(false, language), symbol, Steps::kPhoneLanguageStep, Steps::kPhoneLanguageStep,
                   (phoneW - buttonW) / 2, y);
        root.place(Names::languageButton(true, language), symbol, Steps::kTabletLanguageStep,
                   Steps::kTabletLanguageStep, (tablet.width - buttonW) / 2, y + 44);
    }
}

// The symbol id comes from both the texts and the layout, and must differ for each pair, since a
// repeated id replaces the clip. The menu reference is held while the section and panel writers
// work on the same movie, so it has to stay valid when they add clips.
void writeMenu(MovieWriter& movie, ClipWriter& root, const MenuTexts& texts, const ShellLayout& layout, int step) {
    std::string id = menuSymbolId(texts, layout);
    ClipWriter& menu = movie.clip(id, SectionNames::kMenuClass, MenuClipSteps::kLastStep);
    drawMenuGround(menu, texts, layout);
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
    // Launchers depend on the layout but not on the language, so they are written once per layout,
    // outside the language loop; the chart and the exercises take neither and are written once.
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
    // Rendering comes last because it takes a snapshot: whatever is added to a clip afterwards is
    // not in the text.
    return movie.render();
}

}  // namespace clave::content
