#pragma once
// The order of work of the game tick, for tests. The tick notes each
// operation it calls on another module, by a stable name (the operation's
// name, with up to two of its arguments), before it calls it; a test reads
// the steps back and checks their order whatever the operations themselves
// do, and may act in the middle of a tick from an observer.
//
// Off in the game: a note is then one test of a flag. When on, the trace keeps
// at most kStepTraceSize steps and counts the rest as dropped, so it never
// grows however long the game runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orveld {

inline constexpr size_t kStepTraceSize = 64;

/// Notes a step; `name` is a string literal (a text argument, such as a
/// clip's file name, is written into it).
void trace_step(const char* name);
void trace_step(const char* name, int32_t arg);
void trace_step(const char* name, int32_t arg1, int32_t arg2);

/// Switches the trace on or off; either way it starts empty.
void enable_step_trace(bool on);
/// The steps since the trace was last emptied, oldest first, as "name" or
/// "name arg" or "name arg1,arg2".
std::vector<std::string> traced_steps();
/// Steps not kept because the trace was full.
size_t dropped_steps();
void clear_step_trace();
/// Called with every step noted while the trace is on, full or not.
void set_step_observer(std::function<void(const std::string&)> observer);

/// Off, empty and without an observer.
void reset_step_trace();

}  // namespace orveld
