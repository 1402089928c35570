// The section menus of one menu, and the launcher symbols they place.
#include <array>

#include "notes_content.h"
#include "shell/launcher_names.h"
#include "shell/section_names.h"
#include "shell_layout.h"

namespace clave::content {

namespace {

struct SectionInfo {
    const char* instance;  // the instance name on the menu clip
    const std::string MenuTexts::* button;
    const std::string MenuTexts::* page;
    const char* color;
};

constexpr std::array<SectionInfo, 6> kSections{{
    {"rock", &MenuTexts::rock, &MenuTexts::rockPage, kRockColor},
    {"blues", &MenuTexts::blues, &MenuTexts::bluesPage, kBluesColor},
    {"funk", &MenuTexts::funk, &MenuTexts::funkPage, kFunkColor},
    {"latin", &MenuTexts::latin, &MenuTexts::latinPage, kLatinColor},
    {"ritmo", &MenuTexts::rhythm, &MenuTexts::rhythmPage, kRhythmColor},
    {"notas", &MenuTexts::notes, &MenuTexts::notesPage, kNotesColor},
}};

// A lesson launcher takes its style's colour, a rhythm launcher the rhythm section's.
const char* colorOf(const LauncherNumber& l) {
    if (l.kind == LauncherNumber::Kind::Rhythm) return kRhythmColor;
    return kSections.at(static_cast<std::size_t>((l.n - 1) / LauncherNumber::kPerStyle)).color;
}
constexpr std::size_t kRhythmSection = 4;
constexpr std::size_t kNotesSection = 5;

using Steps = SectionSteps;
using Kept = MovieSectionSteps;
using Names = SectionNames;
using Launcher = MovieLauncherSteps;
using LauncherControls = MovieLauncherNames;
constexpr int kMovieSectionSteps = Kept::kClosedKeptStep;
constexpr int kNotesSectionSteps = Steps::kContentShownStep;
constexpr int kLauncherSteps = Launcher::kMovieShownAgainStep;

// The launchers of a section: the fifteen lessons of its style, or all thirty rhythm drills.
std::vector<LauncherNumber> launchersOf(std::size_t section) {
    std::vector<LauncherNumber> launchers;
    for (const LauncherNumber& l : allLaunchers()) {
        bool rhythm = l.kind == LauncherNumber::Kind::Rhythm;
        if (section == kRhythmSection ? rhythm : !rhythm && (l.n - 1) / LauncherNumber::kPerStyle == int(section))
            launchers.push_back(l);
    }
    return launchers;
}

std::string instanceOf(const LauncherNumber& l) {
    return (l.kind == LauncherNumber::Kind::Lesson ? "lecc" : "rit") + std::to_string(l.n);
}

// A launcher's place in its section's list, counted from 0.
int cellOf(const LauncherNumber& l) {
    return l.kind == LauncherNumber::Kind::Lesson ? l.movieNumber() - 1 : l.n - 1;
}

std::string openCaption(const LauncherNumber& l) {
    if (l.kind == LauncherNumber::Kind::Lesson) return std::to_string(l.movieNumber());
    return (l.styleName() == "rockrit" ? "Rock " : "Blues ") + std::to_string(l.movieNumber());
}

Rect pageArea(const ShellLayout& layout, const char* color) {
    Rect r = layout.page;
    r.color = color;
    return r;
}

}  // namespace

void writeLaunchers(MovieWriter& movie, const ShellLayout& layout) {
    const std::string side = layout.id;
    controlSymbol(movie, "hide_" + side, layout.sideW, layout.controlH, kBackColor, "\u2715", layout.textSize + 1);
    controlSymbol(movie, "readd_" + side, layout.sideW, layout.controlH, kLinkColor, "\u25B6", layout.textSize);
    for (const LauncherNumber& l : allLaunchers()) {
        int cell = cellOf(l);
        double x = layout.listX + layout.cellPitchX * (cell % layout.columns) - layout.movieX;
        double y = layout.listY + layout.cellPitchY * (cell / layout.columns) - layout.movieY;
        std::string open = "open_" + side + "_" + l.styleName() + std::to_string(l.movieNumber());
        controlSymbol(movie, open, layout.openW, layout.controlH, colorOf(l), openCaption(l), layout.textSize + 1);
        double sideX = x + layout.openW + 2;
        // The open button stays for the launcher's whole life; the hide button
        // of the movie shown step and that of the movie shown again step are
        // two controls in one place.
        movie.clip(launcherSymbolId(l.className(), layout), l.className(), kLauncherSteps)
            .place(LauncherControls::kOpenButton, open, Launcher::kIdleStep, kLauncherSteps, x, y)
            .place(LauncherControls::kHideButton, "hide_" + side, Launcher::kMovieShownStep, Launcher::kMovieShownStep,
                   sideX, y)
            .place(LauncherControls::kShowAgainButton, "readd_" + side, Launcher::kMovieHiddenStep,
                   Launcher::kMovieHiddenStep, sideX, y)
            .place(LauncherControls::kHideButton, "hide_" + side, Launcher::kMovieShownAgainStep,
                   Launcher::kMovieShownAgainStep, sideX, y);
    }
}

void writeSections(MovieWriter& movie, ClipWriter& menu, const MenuTexts& texts, const ShellLayout& layout) {
    const std::string tail = "_" + texts.suffix + "_" + layout.id;
    const std::string back = "back" + tail;
    controlSymbol(movie, back, layout.backW, layout.barH, kBackColor, texts.back, layout.textSize);
    // What a kept section shows over its list at its closed-kept step: the home screen.
    const std::string cover = "cover" + tail;
    drawHome(movie.clip(cover, "", 1).shape(pageArea(layout, kMenuColor)), texts, layout);
    double backX = layout.rowX;
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        const SectionInfo& info = kSections[s];
        const std::string id = std::string(info.instance) + tail;
        const std::string button = "secbtn_" + id;
        const std::string page = "page_" + id;
        controlSymbol(movie, button, layout.sectionW, layout.sectionH, info.color, texts.*info.button,
                      layout.textSize + 2);
        // An open section covers the row of section buttons with its title,
        // so one section is open at a time; the title bar lies clear of the
        // list and the movie, so lifting it by a tap hides nothing.
        Rect bar{0, layout.rowY - 2, layout.width, layout.sectionH + 4, info.color};
        movie.clip(page, "", 1)
            .shape(bar)
            .label({.x = bar.x + 12, .y = bar.y + (bar.h - layout.textSize - 4) / 2, .text = texts.*info.page,
                    .size = layout.textSize + 4, .color = "#ffffff", .bold = true});
        double rowX = layout.rowX + layout.sectionPitch * double(s);
        if (s == kNotesSection) {
            // One back button for the list step and the content shown step.
            ClipWriter& notes = movie.clip(id, Names::kNotesClass, kNotesSectionSteps)
                .place(Names::kNotesSectionButton, button, Steps::kClosedStep, Steps::kClosedStep, rowX, layout.rowY)
                .place("page", page, Steps::kListStep, kNotesSectionSteps, 0, 0)
                .place(Names::kBackButton, back, Steps::kListStep, kNotesSectionSteps, backX, layout.barY);
            // The launchers, with an exercise left open, go at the closed step:
            // each opening of the section starts from a fresh list.
            placeNotesLaunchers(notes, texts, layout, Steps::kListStep, kNotesSectionSteps);
        } else {
            // The launchers stay from the list step on, so once a movie has
            // been shown the section keeps them: the back button of the
            // content hidden step and the section button of the closed-kept
            // step are controls of their own, which never lead to the
            // closed step, and the closed-kept step covers the list.
            ClipWriter& section =
                movie.clip(id, s == kRhythmSection ? Names::kRhythmClass : Names::kLessonsClass, kMovieSectionSteps);
            section.place(Names::kMovieSectionButton, button, Steps::kClosedStep, Steps::kClosedStep, rowX, layout.rowY)
                .place("page", page, Steps::kListStep, Kept::kContentHiddenStep, 0, 0)
                .place(Names::kBackButton, back, Steps::kListStep, Steps::kListStep, backX, layout.barY)
                .place(Names::kBackButton, back, Kept::kContentHiddenStep, Kept::kContentHiddenStep, backX,
                       layout.barY);
            for (const LauncherNumber& l : launchersOf(s))
                section.place(instanceOf(l), launcherSymbolId(l.className(), layout), Steps::kListStep,
                              kMovieSectionSteps, layout.movieX, layout.movieY, 1);
            section.place("cover", cover, Kept::kClosedKeptStep, Kept::kClosedKeptStep, 0, 0, 2)
                .place(Names::kMovieSectionButton, button, Kept::kClosedKeptStep, Kept::kClosedKeptStep, rowX,
                       layout.rowY);
        }
        // On every step of the menu clip.
        menu.place(info.instance, id, MenuClipSteps::kAdSetUpStep, MenuClipSteps::kLastStep, 0, 0);
    }
}

}  // namespace clave::content
