#pragma once

#include "desktop/rasteriser.h"

namespace lockmere {

/// How many pixels a halo reaches beyond what casts it.
int spreadOf(const Glow& glow);

/// Replaces a drawing by its white halo.
void turnIntoHalo(Raster& raster, const Glow& glow);

}  // namespace lockmere
