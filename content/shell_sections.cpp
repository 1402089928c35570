// The section menus of one menu, and the launcher symbols they place.
#include <array>

#include "notes_content.h"
#include "shell/launcher_names.h"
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

constexpr int kMovieSectionSteps = 20;
constexpr int kNotesSectionSteps = 10;
constexpr int kLauncherSteps = 15;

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
            .place("btn_funk_jalar", open, 1, kLauncherSteps, x, y)
            .place("btn_remove_child", "hide_" + side, 5, 5, sideX, y)
            .place("btn_readd_child", "readd_" + side, 10, 10, sideX, y)
            .place("btn_remove_child", "hide_" + side, 15, 15, sideX, y);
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
            ClipWriter& notes = movie.clip(id, "CLIPNOTASESP_5", kNotesSectionSteps)
                .place("btn_notas", button, 1, 1, rowX, layout.rowY)
                .place("page", page, 5, kNotesSectionSteps, 0, 0)
                .place("btn_regresar", back, 5, kNotesSectionSteps, backX, layout.barY);
            // The launchers, with an exercise left open, go at the closed step:
            // each opening of the section starts from a fresh list.
            placeNotesLaunchers(notes, texts, layout, 5, kNotesSectionSteps);
        } else {
            // The launchers stay from the list step on, so once a movie has
            // been shown the section keeps them: the back button of the
            // content hidden step and the section button of the closed-kept
            // step are controls of their own, which never lead to the
            // closed step, and the closed-kept step covers the list.
            ClipWriter& section =
                movie.clip(id, s == kRhythmSection ? "CLIPLECC0ESPRIT_63" : "CLIPLECC0ESP_31", kMovieSectionSteps);
            section.place("btn_funk", button, 1, 1, rowX, layout.rowY)
                .place("page", page, 5, 15, 0, 0)
                .place("btn_regresar", back, 5, 5, backX, layout.barY)
                .place("btn_regresar", back, 15, 15, backX, layout.barY);
            for (const LauncherNumber& l : launchersOf(s))
                section.place(instanceOf(l), launcherSymbolId(l.className(), layout), 5, kMovieSectionSteps,
                              layout.movieX, layout.movieY, 1);
            section.place("cover", cover, kMovieSectionSteps, kMovieSectionSteps, 0, 0, 2)
                .place("btn_funk", button, kMovieSectionSteps, kMovieSectionSteps, rowX, layout.rowY);
        }
        menu.place(info.instance, id, 1, 5, 0, 0);
    }
}

}  // namespace clave::content
