// orveld-headless: runs the game on the headless back-end, fed by scripted
// input, and reports how it ended.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_runner/headless_run.h"
#include "headless_runner/runner_options.h"
#include "platform/headless/input_script.h"

namespace {

// Reads the events of the script file; false (with the reason on standard
// error) when it cannot be read or has a bad line.
bool read_script(const std::string& path, std::vector<platform::ScriptEvent>& events) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "orveld-headless: cannot read " << path << "\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!platform::parse_input_script(text.str(), events, error)) {
    std::cerr << "orveld-headless: " << path << ": " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orveld::runner;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << platform::kInputScriptHelp;
      return 0;
    }
  }
  Options options;
  std::string error;
  if (!parse_arguments(args, options, error)) {
    std::cerr << "orveld-headless: " << error << "\n" << kUsage;
    return 2;
  }
  std::vector<platform::ScriptEvent> events;
  if (!options.script.empty() && !read_script(options.script, events)) return 2;
  return run_headless(options, events, nullptr, std::cout, std::cerr);
}
