#pragma once

#include "exercises/note_reading_names.h"
#include "runtime/clip.h"

namespace clave {

class RandomSource;

// The question step of a random note jump: max(2, k) for k = 29u rounded to
// the nearest whole number, halves up, u uniform in [0, 1). Step 2 comes up
// with chance 5/58, 3 to 28 with 1/29 each, 29 with 1/58.
int randomQuestionStep(RandomSource& random);

// What every picker shares: the jump that sends its host, the exercise, to a
// question step at random. A picker no longer in its exercise makes none.
class RandomNotePicker : public Clip, public RandomNotePickerNames {
public:
    using Clip::Clip;

protected:
    void randomNoteJump();
};

// A note clip that jumps once, at the end of its answer run, and plays on.
class A4_431 : public RandomNotePicker {
public:
    explicit A4_431(const ClipInit& init);
};

// A note clip that jumps at the end of its answer run and rests there, and
// that also times out an entry run with a jump of its own.
class A4copy_316 : public RandomNotePicker {
public:
    explicit A4copy_316(const ClipInit& init);
};

// The error clip: a press on its own button plays it on to a jump, which
// moves the exercise on without a point.
class CLIPERRORSIN_384 : public RandomNotePicker {
public:
    explicit CLIPERRORSIN_384(const ClipInit& init);
};

class ClassRegistry;
void registerRandomNotePickers(ClassRegistry& classes);

}  // namespace clave
