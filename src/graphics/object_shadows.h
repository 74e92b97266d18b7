#pragma once
// The shadows of everything that stands on the map, gathered as shadow spans
// before any figure is drawn, so that they lie under every figure.

namespace orveld {

/// Adds the shadows of the characters of the groups on the current map (the
/// dead too, but not those whose graphics are still loading), of every
/// human's worn equipment, and of the map objects with fewer than two flames.
void add_object_layer_shadows();

}  // namespace orveld
