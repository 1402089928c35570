#pragma once

#include "lessons/tap_along_names.h"
#include "runtime/clip.h"

namespace clave {

// The pause control placed on a tap-along root: its pause button stops the
// root where it is, its resume button plays the root on from there. It acts
// on nothing but its host, and only through stop and play.
class CLIPPARAR_PLAY_16 : public Clip, public PauseControlSteps, public PauseControlNames {
public:
    explicit CLIPPARAR_PLAY_16(const ClipInit& init);

private:
    void pauseHandler();
    void resumeHandler();
    Clip* hostClip() const;
};

}  // namespace clave
