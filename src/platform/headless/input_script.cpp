/*
 * Turns script text into a list of timed input events. Each non-blank line, once its comment is
 * cut, is split into words. parse_line reads the kind of time, the time itself and the event name,
 * then every remaining word as a number, and then checks the count for that event. The last
 * pointer position carries over from line to line, so button events without coordinates use it.
 * The first bad line stops parsing with its line number, and events from earlier lines stay in
 * out.
 */
#include "platform/headless/input_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/messages.h"

namespace platform {

const char* const kInputScriptHelp =
    "Script lines (# starts a comment that runs to the end of the line):\n"
    "  tick N EVENT     after the game has run N ticks (0 = from the start)\n"
    "  ms N EVENT       when the virtual clock reaches N milliseconds\n"
    "EVENT:\n"
    "  keydown VK | keyup VK        virtual-key code, decimal or 0x.. (Escape = 27)\n"
    "  mousemove X Y                pointer at X, Y\n"
    "  lbuttondown [X Y] | lbuttonup [X Y] | rbuttondown [X Y] | rbuttonup [X Y]\n"
    "                               without X Y: at the last mousemove above\n"
    "  activate | deactivate        the game comes to / leaves the foreground\n"
    "  close                        the system closes the window\n";

namespace {

bool parse_number(const std::string& word, uint32_t& out) {
  // Hex needs the prefix plus at least one more character, so "0x" alone is read as decimal and
  // fails.
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  const char* first = word.data() + (hex ? 2 : 0);
  const char* last = word.data() + word.size();
  auto [end, ec] = std::from_chars(first, last, out, hex ? 16 : 10);
  // The whole word must be consumed: "12a", "-1" and "4294967296" (out of range) all fail.
  return ec == std::errc() && end == last && first != last;
}

struct ButtonMessage {
  const char* name;
  uint32_t message;
};
constexpr ButtonMessage kButtons[] = {{"lbuttondown", WM_LBUTTONDOWN},
                                      {"lbuttonup", WM_LBUTTONUP},
                                      {"rbuttondown", WM_RBUTTONDOWN},
                                      {"rbuttonup", WM_RBUTTONUP}};

// Parses one non-empty line; the reason of a failure goes to `error`.
bool parse_line(std::istringstream& words, ScriptEvent& event, int32_t& pointer,
                std::string& error) {
  std::string when, at, name;
  // A missing time leaves at empty, which fails as "bad time ''".
  words >> when >> at >> name;
  if (when == "tick") {
    event.when = ScriptEvent::When::at_tick;
  } else if (when == "ms") {
    event.when = ScriptEvent::When::at_ms;
  } else {
    error = "expected 'tick' or 'ms'";
    return false;
  }
  if (!parse_number(at, event.at)) {
    error = "bad time '" + at + "'";
    return false;
  }
  std::vector<uint32_t> args;
  // Every word after the event name must be a number, and this is checked before the name, so
  // "jump x" reports a bad number.
  for (std::string w; words >> w;) {
    uint32_t v;
    if (!parse_number(w, v)) {
      error = "bad number '" + w + "'";
      return false;
    }
    args.push_back(v);
  }
  auto want = [&](size_t n) {
    if (args.size() == n) return true;
    error = "'" + name + "' takes " + std::to_string(n) + " number(s)";
    return false;
  };
  if (name == "keydown" || name == "keyup") {
    if (!want(1)) return false;
    event.message = name == "keydown" ? WM_KEYDOWN : WM_KEYUP;
    event.wparam = args[0];
    return true;
  }
  if (name == "mousemove") {
    if (!want(2)) return false;
    // Updating pointer lets later button events reuse this position.
    pointer = make_point_lparam(static_cast<int32_t>(args[0]), static_cast<int32_t>(args[1]));
    event.message = WM_MOUSEMOVE;
    event.lparam = pointer;
    return true;
  }
  for (const auto& b : kButtons) {
    if (name != b.name) continue;
    // Two numbers move the pointer and no numbers use the last one; one or three numbers report
    // that the event takes 0.
    if (args.size() == 2)
      pointer = make_point_lparam(static_cast<int32_t>(args[0]), static_cast<int32_t>(args[1]));
    else if (!want(0))
      return false;
    event.message = b.message;
    event.lparam = pointer;
    return true;
  }
  if (name == "activate" || name == "deactivate") {
    if (!want(0)) return false;
    event.message = WM_ACTIVATEAPP;
    // wparam is 1 for activate and 0 for deactivate.
    event.wparam = name == "activate" ? 1 : 0;
    return true;
  }
  if (name == "close") {
    if (!want(0)) return false;
    event.message = WM_CLOSE;
    return true;
  }
  error = "unknown event '" + name + "'";
  return false;
}

}  // namespace

bool parse_input_script(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
  std::istringstream lines{std::string(text)};
  // A button event before any mousemove uses lparam 0.
  int32_t pointer = 0;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // With no '#', find gives npos, min reduces it to the size, and nothing is erased.
    line.erase(std::min(line.find('#'), line.size()));  // a comment runs to the end of the line
    // Blank lines, including a lone '\r' from CRLF text, are skipped but still counted for error
    // numbers.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream words(line);
    // Each line starts from a fresh event, so fields the line does not set keep their ScriptEvent
    // defaults.
    ScriptEvent event;
    std::string reason;
    if (!parse_line(words, event, pointer, reason)) {
      error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    out.push_back(event);
  }
  return true;
}

}  // namespace platform
