#pragma once

#include <string_view>

#include "runtime/clip.h"

namespace clave {

// A clip that lifts a clicked child above its siblings: a loop arms every
// child it holds at that moment, and a click on such a child, or on anything
// inside it, adds the child to this clip again.
class BringToFrontClip : public Clip {
public:
    using Clip::Clip;

protected:
    // `handlerName` must outlive the clip (a literal): it is the handler's
    // identity, so the same loop run again adds nothing to a child.
    void bringToFrontOnEveryChild(int& childIndex, std::string_view handlerName);
};

}  // namespace clave
