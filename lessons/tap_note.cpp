/*
 * Stops the note at its first step, so it waits unhit.
 */
#include "tap_note.h"

namespace clave {

TapNote::TapNote(const ClipInit& init) : Clip(init) {
    onStep(1, [this] { stop(); });
}

}  // namespace clave
