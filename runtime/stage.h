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

    // A subtree taken off its host: inside a tick it lives until the tick ends,
    // since the tick may list clips of it; outside a tick this does nothing.
    void keepUntilTickEnds(const std::shared_ptr<DisplayObject>& subtree);

private:
    Runtime& runtime_;
    std::shared_ptr<Container> root_;
    std::uint64_t tickCount_ = 0;
    bool inTick_ = false;
    std::vector<Clip*> order_;  // reused between ticks
    std::vector<std::shared_ptr<DisplayObject>> leftInTick_;
};

}  // namespace clave
