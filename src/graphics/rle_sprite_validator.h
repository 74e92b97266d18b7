#pragma once
// The check every loader runs once on each sprite it reads from a file.
//
// The blitters trust a sprite completely: the unclipped path reads each row
// to its terminator, the clipped paths step by the row lengths, and neither
// looks at the width. A sprite that breaks one of these promises would write
// outside the clip rectangle or read past its block, so it never gets that far.

#include <cstddef>
#include <cstdint>
#include <span>

#include "common/rle_sprite.h"

namespace orveld {

/// The byte size of the sprite at the start of entry when it is well formed, else 0.
/// Well formed: the header and row lengths lie within the entry; every row is
/// at least its terminator; each row's runs, payload included, end exactly one
/// byte before its row length with the row's only 0 there; the runs of a row
/// cover at most width pixels; and all rows end within the entry.
size_t validate_rle_sprite(std::span<const uint8_t> entry, RlePayload payload);

/// Validates a sprite read from a file. A malformed sprite is blanked in place
/// into the empty sprite (width and height 0), so that whatever keeps its
/// address draws and converts nothing. Returns true when it was accepted.
/// An entry shorter than a header holds no sprite and cannot be blanked: its
/// holder must use empty_rle_sprite() instead.
bool accept_rle_sprite(std::span<uint8_t> entry, RlePayload payload);

}  // namespace orveld
