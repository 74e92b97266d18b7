#include "graphics/ambient_light.h"

#include <limits>

#include "common/random.h"
#include "common/saturate.h"
#include "common/state_registry.h"
#include "services/options.h"
#include "world/map_terrain.h"
#include "world/world_step.h"

namespace orveld {

int32_t is_night = 0;
int32_t clear_sky = 0;

const std::array<uint16_t, kDayPhaseCount> day_phase_starts{1800,  1830,  3570,  3600,  5400,  8100,
                                                             11700, 11880, 11910, 16155, 16200, 18900};

const std::array<LightValue, kMapCount> cave_light = [] {
  std::array<LightValue, kMapCount> light{};
  for (int32_t map = 43; map <= 55; ++map) light[map] = make_light_value(-1, -1, -1);
  light[42] = make_light_value(-70, 0, 0);
  light[44] = make_light_value(-20, -1, -70);
  light[45] = make_light_value(0, -50, -50);
  return light;
}();

namespace {

// The products with fractions are truncated at more than double precision:
// at dusk, 50 + 30 x 0.6666666666666666 must stay short of 70, which the
// double sum rounds up to. A 64-bit mantissa holds these products and sums
// exactly (the constant's 53 bits times a step count of a few bits).
static_assert(std::numeric_limits<long double>::digits >= 64, "exact light products need a 64-bit mantissa");

long double times(double constant, int32_t h) { return static_cast<long double>(constant) * h; }

struct SkyLight {
  int32_t high = 0, mid = 0, low = 0;
  bool night = false;
};

SkyLight night(int32_t high, int32_t mid, int32_t low) { return {high, mid, low, true}; }

// The moonless (cloudy) night.
constexpr SkyLight kDarkNight{-60, -70, -70, true};

SkyLight sky_light_at(int32_t t) {
  if (t < day_phase_starts[0]) return {};
  int32_t phase = kDayPhaseCount - 1;
  while (t < day_phase_starts[phase]) --phase;
  const int32_t d = t - day_phase_starts[phase];
  const int32_t h = d / 2;
  const bool clear = clear_sky != 0;
  switch (phase) {
    case 0:  // sunrise warms the light
      return d <= 24 ? SkyLight{h, h / 2, 0} : SkyLight{12, 6, 0};
    case 1:
      return {12, 6, 0};
    case 2: {
      const int32_t k = (24 - d) / 2;
      return d <= 24 ? SkyLight{k, k / 2, 0} : SkyLight{};
    }
    case 3:
      return {};
    case 4:  // dusk
      if (d <= 100) return {truncate_to_int(times(0.2, h)), truncate_to_int(times(-0.4, h)), -h};
      return {10, -20, -50};
    case 5:  // nightfall
      if (d <= 60)
        return night(truncate_to_int(10 - times(0.3333333333333333, h)), -20 - h,
                     truncate_to_int(-50 - times(0.6666666666666666, h)));
      return night(0, -50, -70);
    case 6:
      return d <= 120 ? night(-h, -50 - h / 3, -70) : kDarkNight;
    case 7:  // the moon rises on a clear night
      if (!clear) return kDarkNight;
      return d <= 40 ? night(-60, h - 70, -70) : night(-60, -50, -70);
    case 8:
      return clear ? night(-60, -50, -70) : kDarkNight;
    case 9:  // and sets
      if (!clear) return kDarkNight;
      return d <= 40 ? night(-60, -50 - h, -70) : kDarkNight;
    case 10:  // dawn
      if (d <= 100) return night(truncate_to_int(times(0.5988023952095808, h) - 60), h / 5 - 70, h - 70);
      return night(-30, -60, -20);
    default:  // morning
      return d <= 120 ? SkyLight{h / 2 - 30, h - 60, h / 3 - 20} : SkyLight{};
  }
}

}  // namespace

LightValue compute_ambient_light() {
  is_night = 0;
  const int32_t t = place_in_cycle(world_step_counter, kDaySteps);
  // The sky is rolled only by a frame drawn at the day's very first step.
  if (t == 0) clear_sky = random_next() % 100 < 90 ? 1 : 0;
  if (fixed_light_map != 0) return current_map >= 0 && current_map < kMapCount ? cave_light[current_map] : 0;
  if (option_day_night == 0) return 0;
  const SkyLight sky = sky_light_at(t);
  is_night = sky.night ? 1 : 0;
  return make_light_value(sky.high, sky.mid, sky.low);
}

void reset_ambient_light() {
  is_night = 0;
  clear_sky = 0;
}

namespace {

void digest_state(StateDigest& d) { d.add_all(is_night, clear_sky); }

const StateEntry kState{"ambient_light", reset_ambient_light, digest_state};

}  // namespace

}  // namespace orveld
