#include "audio_output.h"

namespace clave::window {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    synth_ = ToneSynth(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (mixer_ != nullptr) mixer_->setListener(nullptr);
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::follow(SoundMixer& mixer) {
    if (device_ == 0) return;
    mixer_ = &mixer;
    mixer.setListener([this](SoundMixer::Change change, const SoundMixer::Sound& sound) {
        SDL_LockAudioDevice(device_);
        if (change == SoundMixer::Change::Started) synth_.start(sound.serial, sound.name);
        else synth_.stop(sound.serial);
        SDL_UnlockAudioDevice(device_);
    });
}

void AudioOutput::fill(void* self, Uint8* stream, int bytes) {
    // SDL holds the device's lock while it asks for samples.
    auto& output = *static_cast<AudioOutput*>(self);
    output.synth_.render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace clave::window
