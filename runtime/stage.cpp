#include "stage.h"

#include "clip.h"
#include "guarded_call.h"
#include "runtime.h"

namespace clave {

namespace {
// Only subtrees holding clips of more than one step are walked: a clip of one
// step never changes by a tick, so it need not be listed; its children may.
void collectClips(const Container& container, std::vector<Clip*>& out) {
    for (DisplayObject* child : container.tickingChildren()) {
        if (child->kind() == DisplayObject::Kind::Clip && static_cast<const Clip&>(*child).totalSteps() > 1)
            out.push_back(static_cast<Clip*>(child));
        collectClips(static_cast<const Container&>(*child), out);
    }
}

DisplayObject* hitIn(DisplayObject& object, Point local) {
    if (!object.visible()) return nullptr;
    if (object.isContainer()) {
        const auto& children = static_cast<Container&>(object).children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Point p = (*it)->position();
            if (DisplayObject* hit = hitIn(**it, {local.x - p.x, local.y - p.y})) return hit;
        }
    }
    return object.hitsLocal(local) ? &object : nullptr;
}
}  // namespace

Stage::Stage(Runtime& runtime) : runtime_(runtime), root_(std::make_shared<Container>(runtime)) {}

Stage::~Stage() = default;

void Stage::frame() {
    runtime_.events().deliverPending();
    tick();
}

void Stage::tick() {
    ++tickCount_;
    inTick_ = true;
    if (listedAtChange_ != tickingChanges_) {
        order_.clear();
        collectClips(*root_, order_);
        listedAtChange_ = tickingChanges_;
    }
    const std::uint64_t changesAtStart = tickingChanges_;
    for (Clip* clip : order_) {
        // Moved, started or brought on earlier in this tick: leave it.
        if (!clip->playing() || !clip->entered() || clip->lastMovedTick() == tickCount_) continue;
        // A clip playing since the tick started holds the counts of every container above it, so
        // it can have left the stage only by a change noted since; then it is looked up.
        if (tickingChanges_ != changesAtStart && !clip->onStage()) continue;
        clip->advance();
    }
    runtime_.mixer().tick();
    leftInTick_.clear();
    inTick_ = false;
}

void Stage::keepUntilTickEnds(std::shared_ptr<DisplayObject> subtree) {
    if (inTick_) leftInTick_.push_back(std::move(subtree));
}

void Stage::click(DisplayObject& target) {
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* o = &target; o != nullptr; o = o->host()) path.push_back(o->shared_from_this());
    for (const auto& node : path) {
        // Handlers armed on this object while it answers wait for the next click.
        DisplayObject::HandlerList handlers = node->handlers();
        for (const auto& h : handlers)
            guardedCall([&] { h->body(ClickEvent{&target, node.get()}); },
                        [&] { return "click handler " + std::string(h->id.name); },
                        [this](const std::string& line) { runtime_.log().write(line); });
    }
}

DisplayObject* Stage::hitTest(Point stagePoint) const {
    DisplayObject* hit = hitIn(*root_, stagePoint);
    return hit == root_.get() ? nullptr : hit;
}

}  // namespace clave
