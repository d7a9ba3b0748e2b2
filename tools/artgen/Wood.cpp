#include "Wood.h"

#include "Noise.h"

#include <cmath>

namespace art {

Rgb woodAt(const WoodStyle& style, double across, double along)
{
    const Noise wander(style.seed);
    const Noise swell(style.seed + 1);
    const Noise fibre(style.seed + 2);
    const Noise fineFibre(style.seed + 3);
    const Noise pores(style.seed + 4);
    const Noise tone(style.seed + 5);
    const Noise hue(style.seed + 6);
    const Noise jitter(style.seed + 7);

    // Rings: distance from the pith, disturbed by slow, grain-stretched noise.
    const double warp = style.figure * 7.0 * wander.fbm(across * 0.008, along * 0.0016, 3);
    const double bulge = 26.0 * swell.fbm(across * 0.003, along * 0.0012, 2);
    const double dx = across - style.pith + 0.3 * warp;
    const double dz = style.depth + style.taper * along + bulge;
    const double radius = std::sqrt(dx * dx + dz * dz) + warp;
    // Years of good and poor growth: ring widths vary smoothly outwards.
    const double years = 1.1 * swell.at(radius * 0.045, 3.5);
    const double t = radius / style.ringSpacing + years + 0.03 * jitter.at(across * 0.35, along * 0.05);
    const double ring = std::floor(t);
    const double f = t - ring;

    // Within a ring the wood darkens slowly towards the late band, which ends
    // sharply where next spring's light wood begins. Rings differ in strength
    // and in where their late band starts.
    const double strength = 0.35 + 0.65 * unit(hash3(static_cast<std::int32_t>(ring), 7, style.seed));
    const double onset = 0.45 + 0.3 * unit(hash3(static_cast<std::int32_t>(ring), 11, style.seed));
    const double lateBand = smoothstep(onset, 0.97, f) * (1.0 - smoothstep(0.975, 1.0, f));
    double dark = 0.75 * strength * lateBand * lateBand + 0.08 * lateBand;

    // Fibres: long, fine streaks along the grain, darker in the late wood.
    const double streak = 0.40 * fibre.at(across * 0.55, along * 0.008)
                          + 0.30 * fineFibre.at(across * 1.2, along * 0.02)
                          + 0.30 * fibre.at(across * 0.22 + 91.0, along * 0.004);
    dark += (0.30 + 0.10 * lateBand) * streak;

    // Pores: thin dark dashes, most visible in the light spring wood.
    const double pore = pores.at(across * 2.6, along * 0.2);
    if (pore > 0.5)
        dark += (pore - 0.5) * 0.9 * (1.0 - 0.8 * lateBand);

    // Slow drift of depth of colour over the plank, partly in long streaks.
    dark += 0.14 * tone.fbm(across * 0.006, along * 0.0022, 3)
            + 0.10 * tone.fbm(across * 0.03 + 40.0, along * 0.002, 2);

    Rgb colour = mix(style.early, style.late, clamp01(dark));
    const double redder = 8.0 * hue.fbm(across * 0.004, along * 0.0018, 2) + 5.0 * (lateBand - 0.3);
    colour.r += redder;
    colour.b -= 0.6 * redder;
    return colour;
}

WoodStyle boxWood(std::uint32_t seed)
{
    return {seed, {172, 100, 50}, {92, 42, 16}, 11.0, 0.0, 60.0, 0.05, 1.0};
}

WoodStyle lightWood(std::uint32_t seed)
{
    return {seed, {216, 146, 80}, {146, 80, 34}, 5.0, 0.0, 50.0, 0.04, 0.6};
}

}  // namespace art
