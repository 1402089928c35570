#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Measures on rendered sound, for the audio tests: mono samples, one a frame.
namespace clave::audio::signal {

inline std::vector<float> leftOf(const std::vector<float>& stereo) {
    std::vector<float> left(stereo.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

inline float peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// The first frame at or after `from` louder than `threshold`.
inline std::optional<std::size_t> firstAbove(const std::vector<float>& s, float threshold, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(s[i]) > threshold) return i;
    return std::nullopt;
}

// The fundamental of a steady stretch, by autocorrelation over lags of
// 60 Hz to 2 kHz, refined between lags.
inline double pitch(const std::vector<float>& s, std::size_t from, std::size_t length, int rate) {
    auto correlation = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + length; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
        return sum;
    };
    auto minLag = static_cast<std::size_t>(rate / 2000), maxLag = static_cast<std::size_t>(rate / 60);
    std::vector<double> c(maxLag + 2);
    double best = 0;
    for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
        c[lag] = correlation(lag);
        best = std::max(best, c[lag]);
    }
    // The first lag whose peak is nearly the best: the period, not a multiple of it.
    for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag)
        if (c[lag] >= c[lag - 1] && c[lag] >= c[lag + 1] && c[lag] > 0.9 * best) {
            double shift = 0.5 * (c[lag - 1] - c[lag + 1]) / (c[lag - 1] - 2 * c[lag] + c[lag + 1]);
            return rate / (static_cast<double>(lag) + shift);
        }
    return 0;
}

}  // namespace clave::audio::signal
