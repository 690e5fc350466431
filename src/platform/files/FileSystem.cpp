/*
 * Reads, writes, lists and copies files, reporting failure through return values, with an optional
 * reason text from the writing calls. WriteAtomic is the centre: AppendAtomic, CopyTree and the
 * copying branch of KeepCopy all store their bytes through it. Its temporary names carry the
 * process id, which RemoveStaleTemps reads back to tell leftovers from files that a running
 * process may still be writing. The path helpers work on text alone and accept both slash and
 * backslash as separators.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

bool FileSystem::fail_writes_for_tests = false;
std::string FileSystem::refuse_reads_for_tests;

namespace {
std::string TempBeside(const std::string& path) {
  // The process id separates processes and the atomic counter separates threads and calls: process
  // 412 writing save.dat gets save.dat.tmp412_0, and its next temporary ends in _1.
  static std::atomic<unsigned> counter{0};
  return path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

// The process id in a name that TempBeside made; -1 for any other name.
long TempOwner(const std::string& name) {
  // The last ".tmp" is the one that counts, so "a.tmp.tmp412_0" still gives 412. A name that
  // starts with it has no target name in front and is refused.
  size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at == 0) return -1;
  size_t us = name.find('_', at + 4);
  auto digits = [&](size_t from, size_t to) {
    // A search that finds no other character returns npos, the largest value, so it passes this
    // test too.
    return to > from && name.find_first_not_of("0123456789", from) >= to;
  };
  // At most nine digits are accepted, which keeps std::stol within range even where long has 32
  // bits.
  if (us == std::string::npos || !digits(at + 4, us) || !digits(us + 1, name.size()) || us - (at + 4) > 9) return -1;
  return std::stol(name.substr(at + 4, us - (at + 4)));
}
}  // namespace

int FileSystem::RemoveStaleTemps(const std::string& folder) {
  int removed = 0;
  for (const std::string& rel : ListRecursive(folder)) {
    long pid = TempOwner(FileName(rel));
    // Files of this process may be in use right now. Zero must not reach kill, where it would mean
    // the whole process group.
    if (pid <= 0 || pid == long(::getpid())) continue;
    // A process that still runs may be writing it (another instance on the same folder).
    if (::kill(pid_t(pid), 0) == 0 || errno == EPERM) continue;
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does, under
    // another user. So only files of ended processes get here.
    if (Remove(Join(folder, rel))) ++removed;
  }
  return removed;
}

bool FileSystem::Exists(const std::string& path) {
  // The error code overload keeps the check from throwing; a path that cannot be examined counts
  // as missing.
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool FileSystem::IsDir(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> FileSystem::ReadBytes(const std::string& path, std::uint64_t max_bytes) {
  if (!IsFile(path)) return std::nullopt;
  if (!refuse_reads_for_tests.empty() && path == refuse_reads_for_tests) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // Checked before the buffer is allocated. A file of exactly max_bytes is still read.
  if (size < 0 || static_cast<std::uint64_t>(size) > max_bytes) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string data(static_cast<size_t>(size), '\0');
  // A short read gives nothing instead of partial data, while an empty file gives an empty string.
  if (size > 0 && !in.read(data.data(), size)) return std::nullopt;
  return data;
}

bool FileSystem::MakeDirs(const std::string& path) {
  // An empty path stands for the current folder, so there is nothing to create.
  if (path.empty()) return true;
  std::error_code ec;
  fs::create_directories(path, ec);
  // The folder is looked up afterwards because create_directories also returns false when it
  // already existed.
  return IsDir(path);
}

bool FileSystem::WriteAtomic(const std::string& path, const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return fail("empty path");
  std::string parent = Parent(path);
  if (!parent.empty() && !MakeDirs(parent)) return fail("cannot create folder " + parent);
  // rename works only within one file system, so the temporary has to lie in the target's own
  // folder.
  std::string tmp = TempBeside(path);
  // The result is a new file: it gets mode 0644 less the umask, not the mode of the file it
  // replaces.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot open " + tmp);
  size_t done = 0;
  // write may take fewer bytes than asked: if 4096 of 10000 go through, the next call starts at
  // 4096.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("write failed");
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target name on
  // incomplete contents.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || fail_writes_for_tests) {
    ::unlink(tmp.c_str());
    return fail(fail_writes_for_tests ? "write refused (test hook)" : "flush failed");
  }
  // The rename swaps the file in one step, so a reader finds either the old bytes or the new ones.
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail("rename failed");
  }
  return true;
}

bool FileSystem::AppendAtomic(const std::string& path, const std::string& bytes, std::string* error) {
  std::string all;
  if (Exists(path)) {
    // A file that is there but cannot be read must not be replaced by the new bytes alone.
    auto old = ReadBytes(path);
    // This also refuses a file above ReadBytes' default limit of 2 GiB, and a folder.
    if (!old) {
      if (error) *error = "cannot read " + path + " to append to it";
      return false;
    }
    all = std::move(*old);
  }
  all += bytes;
  return WriteAtomic(path, all, error);
}

bool FileSystem::Append(const std::string& path, const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (path.empty()) return fail("empty path");
  if (fail_writes_for_tests) return fail("write refused (test hook)");
  std::string parent = Parent(path);
  if (!parent.empty() && !MakeDirs(parent)) return fail("cannot create folder " + parent);
  // O_APPEND moves each write to the current end of the file, even when another process is
  // appending too.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot open " + path);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      // Bytes written before the failure stay in the file, since there is no temporary to throw
      // away.
      return fail("write failed");
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) return fail("close failed");
  return true;
}

bool FileSystem::KeepCopy(const std::string& from, const std::string& to, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!IsFile(from)) return fail("no file " + from);
  if (fail_writes_for_tests) return fail("write refused (test hook)");
  // link fails when its new name exists, so the link is made under a temporary name and then
  // renamed over `to`.
  std::string tmp = TempBeside(to);
  // Both names now share one file. A later WriteAtomic to `from` puts a new file there and leaves
  // `to` with the old bytes, whereas Append to `from` would change both.
  if (::link(from.c_str(), tmp.c_str()) == 0) {
    if (std::rename(tmp.c_str(), to.c_str()) == 0) return true;
    ::unlink(tmp.c_str());
    return fail("rename failed");
  }
  // Reached when no link could be made, for example across file systems.
  auto bytes = ReadBytes(from);
  if (!bytes) return fail("cannot read " + from);
  return WriteAtomic(to, *bytes, error);
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  return Exists(from) && std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::uint64_t> FileSystem::Size(const std::string& path) {
  std::error_code ec;
  if (!IsFile(path)) return std::nullopt;
  auto n = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return static_cast<std::uint64_t>(n);
}

bool FileSystem::Remove(const std::string& path) {
  std::error_code ec;
  // Deletes a folder with everything in it. A missing path removes 0 entries and so gives false.
  return fs::remove_all(path, ec) > 0 && !ec;
}

std::vector<std::string> FileSystem::List(const std::string& path) {
  std::vector<std::string> out;
  if (!IsDir(path)) return out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(path, ec)) out.push_back(e.path().filename().string());
  // Directory iteration has no defined order.
  std::sort(out.begin(), out.end());
  return out;
}

std::string FileSystem::Join(const std::string& folder, const std::string& name) {
  // Without a folder the name stays relative; adding a slash would make it start at the root.
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

std::string FileSystem::FileName(const std::string& path) {
  std::string p = path;
  while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
  // Trailing separators are gone by now, so "a/b/" gives "b".
  size_t cut = p.find_last_of("/\\");
  return cut == std::string::npos ? p : p.substr(cut + 1);
}

std::string FileSystem::Extension(const std::string& path) {
  std::string n = FileName(path);
  size_t dot = n.find_last_of('.');
  // "a.tar.gz" gives "gz" and ".profile" gives "profile". A name ending in a dot gives an empty
  // text, as does one without a dot.
  return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

std::string FileSystem::Parent(const std::string& path) {
  std::string p = path;
  while (!p.empty() && (p.back() == '/' || p.back() == '\\')) p.pop_back();
  size_t cut = p.find_last_of("/\\");
  // Both "b" and "/b" give an empty parent, which the writing calls take as no folder to create.
  return cut == std::string::npos ? std::string() : p.substr(0, cut);
}

std::vector<std::string> FileSystem::ListRecursive(const std::string& path, size_t max_entries) {
  std::vector<std::string> out;
  if (!IsDir(path)) return out;
  std::error_code ec;
  fs::path root(path);
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->is_symlink(ec)) {
      // A linked folder is not entered, which also prevents endless loops through links that point
      // back up.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    out.push_back(fs::relative(it->path(), root, ec).generic_string());
    // The limit cuts in walking order, before the sort, so a cut list need not hold the first
    // names alphabetically.
    if (out.size() >= max_entries) break;
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool FileSystem::CopyTree(const std::string& from, const std::string& to) {
  if (!IsDir(from)) return false;
  bool ok = MakeDirs(to);
  // The list is complete before the first write, so copies placed inside `from` are not picked up
  // again. It names regular files only, so empty folders and symbolic links are not copied.
  for (const std::string& rel : ListRecursive(from)) {
    auto bytes = ReadBytes(Join(from, rel));
    // `ok` stands last so that an earlier failure does not stop the remaining files from being
    // copied.
    ok = bytes && WriteAtomic(Join(to, rel), *bytes) && ok;
  }
  return ok;
}
