#include "clip.h"

#include <algorithm>

#include "drawing.h"
#include "guarded_call.h"
#include "runtime.h"

namespace clave {

namespace {
const std::string kPlainClip = "clip";
const nlohmann::json kNoData = nlohmann::json::object();

// Counts how deeply sends run inside each other's step scripts.
class SendDepth {
public:
    explicit SendDepth(int& depth) : depth_(depth) { ++depth_; }
    ~SendDepth() { --depth_; }
    SendDepth(const SendDepth&) = delete;
    SendDepth& operator=(const SendDepth&) = delete;
    bool tooDeep() const { return depth_ > Runtime::kMaxSendDepth; }

private:
    int& depth_;
};
}  // namespace

Clip::Clip(const ClipInit& init)
    : Container(init.runtime, Kind::Clip),
      movie_(init.movie),
      symbol_(init.symbol),
      movieInstance_(init.movieInstance),
      totalSteps_(init.symbol != nullptr ? init.symbol->steps : 1),
      scripts_(static_cast<std::size_t>(totalSteps_) + 1),
      placedSlots_(init.symbol != nullptr ? init.symbol->placements.size() : 0) {}

Clip::~Clip() = default;

const std::string& Clip::className() const {
    return symbol_ != nullptr && !symbol_->className.empty() ? symbol_->className : kPlainClip;
}

std::string Clip::describeKind() const { return className(); }

const nlohmann::json& Clip::data() const { return symbol_ != nullptr ? symbol_->data : kNoData; }

void Clip::onStep(int step, StepScript script) {
    if (step < 1 || step > totalSteps_) {
        writeDebug(className() + ": step " + std::to_string(step) + " has a script but the clip has only " +
                   std::to_string(totalSteps_) + " steps");
        return;
    }
    scripts_[static_cast<std::size_t>(step)] = std::move(script);
}

bool Clip::arm(DisplayObject* control, std::string_view handlerName, ClickHandler handler) {
    if (control == nullptr) {
        writeDebug(className() + " at step " + std::to_string(currentStep_) + ": no control to arm with " +
                   std::string(handlerName));
        return false;
    }
    return control->arm(HandlerId{this, handlerName}, std::move(handler));
}

void Clip::writeDebug(const std::string& line) const { runtime().log().write(line); }

void Clip::markMoved() {
    if (auto tick = runtime().stage().currentTick(); tick != 0) lastMovedTick_ = tick;
}

void Clip::sendTo(int step) {
    playing_ = false;
    markMoved();
    show(std::clamp(step, 1, totalSteps_));
}

void Clip::playFrom(int step) {
    playing_ = true;
    markMoved();
    show(std::clamp(step, 1, totalSteps_));
}

void Clip::stop() { playing_ = false; }

void Clip::play() {
    if (playing_) return;
    playing_ = true;
    markMoved();
}

void Clip::enter() {
    playing_ = true;
    show(1);
}

void Clip::advance() {
    markMoved();
    show(currentStep_ >= totalSteps_ ? 1 : currentStep_ + 1);
}

void Clip::show(int step) {
    if (step == currentStep_) return;
    SendDepth depth(runtime().sendDepth());
    if (depth.tooDeep()) {
        writeDebug(className() + ": sends nested too deeply; the send to step " + std::to_string(step) +
                   " was abandoned");
        return;
    }
    auto keepAlive = shared_from_this();  // a script may take this clip off its host
    currentStep_ = step;
    updatePlacements(step);
    // A newly placed child's first script may already have sent this clip on.
    if (currentStep_ != step) return;
    startSounds(step);
    if (const auto& script = scripts_[static_cast<std::size_t>(step)])
        guardedCall(
            script, [&] { return className() + " at step " + std::to_string(step); },
            [this](const std::string& line) { writeDebug(line); });
}

void Clip::updatePlacements(int step) {
    if (symbol_ == nullptr || symbol_->placements.empty()) return;
    const auto& placements = symbol_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        auto& slot = placedSlots_[i];
        if (slot && (step < placements[i].from || step > placements[i].to)) {
            removeChild(slot.get());
            slot.reset();
        }
    }
    // A slot stays taken while its placement covers the step, even when code
    // has removed the child; it is made anew only after the placement ends.
    std::vector<std::size_t> fresh;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (placedSlots_[i] || step < p.from || step > p.to) continue;
        auto child = runtime().movies().make(movie_, *movie_->find(p.symbol), movieInstance_);
        if (!child) continue;  // a class that could not make its clip
        child->setName(p.name);
        child->setPosition({p.x, p.y});
        insertPlaced(child, p.layer, i);
        placedSlots_[i] = child;
        if (child->kind() == Kind::Clip) fresh.push_back(i);
    }
    for (std::size_t i : fresh) {
        auto child = std::static_pointer_cast<Clip>(placedSlots_[i]);
        if (child && child->host() == this && !child->entered()) child->enter();
    }
}

void Clip::startSounds(int step) {
    if (symbol_ == nullptr) return;
    for (const SoundCue& cue : symbol_->sounds)
        if (cue.step == step) runtime().mixer().play(movieInstance_, movie_->name, cue.sound, cue.length, cue.music);
}

bool Clip::hitsLocal(Point local) const { return shapesContain(symbol_, local); }

}  // namespace clave
