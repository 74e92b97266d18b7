/*
 * Holds the redraw bits; reset drops every request and the digest records the byte.
 */
#include "services/redraw_requests.h"

#include "common/state_registry.h"

namespace orveld {

uint8_t redraw_flags = 0;

void reset_redraw_requests() { redraw_flags = 0; }

namespace {

void digest_state(StateDigest& d) { d.add(redraw_flags); }

const StateEntry kState{"redraw_requests", reset_redraw_requests, digest_state};

}  // namespace

}  // namespace orveld
