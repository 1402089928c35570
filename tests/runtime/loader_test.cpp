#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace clave::testing {
namespace {

// A root that plays a sound at step 2 and holds a playing child.
const char* const kMovie = R"({
  "format": 1, "root": "root",
  "symbols": {
    "root": {"class": "Probe", "steps": 5, "sounds": [{"step": 2, "sound": "song"}],
             "placements": [{"name": "a", "symbol": "child", "from": 1, "to": 5}]},
    "child": {"steps": 4}
  }
})";

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        t.files().put("m", kMovie);
        t.files().put("other", kMovie);
    }
    void frame() { t.runtime().stage().frame(); }
    TestRuntime t;
};

TEST_F(Loading, CompletesLaterBetweenTicksNeverInsideTheCall) {
    auto loader = t.loaderOnStage("m");
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_TRUE(loader->loading());
    EXPECT_TRUE(t.takeLog().empty());
    t.runtime().events().deliverPending();
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_FALSE(loader->loading());
    EXPECT_EQ(loader->content()->currentStep(), 1);
    EXPECT_TRUE(loader->content()->playing());
    t.runtime().stage().tick();
    EXPECT_EQ(loader->content()->currentStep(), 2);
}

TEST_F(Loading, BothUnloadsTakeTheRootOutButOnlyOneStopsIt) {
    struct Case {
        const char* what;
        bool stopping;
    };
    for (const Case c : {Case{"plain", false}, Case{"stopping", true}}) {
        TestRuntime r;
        r.files().put("m", kMovie);
        r.files().put("other", kMovie);
        auto loader = r.loaderOnStage("m");
        auto neighbour = r.loaderOnStage("other", "neighbour");
        r.runtime().stage().frame();  // both roots at step 2, each with its song
        std::shared_ptr<DisplayObject> root = loader->sharedChild(loader->content());
        auto* clip = static_cast<Clip*>(root.get());
        ASSERT_EQ(r.runtime().mixer().playing().size(), 2u);
        c.stopping ? loader->unloadAndStop() : loader->unload();
        EXPECT_EQ(loader->content(), nullptr) << c.what;
        EXPECT_EQ(root->host(), nullptr) << c.what;
        EXPECT_EQ(clip->playing(), !c.stopping) << c.what;
        EXPECT_EQ(clip->childAs<Clip>("a")->playing(), !c.stopping) << c.what;
        EXPECT_EQ(r.runtime().mixer().playing().size(), c.stopping ? 1u : 2u) << c.what;
        EXPECT_EQ(r.runtime().mixer().playing()[0].movie, c.stopping ? "other" : "m") << c.what;
    }
}

TEST_F(Loading, UnloadingOrLoadingAgainCancelsALoadUnderWay) {
    auto cancelled = t.loaderOnStage("m");
    cancelled->unload();
    auto replaced = t.loaderOnStage("m", "second");
    replaced->load("other");
    t.runtime().events().deliverPending();
    EXPECT_EQ(cancelled->content(), nullptr);
    ASSERT_NE(replaced->content(), nullptr);
    EXPECT_EQ(replaced->movieName(), "other");
    EXPECT_EQ(replaced->numChildren(), 1u);
}

TEST_F(Loading, LoadingAgainReplacesTheRootItHolds) {
    auto loader = t.loaderOnStage("m");
    frame();
    Clip* first = loader->content();
    loader->load("m");
    EXPECT_EQ(loader->content(), nullptr);
    frame();
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_NE(loader->content(), first);
    EXPECT_EQ(loader->numChildren(), 1u);
}

TEST_F(Loading, ARootCompletedOffTheStageWaitsThereAtStepOne) {
    auto loader = std::make_shared<Loader>(t.runtime());
    loader->load("m");
    EXPECT_FALSE(loader->onStage());
    frame();
    frame();
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->content()->currentStep(), 1);
    t.runtime().stage().root().addChild(loader);
    EXPECT_TRUE(loader->onStage());
    frame();
    EXPECT_EQ(loader->content()->currentStep(), 2);
}

TEST_F(Loading, ARootThatAsksItsHostToTakeItOffIsTakenOff) {
    Probe::hook() = [](Probe& p, int step) {
        if (p.name().empty() && step == 3) p.host()->removeChild(&p);
    };
    auto loader = t.loaderOnStage("m");
    frame();
    frame();
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_FALSE(loader->loading());
}

TEST_F(Loading, TheLoaderTakesChildrenOnlyByLoading) {
    auto loader = t.loaderOnStage("m");
    loader->addChild(std::make_shared<Loader>(t.runtime()));
    EXPECT_EQ(loader->numChildren(), 0u);
    EXPECT_EQ(t.takeLog().size(), 1u);
}

TEST_F(Loading, ALoaderGoneBeforeItsLoadCompletesIsNoTrouble) {
    t.loaderOnStage("m")->load("m");
    t.runtime().stage().root().removeChild(t.runtime().stage().root().childAt(0));
    EXPECT_NO_FATAL_FAILURE(t.runtime().events().deliverPending());
}

}  // namespace
}  // namespace clave::testing
