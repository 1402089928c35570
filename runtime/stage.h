#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "container.h"

namespace clave {

class Clip;
class Runtime;

// The root of the display tree, the fixed-rate tick and click dispatch.
class Stage {
public:
    static constexpr int kStepsPerSecond = 24;

    explicit Stage(Runtime& runtime);
    ~Stage();

    Container& root() { return *root_; }
    const Container& root() const { return *root_; }

    // One display tick: deliver the events posted so far, then advance.
    void frame();
    // Every playing clip on the stage shows its next step, in tree order.
    void tick();
    std::uint64_t tickCount() const { return tickCount_; }
    // Inside tick(): the serial of the tick under way, else 0.
    std::uint64_t currentTick() const { return inTick_ ? tickCount_ : 0; }

    // The click goes to the target, then to each container holding it, up to
    // the root; who hears it is fixed before the first handler runs.
    void click(DisplayObject& target);
    // The topmost visible object under a stage point that answers clicks.
    DisplayObject* hitTest(Point stagePoint) const;

    // Some container's list of ticking children changed, or a subtree started or
    // stopped holding tickable clips: the next tick lists the clips again.
    void noteTickingChange() { ++tickingChanges_; }

    // A subtree taken off its host: inside a tick it lives until the tick ends,
    // since the tick may list clips of it; outside a tick this does nothing.
    void keepUntilTickEnds(std::shared_ptr<DisplayObject> subtree);

private:
    Runtime& runtime_;
    std::shared_ptr<Container> root_;
    std::uint64_t tickCount_ = 0;
    bool inTick_ = false;
    // The clips listed by the last tick, kept while no ticking change is noted:
    // the same walk would list the same clips, all still on the stage.
    std::vector<Clip*> order_;
    std::uint64_t tickingChanges_ = 1;
    std::uint64_t listedAtChange_ = 0;
    std::vector<std::shared_ptr<DisplayObject>> leftInTick_;
};

}  // namespace clave
