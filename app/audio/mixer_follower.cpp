/*
 * Ties the mixer's sounds to the scheduler's step slots. The listener set in the constructor
 * passes on starts and ends as they happen, while afterTick() and afterInput() pass on which clips
 * stand still; each path ends in sendUpTo(), which sends the notes now due. The mixer, stage and
 * engine are held by reference and must outlive the follower.
 */
#include "mixer_follower.h"

#include "runtime/clip.h"
#include "tone_synth.h"

namespace clave::audio {

namespace {
constexpr int kNamedNoteVelocity = 90;
constexpr int kNamedNoteSteps = 16;  // for a sound that plays until stopped
}  // namespace

MixerFollower::MixerFollower(SoundMixer& mixer, const Stage& stage, MusicEngine& engine)
    : mixer_(mixer), stage_(stage), scheduler_(engine, Stage::kStepsPerSecond), firstTick_(stage.tickCount()) {
    mixer_.setListener([this](SoundMixer::Change change, const SoundMixer::Sound& sound) {
        if (change == SoundMixer::Change::Started) scheduler_.started(sound.serial, musicOf(sound), slotNow());
        else scheduler_.ended(sound.serial, slotNow());
        // A sound started between ticks is due before the next tick's notes go.
        scheduler_.sendUpTo(slotNow());
    });
}

// The listener captures this, so it is taken away before the scheduler it calls is destroyed.
MixerFollower::~MixerFollower() { mixer_.setListener(nullptr); }

std::int64_t MixerFollower::slotNow() const {
    // Built at tickCount() 10, this gives slot 1 inside tick 12, and slot 2 once tickCount() is
    // 12.
    std::uint64_t tick = stage_.currentTick() != 0 ? stage_.currentTick() - 1 : stage_.tickCount();
    return static_cast<std::int64_t>(tick - firstTick_);
}

void MixerFollower::afterTick() {
    // The tick just run played slot slotNow() - 1.
    for (const SoundMixer::Sound& sound : mixer_.playing()) scheduler_.follow(sound.serial, sound.heldTicks, slotNow() - 1);
    scheduler_.sendUpTo(slotNow());
}

void MixerFollower::afterInput() {
    for (const SoundMixer::Sound& sound : mixer_.playing()) {
        auto clip = sound.clip.lock();
        if (clip == nullptr) continue;
        // A stopped clip with no notes after its step has nothing to take back, so it does not
        // count as holding.
        scheduler_.expect(sound.serial, !clip->playing() && sound.hasNotesAfter(clip->currentStep()), slotNow());
    }
    scheduler_.sendUpTo(slotNow());
}

std::shared_ptr<const Music> MixerFollower::musicOf(const SoundMixer::Sound& sound) const {
    if (sound.music != nullptr) return sound.music;
    auto music = std::make_shared<Music>();
    double steps = sound.remainingTicks > 0 ? sound.remainingTicks : kNamedNoteSteps;
    music->notes.push_back({0, 0, soundKey(sound.name), kNamedNoteVelocity, steps});
    return music;
}

}  // namespace clave::audio
