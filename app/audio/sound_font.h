#pragma once

namespace clave::audio {

// The General MIDI SoundFont of Debian's timgm6mb-soundfont: small (6 MB),
// loaded in a third of a second, with a clear piano, bass and drum kit.
inline constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace clave::audio
