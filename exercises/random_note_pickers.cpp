/*
 * Moves an exercise from one question to the next at random. The clips differ only in which steps
 * jump and which stop; they share one jump, which draws a step and sends the host there. Draws are
 * independent, so the same question can come up twice running.
 */
#include "random_note_pickers.h"

#include <algorithm>

#include "runtime/class_registry.h"
#include "runtime/random_source.h"
#include "runtime/runtime.h"

namespace clave {

int randomQuestionStep(RandomSource& random) {
    constexpr double kLast = NoteReadingSteps::kLastQuestionStep;
    // With u = 0.5 the product 14.5 rounds to 15, and with u = 0.99 28.71 gives 29. With u = 0.03
    // 0.87 gives 1, which is the opening step, so 0 and 1 are raised to 2.
    auto k = static_cast<int>(roundHalfUp(kLast * random.uniform()));
    return std::max(NoteReadingSteps::kFirstQuestionStep, k);
}

void RandomNotePicker::randomNoteJump() {
    auto* exercise = dynamic_cast<Clip*>(host());
    if (exercise == nullptr) return;
    exercise->sendTo(randomQuestionStep(runtime().random()));
}

A4_431::A4_431(const ClipInit& init) : RandomNotePicker(init) {
    onStep(1, [this] { stop(); });
    onStep(kJumpStep, [this] { randomNoteJump(); });
}

A4copy_316::A4copy_316(const ClipInit& init) : RandomNotePicker(init) {
    onStep(1, [this] { stop(); });
    onStep(kJumpStep, [this] {
        randomNoteJump();
        // Without this stop the clip would run on from step 10 into its entry run at step 11 and
        // reach the time-out jump as well.
        stop();
    });
    onStep(kTimeOutStep, [this] { randomNoteJump(); });
}

CLIPERRORSIN_384::CLIPERRORSIN_384(const ClipInit& init) : RandomNotePicker(init) {
    onStep(1, [this] {
        stop();
        arm(childByName(kErrorButton), "errorPlayHandler", [this](const ClickEvent&) { playFrom(kErrorRunStep); });
    });
    onStep(kJumpStep, [this] { randomNoteJump(); });
}

void registerRandomNotePickers(ClassRegistry& classes) {
    using Names = RandomNotePickerNames;
    classes.add<A4_431>(Names::kSinPicker);
    classes.add<A4copy_316>(Names::kConPicker);
    classes.add<CLIPERRORSIN_384>(Names::kErrorClip);
}

}  // namespace clave
