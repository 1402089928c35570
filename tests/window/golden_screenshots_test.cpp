// Key screens drawn by the same painter as the window and the driver's
// screenshot command, compared with committed images. A screen that differs
// is written beside the build's tests as <name>-actual.png to look at; with
// CLAVE_UPDATE_GOLDEN=1 the committed image is replaced instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/app_classes.h"
#include "app/headless_driver.h"
#include "app/object_paths.h"
#include "app/screenshot_command.h"
#include "app/window/cairo_painter.h"
#include "app/window/stage_size.h"
#include "exercises/note_reading_exercise.h"
#include "golden_image.h"
#include "lessons/tap_along_root.h"
#include "platform/device.h"
#include "runtime/loader.h"
#include "runtime/movie_source.h"
#include "runtime/runtime.h"

namespace clave::window {
namespace {

// The app's classes and a simulated device on a stage, one movie loaded.
class AppStage {
public:
    explicit AppStage(const std::string& movie) {
        RuntimeOptions options;
        options.movies = std::make_unique<DirectoryMovieSource>(CLAVE_MOVIES_DIR);
        runtime_ = std::make_unique<Runtime>(std::move(options));
        device_ = std::make_unique<platform::Device>(*runtime_);
        registerAppClasses(runtime_->classes(), *device_);
        loader_ = Loader::addToStage(*runtime_, "movie", movie);
        frames(1);
    }
    ~AppStage() {
        runtime_->stage().root().removeChild(loader_.get());
        loader_.reset();
        device_.reset();
    }
    Runtime& runtime() { return *runtime_; }
    platform::Device& device() { return *device_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime_->stage().frame();
    }
    DisplayObject& find(const std::string& path) {
        std::string error;
        DisplayObject* found = resolvePath(runtime_->stage().root(), path, error);
        if (found == nullptr) throw std::runtime_error(error);
        return *found;
    }
    void click(const std::string& path) { runtime_->stage().click(find(path)); }
    // Plays a tap-along root on to `step`, tapping the notes due on the way.
    void playTo(int step, const std::vector<std::string>& hits) {
        auto& root = dynamic_cast<TapAlongRoot&>(find("movie/content"));
        while (root.currentStep() < step) {
            frames(1);
            for (const NoteStep& due : root.schedule()->noteSteps)
                if (due.step == root.currentStep())
                    for (const std::string& note : due.notes)
                        if (std::find(hits.begin(), hits.end(), note) != hits.end()) click("movie/content/" + note);
        }
    }
    std::vector<DrawCommand> drawList() { return buildDrawList(runtime_->stage().root()); }

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<platform::Device> device_;
    std::shared_ptr<Loader> loader_;
};

Surface stageShot(AppStage& stage) {
    CairoPainter painter(installedFonts());
    Surface image = painter.render(stage.drawList(), kStageWidth, kStageHeight, kStageWidth, kStageHeight);
    EXPECT_EQ(painter.error(), "");
    return image;
}

// A lesson or drill's own 480 x 320 area at twice its size: the picture also
// shows that shapes and texts stay sharp when the stage is scaled up.
Surface movieShot(AppStage& stage) {
    CairoPainter painter(installedFonts());
    Surface image = painter.render(stage.drawList(), 480, 320, 960, 640);
    EXPECT_EQ(painter.error(), "");
    return image;
}

TEST(GoldenScreenshots, StartUp) {
    AppStage stage("inicio");
    expectLikeGolden(stageShot(stage), "startup");
}

TEST(GoldenScreenshots, LessonMidRun) {
    AppStage stage("lecciones/blues1");
    stage.click("movie/content/button_30");
    // Row two under way: a plain note and its second note hit, one missed, one hit.
    stage.playTo(206, {"clip_9", "clip_9_bis", "clip_11", "clip_12_bis"});
    expectLikeGolden(movieShot(stage), "lesson_mid_run");
}

TEST(GoldenScreenshots, RhythmDrillMidRun) {
    AppStage stage("ritmo/bluesrit3");
    stage.click("movie/content/button_30");
    stage.playTo(280, {"clip_1", "clip_2", "clip_3", "clip_5", "clip_6", "clip_7", "clip_9"});
    expectLikeGolden(movieShot(stage), "rhythm_mid_run");
}

// The main movie reached as a learner reaches it: the enter button of the
// start-up movie, then a layout and a language.
class MenuStage : public AppStage {
public:
    static constexpr const char* kMain = "movie/content/main/content";
    static constexpr const char* kNotes = "movie/content/main/content/menu/notas";

    MenuStage(bool tablet, const std::string& language) : AppStage("inicio") {
        click("movie/content/button_1");
        frames(2);
        click(std::string(kMain) + (tablet ? "/btn_zoom_tab_esp" : "/btn_zoom_esp"));
        click(std::string(kMain) + "/btn_" + language + (tablet ? "_bis" : ""));
        frames(1);
    }
    // Opens an exercise of the notes section and shows the question of `note`.
    void question(const std::string& launcher, const std::string& note) {
        click(std::string(kNotes) + "/btn_notas");
        click(std::string(kNotes) + "/" + launcher + "/btn_notas_jalar");
        const std::string exercise = std::string(kNotes) + "/" + launcher + "/#1";
        click(exercise + "/btn_play_ej_esp_1");
        auto& clip = dynamic_cast<NoteReadingExercise&>(find(exercise));
        clip.sendTo(clip.family().questionStep(note));
        frames(1);
    }
};

struct MenuShot {
    const char* language;
    bool tablet;
};

class MenuOfEachLanguage : public ::testing::TestWithParam<MenuShot> {};

TEST_P(MenuOfEachLanguage, LooksAsBefore) {
    MenuStage stage(GetParam().tablet, GetParam().language);
    expectLikeGolden(stageShot(stage), std::string("menu_") + GetParam().language + (GetParam().tablet ? "_tablet" : ""));
}

INSTANTIATE_TEST_SUITE_P(GoldenScreenshots, MenuOfEachLanguage,
                         ::testing::Values(MenuShot{"esp", false}, MenuShot{"ing", false}, MenuShot{"ital", false},
                                           MenuShot{"fran", false}, MenuShot{"port", false}, MenuShot{"esp", true}),
                         [](const auto& param) {
                             return std::string(param.param.language) + (param.param.tablet ? "_tablet" : "");
                         });

// A question on ledger lines with an accidental: C sharp 6 on the phone in
// English, G flat 6 on four ledger lines on the tablet in French.
TEST(GoldenScreenshots, ExerciseQuestionWithALedgerNoteAndAnAccidental) {
    MenuStage phone(false, "ing");
    phone.question("ejer3con", "Cs6");
    expectLikeGolden(stageShot(phone), "exercise_question_ing");
    MenuStage tablet(true, "fran");
    tablet.question("ejer3con", "Gb6");
    expectLikeGolden(stageShot(tablet), "exercise_question_fran_tablet");
}

TEST(GoldenScreenshots, NotesChartWithANoteLitAndItsPager) {
    MenuStage stage(false, "ital");
    stage.click(std::string(MenuStage::kNotes) + "/btn_notas");
    stage.click(std::string(MenuStage::kNotes) + "/tabla/btn_notas_jalar");
    stage.click(std::string(MenuStage::kNotes) + "/tabla/chart/button_21");
    stage.frames(3);
    expectLikeGolden(stageShot(stage), "notes_chart_ital");
}

TEST(ScreenshotCommand, WritesTheStageAsAPngAndRefusesAMissingFolder) {
    AppStage stage("inicio");
    std::ostringstream out, err;
    HeadlessDriver driver(stage.runtime(), out, err);
    addScreenshotCommand(driver, stage.runtime(), stage.device());
    auto file = std::filesystem::temp_directory_path() / ("clave-shot-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(driver.execute("screenshot " + file.string(), 1)) << err.str();
    Surface written(cairo_image_surface_create_from_png(file.c_str()));
    ASSERT_EQ(cairo_surface_status(written.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(compare(pixelsOf(written.get()), pixelsOf(stageShot(stage).get())).farPixels, 0);
    std::filesystem::remove(file);

    for (const char* bad : {"screenshot /nonexistent/folder/x.png", "screenshot", "screenshot a.jpg", "screenshot a b.png"})
        EXPECT_FALSE(driver.execute(bad, 2)) << bad;
    EXPECT_NE(err.str().find("screenshot: there is no folder /nonexistent/folder"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("screenshot takes one file name ending in .png"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace clave::window
