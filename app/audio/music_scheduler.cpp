#include "music_scheduler.h"

#include <algorithm>
#include <cmath>

namespace clave::audio {

MusicScheduler::MusicScheduler(MusicEngine& engine, int stepsPerSecond)
    : engine_(engine), clock_(engine.sampleRate(), stepsPerSecond) {}

std::int64_t MusicScheduler::frameAt(double steps) const {
    // Whole steps in integers, so a note on a step starts at its exact frame.
    double whole = std::floor(steps);
    auto fraction = static_cast<std::int64_t>(std::llround((steps - whole) * static_cast<double>(clock_.frameOfStep(1))));
    return clock_.frameOfStep(static_cast<std::int64_t>(whole)) + fraction;
}

void MusicScheduler::started(std::uint64_t group, std::shared_ptr<const Music> music, std::int64_t slot) {
    if (music == nullptr || music->notes.empty()) return;
    playing_.push_back({group, std::move(music), slot, clock_.frameOfStep(slot), 0, 0, false});
}

void MusicScheduler::follow(std::uint64_t group, int heldTicks, std::int64_t slot) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.group == group; });
    if (it == playing_.end()) return;
    Playing& p = *it;
    p.holding = heldTicks > p.heldTicks;
    if (!p.holding) return;
    // The notes sent for this slot and after were sent ahead, for a clip
    // that did not come to their step: take them back.
    rewind(p, clock_.frameOfStep(slot));
    p.heldTicks = heldTicks;
    p.startFrame = clock_.frameOfStep(p.startSlot + p.heldTicks);
}

void MusicScheduler::expect(std::uint64_t group, bool holding, std::int64_t slot) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.group == group; });
    if (it == playing_.end() || it->holding == holding) return;
    if (holding) rewind(*it, clock_.frameOfStep(slot));
    it->holding = holding;
}

void MusicScheduler::strikeAgainWhatTheHoldLetGo(Playing& p) {
    // The notes held across the stop (not the drums: their strokes are
    // over) play on from the step the clip plays on from, for what is left of them.
    const std::int64_t resumed = p.heldFrom + (p.startFrame - p.heldStartFrame);
    const auto& notes = p.music->notes;
    for (std::size_t i = 0; i < p.next; ++i) {
        const NoteEvent& note = notes[i];
        if (note.instrument == kDrumKit) continue;
        std::int64_t start = p.heldStartFrame + frameAt(note.at);
        std::int64_t left = p.heldStartFrame + frameAt(note.at + note.length) - p.heldFrom;
        if (start >= p.heldFrom || left < clock_.frameOfStep(1)) continue;
        AudioCommand command;
        command.group = p.group;
        command.start = resumed;
        command.end = resumed + left;
        command.instrument = static_cast<std::int16_t>(note.instrument);
        command.key = static_cast<std::int8_t>(note.key);
        command.velocity = static_cast<std::int8_t>(note.velocity);
        engine_.send(command);
    }
    p.heldFrom = -1;
}

void MusicScheduler::rewind(Playing& p, std::int64_t fromFrame) {
    if (p.heldFrom >= 0) return;  // taken back already
    p.heldFrom = fromFrame;
    p.heldStartFrame = p.startFrame;
    std::size_t first = p.next;
    while (first > 0 && p.startFrame + frameAt(p.music->notes[first - 1].at) >= fromFrame) --first;
    p.next = first;
    AudioCommand command;
    command.kind = AudioCommand::Kind::Rewind;
    command.group = p.group;
    command.start = fromFrame;
    engine_.send(command);
}

void MusicScheduler::ended(std::uint64_t group, std::int64_t slot) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.group == group; });
    if (it == playing_.end()) return;
    playing_.erase(it);
    AudioCommand stop;
    stop.kind = AudioCommand::Kind::StopGroup;
    stop.group = group;
    stop.start = clock_.frameOfStep(slot);
    engine_.send(stop);
}

void MusicScheduler::sendUpTo(std::int64_t slot) {
    const std::int64_t horizon = clock_.frameOfStep(slot + 1 + kLookAheadSlots);
    for (Playing& p : playing_) {
        if (p.holding) continue;
        if (p.heldFrom >= 0) strikeAgainWhatTheHoldLetGo(p);
        const auto& notes = p.music->notes;
        while (p.next < notes.size()) {
            const NoteEvent& note = notes[p.next];
            std::int64_t start = p.startFrame + frameAt(note.at);
            if (start >= horizon) break;
            AudioCommand command;
            command.group = p.group;
            command.start = start;
            command.end = p.startFrame + frameAt(note.at + note.length);
            command.instrument = static_cast<std::int16_t>(note.instrument);
            command.key = static_cast<std::int8_t>(note.key);
            command.velocity = static_cast<std::int8_t>(note.velocity);
            engine_.send(command);
            ++p.next;
        }
    }
    // Sounds whose notes are all sent stay until the mixer ends them: their
    // last notes may still be sounding.
}

}  // namespace clave::audio
