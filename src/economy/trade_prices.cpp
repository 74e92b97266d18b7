// Prices of an exchange: each step of the formulas is held in single
// precision, as the game holds it, which decides where the truncation lands.

#include "common/saturate.h"
#include "economy/exchange.h"

namespace orveld {
namespace {

// A shop of an independent village or a private person takes a third more.
bool dear_partner() { return exchange_partner > 0; }

// Trade skill the hero has over the partner.
int32_t skill_lead() {
  const int32_t h = hero >= 0 && hero < kCharacterCount ? characters[hero].trade_skill : 0;
  return h - characters[interlocutor].trade_skill;
}

bool has_partner() { return interlocutor >= 0 && interlocutor < kCharacterCount; }

// A price is 0 only for goods worth nothing: anything else costs at least 1.
int32_t price_of(float f) {
  if (f == 0.0f) return 0;
  if (f < 1.0f) return 1;
  return truncate_to_int(f);
}

}  // namespace

int32_t compute_selling_price(int32_t value) {
  if (!has_partner()) return value;
  float f = static_cast<float>((skill_lead() * 0.002 + 1) * (value * 0.5));
  if (dear_partner()) f = static_cast<float>(f * 0.6666666666666666);
  return price_of(f);
}

int32_t compute_buying_price(int32_t value) {
  if (!has_partner()) return value;
  float f = static_cast<float>((1 - skill_lead() * 0.002) * value);
  if (dear_partner()) f = static_cast<float>(f * 1.5);
  return price_of(f);
}

}  // namespace orveld
