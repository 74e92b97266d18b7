#pragma once
// The member actions that the creature and the village AI carry on alike:
// the decision gate, standing, the end of a walk's step, a human's shot and
// the blow of a strike, and a fighter's first choices. Where the two differ (how a member asks for a
// decision, decides and checks its chase), each passes its own rules.

#include <cstdint>

namespace orveld {

struct AiRules {
  /// 1 when the member's action is to be carried out in this world step.
  int32_t (*decide)(int32_t character);
  /// 1 when the member's chase asked for a new decision.
  int32_t (*chase)(int32_t character);
  /// Sets ORDER_THINK and stands the member where its action allows.
  void (*request_decision)(int32_t character);
};

/// A member that needs a decision takes it when the budget admits it (the
/// decision's answer says whether it acts on); one left waiting acts on
/// only when it stands. True when the member's action goes on.
bool passes_decision_gate(int32_t character, bool needs_decision, const AiRules& rules);

/// A request for a decision: sets ORDER_THINK and starts the stand action
/// of the stance when the action in progress may be cut (`interruptible`)
/// or thinking is now the member's only order.
void ask_for_decision(int32_t character, bool interruptible);

/// The stand animation, started again when it ends.
void carry_on_standing(int32_t character);

/// The walk up to the end of a step's animation: an empty path asks for a
/// decision, a facing away from the step turns. True when the step's
/// animation has ended.
bool walk_step_ended(int32_t character);

/// After a step: the chase check, then the drawn position moves to the cell
/// and the path on by one; the next step starts, or the member asks for a
/// decision at its destination or where its path was cut.
void finish_walk_step(int32_t character, const AiRules& rules);

/// A human's shot: a turn toward the destination first, the arrow at its
/// frame, the stand at the end.
void carry_on_human_shot(int32_t character);

/// A human fighter's first choices: drawing its weapons (a re-equipping
/// first), or, with a bow skill and arrows, a shot at a target in bow range
/// (`weapon_slot` becomes the bow's either way). True when one of them is
/// its action.
bool arm_or_shoot(int32_t character);

/// Sets off after the prey (an index), making it the target: 1 when the
/// walk starts; else the member stops, 0.
int32_t chase_prey(int32_t character, int32_t prey);

/// What a strike action came to in this world step.
enum class StrikeOutcome {
  GOES_ON,  // turning, the blow's animation running, or a new decision asked for
  KILLED,   // the blow killed the victim: the model pays and goes on
  STRUCK,   // the blow fell without killing (a miss included)
};

/// The strike up to its blow: the chase check, the turn toward the
/// destination, the blow's animation; then the blow at the living target,
/// with the victim's recoil and portrait. `victim` is set on KILLED.
StrikeOutcome carry_on_strike(int32_t character, const AiRules& rules, int32_t& victim);

}  // namespace orveld
