#pragma once
// Where the game's files are: every loader builds its paths from these two
// prefixes, which the start-up sets.

namespace orveld {

/// Directory of "GRAPH.RES", "LIGHTS.RES" and the clips, with its final '\'.
extern char disc_data_dir[260];
/// Prefix of every other file name ("": the current directory).
extern char local_data_dir[260];

void reset_data_directories();

}  // namespace orveld
