/*
 * Registers step actions that arm the button at step 1 and stop the clip at its last step; each
 * click then raises, shows and logs the count.
 */
#include "demo_counter.h"

#include "runtime/number_text.h"
#include "runtime/text_field.h"

namespace clave {

DemoCounter::DemoCounter(const ClipInit& init) : Clip(init) {
    onStep(1, [this] { arm(childByName(kCountButton), "countHandler", [this](const ClickEvent&) { countHandler(); }); });
    onStep(totalSteps(), [this] { stop(); });
}

void DemoCounter::countHandler() {
    ++count_;
    if (auto* text = childAs<TextField>(kCountText)) text->setText(numberText(count_));
    writeDebug("Counted " + std::to_string(count_));
}

}  // namespace clave
