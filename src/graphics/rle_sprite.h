#pragma once
// The run-length sprite format lies below the rules, which hit-test map
// objects by their pixels; the renderer's files keep including it here.

#include "common/rle_sprite.h"
