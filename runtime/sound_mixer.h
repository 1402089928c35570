#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "music.h"

namespace clave {

class Clip;

// Keeps track of the sounds that movies play. It only records; a front end
// with audio listens to it and plays what starts, until it ends.
class SoundMixer {
public:
    struct Sound {
        // What each tick reads comes first.
        // A cue's sound follows the clip that started it: its length counts
        // the clip's steps, and a send elsewhere than the next step ends it.
        std::weak_ptr<const Clip> clip;  // none for a sound started by code
        int cueStep = 0;
        int clipStep = 0;   // the step its clip showed at the last tick
        int remainingTicks = 0;  // 0: until stopped
        int heldTicks = 0;  // ticks its clip stood stopped while its music had notes to come
        std::shared_ptr<const Music> music;  // the movie's music of that name, if it has one
        int movieInstance = 0;
        std::uint64_t serial = 0;  // 1 for the first sound started, then 2, ...
        std::string movie;
        std::string name;

        // Whether its music has notes after those of its clip's step `step`,
        // so that a stop of the clip there holds it.
        bool hasNotesAfter(int step) const {
            return music != nullptr && !music->notes.empty() && music->notes.back().at > step - cueStep;
        }
    };

    enum class Change { Started, Ended };
    // Told of every sound that starts and of every sound that ends, whether by
    // stopAll, stopMovie or its length running out, after the record changed.
    using Listener = std::function<void(Change, const Sound&)>;
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks,
              std::shared_ptr<const Music> music = nullptr, std::weak_ptr<const Clip> clip = {}, int cueStep = 0);
    // Stops every sound of the app, whichever movie started it.
    void stopAll();
    void stopMovie(int movieInstance);
    // One tick of time, after the clips have moved: sounds with a length end
    // when it has passed. A tick in which a sound's clip stands stopped while
    // its music has notes to come does not count (the music waits for the
    // clip); a clip that shows a step other than its last or the next ends
    // its sounds.
    void tick();

    const std::vector<Sound>& playing() const { return playing_; }
    int stopAllCount() const { return stopAllCount_; }
    int startedCount() const { return startedCount_; }

private:
    static bool endsThisTick(Sound& sound, const Clip* followed);
    template <class Ends>
    void endWhere(Ends ends);

    std::vector<Sound> playing_;
    // The clip each sound of `playing_` follows, at the same index: while the
    // sound's weak reference says it lives, it is read through this, without
    // taking a reference at each tick (clips end only on this thread).
    std::vector<const Clip*> followed_;
    std::vector<Sound> endedSpare_;  // room for the sounds that end, kept between ticks
    int stopAllCount_ = 0;
    int startedCount_ = 0;
    Listener listener_;
};

}  // namespace clave
