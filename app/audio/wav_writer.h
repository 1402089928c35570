#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace clave::audio {

// Writes 16-bit stereo PCM to a WAV file; the header's sizes are filled in
// by close(). Samples beyond -1..1 are clipped.
class WavWriter {
public:
    WavWriter(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool good() const { return static_cast<bool>(file_); }
    void write(const float* stereo, std::size_t frames);
    // False when the file could not be written in full.
    bool close();
    std::uint64_t framesWritten() const { return frames_; }

private:
    void writeHeader();
    std::ofstream file_;
    int sampleRate_;
    std::uint64_t frames_ = 0;
    bool closed_ = false;
};

}  // namespace clave::audio
