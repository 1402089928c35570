#pragma once

#include "app/demo/demo_counter_names.h"
#include "runtime/clip.h"

namespace clave {

// The demo movie's root: counts clicks on its button and stops at its last step.
class DemoCounter : public Clip, public DemoCounterNames {
public:
    explicit DemoCounter(const ClipInit& init);

private:
    void countHandler();
    int count_ = 0;
};

}  // namespace clave
