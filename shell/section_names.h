#pragma once

// The steps, class names and controls of the menu clip and its sections, shared
// with the content tool, which lays the sections out.
namespace clave {

// The menu clip: the section menus send it to its ad steps.
struct MenuClipSteps {
    static constexpr int kAdSetUpStep = 1;
    static constexpr int kPreloadStep = 2;
    static constexpr int kReturnStep = 3;
    static constexpr int kBannerOffStep = 4;
    static constexpr int kQuietStep = 5;  // no script: reopening a kept section changes no ad
    static constexpr int kLastStep = kQuietStep;
};

struct SectionSteps {
    static constexpr int kClosedStep = 1;
    static constexpr int kListStep = 5;
    static constexpr int kContentShownStep = 10;
};

// A lessons or rhythm section keeps its launchers once a movie has been shown.
struct MovieSectionSteps {
    static constexpr int kContentHiddenStep = 15;
    static constexpr int kClosedKeptStep = 20;
};

struct SectionNames {
    static constexpr const char* kMenuClass = "CLIPMENUESP_4";  // the menu clip, host of the sections
    static constexpr const char* kLessonsClass = "CLIPLECC0ESP_31";
    static constexpr const char* kRhythmClass = "CLIPLECC0ESPRIT_63";
    static constexpr const char* kNotesClass = "CLIPNOTASESP_5";

    static constexpr const char* kMovieSectionButton = "btn_funk";  // opens a lessons or rhythm section
    static constexpr const char* kNotesSectionButton = "btn_notas";
    static constexpr const char* kBackButton = "btn_regresar";
};

}  // namespace clave
