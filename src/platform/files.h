#pragma once
// File access for the game.
//
// The game names its files the DOS way ("ORVELD\VIDEO\POSTER.FLM"): a
// backslash becomes a slash, and each part of the path is matched without
// regard to case, since data copied from a disc may be upper or lower case.
// Relative paths are taken from the file root: the current directory unless
// a test sets another one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using FileHandle = int32_t;
inline constexpr FileHandle kNoFile = -1;

/// Opens an existing file for reading; kNoFile when it cannot be opened.
FileHandle file_open_read(std::string_view game_path);
/// Creates or truncates a file for writing (mode 0600); kNoFile on failure.
FileHandle file_create(std::string_view game_path);
/// Reads up to size bytes; returns the number read (0 at the end or on error).
uint32_t file_read(FileHandle file, void* out, uint32_t size);
/// Writes size bytes; returns the number written.
uint32_t file_write(FileHandle file, const void* data, uint32_t size);
/// Moves to an absolute position; false on error.
bool file_seek(FileHandle file, uint32_t offset);
/// The file's size in bytes, or -1 for a bad handle.
int64_t file_size(FileHandle file);
/// Closes the file; a bad handle is ignored.
void file_close(FileHandle file);

/// Puts a file in the place of another, replacing it whole (the old one
/// stays as it was when this fails); false on failure.
bool file_rename(std::string_view from_game_path, std::string_view to_game_path);
/// Deletes a file; false when there was none or it could not be deleted.
bool file_remove(std::string_view game_path);

/// Reads a whole file; false when it cannot be opened.
bool file_read_all(std::string_view game_path, std::vector<uint8_t>& out);
/// Writes a whole file; false when it cannot be created or written.
bool file_write_all(std::string_view game_path, const void* data, size_t size);

/// The host path a game path resolves to (existing parts matched without
/// regard to case; missing parts kept as written).
std::string resolve_game_path(std::string_view game_path);

/// For tests, a full disc: after `bytes` more bytes every write stops short
/// (writes nothing more); a negative number lifts the limit.
void limit_file_writes(int64_t bytes);

/// Directory that relative game paths start from ("" = current directory).
void set_file_root(std::string root);
const std::string& file_root();
/// Number of files currently open (tests use it to find leaks).
int open_file_count();

}  // namespace platform
