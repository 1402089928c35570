// The movie launchers: their names, and the lifecycle of a launcher and its movie.
#include <gtest/gtest.h>

#include "lessons/tap_along_root.h"
#include "runtime/class_registry.h"
#include "runtime/movie_source.h"
#include "shell/launcher_names.h"
#include "shell/movie_launcher.h"
#include "shell/section_menu.h"
#include "shell/shell_classes.h"
#include "shell_stage.h"
#include "tests/support/test_runtime.h"

namespace clave::testing {
namespace {

using Kind = LauncherNumber::Kind;

struct NameCase {
    Kind kind;
    int n;
    const char* className;
    const char* movieFile;
};

// Movie files go in blocks of fifteen per style, so lesson 18 is (18 - 1) % 15 + 1 = 3, blues3.
// The class name's suffix is n + 31 up to lesson 30 (30 gives 61) and n + 80 from lesson 31 (31
// gives 111); for rhythms it is n + 63 throughout. The cases sit on both sides of each change.
TEST(LauncherNames, FollowTheRuleAcrossItsSeams) {
    const NameCase cases[] = {
        {Kind::Lesson, 1, "CLIPLECC1_32", "lecciones/rock1"},
        {Kind::Lesson, 15, "CLIPLECC15_46", "lecciones/rock15"},
        {Kind::Lesson, 16, "CLIPLECC16_47", "lecciones/blues1"},
        {Kind::Lesson, 18, "CLIPLECC18_49", "lecciones/blues3"},
        {Kind::Lesson, 30, "CLIPLECC30_61", "lecciones/blues15"},
        {Kind::Lesson, 31, "CLIPLECC31_111", "lecciones/funk1"},
        {Kind::Lesson, 45, "CLIPLECC45_125", "lecciones/funk15"},
        {Kind::Lesson, 46, "CLIPLECC46_126", "lecciones/latin1"},
        {Kind::Lesson, 60, "CLIPLECC60_140", "lecciones/latin15"},
        {Kind::Rhythm, 1, "CLIPRIT1_64", "ritmo/rockrit1"},
        {Kind::Rhythm, 15, "CLIPRIT15_78", "ritmo/rockrit15"},
        {Kind::Rhythm, 16, "CLIPRIT16_79", "ritmo/bluesrit1"},
        {Kind::Rhythm, 30, "CLIPRIT30_93", "ritmo/bluesrit15"},
    };
    for (const NameCase& c : cases) {
        LauncherNumber number{c.kind, c.n};
        EXPECT_EQ(number.className(), c.className);
        EXPECT_EQ(number.movieFile(), c.movieFile);
    }
}

TEST(LauncherNames, EveryClassIsRegisteredAndEveryMovieFileHoldsATapAlongRoot) {
    TestRuntime rt;
    platform::Device device(rt.runtime(), {});
    registerShellClasses(rt.runtime().classes(), device);
    DirectoryMovieSource files(CLAVE_MOVIES_DIR);
    std::set<std::string> names, movies;
    for (const LauncherNumber& number : allLaunchers()) {
        names.insert(number.className());
        movies.insert(number.movieFile());
        EXPECT_TRUE(rt.runtime().classes().has(number.className())) << number.className();
        std::string error;
        auto text = files.read(number.movieFile(), error);
        ASSERT_TRUE(text.has_value()) << number.movieFile() << ": " << error;
        // A plain text search, quotes included, so a longer class name that merely contains this
        // one does not match. The movie is not parsed.
        EXPECT_NE(text->find("\"TapAlongRoot\""), std::string::npos) << number.movieFile();
    }
    // Sets drop duplicates, so these sizes also show that ninety launchers have ninety different
    // class names and movie files: sixty lessons and thirty rhythms.
    EXPECT_EQ(names.size(), 90u);
    EXPECT_EQ(movies.size(), 90u);
}

// Every launcher sits in its section of every menu, and loads its own movie.
TEST(LauncherNames, EveryMenuListsAllNinety) {
    for (bool tablet : {false, true})
        for (int language = 0; language < 5; ++language) {
            // A new stage for each of the ten combinations, so no menu starts with sections opened
            // by the one before.
            ShellStage stage("update=fail");
            stage.toMenu(tablet, language);
            // Gathered over all five sections and checked once after them; a launcher may sit in
            // any of the five to count.
            std::set<std::string> found;
            for (const char* section : {"rock", "blues", "funk", "latin", "ritmo"}) {
                std::string path = std::string(ShellStage::kMenu) + "/" + section;
                // The section is opened first, as the launchers are looked for among the children
                // it has at that moment.
                stage.click(path + "/btn_funk");
                for (const auto& child : stage.clip(path).children())
                    if (auto* launcher = dynamic_cast<MovieLauncher*>(child.get())) {
                        found.insert(launcher->className());
                        EXPECT_EQ(launcher->urlRequest().movieFile, launcher->number().movieFile());
                        // The loader's name carries the number alone, not the kind, so lesson 1
                        // and rhythm 1 both have a loader_funk_1. The class names are what tells
                        // them apart.
                        EXPECT_EQ(launcher->loader()->name(), "loader_funk_" + std::to_string(launcher->number().n));
                    }
            }
            EXPECT_EQ(found.size(), 90u) << (tablet ? "tablet " : "phone ") << language;
            // The notes section and the three panels are on every menu too.
            for (auto [instance, className] :
                 {std::pair{"notas", "CLIPNOTASESP_5"}, std::pair{"instrucciones", "CLIPINSTLECCESP_62"},
                  std::pair{"mas_cosas", "CLIPMASCOSASESP_95"}, std::pair{"mas", "CLIPMASESP_104"}})
                EXPECT_EQ(stage.clip(std::string(ShellStage::kMenu) + "/" + instance).className(), className);
        }
}

// The blues section's first launcher with its movie lecciones/blues1.
class LauncherLife : public ::testing::Test {
protected:
    void SetUp() override {
        stage.toMenu();
        stage.click(section + "/btn_funk");
    }
    // These helpers look the clips up by path on each call and keep no pointer, so they give the
    // current clip even after a section or launcher has changed step.
    MovieLauncher& launcher() { return stage.as<MovieLauncher>(section + "/lecc16"); }
    Clip& host() { return stage.clip(section); }
    void open() { stage.click(section + "/lecc16/btn_funk_jalar"); }
    void hide() { stage.click(section + "/lecc16/btn_remove_child"); }
    void showAgain() { stage.click(section + "/lecc16/btn_readd_child"); }
    // Null while the loader is empty, and also if its content is of another class.
    TapAlongRoot* movie() { return dynamic_cast<TapAlongRoot*>(launcher().loader()->content()); }
    // Goes by the loader's host, not by the launcher's step or the loader's content: an empty
    // loader can be on the display, and a loaded one off it.
    bool shown() { return launcher().loader()->host() == &launcher(); }

    ShellStage stage{"update=fail"};
    std::string section = std::string(ShellStage::kMenu) + "/blues";
};

TEST_F(LauncherLife, IdleUntilOpenedWithAnEmptyLoaderOffTheDisplay) {
    EXPECT_EQ(launcher().currentStep(), MovieLauncher::kIdleStep);
    EXPECT_FALSE(launcher().playing());
    EXPECT_FALSE(shown());
    EXPECT_EQ(launcher().loader()->content(), nullptr);
    EXPECT_FALSE(launcher().loader()->loading());
}

TEST_F(LauncherLife, OpenHideShowAgainKeepsOneLoadedMovieAtItsReadyStep) {
    open();
    EXPECT_TRUE(shown());
    // The last child is drawn above the others, so the movie covers the launcher's own controls.
    EXPECT_EQ(launcher().childAt(launcher().numChildren() - 1), launcher().loader());
    EXPECT_EQ(launcher().loader()->position().x, 0);
    EXPECT_EQ(launcher().loader()->position().y, 0);
    // The click only asks for the movie; it arrives with the next frame.
    stage.frame();
    TapAlongRoot* root = movie();
    ASSERT_NE(root, nullptr);
    stage.frames(2);
    EXPECT_EQ(root->currentStep(), TapAlongRoot::kReadyStep);
    // Takes the section's step after the opening and after each hide and show: one entry, then two
    // for each of two rounds, which makes the five compared at the end.
    std::vector<int> hostSteps{host().currentStep()};
    // The second round starts from the state the first one left, so a hide that resets only part
    // of the movie would show up here.
    for (int round = 0; round < 2; ++round) {
        stage.click(section + "/lecc16/loader_funk_16/content/button_30");
        stage.frames(40);
        // Proves that the lesson had really moved on, so that finding it at its ready step after
        // hide() means it was sent back.
        EXPECT_GT(root->currentStep(), TapAlongRoot::kFirstPlayingStep);
        hide();
        hostSteps.push_back(host().currentStep());
        EXPECT_EQ(launcher().currentStep(), MovieLauncher::kMovieHiddenStep);
        EXPECT_FALSE(shown());
        // No frame has run since the click, so the movie is reset, stopped and silenced within the
        // click itself.
        EXPECT_EQ(root->currentStep(), TapAlongRoot::kReadyStep);
        EXPECT_FALSE(root->playing());
        EXPECT_EQ(root->score(), 0);
        EXPECT_TRUE(stage.runtime().mixer().playing().empty());
        showAgain();
        hostSteps.push_back(host().currentStep());
        EXPECT_EQ(launcher().currentStep(), MovieLauncher::kMovieShownAgainStep);
        EXPECT_TRUE(shown());
        EXPECT_EQ(movie(), root);  // the same movie: no load in between
        EXPECT_FALSE(launcher().loader()->loading());
        stage.frames(2);
        EXPECT_EQ(root->currentStep(), TapAlongRoot::kReadyStep);
    }
    EXPECT_EQ(hostSteps, (std::vector<int>{10, 15, 10, 15, 10}));
    // At the movie shown again step both hide handlers have their own attachment.
    EXPECT_TRUE(armedBy(*stage.find(section + "/lecc16/btn_remove_child"), launcher(),
                        "hideMovieHandler (shown again step)"));
}

TEST_F(LauncherLife, HidingStopsEverySoundOfTheApp) {
    open();
    stage.frames(3);
    stage.click(section + "/lecc16/loader_funk_16/content/button_30");
    stage.frames(5);
    // Started directly on the mixer and not by the launcher's movie, so the check after hiding
    // covers more than the movie's own sounds.
    stage.runtime().mixer().play(99, "elsewhere", "a sound of another movie", 0);
    // With nothing playing, the check after hide() would pass without proving anything.
    ASSERT_FALSE(stage.runtime().mixer().playing().empty());
    hide();
    EXPECT_TRUE(stage.runtime().mixer().playing().empty());
}

TEST_F(LauncherLife, HiddenBeforeTheMovieArrivedItRestsReadyWhenShownAgain) {
    open();
    // No frame has run since open(), so the load is still under way when the loader leaves the
    // display. Hiding does not cancel it.
    hide();
    EXPECT_EQ(launcher().currentStep(), MovieLauncher::kMovieHiddenStep);
    EXPECT_EQ(host().currentStep(), MovieSection::kContentHiddenStep);
    EXPECT_EQ(movie(), nullptr);
    stage.frame();  // it arrives off the display
    ASSERT_NE(movie(), nullptr);
    showAgain();
    stage.frames(2);
    EXPECT_EQ(movie()->currentStep(), TapAlongRoot::kReadyStep);
    EXPECT_FALSE(movie()->playing());
}

TEST_F(LauncherLife, OpenButtonWhileShownUnloadsAndTheNextOpenLoadsAgain) {
    open();
    stage.frame();
    // A weak pointer does not keep the movie alive, so its expiry shows that the last owner let go
    // during the click, with no frame needed.
    std::weak_ptr<DisplayObject> first = movie()->weak_from_this();
    // The same button works both ways: with the loader on the display it unloads, with the loader
    // off it loads.
    open();
    EXPECT_FALSE(shown());
    EXPECT_EQ(launcher().loader()->content(), nullptr);
    EXPECT_TRUE(first.expired());
    // Launcher and section keep their shown steps although the loader is gone, so the step alone
    // does not tell whether a movie is on the display.
    EXPECT_EQ(launcher().currentStep(), MovieLauncher::kMovieShownStep);
    EXPECT_EQ(host().currentStep(), MovieSection::kContentShownStep);
    // The hide button after that finds no loader to remove and no movie to send.
    hide();
    EXPECT_EQ(launcher().currentStep(), MovieLauncher::kMovieHiddenStep);
    showAgain();
    // Showing again only puts the loader back. It starts no load, so the loader stays empty.
    EXPECT_TRUE(shown());
    EXPECT_EQ(movie(), nullptr);
    open();  // the empty loader is on the display: this takes it off
    open();  // off the display: loads the movie file into the same loader
    stage.frame();
    ASSERT_NE(movie(), nullptr);
    EXPECT_TRUE(shown());
}

TEST_F(LauncherLife, ExitStepLeavesAnEmptyLoaderThatStaysEmpty) {
    open();
    stage.frames(3);
    TapAlongRoot* root = movie();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->schedule().has_value());
    // Only something outside the movie plays it past its end step.
    root->sendTo(root->schedule()->endStep);
    // Needed after sendTo, which leaves the clip stopped.
    root->play();
    // A playing clip moves one step per frame, so the difference is the number of frames to the
    // exit step: from 200 to 205 it would take 5.
    stage.frames(root->schedule()->exitStep - root->schedule()->endStep);
    EXPECT_EQ(movie(), nullptr);
    // The movie has gone, but its loader still hangs in the launcher, unlike after the open
    // button, which removes both.
    EXPECT_TRUE(shown());
    hide();
    showAgain();
    // Time enough for a movie to arrive if showing again had asked for one.
    stage.frames(2);
    EXPECT_EQ(movie(), nullptr);
    EXPECT_FALSE(launcher().loader()->loading());
}

// A main movie of one section with one launcher, whose movie file is missing.
TEST(LauncherMissingMovie, ShowsAnEmptyLoaderAndMovesAsUsual) {
    TestRuntime rt;
    platform::Device device(rt.runtime(), {});
    registerShellClasses(rt.runtime().classes(), device);
    // The remove button exists at launcher step 5 only and the readd button at step 10 only, so
    // each can be clicked only if the click before moved the launcher to the right step. The
    // section's twenty steps leave room for its shown step 10 and hidden step 15.
    Clip* section = rt.start(R"({"format":1,"root":"s","symbols":{
        "s":{"class":"CLIPLECC0ESP_31","steps":20,"placements":[{"name":"lecc1","symbol":"l","from":1,"to":20}]},
        "l":{"class":"CLIPLECC1_32","steps":15,"placements":[
            {"name":"btn_funk_jalar","symbol":"c","from":1,"to":15},
            {"name":"btn_remove_child","symbol":"c","from":5,"to":5},
            {"name":"btn_readd_child","symbol":"c","from":10,"to":10}]},
        "c":{"steps":1,"shapes":[{"w":10,"h":10}]}}})");
    ASSERT_NE(section, nullptr);
    // The cast to a reference throws if the class registry made anything but a launcher, so no
    // null check is needed after it.
    auto& launcher = dynamic_cast<MovieLauncher&>(*section->childByName("lecc1"));
    // Looks the control up at the time of the click, since two of the three come and go with the
    // launcher's step.
    auto click = [&](const char* control) { rt.runtime().stage().click(*launcher.childByName(control)); };
    click("btn_funk_jalar");
    rt.runtime().stage().frame();
    EXPECT_EQ(launcher.currentStep(), MovieLauncher::kMovieShownStep);
    // The section moves to its shown step although no movie came: the steps follow the clicks, not
    // the outcome of the load.
    EXPECT_EQ(section->currentStep(), SectionMenu::kContentShownStep);
    EXPECT_EQ(launcher.loader()->host(), &launcher);
    EXPECT_EQ(launcher.loader()->content(), nullptr);
    // Compares the whole log, so the missing file must be reported once and nothing else may be
    // logged.
    EXPECT_EQ(rt.takeLog(), std::vector<std::string>{"movie lecciones/rock1: no such movie file"});
    click("btn_remove_child");
    EXPECT_EQ(launcher.currentStep(), MovieLauncher::kMovieHiddenStep);
    EXPECT_EQ(section->currentStep(), MovieSection::kContentHiddenStep);
    click("btn_readd_child");
    EXPECT_EQ(launcher.currentStep(), MovieLauncher::kMovieShownAgainStep);
    EXPECT_EQ(section->currentStep(), SectionMenu::kContentShownStep);
    EXPECT_EQ(launcher.loader()->host(), &launcher);
}

}  // namespace
}  // namespace clave::testing
