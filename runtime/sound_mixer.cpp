#include "sound_mixer.h"

#include <algorithm>
#include <iterator>

namespace clave {

void SoundMixer::play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks,
                      std::shared_ptr<const Music> music) {
    ++startedCount_;
    playing_.push_back({movieInstance, movie, name, lengthTicks, static_cast<std::uint64_t>(startedCount_), std::move(music)});
    if (listener_) listener_(Change::Started, Sound(playing_.back()));
}

void SoundMixer::stopAll() {
    ++stopAllCount_;
    endWhere([](Sound&) { return true; });
}

void SoundMixer::stopMovie(int movieInstance) {
    endWhere([&](Sound& s) { return s.movieInstance == movieInstance; });
}

void SoundMixer::tick() {
    endWhere([](Sound& s) { return s.remainingTicks > 0 && --s.remainingTicks == 0; });
}

template <class Ends>
void SoundMixer::endWhere(Ends ends) {
    std::vector<Sound> ended;
    auto kept = std::stable_partition(playing_.begin(), playing_.end(), [&](Sound& s) { return !ends(s); });
    std::move(kept, playing_.end(), std::back_inserter(ended));
    playing_.erase(kept, playing_.end());
    // The listener may start or stop sounds itself: tell it only once the record is settled.
    if (listener_)
        for (const Sound& s : ended) listener_(Change::Ended, s);
}

}  // namespace clave
