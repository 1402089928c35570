#pragma once

#include "shell/bring_to_front.h"
#include "shell/section_names.h"

namespace clave {

// What the section menus share: they send their host, the menu clip, to its
// ad steps, and lift a clicked child at their list step.
class SectionMenu : public BringToFrontClip, public SectionSteps, public SectionNames {
public:
    using BringToFrontClip::BringToFrontClip;

protected:
    // The menu clip goes first, then this section; either may be "none" (0).
    void sendMenuThenSection(int menuStep, int sectionStep);
    void sendMenu(int menuStep);
    void listStepBringToFront() { bringToFrontOnEveryChild(childIndex, "bringToFrontHandler"); }

private:
    int childIndex = 0;
};

// A lessons section (CLIPLECC0ESP_31) or the rhythm section
// (CLIPLECC0ESPRIT_63): lists movie launchers and keeps them, with their
// movies, once one has been shown. The two differ only in what their content
// shown step sends to the menu clip.
class MovieSection : public SectionMenu, public MovieSectionSteps {
public:
    enum class Kind { Lessons, Rhythm };

    MovieSection(const ClipInit& init, Kind kind);
};

// The notes section (CLIPNOTASESP_5): lists the notes chart launcher and the
// exercise launchers; the banner goes off as soon as it opens.
class NotesSection : public SectionMenu {
public:
    explicit NotesSection(const ClipInit& init);
};

}  // namespace clave
