#pragma once
// A scratch directory holding the minimal data set, whose files a test may
// replace before it runs the start-up load.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/data_file.h"
#include "fixtures/graph_res_writer.h"
#include "fixtures/minimal_data_set.h"
#include "fixtures/objects_res_writer.h"
#include "fixtures/sounds_res_writer.h"
#include "services/data_directories.h"
#include "shutdown_capture.h"

namespace orveld::test {

class StartupDataTest : public ShutdownCaptureTest {
 protected:
  void SetUp() override {
    ShutdownCaptureTest::SetUp();
    fixtures::write_minimal_data_set(dir.path());
    std::strcpy(disc_data_dir, "ORVELD\\");
  }
  /// Everything back to the start of the program, the data kept (for a
  /// second start-up load in one test).
  void start_again() {
    reset_all_state();
    platform::set_file_root(dir.path().string());
    std::strcpy(disc_data_dir, "ORVELD\\");
  }
  void replace(const std::string& name, const std::vector<uint8_t>& bytes) {
    fixtures::write_data_file(dir.path(), name, bytes);
  }
  /// The minimal "GRAPH.RES" with changes made by `change`.
  template <typename Change>
  void replace_graph(Change change) {
    fixtures::GraphResContent content = fixtures::minimal_graph_res_content();
    change(content);
    replace("ORVELD/GRAPH.RES", fixtures::write_graph_res(content));
  }
};

}  // namespace orveld::test
