#include "sound_mixer.h"

#include <algorithm>

namespace clave {

void SoundMixer::play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks) {
    playing_.push_back({movieInstance, movie, name, lengthTicks});
    ++startedCount_;
}

void SoundMixer::stopAll() {
    playing_.clear();
    ++stopAllCount_;
}

void SoundMixer::stopMovie(int movieInstance) {
    std::erase_if(playing_, [&](const Sound& s) { return s.movieInstance == movieInstance; });
}

void SoundMixer::tick() {
    std::erase_if(playing_, [](Sound& s) { return s.remainingTicks > 0 && --s.remainingTicks == 0; });
}

}  // namespace clave
