/*
 * Gathers the files a report lists and puts them in name order. VolumeFiles takes one volume's
 * records from its linked list; for the whole disk these are joined over the in-group volumes and
 * sorted by keys built here, while the 16-bit view leaves the order to BuildSortedFiles. The
 * results are pointers to the catalog's records, not copies.
 */
#include "reports/generator/report_files.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "catalog/file_lists/sort_keys.h"
#include "catalog/file_lists/sorted_files.h"
#include "catalog/format/whole_disk_names.h"

namespace voldex {

namespace {

std::int64_t FilesListed(const Volume& volume, ReportView view) {
  return view == ReportView::kDos ? volume.FileCount() : volume.WholeFileCount();
}

// The whole disk's files of the group ordered by their shown names: each
// key is the folded name, a NUL no name holds, then the name itself, so that
// exactly equal names end up side by side.
std::vector<const FileRecord*> SortByShownName(const Catalog& catalog) {
  std::vector<const FileRecord*> files;
  for (const auto& volume : catalog.volumes) {
    if (!volume->inGroup) continue;
    const std::vector<const FileRecord*> own = VolumeFiles(*volume, ReportView::kWholeDisk);
    files.insert(files.end(), own.begin(), own.end());
  }
  KeyBuffer buffer;
  std::vector<KeyBuffer::Key> keys;
  keys.reserve(files.size());
  for (const FileRecord* file : files) {
    // "Read.me", "READ.ME" and "Read.me" fold to the same first part; the second part then puts
    // "READ.ME" first and the two others next to each other, as the search for duplicates needs.
    keys.push_back(buffer.Add([&](std::string& to) {
      AppendFileNameKey(to, *file);
      to.push_back('\0');
      to.append(WholeFileName(*file));
    }));
  }
  // Indexes are sorted rather than files, because keys[i] belongs to files[i] and moving only one
  // of them would break the pairing.
  std::vector<std::size_t> order(files.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buffer.View(keys[a]) < buffer.View(keys[b]);
  });
  std::vector<const FileRecord*> sorted;
  sorted.reserve(files.size());
  for (const std::size_t index : order) sorted.push_back(files[index]);
  return sorted;
}

}  // namespace

std::vector<const FileRecord*> VolumeFiles(const Volume& volume, ReportView view) {
  std::vector<const FileRecord*> files;
  const std::int64_t count = FilesListed(volume, view);
  // A negative count reserves nothing; cast as it is, it would become an enormous size.
  files.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  // Both views walk the same list from its start and differ only in where they stop: with five
  // records and a count of three, the first three are taken. The null test ends a list shorter
  // than its count.
  for (const FileRecord* file = volume.firstFile;
       file != nullptr && static_cast<std::int64_t>(files.size()) < count; file = file->next) {
    files.push_back(file);
  }
  return files;
}

std::vector<const FileRecord*> SortedReportFiles(const Catalog& catalog, ReportView view) {
  if (view == ReportView::kWholeDisk) return SortByShownName(catalog);
  const std::vector<FileRecord*> sorted = BuildSortedFiles(catalog);
  return {sorted.begin(), sorted.end()};
}

bool SameReportName(const FileRecord& a, const FileRecord& b, ReportView view) {
  if (view == ReportView::kDos) return a.Name() == b.Name();
  return WholeFileName(a) == WholeFileName(b);
}

}  // namespace voldex
