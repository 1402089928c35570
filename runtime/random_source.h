#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace clave {

// Uniform numbers in [0, 1) from a seedable generator.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // 53 random bits scaled into [0, 1): never 1, unlike generate_canonical on some libraries.
    double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// Rounds to the nearest whole number, halves up (2.5 -> 3, -2.5 -> -2).
inline double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace clave
