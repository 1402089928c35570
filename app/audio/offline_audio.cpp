/*
 * Couples the mixer follower, the music engine and the WAV writer, so that a stage tick adds one
 * block of samples to the file.
 */
#include "offline_audio.h"

namespace clave::audio {

OfflineAudio::OfflineAudio(SoundMixer& mixer, const Stage& stage, const std::string& path, const std::string& soundFont)
    : engine_(kSampleRate), follower_(mixer, stage, engine_), wav_(path, kSampleRate) {
    engine_.loadSoundFont(soundFont);
    engine_.waitUntilLoaded();
    soundFontError_ = engine_.loadError();
    // Two floats a frame: 2,000 frames take 4,000.
    buffer_.resize(2 * static_cast<std::size_t>(kSampleRate / Stage::kStepsPerSecond));
}

void OfflineAudio::afterTick() {
    follower_.afterTick();
    std::size_t frames = buffer_.size() / 2;
    engine_.render(buffer_.data(), frames);
    wav_.write(buffer_.data(), frames);
}

}  // namespace clave::audio
