// Keeps the include graph one-way: every quoted #include under src/ must name
// a file of the same layer or a lower one, by the layer table of the house
// rules (DEVELOPERS.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path source_dir() { return fs::path(ORVELD_SOURCE_DIR); }

// Layer numbers by folder (or by file directly under src/), read from the
// rows "| n | `a`, `b` | ... |" of the table.
std::map<std::string, int> read_layer_table(const std::string& rules) {
  std::map<std::string, int> layers;
  static const std::regex row(R"(^\| (\d+) \| ([^|]+) \|)");
  static const std::regex name("`([^`]+)`");
  std::istringstream lines(rules);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    const int layer = std::stoi(m[1]);
    const std::string names = m[2];
    for (std::sregex_iterator it(names.begin(), names.end(), name), end; it != end; ++it)
      layers[(*it)[1]] = layer;
  }
  return layers;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder of a path below src/ (or the file's name when it lies in src/).
std::string top_of(const fs::path& relative) { return relative.begin()->string(); }

// Every include whose layer is above the including file's layer, and every
// file or include whose folder the table does not name.
std::vector<std::string> violations(const fs::path& src, const std::map<std::string, int>& layers) {
  std::vector<std::string> found;
  static const std::regex include_line(R"re(^\s*#\s*include\s+"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
      continue;
    const fs::path relative = fs::relative(path, src);
    const auto own = layers.find(top_of(relative));
    if (own == layers.end()) {
      found.push_back(relative.string() + ": its folder has no layer");
      continue;
    }
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const std::string included = m[1];
      const auto target = layers.find(top_of(fs::path(included)));
      const std::string where = relative.string() + ":" + std::to_string(number) + ": ";
      if (target == layers.end())
        found.push_back(where + "\"" + included + "\" lies in no layer");
      else if (target->second > own->second)
        found.push_back(where + "\"" + included + "\" is in layer " +
                        std::to_string(target->second) + ", above layer " +
                        std::to_string(own->second));
    }
  }
  return found;
}

TEST(IncludeLayers, TheTableNamesEveryFolderOfTheGame) {
  const auto layers = read_layer_table(read_file(source_dir() / "DEVELOPERS.md"));
  for (const char* folder : {"common", "platform", "services", "world", "economy", "dialogue",
                             "graphics", "data", "interface", "shell", "main.cpp"})
    EXPECT_TRUE(layers.contains(folder)) << folder;
  EXPECT_LT(layers.at("platform"), layers.at("services"));
  EXPECT_EQ(layers.at("world"), layers.at("economy"));
}

TEST(IncludeLayers, EveryIncludeUnderSrcPointsToItsLayerOrBelow) {
  const fs::path root = source_dir();
  const auto layers = read_layer_table(read_file(root / "DEVELOPERS.md"));
  ASSERT_FALSE(layers.empty());
  const std::vector<std::string> found = violations(root / "src", layers);
  std::string report;
  for (const std::string& v : found) report += v + "\n";
  EXPECT_TRUE(found.empty()) << report;
}

TEST(IncludeLayers, AnUpwardIncludeIsReported) {
  const fs::path scratch = fs::temp_directory_path() / "orveld_include_layers";
  fs::remove_all(scratch);
  fs::create_directories(scratch / "low");
  fs::create_directories(scratch / "high");
  fs::create_directories(scratch / "loose");
  std::ofstream(scratch / "low" / "a.h") << "#pragma once\n#include \"high/b.h\"\n";
  std::ofstream(scratch / "high" / "b.h") << "#pragma once\n#include \"low/a.h\"\n#include <vector>\n";
  std::ofstream(scratch / "loose" / "c.cpp") << "int c;\n";
  const std::map<std::string, int> layers{{"low", 1}, {"high", 2}};
  const std::vector<std::string> found = violations(scratch, layers);
  ASSERT_EQ(found.size(), 2u);
  std::vector<std::string> sorted = found;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted[0], "loose/c.cpp: its folder has no layer");
  EXPECT_EQ(sorted[1], "low/a.h:2: \"high/b.h\" is in layer 2, above layer 1");
  fs::remove_all(scratch);
}

}  // namespace
