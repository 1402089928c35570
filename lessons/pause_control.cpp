/*
 * Uses its own steps as states: unpaused, paused and resuming. Each button only sends the control
 * to a step, and that step's action stops or plays the host.
 */
#include "pause_control.h"

namespace clave {

CLIPPARAR_PLAY_16::CLIPPARAR_PLAY_16(const ClipInit& init) : Clip(init) {
    onStep(kUnpausedStep, [this] {
        stop();
        arm(childByName(kPauseButton), "pauseHandler", [this](const ClickEvent&) { pauseHandler(); });
    });
    onStep(kPausedStep, [this] {
        arm(childByName(kResumeButton), "resumeHandler", [this](const ClickEvent&) { resumeHandler(); });
        if (Clip* h = hostClip()) h->stop();
    });
    onStep(kResumeStep, [this] {
        sendTo(kUnpausedStep);
        if (Clip* h = hostClip()) h->play();
    });
}

void CLIPPARAR_PLAY_16::pauseHandler() { sendTo(kPausedStep); }

void CLIPPARAR_PLAY_16::resumeHandler() { sendTo(kResumeStep); }

// The kind is checked before the static cast. Without a clip as host the control still changes
// state but stops and plays nothing.
Clip* CLIPPARAR_PLAY_16::hostClip() const {
    Container* h = host();
    return h != nullptr && h->kind() == Kind::Clip ? static_cast<Clip*>(h) : nullptr;
}

}  // namespace clave
