#pragma once

#include "runtime/clip.h"

namespace clave {

// A tap note of a tap-along movie's layout: it rests at its step 1 when it is
// placed, until the root sends it to its hit step.
class TapNote : public Clip {
public:
    explicit TapNote(const ClipInit& init);
};

}  // namespace clave
