/*
 * Writes a tree of awkward names, depths, sizes and dates whose files carry known times, so that a
 * scan can be checked against fixed values. Contents are written before times are set, because a
 * later write would replace the time. The colliding pair of names is searched for at run time and
 * handed back to the caller. A failed search or a time that cannot be set throws.
 */
#include "tests/scan/whole_disk_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/dos/short_name.h"

namespace voldex::test {

namespace {

// Parents are made first because an output stream creates no directories.
void Write(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Two names of the form "collide NNNN.txt" whose aliases are made of the
// same characters: the alias hash has 36^4 values, so a few thousand
// candidates hold a pair.
std::pair<std::string, std::string> CollidingNames() {
  std::map<std::string, std::string> seen;
  for (int i = 0; i < 100000; ++i) {
    char name[32];
    // The padding keeps name order equal to number order, so the earlier name of a pair also sorts
    // first.
    std::snprintf(name, sizeof name, "collide %05d.txt", i);
    const platform::dos::AliasParts parts = platform::dos::AliasPartsOf(name);
    // try_emplace leaves an existing entry alone, so on a collision the map still holds the
    // earlier name.
    const auto [found, added] = seen.try_emplace(parts.stem + "." + parts.extension, name);
    if (!added) return {found->second, name};
  }
  throw std::runtime_error("no colliding aliases");
}

}  // namespace

void SetModifiedTime(const std::filesystem::path& path, std::int64_t seconds) {
  // The pair is access time, then modification time; the access time is left as it is.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<std::time_t>(seconds), 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
    throw std::runtime_error("utimensat " + path.string());
  }
}

WholeDiskTree MakeWholeDiskTree(const std::filesystem::path& root) {
  WholeDiskTree tree;
  std::tie(tree.firstTwin, tree.secondTwin) = CollidingNames();
  std::vector<std::filesystem::path> files;
  const auto add = [&](const std::filesystem::path& relative, std::string_view bytes) {
    Write(root / relative, bytes);
    files.push_back(root / relative);
  };
  add("README.TXT", "hello");
  add("notes.txt", "lower case 8.3");
  add("Long report for the year 2024.odt", "long");
  add("R\xC3\xA9sum\xC3\xA9.txt", "accented 8.3");
  // The literal is split because a hexadecimal escape would take the following "be" as further
  // digits.
  add("\xC3\x9C"
      "berblick \xC3\xBC"
      "ber alles.txt",
      "accented long");
  add("DATA.TXT", "upper");
  // Needs a host file system that tells upper from lower case; otherwise this would overwrite
  // DATA.TXT.
  add("Data.txt", "mixed: its 8.3 name is taken");
  add("pairs/" + tree.firstTwin, "first twin");
  add("pairs/" + tree.secondTwin, "second twin");
  add("dates/epoch.txt", "1970");
  add("dates/future.txt", "2150");

  std::filesystem::path deep;
  for (int level = 1; level <= 9; ++level) {
    deep /= "d" + std::to_string(level);
    // The size in bytes equals the level, so each file can be told by its size.
    add(deep / "level.txt", std::string(static_cast<std::size_t>(level), 'x'));
  }
  // Four names of 49 characters: a host path of 200 characters.
  std::filesystem::path longPath;
  for (const char letter : {'A', 'B', 'C', 'D'}) {
    std::string name = std::string("a long directory name ") + letter + " ";
    name.resize(49, 'x');
    longPath /= name;
  }
  add(longPath / "end.txt", "far down a long path");
  // 8.3 names of 13 characters: the fifth would pass 63 in a DOS path.
  std::filesystem::path dosPath;
  for (int level = 1; level <= 6; ++level) {
    dosPath /= "abcdefgh.ij" + std::to_string(level);
    add(dosPath / "in.txt", "in");
  }

  // The common time goes first, since it would overwrite the two special dates.
  for (const std::filesystem::path& file : files) SetModifiedTime(file, kFixtureTime);
  SetModifiedTime(root / "dates/epoch.txt", kEpochFileTime);
  SetModifiedTime(root / "dates/future.txt", kFutureFileTime);

  const std::filesystem::path sparse = root / "big/sparse.bin";
  Write(sparse, "");
  // Extends the file without writing data, so a file system with sparse files spends hardly any
  // space on it. This changes the time, which is therefore set afterwards.
  std::filesystem::resize_file(sparse, static_cast<std::uintmax_t>(kSparseSize));
  SetModifiedTime(sparse, kFixtureTime);
  return tree;
}

}  // namespace voldex::test
