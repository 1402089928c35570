/*
 * Renders timed notes in stretches cut wherever something changes. render() settles on a voice
 * once loading is over, moves the queued commands into notes_, then repeats: runDue() stops and
 * starts what is due, nextChange() finds how far the sound stays as it is, the backend plays that
 * far and stepFades() moves the fades on. notes_ and channels_ are the audio thread's own; the
 * other threads reach it through the command queue and the atomics. notes_ has no order: an entry
 * is removed by moving the last one into its place, so a loop must then look at the same index
 * again.
 */
#include "music_engine.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "fluid_synth_backend.h"

namespace clave::audio {

namespace {
// While a fade runs, the volume moves this often.
constexpr std::int64_t kFadeSlice = 32;
// The volume for the slice about to play, so the last slice is already silent.
double fadeVolume(std::int64_t fadeLeft) {
    // With 256 frames left the next slice plays at 224/256 = 0.875; with 32 or fewer left it plays
    // at 0.
    return static_cast<double>(std::max<std::int64_t>(0, fadeLeft - kFadeSlice)) / static_cast<double>(MusicEngine::kFadeFrames);
}
}  // namespace

MusicEngine::MusicEngine(int sampleRate) : sampleRate_(sampleRate), tones_(sampleRate) {}

MusicEngine::~MusicEngine() {
    // The loader thread writes this object's members, so it must finish before they are destroyed.
    if (loader_.joinable()) loader_.join();
}

void MusicEngine::loadSoundFont(const std::string& path) {
    // Set before the thread starts, so that a render() in the meantime waits for the font and does
    // not settle on tones.
    load_.store(Load::Loading, std::memory_order_release);
    loader_ = std::thread([this, path] {
        std::string error;
        auto backend = FluidSynthBackend::load(path, sampleRate_, error);
        // fluid_ and loadError_ are written before the release store to load_, so a thread that
        // reads Ready or Failed with acquire sees them complete.
        fluid_ = std::move(backend);
        loadError_ = error;
        load_.store(fluid_ ? Load::Ready : Load::Failed, std::memory_order_release);
    });
}

void MusicEngine::useTones() { load_.store(Load::Failed, std::memory_order_release); }

void MusicEngine::waitUntilLoaded() {
    if (loader_.joinable()) loader_.join();
}

MusicEngine::Voice MusicEngine::voice() const {
    switch (load_.load(std::memory_order_acquire)) {
        case Load::Ready: return Voice::SoundFont;
        case Load::Failed: return Voice::Tones;
        default: return Voice::Loading;
    }
}

std::string MusicEngine::loadError() const { return voice() == Voice::Tones ? loadError_ : std::string(); }

void MusicEngine::switchVoiceIfReady() {
    // The voice is chosen once and then kept. Load::None counts as tones below, so loadSoundFont()
    // has to come before the first render().
    if (backend_ != nullptr) return;
    Load load = load_.load(std::memory_order_acquire);
    if (load == Load::Ready) backend_ = fluid_.get();
    else if (load == Load::Failed || load == Load::None) backend_ = &tones_;
    if (backend_ == nullptr) return;
    // Sounds asked for while loading start now, those whose notes are not over.
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].busy) backend_->setInstrument(static_cast<int>(c), channels_[c].instrument);
    // runDue() marks and removes notes on time even without a backend, so the ones marked as
    // sounding here are those that should be heard now.
    for (std::size_t i = 0; i < noteCount_; ++i)
        if (notes_[i].sounding) backend_->noteOn(notes_[i].channel, notes_[i].key, notes_[i].velocity);
}

void MusicEngine::take(const AudioCommand& command) {
    // A rewind acts as soon as it is taken, not at its frame, since it has to reach the notes
    // before they start. It needs no entry in notes_, so it also works when that is full.
    if (command.kind == AudioCommand::Kind::Rewind) {
        rewind(command.group, command.start);
        return;
    }
    if (noteCount_ == notes_.size()) {
        // More notes waiting than any movie plays: a note is let go, but a
        // stop is never lost, or its voices would sound on.
        if (command.kind == AudioCommand::Kind::StopGroup)
            stopGroup(command.group, static_cast<std::int64_t>(framesRendered_.load(std::memory_order_relaxed)));
        return;
    }
    Note& note = notes_[noteCount_++];
    note = Note{};
    note.group = command.group;
    note.start = command.start;
    if (command.kind == AudioCommand::Kind::StopGroup) {
        note.stop = true;
        return;
    }
    note.end = command.end;
    note.instrument = command.instrument;
    note.key = command.key;
    note.velocity = command.velocity;
}

// Gives the channel that already plays this group and instrument, unless it is fading. Otherwise a
// free channel beats a busy one, and among equals the smallest lastUsed wins, so a channel never
// used (-1) goes first. A fading channel stays busy until its fade ends.
int MusicEngine::channelFor(std::uint64_t group, int instrument, std::int64_t now) {
    int chosen = -1;
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        const Channel& ch = channels_[c];
        if (ch.busy && !ch.fading && ch.group == group && ch.instrument == instrument) return static_cast<int>(c);
        // Otherwise a free channel, the one unused longest; failing that, the
        // busy one unused longest gives way.
        if (chosen < 0) {
            chosen = static_cast<int>(c);
            continue;
        }
        const Channel& best = channels_[static_cast<std::size_t>(chosen)];
        bool better = ch.busy == best.busy ? ch.lastUsed < best.lastUsed : !ch.busy && !ch.fading;
        if (better) chosen = static_cast<int>(c);
    }
    auto index = static_cast<std::size_t>(chosen);
    Channel& ch = channels_[index];
    if (ch.busy || ch.fading) {
        if (backend_ != nullptr) backend_->silence(chosen);
        for (std::size_t i = 0; i < noteCount_;)
            if (notes_[i].channel == chosen && notes_[i].sounding) notes_[i] = notes_[--noteCount_];
            else ++i;
    }
    ch = Channel{group, instrument, now, 0, false, true};
    if (backend_ != nullptr) {
        backend_->setInstrument(chosen, instrument);
        // The channel's last fade may have left its volume at 0.
        backend_->setVolume(chosen, 1);
    }
    return chosen;
}

void MusicEngine::start(Note& note, std::int64_t now) {
    note.channel = channelFor(note.group, note.instrument, now);
    note.sounding = true;
    channels_[static_cast<std::size_t>(note.channel)].lastUsed = now;
    if (backend_ != nullptr) backend_->noteOn(note.channel, note.key, note.velocity);
}

int MusicEngine::channelIndex(const Channel& channel) const { return static_cast<int>(&channel - channels_.data()); }

// Starts the fade on the group's channels and drops its notes, sounding or pending. No noteOff is
// sent: the voices sound on under the falling volume until stepFades() silences the channel. Other
// stops still waiting for their frame stay in the list.
void MusicEngine::stopGroup(std::uint64_t group, std::int64_t now) {
    for (Channel& ch : channels_)
        if (ch.busy && !ch.fading && ch.group == group) {
            ch.fading = true;
            ch.fadeLeft = kFadeFrames;
            ch.lastUsed = now;
            if (backend_ != nullptr) backend_->setVolume(channelIndex(ch), fadeVolume(ch.fadeLeft));
        }
    for (std::size_t i = 0; i < noteCount_;)
        if (notes_[i].group == group && !notes_[i].stop) notes_[i] = notes_[--noteCount_];
        else ++i;
}

void MusicEngine::rewind(std::uint64_t group, std::int64_t from) {
    for (std::size_t i = 0; i < noteCount_;) {
        Note& note = notes_[i];
        if (note.group != group || note.stop) {
            ++i;
            continue;
        }
        if (note.start < from) {
            // A note from 2,000 to 8,000 rewound to 4,000 now ends at 4,000; one that ended
            // earlier keeps its end.
            note.end = std::min(note.end, std::max(from, note.start + 1));
            ++i;
            continue;
        }
        // Come too late to be dropped before it started: let go at once, it is played again later.
        if (note.sounding && backend_ != nullptr) backend_->noteOff(note.channel, note.key);
        note = notes_[--noteCount_];
    }
}

void MusicEngine::runDue(std::int64_t now) {
    // Stops first: a sound stopped at the frame its note was due plays no more.
    for (std::size_t i = 0; i < noteCount_;) {
        if (notes_[i].stop && notes_[i].start <= now) {
            // Copied first, because the next line overwrites the entry.
            std::uint64_t group = notes_[i].group;
            notes_[i] = notes_[--noteCount_];
            stopGroup(group, now);
            // stopGroup() may have moved entries about, so the search begins again.
            i = 0;
            continue;
        }
        ++i;
    }
    for (std::size_t i = 0; i < noteCount_;) {
        Note& note = notes_[i];
        if (note.sounding && note.end <= now) {
            if (backend_ != nullptr) backend_->noteOff(note.channel, note.key);
            channels_[static_cast<std::size_t>(note.channel)].lastUsed = now;
            note = notes_[--noteCount_];
            continue;
        }
        // A note that comes late but is not over starts now and keeps its end: one from 2,000 to
        // 8,000 taken up at 3,000 plays for 5,000 frames.
        if (!note.stop && !note.sounding && note.start <= now) {
            if (note.end <= now) {  // arrived too late to be heard at all
                note = notes_[--noteCount_];
                continue;
            }
            start(note, now);
        }
        ++i;
    }
}

// At frame 1,000 with the buffer ending at 1,480, a note due at 1,200 gives 1,200; a fade with 256
// frames left gives 1,032 instead.
std::int64_t MusicEngine::nextChange(std::int64_t now, std::int64_t limit) const {
    std::int64_t next = limit;
    for (std::size_t i = 0; i < noteCount_; ++i) {
        const Note& note = notes_[i];
        std::int64_t at = note.sounding ? note.end : note.start;
        if (at > now) next = std::min(next, at);
    }
    for (const Channel& ch : channels_)
        if (ch.fading) next = std::min(next, now + std::min(kFadeSlice, ch.fadeLeft));
    // At least one frame ahead, so the loop in render() moves on.
    return std::max(next, now + 1);
}

void MusicEngine::stepFades(std::int64_t frames) {
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        Channel& ch = channels_[c];
        if (!ch.fading) continue;
        ch.fadeLeft -= frames;
        int channel = static_cast<int>(c);
        if (ch.fadeLeft > 0) {
            // The frames just rendered are already counted, so this sets the volume for the next
            // slice.
            if (backend_ != nullptr) backend_->setVolume(channel, fadeVolume(ch.fadeLeft));
            continue;
        }
        // Ends the voices that stopGroup() left sounding before the channel is marked free for
        // another sound.
        if (backend_ != nullptr) backend_->silence(channel);
        ch.fading = false;
        ch.busy = false;
        ch.group = 0;
    }
}

void MusicEngine::render(float* stereo, std::size_t frames) {
    switchVoiceIfReady();
    while (auto command = commands_.pop()) take(*command);
    auto now = static_cast<std::int64_t>(framesRendered_.load(std::memory_order_relaxed));
    const std::int64_t end = now + static_cast<std::int64_t>(frames);
    while (now < end) {
        runDue(now);
        std::int64_t next = nextChange(now, end);
        auto count = static_cast<std::size_t>(next - now);
        if (backend_ != nullptr) backend_->render(stereo, count);
        else std::memset(stereo, 0, count * 2 * sizeof(float));
        stepFades(next - now);
        stereo += 2 * count;
        now = next;
    }
    // Stored once, after the whole buffer is rendered, so framesRendered() moves in whole buffers.
    // It advances during loading too, which keeps the notes on time.
    framesRendered_.store(static_cast<std::uint64_t>(end), std::memory_order_release);
}

}  // namespace clave::audio
