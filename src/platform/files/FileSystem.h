#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Plain file access for the whole system. Every write is atomic: the bytes go to a temporary file beside
// the target, are flushed, and the temporary is renamed over the target, so an interrupted write never
// leaves a half-written file behind.
class FileSystem {
 public:
  static bool Exists(const std::string& path);
  static bool IsDir(const std::string& path);
  static bool IsFile(const std::string& path);
  // Whole file, or nothing when missing, unreadable or larger than max_bytes.
  static std::optional<std::string> ReadBytes(const std::string& path, std::uint64_t max_bytes = 1ull << 31);
  // Replaces the file; creates missing folders on the way. False (and a reason in *error) on failure.
  static bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
  // Appends by rewriting the whole file atomically; a missing file is created with the bytes alone.
  static bool AppendAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
  // Appends in place (for logs, whose cost must not grow with their size); a missing file is created. A
  // crash can cut the last bytes appended, never the earlier ones.
  static bool Append(const std::string& path, const std::string& bytes, std::string* error = nullptr);
  // Keeps the file's present bytes as `to`, replacing an older `to` at once: a hard link where the file
  // system has them, else a copy through an atomic write. `from` stays as it is.
  static bool KeepCopy(const std::string& from, const std::string& to, std::string* error = nullptr);
  // Renames over an existing target. False when `from` is missing or the rename failed.
  static bool Rename(const std::string& from, const std::string& to);
  // Size of a regular file; nothing when it is missing or no regular file.
  static std::optional<std::uint64_t> Size(const std::string& path);
  static bool MakeDirs(const std::string& path);
  static bool Remove(const std::string& path);
  // Entry names of a folder in a stable (sorted) order; empty when not a folder.
  static std::vector<std::string> List(const std::string& path);
  // Every file under a folder, as paths relative to it ("a/b.png"), sorted; symbolic links are not
  // followed and at most max_entries are returned.
  static std::vector<std::string> ListRecursive(const std::string& path, size_t max_entries = 100000);
  // Copies a folder tree (files through atomic writes) into `to`, creating it; false when anything failed.
  static bool CopyTree(const std::string& from, const std::string& to);
  // Removes what atomic writes of earlier runs left when they were cut short (a kill during a save): the
  // temporary files ("<name>.tmp<pid>_<n>") anywhere under the folder whose process no longer runs.
  // Returns how many went.
  static int RemoveStaleTemps(const std::string& folder);
  // Joins a folder and a name with exactly one "/".
  static std::string Join(const std::string& folder, const std::string& name);
  static std::string FileName(const std::string& path);   // last element
  static std::string Extension(const std::string& path);  // text after the last "." of the name, as is
  static std::string Parent(const std::string& path);      // folder of the path, without trailing "/"
  // Test hook: when set, every atomic write fails before the rename, as a full disk would.
  static bool fail_writes_for_tests;
  // Test hook: ReadBytes of this path fails as for a file without read permission (which root still reads).
  static std::string refuse_reads_for_tests;
};
