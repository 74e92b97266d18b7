#pragma once
// The sorting of everything that stands on the map into the depth list by
// the screen row of its sprite's bottom: map objects, living characters,
// then missiles.

namespace orveld {

/// Fills the (emptied) depth list with the map objects, the living
/// characters of the groups on the current map and the missiles that lie in
/// the play area; resolves the map objects whose graphics have arrived.
void sort_object_layer();

}  // namespace orveld
