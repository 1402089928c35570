#include "sound_mixer.h"

#include <algorithm>
#include <iterator>

#include "clip.h"

namespace clave {

void SoundMixer::play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks,
                      std::shared_ptr<const Music> music, std::weak_ptr<const Clip> clip, int cueStep) {
    ++startedCount_;
    playing_.push_back({movieInstance, movie, name, lengthTicks, static_cast<std::uint64_t>(startedCount_),
                        std::move(music), std::move(clip), cueStep, cueStep, 0});
    if (listener_) listener_(Change::Started, Sound(playing_.back()));
}

void SoundMixer::stopAll() {
    ++stopAllCount_;
    endWhere([](Sound&) { return true; });
}

void SoundMixer::stopMovie(int movieInstance) {
    endWhere([&](Sound& s) { return s.movieInstance == movieInstance; });
}

void SoundMixer::tick() { endWhere(endsThisTick); }

bool SoundMixer::endsThisTick(Sound& s) {
    if (auto clip = s.clip.lock()) {
        int step = clip->currentStep();
        if (step != s.clipStep) {
            if (step != s.clipStep + 1) return true;
            s.clipStep = step;
        } else if (!clip->playing() && s.hasNotesAfter(step)) {
            ++s.heldTicks;
            return false;
        }
    }
    return s.remainingTicks > 0 && --s.remainingTicks == 0;
}

template <class Ends>
void SoundMixer::endWhere(Ends ends) {
    // Most ticks end nothing: then nothing moves and nothing is allocated.
    auto firstEnded = std::find_if(playing_.begin(), playing_.end(), ends);
    if (firstEnded == playing_.end()) return;
    // The spare keeps its room from the last time; a listener that ends sounds meanwhile makes its own.
    std::vector<Sound> ended = std::move(endedSpare_);
    ended.clear();
    ended.push_back(std::move(*firstEnded));
    auto kept = firstEnded;
    for (auto it = std::next(firstEnded); it != playing_.end(); ++it) {
        if (ends(*it)) ended.push_back(std::move(*it));
        else *kept++ = std::move(*it);
    }
    playing_.erase(kept, playing_.end());
    // The listener may start or stop sounds itself: tell it only once the record is settled.
    if (listener_)
        for (const Sound& s : ended) listener_(Change::Ended, s);
    ended.clear();
    endedSpare_ = std::move(ended);
}

}  // namespace clave
