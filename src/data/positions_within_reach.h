#pragma once
// A position read from a world file or a save may be anything. The load
// brings every character's pixel position and every shown pile's drawn
// position within reach once (`within_pixel_reach`), so that the sprites,
// the view, the aim and the drawing add to them without overflow; nothing
// after the load puts them out of reach again: the game places characters
// and piles only at cell centres.

namespace orveld {

/// Brings the positions of the character and ground-pile tables within reach.
void bring_positions_within_reach();

}  // namespace orveld
