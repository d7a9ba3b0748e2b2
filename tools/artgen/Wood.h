// Wood grain: a plank sawn from a log, seen on its face. The growth rings are
// cylinders around the log's pith; the face cuts them in near-parallel lines
// that bend into arches where it passes close to a ring's crown. On top come
// the fibres and pores that run along the grain and a slow drift of colour.
#pragma once

#include "Surface.h"

#include <cstdint>

namespace art {

struct WoodStyle {
    std::uint32_t seed;
    Rgb early;           // the light wood grown in spring
    Rgb late;            // the dark band grown in late summer
    double ringSpacing;  // logical px between growth rings
    double pith;         // across-grain position of the log's centre
    double depth;        // distance of the face from the pith at along = 0
    double taper;        // change of that distance per logical px along the grain
    double figure;       // how strongly the rings wander (0 = perfect circles)
};

// The colour of the plank at `across` / `along` logical px in its own frame
// (along runs with the grain).
Rgb woodAt(const WoodStyle& style, double across, double along);

// The orange-brown wood of the game box, and a lighter cut of it for the button.
WoodStyle boxWood(std::uint32_t seed);
WoodStyle lightWood(std::uint32_t seed);

}  // namespace art
