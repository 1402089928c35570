#include "section_menu.h"

#include "shell/menu_clip.h"

namespace clave {

void SectionMenu::sendMenu(int menuStep) {
    if (auto* menu = dynamic_cast<Clip*>(host())) menu->sendTo(menuStep);
}

void SectionMenu::sendMenuThenSection(int menuStep, int sectionStep) {
    if (menuStep != 0) sendMenu(menuStep);
    sendTo(sectionStep);
}

MovieSection::MovieSection(const ClipInit& init, Kind kind) : SectionMenu(init) {
    onStep(kClosedStep, [this] {
        stop();
        arm(childByName(kMovieSectionButton), "openSectionHandler",
            [this](const ClickEvent&) { sendMenuThenSection(MenuClip::kPreloadStep, kListStep); });
    });
    onStep(kListStep, [this] {
        arm(childByName(kBackButton), "closeSectionHandler",
            [this](const ClickEvent&) { sendMenuThenSection(0, kClosedStep); });
        listStepBringToFront();
    });
    int contentShownMenuStep = kind == Kind::Lessons ? MenuClip::kBannerOffStep : MenuClip::kPreloadStep;
    onStep(kContentShownStep, [this, contentShownMenuStep] { sendMenu(contentShownMenuStep); });
    onStep(kContentHiddenStep, [this] {
        arm(childByName(kBackButton), "contentBackHandler",
            [this](const ClickEvent&) { sendMenuThenSection(MenuClip::kReturnStep, kClosedKeptStep); });
    });
    onStep(kClosedKeptStep, [this] {
        arm(childByName(kMovieSectionButton), "reopenSectionHandler",
            [this](const ClickEvent&) { sendMenuThenSection(MenuClip::kQuietStep, kContentHiddenStep); });
    });
}

NotesSection::NotesSection(const ClipInit& init) : SectionMenu(init) {
    onStep(kClosedStep, [this] {
        stop();
        arm(childByName(kNotesSectionButton), "openSectionHandler",
            [this](const ClickEvent&) { sendMenuThenSection(MenuClip::kPreloadStep, kListStep); });
    });
    onStep(kListStep, [this] {
        sendMenu(MenuClip::kBannerOffStep);
        arm(childByName(kBackButton), "closeSectionHandler",
            [this](const ClickEvent&) { sendMenuThenSection(0, kClosedStep); });
        listStepBringToFront();
    });
    onStep(kContentShownStep, [this] {
        arm(childByName(kBackButton), "contentBackHandler",
            [this](const ClickEvent&) { sendMenuThenSection(MenuClip::kReturnStep, kClosedStep); });
    });
}

}  // namespace clave
