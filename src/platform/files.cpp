/*
 * Maps DOS-style game paths onto host paths and serves file access through integer handles kept in
 * a map to host descriptors. Resolution starts at the file root for relative paths and matches
 * each part without regard to case; every open, create, rename and remove goes through it. Reads
 * and writes loop until done or the descriptor stops giving bytes, and an optional budget cuts
 * writes short.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace platform {
namespace {

std::string g_root;
std::map<FileHandle, int> g_open;  // game handle -> host descriptor
FileHandle g_next_handle = 1;
int64_t g_write_budget = -1;  // bytes that may still be written; negative: no limit

int host_fd(FileHandle file) {
  auto it = g_open.find(file);
  return it == g_open.end() ? -1 : it->second;
}

// Finds an entry of dir whose name equals part without regard to case;
// an exact match wins.
std::string match_entry(const std::string& dir, const std::string& part) {
  const std::string probe = (dir.empty() ? std::string(".") : dir);
  struct stat st;
  // A part that exists as written is kept without reading the directory; an unreadable directory
  // or no case-blind match also keeps it as written.
  if (::stat((dir.empty() ? part : dir + "/" + part).c_str(), &st) == 0) return part;
  DIR* d = ::opendir(probe.c_str());
  if (!d) return part;
  std::string found = part;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, part.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

FileHandle remember(int fd) {
  if (fd < 0) return kNoFile;
  const FileHandle h = g_next_handle++;
  if (g_next_handle <= 0) g_next_handle = 1;
  g_open[h] = fd;
  return h;
}

}  // namespace

std::string resolve_game_path(std::string_view game_path) {
  std::string path(game_path);
  for (char& c : path)
    if (c == '\\') c = '/';
  std::string out;
  size_t start = 0;
  if (!path.empty() && path[0] == '/') {
    out = "/";
    start = 1;
  } else {
    out = g_root;
  }
  // Using <= takes the last part too; for "A\b" the parts are "A" then "b", each matched inside
  // what was built before it.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    start = end + 1;
    // Empty parts from doubled or trailing slashes and "." are dropped; ".." is kept as written
    // without matching.
    if (part.empty() || part == ".") continue;
    if (part != "..") part = match_entry(out, part);
    if (!out.empty() && out.back() != '/') out += '/';
    out += part;
  }
  // An empty root with a path of only dots or slashes resolves to the current directory.
  return out.empty() ? std::string(".") : out;
}

void set_file_root(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  g_root = std::move(root);
}
const std::string& file_root() { return g_root; }
int open_file_count() { return static_cast<int>(g_open.size()); }

FileHandle file_open_read(std::string_view game_path) {
  const std::string host = resolve_game_path(game_path);
  struct stat st;
  // Only regular files are opened; a directory or missing path yields kNoFile.
  if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kNoFile;
  return remember(::open(host.c_str(), O_RDONLY | O_CLOEXEC));
}

FileHandle file_create(std::string_view game_path) {
  const std::string host = resolve_game_path(game_path);
  return remember(::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
}

uint32_t file_read(FileHandle file, void* out, uint32_t size) {
  const int fd = host_fd(file);
  if (fd < 0) return 0;
  uint32_t total = 0;
  auto* p = static_cast<uint8_t*>(out);
  while (total < size) {
    const ssize_t n = ::read(fd, p + total, size - total);
    // A zero or failed read ends the loop, so a short file returns fewer bytes than asked.
    if (n <= 0) break;
    total += static_cast<uint32_t>(n);
  }
  return total;
}

uint32_t file_write(FileHandle file, const void* data, uint32_t size) {
  const int fd = host_fd(file);
  if (fd < 0) return 0;
  if (g_write_budget >= 0) {
    // The budget trims the request and is spent by the trimmed amount even if the host writes
    // less; at 0 every write returns 0.
    size = static_cast<uint32_t>(std::min<int64_t>(size, g_write_budget));
    g_write_budget -= size;
  }
  uint32_t total = 0;
  auto* p = static_cast<const uint8_t*>(data);
  while (total < size) {
    const ssize_t n = ::write(fd, p + total, size - total);
    if (n <= 0) break;
    total += static_cast<uint32_t>(n);
  }
  return total;
}

bool file_seek(FileHandle file, uint32_t offset) {
  const int fd = host_fd(file);
  return fd >= 0 && ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

int64_t file_size(FileHandle file) {
  const int fd = host_fd(file);
  struct stat st;
  if (fd < 0 || ::fstat(fd, &st) != 0) return -1;
  return st.st_size;
}

bool file_rename(std::string_view from_game_path, std::string_view to_game_path) {
  const std::string from = resolve_game_path(from_game_path);
  return ::rename(from.c_str(), resolve_game_path(to_game_path).c_str()) == 0;
}

bool file_remove(std::string_view game_path) {
  return ::unlink(resolve_game_path(game_path).c_str()) == 0;
}

void limit_file_writes(int64_t bytes) { g_write_budget = bytes; }

void file_close(FileHandle file) {
  auto it = g_open.find(file);
  if (it == g_open.end()) return;
  ::close(it->second);
  g_open.erase(it);
}

bool file_read_all(std::string_view game_path, std::vector<uint8_t>& out) {
  const FileHandle f = file_open_read(game_path);
  if (f == kNoFile) return false;
  const int64_t size = file_size(f);
  out.assign(size > 0 ? static_cast<size_t>(size) : 0, 0);
  // The vector shrinks to what was actually read; an empty file gives an empty vector and still
  // true.
  out.resize(file_read(f, out.data(), static_cast<uint32_t>(out.size())));
  file_close(f);
  return true;
}

bool file_write_all(std::string_view game_path, const void* data, size_t size) {
  const FileHandle f = file_create(game_path);
  if (f == kNoFile) return false;
  // A short write, as under limit_file_writes, makes the result false while the partly written
  // file stays.
  const bool ok = file_write(f, data, static_cast<uint32_t>(size)) == size;
  file_close(f);
  return ok;
}

}  // namespace platform
