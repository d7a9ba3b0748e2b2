// Deterministic randomness for the picture generator: an integer hash, a
// seeded generator and 2-D gradient noise. Everything here depends only on
// its seed and arguments, so the pictures come out the same on every run.
#pragma once

#include <cstdint>

namespace art {

std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed);

// A value in [0, 1) from a hash.
inline double unit(std::uint32_t h) { return h * (1.0 / 4294967296.0); }

// splitmix64: small, fast and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    std::uint64_t next();
    double uniform();                       // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state;
};

// Gradient noise on the integer lattice, roughly in [-1, 1], smooth, zero at
// every lattice point.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed(seed) {}
    double at(double x, double y) const;
    // Sum of `octaves` layers, each at twice the frequency and half the weight
    // of the one before, scaled back to roughly [-1, 1].
    double fbm(double x, double y, int octaves) const;

private:
    std::uint32_t seed;
};

double smoothstep(double edge0, double edge1, double x);
double mix(double a, double b, double t);
double clamp01(double x);

}  // namespace art
