#pragma once

#include "runtime/clip.h"

namespace clave {

// The pause control placed on a tap-along root: its pause button stops the
// root where it is, its resume button plays the root on from there. It acts
// on nothing but its host, and only through stop and play.
class CLIPPARAR_PLAY_16 : public Clip {
public:
    static constexpr int kUnpausedStep = 1;
    static constexpr int kPausedStep = 5;
    static constexpr int kResumeStep = 10;

    explicit CLIPPARAR_PLAY_16(const ClipInit& init);

private:
    void pauseHandler();
    void resumeHandler();
    Clip* hostClip() const;
};

}  // namespace clave
