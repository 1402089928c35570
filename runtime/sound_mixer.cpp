/*
 * Keeps the playing sounds and the raw clip pointers they follow in two arrays matched by index,
 * and reports starts and ends to one listener. Sounds enter through play; stopAll, stopMovie and
 * tick each hand a test to endWhere, which takes the matches out of both arrays before telling the
 * listener.
 */
#include "sound_mixer.h"

#include "clip.h"

namespace clave {

void SoundMixer::play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks,
                      std::shared_ptr<const Music> music, std::weak_ptr<const Clip> clip, int cueStep) {
    ++startedCount_;
    const Clip* followed = clip.lock().get();
    Sound sound;
    sound.clip = std::move(clip);
    sound.cueStep = cueStep;
    sound.clipStep = cueStep;
    sound.remainingTicks = lengthTicks;
    sound.music = std::move(music);
    sound.movieInstance = movieInstance;
    sound.serial = static_cast<std::uint64_t>(startedCount_);
    sound.movie = movie;
    sound.name = name;
    playing_.push_back(std::move(sound));
    followed_.push_back(followed);
    // Passes a copy, since a listener that calls play may make the array reallocate.
    if (listener_) listener_(Change::Started, Sound(playing_.back()));
}

void SoundMixer::stopAll() {
    ++stopAllCount_;
    endWhere([](Sound&, const Clip*) { return true; });
}

void SoundMixer::stopMovie(int movieInstance) {
    endWhere([&](Sound& s, const Clip*) { return s.movieInstance == movieInstance; });
}

void SoundMixer::tick() { endWhere(endsThisTick); }

bool SoundMixer::endsThisTick(Sound& s, const Clip* followed) {
    if (followed != nullptr && !s.clip.expired()) {
        int step = followed->currentStep();
        // With clipStep 4, a clip now at 5 is followed and the tick still counts toward the
        // length, while one at 3 or 6 ends the sound.
        if (step != s.clipStep) {
            if (step != s.clipStep + 1) return true;
            s.clipStep = step;
        } else if (!followed->playing() && s.hasNotesAfter(step)) {
            ++s.heldTicks;
            return false;
        }
    }
    // A length of 3 ends at the third counted tick; 0 fails the first test and never runs out.
    return s.remainingTicks > 0 && --s.remainingTicks == 0;
}

template <class Ends>
void SoundMixer::endWhere(Ends ends) {
    // Most ticks end nothing: then nothing moves and nothing is allocated.
    const std::size_t count = playing_.size();
    std::size_t first = 0;
    while (first < count && !ends(playing_[first], followed_[first])) ++first;
    if (first == count) return;
    // The spare keeps its room from the last time; a listener that ends sounds meanwhile makes its own.
    std::vector<Sound> ended = std::move(endedSpare_);
    ended.clear();
    ended.push_back(std::move(playing_[first]));
    std::size_t kept = first;
    // Starts past `first`, as testing that sound again could count one tick twice. If B and D of A
    // B C D end, C moves to index 1 and both arrays shrink to 2.
    for (std::size_t i = first + 1; i < count; ++i) {
        if (ends(playing_[i], followed_[i])) {
            ended.push_back(std::move(playing_[i]));
            continue;
        }
        playing_[kept] = std::move(playing_[i]);
        followed_[kept] = followed_[i];
        ++kept;
    }
    playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(kept), playing_.end());
    followed_.resize(kept);
    // The listener may start or stop sounds itself: tell it only once the record is settled.
    if (listener_)
        for (const Sound& s : ended) listener_(Change::Ended, s);
    ended.clear();
    endedSpare_ = std::move(ended);
}

}  // namespace clave
