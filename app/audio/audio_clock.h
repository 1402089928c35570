#pragma once

#include <cstdint>

namespace clave::audio {

// Turns the frames the audio device has played into the stage's steps, in
// whole numbers, so the steps never drift from the music.
class AudioClock {
public:
    AudioClock(int sampleRate, int stepsPerSecond) : rate_(sampleRate), stepsPerSecond_(stepsPerSecond) {}

    // The steps whose start has been played: frames x steps a second / rate.
    std::uint64_t stepsAt(std::uint64_t frames) const {
        return frames * static_cast<std::uint64_t>(stepsPerSecond_) / static_cast<std::uint64_t>(rate_);
    }
    // How many ticks the stage must run now, having run `ticksRun` since the
    // audio started, to show the step being played: the steps whose start
    // has been played, the one under way included.
    std::uint64_t ticksDue(std::uint64_t ticksRun, std::uint64_t framesPlayed) const {
        std::uint64_t showing = stepsAt(framesPlayed) + 1;
        return showing > ticksRun ? showing - ticksRun : 0;
    }
    // The first frame of a step.
    std::int64_t frameOfStep(std::int64_t step) const { return step * rate_ / stepsPerSecond_; }
    int sampleRate() const { return rate_; }

private:
    int rate_;
    int stepsPerSecond_;
};

}  // namespace clave::audio
