#pragma once
// The program's entry: start-up, the message loop and its pacing of the
// game at one tick every 60 ms.

#include <cstdint>

namespace orveld {

/// The entry function: 1 after an orderly end of the message loop, 0 when
/// the start-up fails. The previous instance and the command line are not used.
int32_t WinMain(uintptr_t instance, uintptr_t previous_instance, const char* command_line,
                int32_t show_flag);

/// Steps 1 to 14 of the start-up; false when the program must end with 0.
bool start_up(int32_t show_flag);

/// What one pass of the message loop did.
enum class LoopStep {
  dispatched,  // a message was handled
  ticked,      // the tick message was sent and served
  idle,        // nothing to do yet
  ended,       // the loop is over
};

/// One pass of the message loop; run_main_loop repeats it until `ended`.
LoopStep main_loop_step();
void run_main_loop();

/// Seeds the random generator from the local time of day and returns the
/// seed: hour, minute, second and hundredths, one byte each from the lowest.
uint32_t seed_random_from_clock();

}  // namespace orveld
