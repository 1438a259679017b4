#pragma once

#include <cstdint>
#include <span>

#include "desktop/rasteriser.h"
#include "desktop/workers.h"

namespace lockmere {

/// How many pixels a halo reaches beyond what casts it.
int spreadOf(const Glow& glow);

/// Fills a raster with the white halo of what covers it: `covered` holds, for each of its pixels,
/// how much is covered, from 0 to 255. Large halos are spread on all the workers.
void paintHalo(const Raster& raster, std::span<const std::uint8_t> covered, const Glow& glow,
               Workers& workers);

}  // namespace lockmere
