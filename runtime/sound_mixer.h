#pragma once

#include <string>
#include <vector>

namespace clave {

// Keeps track of the sounds that movies play. Without a window it only
// records; a front end with audio follows the same calls.
class SoundMixer {
public:
    struct Sound {
        int movieInstance = 0;
        std::string movie;
        std::string name;
        int remainingTicks = 0;  // 0: until stopped
    };

    void play(int movieInstance, const std::string& movie, const std::string& name, int lengthTicks);
    // Stops every sound of the app, whichever movie started it.
    void stopAll();
    void stopMovie(int movieInstance);
    // One tick of time: sounds with a length end when it has passed.
    void tick();

    const std::vector<Sound>& playing() const { return playing_; }
    int stopAllCount() const { return stopAllCount_; }
    int startedCount() const { return startedCount_; }

private:
    std::vector<Sound> playing_;
    int stopAllCount_ = 0;
    int startedCount_ = 0;
};

}  // namespace clave
