/*
 * Defines the six option flags; reset and the digest both walk kOptionsInFileOrder, so an option
 * left out of that array would be neither cleared nor digested.
 */
#include "services/options.h"

#include "common/state_registry.h"

namespace orveld {

int32_t option_additive_flames = 0;
int32_t option_day_night = 0;
int32_t option_night_lights = 0;
int32_t option_music = 0;
int32_t option_shadows = 0;
int32_t option_sound_effects = 0;

void reset_options() {
  for (int32_t* option : kOptionsInFileOrder) *option = 0;
}

namespace {

void digest_state(StateDigest& d) {
  for (const int32_t* option : kOptionsInFileOrder) d.add(*option);
}

const StateEntry kState{"options", reset_options, digest_state};

}  // namespace

}  // namespace orveld
