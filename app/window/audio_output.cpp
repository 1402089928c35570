#include "audio_output.h"

#include <dlfcn.h>

#include "app/audio/audio_clock.h"
#include "app/audio/fluid_synth_backend.h"

namespace clave::window {

namespace {
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietAudioLibraries() {
    audio::quietFluidSynthLog();
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
    // ALSA prints its own lines when it finds no card. SDL opens the library
    // itself when it tries ALSA; open it first and give it a handler that
    // keeps quiet. The library stays loaded for the rest of the run.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsaError);
    }
}

AudioOutput::AudioOutput(const std::string& soundFont) {
    quietAudioLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to what the device takes: the engine always runs at 48 kHz.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    engine_.loadSoundFont(soundFont);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    follower_.reset();
}

void AudioOutput::follow(SoundMixer& mixer, const Stage& stage) {
    if (device_ == 0) return;
    follower_ = std::make_unique<audio::MixerFollower>(mixer, stage, engine_);
    SDL_PauseAudioDevice(device_, 0);
}

void AudioOutput::afterTick() {
    if (follower_ != nullptr) follower_->afterTick();
}

void AudioOutput::afterInput() {
    if (follower_ != nullptr) follower_->afterInput();
}

std::uint64_t AudioOutput::stepsPlayed() const {
    return audio::AudioClock(kSampleRate, Stage::kStepsPerSecond).stepsAt(engine_.framesRendered());
}

std::uint64_t AudioOutput::ticksDue(std::uint64_t ticksRun) const {
    return audio::AudioClock(kSampleRate, Stage::kStepsPerSecond).ticksDue(ticksRun, engine_.framesRendered());
}

std::optional<std::string> AudioOutput::takeSoundFontError() {
    if (soundFontErrorTold_ || engine_.voice() != audio::MusicEngine::Voice::Tones) return std::nullopt;
    soundFontErrorTold_ = true;
    return engine_.loadError();
}

void AudioOutput::fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    output.engine_.render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace clave::window
