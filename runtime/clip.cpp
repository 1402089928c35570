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
      totalSteps_(init.symbol != nullptr ? init.symbol->steps : 1),
      movie_(init.movie),
      symbol_(init.symbol),
      movieInstance_(init.movieInstance),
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
    // Made on the first script, so that clips without scripts cost no room for them.
    if (scripts_.empty()) scripts_.resize(static_cast<std::size_t>(totalSteps_) + 1);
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
    showHeld(currentStep_ >= totalSteps_ ? 1 : currentStep_ + 1);
}

void Clip::show(int step) {
    if (step == currentStep_) return;
    auto keepAlive = shared_from_this();  // a script may take this clip off its host
    showHeld(step);
}

void Clip::showHeld(int step) {
    if (step == currentStep_) return;
    SendDepth depth(runtime().sendDepth());
    if (depth.tooDeep()) {
        writeDebug(className() + ": sends nested too deeply; the send to step " + std::to_string(step) +
                   " was abandoned");
        return;
    }
    int from = currentStep_;
    currentStep_ = step;
    updatePlacements(from, step);
    // A newly placed child's first script may already have sent this clip on.
    if (currentStep_ != step) return;
    startSounds(step);
    if (static_cast<std::size_t>(step) >= scripts_.size()) return;
    if (const auto& script = scripts_[static_cast<std::size_t>(step)])
        guardedCall(
            script, [&] { return className() + " at step " + std::to_string(step); },
            [this](const std::string& line) { writeDebug(line); });
}

void Clip::updatePlacements(int from, int step) {
    if (symbol_ == nullptr || symbol_->placements.empty()) return;
    const auto& placements = symbol_->placements;
    const StepChanges& changes = symbol_->changes;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    std::vector<std::size_t> coming;
    auto leave = [&](std::size_t i) {
        if (placedSlots_[i]) leaving.push_back(std::move(placedSlots_[i]));
    };
    // A slot stays taken while its placement covers the step, even when code
    // has removed the child; it is made anew only after the placement ends.
    auto come = [&](std::size_t i) {
        if (!placedSlots_[i]) coming.push_back(i);
    };
    bool indexed = !unmadeCovered_ && changes.covers(totalSteps_);
    if (indexed && step == from + 1) {
        // The next step: only what ends at the step shown and starts at the new one changes.
        for (std::uint32_t i : changes.ending(from)) leave(i);
        for (std::uint32_t i : changes.starting(step)) come(i);
    } else if (indexed && from == totalSteps_ && step == 1) {
        for (std::uint32_t i : changes.leavingForStepOne()) leave(i);
        for (std::uint32_t i : changes.comingAtStepOne()) come(i);
    } else {
        // A jump: every placement is looked at.
        for (std::size_t i = 0; i < placements.size(); ++i) {
            bool covers = step >= placements[i].from && step <= placements[i].to;
            if (covers) come(i);
            else leave(i);
        }
    }
    if (!leaving.empty()) {
        changePlaced(leaving, {});
        leaving.clear();
    }
    unmadeCovered_ = false;
    if (coming.empty()) return;
    std::vector<PlacedArrival> arriving;
    arriving.reserve(coming.size());
    for (std::size_t i : coming) {
        const Placement& p = placements[i];
        auto child = runtime().movies().make(movie_, *movie_->find(p.symbol), movieInstance_);
        if (!child) {  // a class that could not make its clip: tried again at the next step
            unmadeCovered_ = true;
            continue;
        }
        child->setName(p.name);
        child->setPosition({p.x, p.y});
        placedSlots_[i] = child;
        arriving.push_back({std::move(child), p.layer, i});
    }
    changePlaced({}, arriving);
    // Each new clip shows its step 1, unless an earlier one's script has sent this clip on and taken it off.
    for (const PlacedArrival& a : arriving) {
        const auto& slot = placedSlots_[a.placementIndex];
        if (!slot || slot->kind() != Kind::Clip) continue;
        auto child = std::static_pointer_cast<Clip>(slot);
        if (child->host() == this && !child->entered()) child->enter();
    }
}

void Clip::startSounds(int step) {
    if (symbol_ == nullptr || symbol_->sounds.empty()) return;
    // The sounds follow this clip (a clip made outside a shared pointer, as in tests, is followed by none).
    std::weak_ptr<const Clip> self = std::static_pointer_cast<const Clip>(weak_from_this().lock());
    auto start = [&](const SoundCue& cue) {
        runtime().mixer().play(movieInstance_, movie_->name, cue.sound, cue.length, cue.music, self, step);
    };
    if (symbol_->changes.covers(totalSteps_)) {
        for (std::uint32_t i : symbol_->changes.cues(step)) start(symbol_->sounds[i]);
        return;
    }
    for (const SoundCue& cue : symbol_->sounds)
        if (cue.step == step) start(cue);
}

bool Clip::hitsLocal(Point local) const { return shapesContain(symbol_, local); }

}  // namespace clave
