/*
 * Provides the generator's seeded randomness: an integer mixer, a lattice hash built from it, a
 * splitmix64 counter, and gradient noise whose corner gradients the lattice hash picks, with fbm
 * layering that noise. Only Rng changes any state between calls.
 */
#include "Noise.h"

#include <cmath>

namespace art {

std::uint32_t hash32(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return hash32(static_cast<std::uint32_t>(x) * 0x9E3779B1U
                  ^ hash32(static_cast<std::uint32_t>(y) * 0x85EBCA77U ^ hash32(seed)));
}

std::uint64_t Rng::next()
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The top 53 bits of next() are each exactly representable as a double, and the scale maps
    // them onto [0, 1), never reaching 1 itself.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

// Eight gradient directions, written out so that no trigonometry is involved.
constexpr double kS = 0.70710678118654752;
constexpr double kGradient[8][2] = {
    {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {kS, kS}, {-kS, kS}, {kS, -kS}, {-kS, -kS},
};

// The quintic 6t⁵ − 15t⁴ + 10t³ runs from 0 at t = 0 to 1 at t = 1, with zero first and second
// derivatives at both ends, so neighbouring cells join smoothly.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double Noise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double dx = x - fx;
    const double dy = y - fy;

    auto corner = [&](int cx, int cy) {
        // The low three hash bits pick one of the eight gradients; the corner's value is that
        // gradient dotted with the offset from the corner, so it is 0 at the corner itself, which
        // makes at() 0 on every lattice point.
        const double* g = kGradient[hash3(ix + cx, iy + cy, seed) & 7];
        return g[0] * (dx - cx) + g[1] * (dy - cy);
    };
    const double u = fade(dx);
    const double v = fade(dy);
    const double top = mix(corner(0, 0), corner(1, 0), u);
    const double bottom = mix(corner(0, 1), corner(1, 1), u);
    return 1.4 * mix(top, bottom, v);
}

double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattice zeros of the layers do not line up.
        sum += weight * at(x + i * 17.31, y - i * 9.17);
        total += weight;
        weight *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights keeps fbm in the range of at(): with 3 octaves, total = 1 +
    // 0.5 + 0.25 = 1.75.
    return sum / total;
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

}  // namespace art
