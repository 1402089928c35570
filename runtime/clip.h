#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "block_pool.h"
#include "container.h"
#include "movie_definition.h"
#include "step_scripts.h"

namespace clave {

// What a clip is made from: the movie it belongs to and its symbol there.
// It lives only through the making, so it refers to the movie without holding it.
struct ClipInit {
    Runtime& runtime;
    const std::shared_ptr<const MovieDefinition>& movie;
    const Symbol* symbol = nullptr;
    int movieInstance = 0;  // which loaded copy of the movie; sounds are tagged with it
};

// A display object with numbered steps 1..N, a current step, and playing or
// stopped. Subclasses bind their step scripts in their constructor.
class Clip : public Container {
public:
    using StepScript = StepScripts::Script;

    explicit Clip(const ClipInit& init);
    ~Clip() override;

    std::string describeKind() const override;
    const std::string& className() const;

    // sendTo shows a step and stops there; playFrom shows it and plays on.
    // Both clamp to 1..N. A send to the step already shown only changes
    // playing or stopped.
    void sendTo(int step);
    void playFrom(int step);
    void stop();
    void play();

    int currentStep() const { return currentStep_; }
    int totalSteps() const { return totalSteps_; }
    bool playing() const { return playing_; }

    const Symbol* symbol() const { return symbol_; }
    const nlohmann::json& data() const;
    const std::shared_ptr<const MovieDefinition>& movie() const { return movie_; }
    int movieInstance() const { return movieInstance_; }

    bool hitsLocal(Point local) const override;

    // A new clip shows its step 1 and plays, unless that step's script stops
    // it. Called once, by whoever made the clip, after it has its host (or
    // before, when it enters quietly); the caller holds the clip, so a script
    // that takes it off cannot end it.
    void enter();
    // Whether entering runs nothing: no script, nothing placed, no sound. Such
    // a clip may enter before it joins its host, as nothing can tell.
    bool entersQuietly() const;
    // The tick's move: the next step, or step 1 after the last. The stage calls
    // it for a clip on the stage, and holds the clip for the whole tick, so a
    // script that takes it off cannot end it.
    void advance();
    bool entered() const { return currentStep_ > 0; }
    std::uint64_t lastMovedTick() const { return lastMovedTick_; }
    void markMovedInTick(std::uint64_t tick) { lastMovedTick_ = tick; }

protected:
    void onStep(int step, StepScript script);
    // Arms a control with one of this clip's handlers; arming nothing (a
    // control missing from the layout) writes a debug line and does nothing.
    bool arm(DisplayObject* control, std::string_view handlerName, ClickHandler handler);
    void writeDebug(const std::string& line) const;

private:
    void show(int step);
    // show() for a clip its caller keeps alive; `onStage` when the caller knows
    // this clip is on the stage, which spares looking.
    void showHeld(int step, bool onStage = false);
    // Brings the placed children from those of step `from` to those of `step`; for a clip that places some.
    void updatePlacements(int from, int step, bool onStage);
    struct StepChange;
    // The room for one step's change at the current depth of nested sends, kept between steps.
    StepChange& stepChangeRoom();
    // Starts the sounds cued at `step`; for a clip whose symbol has some.
    void startSounds(int step);
    std::size_t placementCount() const;
    void markMoved();
    // Playing or stopped; the containers above keep count of the playing clips a tick can change.
    void setPlaying(bool playing);
    // Once the first step is shown: a new clip whose step-1 script stops it never joins the counts.
    void startCounting();

    // What every tick reads comes first, right after the container; packed, as a crowded clip has many.
    int totalSteps_;
    int currentStep_ = 0;
    int movieInstance_;
    bool playing_ : 1 = true;
    bool counting_ : 1 = false;       // counted by the containers above, as a tick can change it
    bool unmadeCovered_ : 1 = false;  // a placement covering the step shown could not be made
    // What the symbol holds, kept here so that a step which changes nothing reads no more than this clip.
    bool placesChildren_ : 1;
    bool startsSounds_ : 1;
    std::uint64_t lastMovedTick_ = 0;
    std::shared_ptr<const MovieDefinition> movie_;
    const Symbol* symbol_;
    StepScripts scripts_;
    // One for each of the symbol's placements, by seat (see StepChanges).
    std::shared_ptr<DisplayObject>* placedSlots_;
};

}  // namespace clave
