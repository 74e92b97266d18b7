#pragma once
// The light tables of the day-and-night light, built at start-up for the
// display's colour depth.

namespace orveld {

/// Builds the light tables for `colour_depth`.
void build_light_tables();

}  // namespace orveld
