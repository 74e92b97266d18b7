// The input script of the headless runner, as the README shows it.

#include "platform/headless/input_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace orveld {
namespace {

using platform::ScriptEvent;

// The script lines of the README's example: its indented lines that start
// with "tick " or "ms ", comments and all.
std::string readme_script() {
  // ORVELD_SOURCE_DIR names the directory the README is read from; a missing file yields an empty
  // script, and the '#' check below then fails.
  std::ifstream readme(std::string(ORVELD_SOURCE_DIR) + "/README.md");
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
  // returning void, and this one returns the script.
  EXPECT_TRUE(readme) << "cannot read README.md";
  std::string script;
  // rfind with position 0 only matches at the start, so this is a starts-with test: only lines
  // indented by exactly four spaces and then "tick " or "ms " are taken.
  for (std::string line; std::getline(readme, line);)
    if (line.rfind("    tick ", 0) == 0 || line.rfind("    ms ", 0) == 0) script += line + "\n";
  return script;
}

TEST(InputScript, TheReadmeExampleParsesWithItsComments) {
  const std::string script = readme_script();
  // Without a '#' in the example, the parse below would no longer test that comments after events
  // are dropped.
  ASSERT_NE(script.find('#'), std::string::npos) << "the example has comments after its events";
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(platform::parse_input_script(script, events, error)) << error;
  // Every pointer event carries the same packed point: x 320 in the low 16 bits, y 240 in the
  // high.
  const int32_t pointer = platform::make_point_lparam(320, 240);
  const ScriptEvent::When tick = ScriptEvent::When::at_tick, ms = ScriptEvent::When::at_ms;
  // The events are compared by index in all five fields, so the parser must keep the script's
  // order as well as each value.
  const ScriptEvent want[] = {
      {tick, 3, platform::WM_KEYDOWN, 27, 0},        {tick, 4, platform::WM_KEYUP, 0x10, 0},
      {ms, 1500, platform::WM_MOUSEMOVE, 0, pointer}, {ms, 1500, platform::WM_LBUTTONDOWN, 0, pointer},
      {ms, 1560, platform::WM_LBUTTONUP, 0, pointer}, {ms, 2000, platform::WM_ACTIVATEAPP, 0, 0},
      {tick, 50, platform::WM_CLOSE, 0, 0},
  };
  // The sizes must match before the loop, or it would index past want when the parser yields too
  // many events.
  ASSERT_EQ(events.size(), std::size(want));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].when, want[i].when) << "event " << i;
    EXPECT_EQ(events[i].at, want[i].at) << "event " << i;
    EXPECT_EQ(events[i].message, want[i].message) << "event " << i;
    EXPECT_EQ(events[i].wparam, want[i].wparam) << "event " << i;
    EXPECT_EQ(events[i].lparam, want[i].lparam) << "event " << i;
  }
}

TEST(InputScript, ACommentEndsTheLineWhereverItStarts) {
  // Each text must give exactly one keydown of 27: a comment after a space, one right after the
  // number, '#' after a tab with a CRLF ending, and whole-line comments, indented or not.
  const char* const lines[] = {
      "tick 3 keydown 27 # Escape\n",
      "tick 3 keydown 27# Escape\n",
      "tick 3 keydown 27\t#\r\n",
      "# a note\ntick 3 keydown 27\n   # an indented note\n",
  };
  for (const char* text : lines) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(platform::parse_input_script(text, events, error)) << text << error;
    ASSERT_EQ(events.size(), 1u) << text;
    EXPECT_EQ(events[0].message, platform::WM_KEYDOWN) << text;
    EXPECT_EQ(events[0].wparam, 27u) << text;
  }
  // What stands before the comment must still be a whole event.
  std::vector<ScriptEvent> events;
  std::string error;
  EXPECT_FALSE(platform::parse_input_script("\ntick 3 keydown # 27\n", events, error));
  EXPECT_EQ(error, "line 2: 'keydown' takes 1 number(s)");
}

}  // namespace
}  // namespace orveld
