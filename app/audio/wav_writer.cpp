/*
 * Writes a header with zero sizes, appends the samples behind it, and on closing returns to the
 * start to write the header again with the final frame count. The destructor closes as well, so
 * the sizes are filled in even without an explicit call.
 */
#include "wav_writer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace clave::audio {

namespace {
// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::ofstream& out, std::uint16_t v) {
    std::array<char, 2> b{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b.data(), b.size());
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBytesPerSample = 2;
}  // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate)
    : file_(path, std::ios::binary | std::ios::trunc), sampleRate_(sampleRate) {
    if (file_) writeHeader();
}

WavWriter::~WavWriter() { close(); }

void WavWriter::writeHeader() {
    auto data = static_cast<std::uint32_t>(frames_ * kChannels * kBytesPerSample);
    file_.write("RIFF", 4);
    // Counts the bytes after this field: 36 of header plus the samples, so 2,000 frames give
    // 8,036.
    put32(file_, 36 + data);
    file_.write("WAVEfmt ", 8);
    put32(file_, 16);
    put16(file_, 1);  // PCM
    put16(file_, kChannels);
    put32(file_, static_cast<std::uint32_t>(sampleRate_));
    put32(file_, static_cast<std::uint32_t>(sampleRate_) * kChannels * kBytesPerSample);
    put16(file_, kChannels * kBytesPerSample);
    put16(file_, 8 * kBytesPerSample);
    file_.write("data", 4);
    put32(file_, data);
}

void WavWriter::write(const float* stereo, std::size_t frames) {
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        double v = std::clamp(static_cast<double>(stereo[i]), -1.0, 1.0);
        put16(file_, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    frames_ += frames;
}

bool WavWriter::close() {
    // A second call only reports the state, so the destructor does not rewrite the header.
    if (closed_) return good();
    closed_ = true;
    if (!file_) return false;
    file_.seekp(0);
    writeHeader();
    file_.flush();
    return good();
}

}  // namespace clave::audio
