// The section menus: every row of their state tables, driven through the real main movie.
#include <gtest/gtest.h>

#include <functional>

#include "shell/menu_clip.h"
#include "shell/movie_launcher.h"
#include "shell/section_menu.h"
#include "shell_stage.h"

namespace clave::testing {
namespace {

using Visibility = platform::BannerView::Visibility;
const std::string kMenu = ShellStage::kMenu;

// One lessons or rhythm section of the Spanish phone menu and two of its launchers.
struct SectionTrip {
    ShellStage& stage;
    std::string section;  // path
    std::string first, second;

    MovieSection& clip() { return stage.as<MovieSection>(section); }
    void sectionButton() { stage.click(section + "/btn_funk"); }
    void back() { stage.click(section + "/btn_regresar"); }
    void open(const std::string& l) { stage.click(section + "/" + l + "/btn_funk_jalar"); }
    void hide(const std::string& l) { stage.click(section + "/" + l + "/btn_remove_child"); }
    void showAgain(const std::string& l) { stage.click(section + "/" + l + "/btn_readd_child"); }
};

struct Row {
    const char* name;
    std::function<void(SectionTrip&)> before;
    std::function<void(SectionTrip&)> event;
    int sectionStep;
    int menuStep;  // 0: what the content shown step sends (lessons 4, rhythm 2)
};

void toList(SectionTrip& t) { t.sectionButton(); }
void toShown(SectionTrip& t) {
    t.sectionButton();
    t.open(t.first);
}
void toHidden(SectionTrip& t) {
    toShown(t);
    t.hide(t.first);
}
void toKept(SectionTrip& t) {
    toHidden(t);
    t.back();
}

const std::vector<Row>& movieSectionRows() {
    static const std::vector<Row> rows{
        {"closed, section button: list", [](SectionTrip&) {}, toList, 5, 2},
        {"list, back button: closed", toList, [](SectionTrip& t) { t.back(); }, 1, 2},
        {"list, a launcher opens: content shown", toList, [](SectionTrip& t) { t.open(t.first); }, 10, 0},
        {"content shown, the launcher hides: content hidden", toShown, [](SectionTrip& t) { t.hide(t.first); }, 15,
         0},
        {"content shown, another launcher opens", toShown, [](SectionTrip& t) { t.open(t.second); }, 10, 0},
        {"content hidden, shown again", toHidden, [](SectionTrip& t) { t.showAgain(t.first); }, 10, 0},
        {"content hidden, another launcher opens", toHidden, [](SectionTrip& t) { t.open(t.second); }, 10, 0},
        {"content hidden, back button: closed-kept", toHidden, [](SectionTrip& t) { t.back(); }, 20, 3},
        {"closed-kept, section button: content hidden", toKept, [](SectionTrip& t) { t.sectionButton(); }, 15, 5},
    };
    return rows;
}

struct SectionCase {
    const char* name;
    std::string section;
    std::string first, second;
    int contentShownMenuStep;
};

class MovieSectionTable : public ::testing::TestWithParam<SectionCase> {};

TEST_P(MovieSectionTable, EveryRow) {
    const SectionCase& c = GetParam();
    for (const Row& row : movieSectionRows()) {
        SCOPED_TRACE(row.name);
        ShellStage stage("update=fail");
        MenuClip& menu = stage.toMenu();
        SectionTrip trip{stage, kMenu + "/" + c.section, c.first, c.second};
        EXPECT_EQ(trip.clip().currentStep(), SectionMenu::kClosedStep);
        row.before(trip);
        row.event(trip);
        EXPECT_EQ(trip.clip().currentStep(), row.sectionStep);
        EXPECT_FALSE(trip.clip().playing());
        EXPECT_EQ(menu.currentStep(), row.menuStep == 0 ? c.contentShownMenuStep : row.menuStep);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, MovieSectionTable,
                         ::testing::Values(SectionCase{"Lessons", "blues", "lecc16", "lecc20", 4},
                                           SectionCase{"LatinLessons", "latin", "lecc46", "lecc60", 4},
                                           SectionCase{"Rhythm", "ritmo", "rit1", "rit16", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MovieSection, KeepsItsLaunchersAndTheirMoviesForTheRestOfTheRun) {
    ShellStage stage("update=fail");
    stage.toMenu();
    SectionTrip trip{stage, kMenu + "/rock", "lecc1", "lecc2"};
    toShown(trip);
    stage.frame();
    auto& launcher = stage.as<MovieLauncher>(trip.section + "/lecc1");
    std::weak_ptr<DisplayObject> movie = launcher.loader()->content()->weak_from_this();
    trip.hide(trip.first);
    for (int i = 0; i < 3; ++i) {
        trip.back();         // closed-kept
        trip.sectionButton();  // content hidden again
    }
    trip.back();
    EXPECT_EQ(trip.clip().currentStep(), MovieSection::kClosedKeptStep);
    EXPECT_EQ(&stage.as<MovieLauncher>(trip.section + "/lecc1"), &launcher);
    EXPECT_FALSE(movie.expired());
    // The closed-kept step covers the list: a tap there reaches no launcher.
    DisplayObject* tapped = stage.tapTarget(trip.section + "/lecc2/btn_funk_jalar");
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->name(), "cover");
    trip.sectionButton();
    trip.showAgain(trip.first);
    EXPECT_EQ(launcher.loader()->content(), movie.lock().get());
}

TEST(MovieSection, ReopeningAfterBackAddsNoSecondCloseHandler) {
    ShellStage stage("update=fail");
    stage.toMenu();
    SectionTrip trip{stage, kMenu + "/funk", "lecc31", "lecc32"};
    trip.sectionButton();
    trip.back();
    trip.sectionButton();
    auto* backAgain = stage.find(trip.section + "/btn_regresar");
    // The close handler and the list's bring-to-front, once each.
    ASSERT_NE(backAgain, nullptr);
    EXPECT_EQ(backAgain->handlerCount(), 2u);
    EXPECT_TRUE(armedBy(*backAgain, trip.clip(), "closeSectionHandler"));
    EXPECT_TRUE(armedBy(*backAgain, trip.clip(), "bringToFrontHandler"));
}

TEST(MovieSection, RhythmDrillLeavesTheBannerOnScreen) {
    ShellStage stage("update=fail");
    stage.toMenu();
    SectionTrip trip{stage, kMenu + "/ritmo", "rit1", "rit2"};
    toShown(trip);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Shown);
    SectionTrip lessons{stage, kMenu + "/blues", "lecc16", "lecc17"};
    toShown(lessons);
    EXPECT_EQ(stage.menuBanner()->visibility(), Visibility::Hidden);
}

// The notes section: its launchers come later, so a launcher's send to the
// content shown step is made here directly.
struct NotesTrip {
    ShellStage& stage;
    std::string section = kMenu + "/notas";
    NotesSection& clip() { return stage.as<NotesSection>(section); }
    void sectionButton() { stage.click(section + "/btn_notas"); }
    void back() { stage.click(section + "/btn_regresar"); }
    void launcherOpens() { clip().sendTo(SectionMenu::kContentShownStep); }
};

struct NotesRow {
    const char* name;
    std::function<void(NotesTrip&)> before;
    std::function<void(NotesTrip&)> event;
    int sectionStep;
    int menuStep;
    Visibility banner;
    int interstitialLoads;
};

TEST(NotesSection, EveryRow) {
    auto none = [](NotesTrip&) {};
    auto open = [](NotesTrip& t) { t.sectionButton(); };
    auto content = [](NotesTrip& t) {
        t.sectionButton();
        t.launcherOpens();
    };
    const std::vector<NotesRow> rows{
        // The preload step loads, then the list step's banner-off step loads again.
        {"closed, section button: list", none, open, 5, 4, Visibility::Hidden, 3},
        {"list, back button: closed, banner stays hidden", open, [](NotesTrip& t) { t.back(); }, 1, 4,
         Visibility::Hidden, 3},
        {"list, a launcher opens: content shown", open, [](NotesTrip& t) { t.launcherOpens(); }, 10, 4,
         Visibility::Hidden, 3},
        {"content shown, a launcher opens: content shown", content, [](NotesTrip& t) { t.launcherOpens(); }, 10, 4,
         Visibility::Hidden, 3},
        {"content shown, back button: closed, banner back", content, [](NotesTrip& t) { t.back(); }, 1, 3,
         Visibility::Shown, 3},
        // The back button is one control for the list step and the content
        // shown step, but the closed step takes it off: the next list has a
        // new one, with the close handler only.
        {"list after content, back button: closed, banner stays hidden",
         [](NotesTrip& t) {
             t.sectionButton();
             t.launcherOpens();
             t.back();
             t.sectionButton();
         },
         [](NotesTrip& t) { t.back(); }, 1, 4, Visibility::Hidden, 5},
    };
    for (const NotesRow& row : rows) {
        SCOPED_TRACE(row.name);
        ShellStage stage("update=fail");
        MenuClip& menu = stage.toMenu();
        NotesTrip trip{stage};
        row.before(trip);
        row.event(trip);
        EXPECT_EQ(trip.clip().currentStep(), row.sectionStep);
        EXPECT_EQ(menu.currentStep(), row.menuStep);
        EXPECT_EQ(stage.menuBanner()->visibility(), row.banner);
        EXPECT_EQ(stage.interstitialLoads(), row.interstitialLoads);
    }
}

TEST(BringToFront, OpenButtonLiftsItsLauncherThenItsSection) {
    ShellStage stage("update=fail");
    MenuClip& menu = stage.toMenu();
    SectionTrip blues{stage, kMenu + "/blues", "lecc16", "lecc20"};
    SectionTrip rock{stage, kMenu + "/rock", "lecc1", "lecc2"};
    blues.sectionButton();
    rock.sectionButton();  // rock now above blues
    EXPECT_EQ(menu.childAt(menu.numChildren() - 1), &rock.clip());
    blues.open("lecc20");
    auto& launcher = stage.as<MovieLauncher>(blues.section + "/lecc20");
    EXPECT_EQ(launcher.currentStep(), MovieLauncher::kMovieShownStep);
    EXPECT_EQ(blues.clip().childAt(blues.clip().numChildren() - 1), &launcher);
    EXPECT_EQ(menu.childAt(menu.numChildren() - 1), &blues.clip());
    // The movie arrives on top of everything, where a tap on its start button reaches it.
    stage.frame();
    DisplayObject* start = stage.find(blues.section + "/lecc20/loader_funk_20/content/button_30");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(stage.tapTarget(blues.section + "/lecc20/loader_funk_20/content/button_30"), start);
    // A tap inside the movie lifts its launcher and section again; the loader gets no handler of its own.
    EXPECT_EQ(launcher.loader()->handlerCount(), 0u);
    rock.open("lecc1");
    EXPECT_EQ(menu.childAt(menu.numChildren() - 1), &rock.clip());
    stage.click(blues.section + "/lecc20/loader_funk_20/content");
    EXPECT_EQ(menu.childAt(menu.numChildren() - 1), &blues.clip());
}

}  // namespace
}  // namespace clave::testing

namespace clave::testing {
namespace {

// A tap on an open section's title bar lifts it among the section's children;
// it lies clear of the list and the movie, so both stay within reach.
TEST(BringToFront, LiftingTheTitleBarHidesNothing) {
    ShellStage stage("update=fail");
    stage.toMenu();
    const std::string section = kMenu + "/rock";
    stage.click(section + "/btn_funk");
    stage.click(section + "/lecc1/btn_funk_jalar");
    stage.frame();
    stage.click(section + "/page");
    Clip& rock = stage.clip(section);
    EXPECT_EQ(rock.childAt(rock.numChildren() - 1), stage.find(section + "/page"));
    const std::string start = section + "/lecc1/loader_funk_1/content/button_30";
    EXPECT_EQ(stage.tapTarget(start), stage.find(start));
    EXPECT_EQ(stage.tapTarget(section + "/lecc2/btn_funk_jalar"), stage.find(section + "/lecc2/btn_funk_jalar"));
    // The bar covers the other sections' buttons while this one is open.
    EXPECT_EQ(stage.tapTarget(kMenu + "/blues/btn_funk"), stage.find(section + "/page"));
}

}  // namespace
}  // namespace clave::testing

namespace clave::testing {
namespace {

// The back button that sends its section to the closed step is also armed
// for bring-to-front by the list step; the closed step takes it off, and the
// lift that follows in the same click must not bring it back.
TEST(BringToFront, BackToTheClosedStepLeavesNoBackButtonBehind) {
    struct Case {
        const char* section;
        const char* sectionButton;
        bool content;  // go back from the notes section's content shown step
    };
    for (const Case& c : {Case{"blues", "btn_funk", false}, Case{"ritmo", "btn_funk", false},
                          Case{"notas", "btn_notas", false}, Case{"notas", "btn_notas", true}}) {
        SCOPED_TRACE(std::string(c.section) + (c.content ? " from content" : " from the list"));
        ShellStage stage("update=fail");
        stage.toMenu();
        const std::string section = kMenu + "/" + c.section;
        stage.click(section + "/" + c.sectionButton);
        if (c.content) stage.clip(section).sendTo(SectionMenu::kContentShownStep);
        stage.click(section + "/btn_regresar");
        Clip& clip = stage.clip(section);
        EXPECT_EQ(clip.currentStep(), SectionMenu::kClosedStep);
        EXPECT_EQ(stage.find(section + "/btn_regresar"), nullptr);
        ASSERT_EQ(clip.numChildren(), 1u);
        EXPECT_EQ(clip.childAt(0)->name(), c.sectionButton);
    }
}

}  // namespace
}  // namespace clave::testing
