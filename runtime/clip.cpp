#include "clip.h"

#include <algorithm>
#include <span>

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
      movieInstance_(init.movieInstance),
      placesChildren_(init.symbol != nullptr && !init.symbol->placements.empty()),
      startsSounds_(init.symbol != nullptr && !init.symbol->sounds.empty()),
      movie_(init.movie),
      symbol_(init.symbol),
      placedSlots_(makePooledArray<std::shared_ptr<DisplayObject>>(placementCount())) {}

Clip::~Clip() { freePooledArray(placedSlots_, placementCount()); }

// A clip without placements, as most are, does not read its symbol for this.
std::size_t Clip::placementCount() const { return placesChildren_ ? symbol_->placements.size() : 0; }

const std::string& Clip::className() const {
    return symbol_ != nullptr && !symbol_->className.empty() ? symbol_->className : kPlainClip;
}

std::string Clip::describeKind() const { return className(); }

const nlohmann::json& Clip::data() const { return symbol_ != nullptr && !symbol_->data.is_null() ? symbol_->data : kNoData; }

void Clip::onStep(int step, StepScript script) {
    if (step < 1 || step > totalSteps_) {
        writeDebug(className() + ": step " + std::to_string(step) + " has a script but the clip has only " +
                   std::to_string(totalSteps_) + " steps");
        return;
    }
    scripts_.bind(step, std::move(script));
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

void Clip::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    if (counting_ && totalSteps_ > 1) countTickable(playing);
}

void Clip::startCounting() {
    counting_ = true;
    if (playing_ && totalSteps_ > 1) countTickable(true);
}

void Clip::sendTo(int step) {
    setPlaying(false);
    markMoved();
    show(std::clamp(step, 1, totalSteps_));
}

void Clip::playFrom(int step) {
    setPlaying(true);
    markMoved();
    show(std::clamp(step, 1, totalSteps_));
}

void Clip::stop() { setPlaying(false); }

void Clip::play() {
    if (playing_) return;
    setPlaying(true);
    markMoved();
}

void Clip::enter() {
    setPlaying(true);
    showHeld(1);
}

void Clip::advance() {
    markMoved();
    showHeld(currentStep_ >= totalSteps_ ? 1 : currentStep_ + 1, true);
}

void Clip::show(int step) {
    if (step == currentStep_) return;
    auto keepAlive = shared_from_this();  // a script may take this clip off its host
    showHeld(step);
}

void Clip::showHeld(int step, bool onStage) {
    if (step == currentStep_) return;
    SendDepth depth(runtime().sendDepth());
    if (depth.tooDeep()) {
        writeDebug(className() + ": sends nested too deeply; the send to step " + std::to_string(step) +
                   " was abandoned");
        return;
    }
    int from = currentStep_;
    currentStep_ = step;
    // Counted only once its first step is shown, however that ends.
    struct CountOnceShown {
        Clip* clip;
        ~CountOnceShown() {
            if (clip != nullptr) clip->startCounting();
        }
    } countOnceShown{from == 0 && !counting_ ? this : nullptr};
    // Most clips, as a moving mark, have no placements or sounds: they cost no call.
    if (placesChildren_) updatePlacements(from, step, onStage);
    // A newly placed child's first script may already have sent this clip on.
    if (currentStep_ != step) return;
    if (startsSounds_) startSounds(step);
    scripts_.runAt(step, [&](const StepScript& script) {
        guardedCall(
            script, [&] { return className() + " at step " + std::to_string(step); },
            [this](const std::string& line) { writeDebug(line); });
    });
}

// The lists of one step's change. A new child's first script may send its host
// on, changing it again inside this change, one send deeper: each depth has its
// own lists, kept from step to step so that a change allocates none.
struct Clip::StepChange {
    std::vector<PlacedLeaving> leaving;
    std::vector<std::uint32_t> coming;
    std::vector<PlacedArrival> arriving;
    // Empties the lists when the change is over, however it ends.
    struct Use {
        explicit Use(StepChange& c) : change(c) {}
        ~Use() {
            change.leaving.clear();
            change.coming.clear();
            change.arriving.clear();
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        StepChange& change;
    };
};

Clip::StepChange& Clip::stepChangeRoom() {
    // One runtime runs on one thread; held by pointer, so a deeper one's growth moves none in use.
    thread_local std::vector<std::unique_ptr<StepChange>> byDepth;
    auto depth = static_cast<std::size_t>(std::max(runtime().sendDepth(), 0));
    while (byDepth.size() <= depth) byDepth.push_back(std::make_unique<StepChange>());
    return *byDepth[depth];
}

void Clip::updatePlacements(int from, int step, bool onStage) {
    // The tables hold what the placements say, in less room.
    const StepChanges& changes = symbol_->changes;
    bool indexed = !unmadeCovered_;
    std::span<const std::uint32_t> ends, starts;
    bool listed = false;
    if (indexed && step == from + 1) {
        // The next step: only what ends at the step shown and starts at the new one changes.
        ends = changes.ending(from);
        starts = changes.starting(step);
        listed = true;
    } else if (indexed && from == totalSteps_ && step == 1) {
        ends = changes.leavingForStepOne();
        starts = changes.comingAtStepOne();
        listed = true;
    }
    if (listed && ends.empty() && starts.empty()) return;
    StepChange::Use use(stepChangeRoom());
    auto& leaving = use.change.leaving;
    auto& coming = use.change.coming;
    // The slots and the lists go by seat.
    auto leave = [&](std::uint32_t seat) {
        if (!placedSlots_[seat]) return;
        const StepChanges::Placed& p = changes.placed(seat);
        leaving.push_back({std::move(placedSlots_[seat]), p.layer, p.placement});
    };
    // A slot stays taken while its placement covers the step, even when code
    // has removed the child; it is made anew only after the placement ends.
    auto come = [&](std::uint32_t seat) {
        if (!placedSlots_[seat]) coming.push_back(seat);
    };
    if (listed) {
        for (std::uint32_t seat : ends) leave(seat);
        for (std::uint32_t seat : starts) come(seat);
    } else {
        // A jump: every placement is looked at, in the layout's order.
        for (std::size_t i = 0, n = placementCount(); i < n; ++i) {
            std::uint32_t seat = changes.seatOf(i);
            const StepChanges::Placed& p = changes.placed(seat);
            if (step >= p.from && step <= p.to) come(seat);
            else leave(seat);
        }
    }
    unmadeCovered_ = false;
    if (coming.empty()) {
        if (!leaving.empty()) changePlaced(leaving, {}, 0);
        return;
    }
    auto& arriving = use.change.arriving;
    // The seats whose new clips are still to enter, written over the list of those coming.
    std::size_t toEnter = 0;
    for (std::uint32_t seat : coming) {
        const StepChanges::Placed& p = changes.placed(seat);
        auto child = runtime().movies().make(movie_, *p.target, movieInstance_);
        if (!child) {  // a class that could not make its clip: tried again at the next step
            unmadeCovered_ = true;
            continue;
        }
        child->setSharedName(changes.name(p));
        child->setPosition({p.x, p.y});
        // One whose entering runs nothing enters now, while it is in the cache; the
        // others once all have joined, as their scripts may look at their host.
        if (child->kind() == Kind::Clip) {
            auto& clip = static_cast<Clip&>(*child);
            if (clip.entersQuietly()) clip.enter();
            else coming[toEnter++] = seat;
        }
        placedSlots_[seat] = child;
        arriving.push_back({std::move(child), p.layer, p.placement});
    }
    // Made before the leaving ones go, so that one taking the place of another needs
    // no shifting. No script has run since this step began, so the stage still holds this clip.
    changePlaced(leaving, arriving, onStage ? runtime().stage().currentTick() : arrivalTick());
    leaving.clear();
    // Each new clip shows its step 1, unless an earlier one's script has sent this clip on and taken it off.
    for (std::size_t k = 0; k < toEnter; ++k) {
        // Held through its enter, which may send this clip on and empty the slot.
        std::shared_ptr<DisplayObject> held = placedSlots_[coming[k]];
        if (!held || held->kind() != Kind::Clip) continue;
        auto& child = static_cast<Clip&>(*held);
        if (child.host() == this && !child.entered()) child.enter();
    }
}

bool Clip::entersQuietly() const {
    return !scripts_.any() && !placesChildren_ && !startsSounds_;
}

void Clip::startSounds(int step) {
    // The sounds follow this clip (a clip made outside a shared pointer, as in tests, is followed by none).
    // Found only for a step that starts some, since most steps start none.
    std::weak_ptr<const Clip> self;
    bool found = false;
    auto start = [&](const SoundCue& cue) {
        if (!found) {
            self = std::static_pointer_cast<const Clip>(weak_from_this().lock());
            found = true;
        }
        runtime().mixer().play(movieInstance_, movie_->name, cue.sound, cue.length, cue.music, self, step);
    };
    for (std::uint32_t i : symbol_->changes.cues(step)) start(symbol_->sounds[i]);
}

bool Clip::hitsLocal(Point local) const { return shapesContain(symbol_, local); }

}  // namespace clave
