// Where the table of a catalog goes: beside it, ".CAT" becoming ".DBF".
#include "reports/dbase/dbase_target.h"

#include <gtest/gtest.h>

#include <string>

namespace voldex {
namespace {

TEST(DbaseTargetTest, TheCatalogsExtensionBecomesDbf) {
  const struct {
    std::string catalog;
    std::string table;
  } cases[] = {
      {"C:\\CATS\\HOME.CAT", "C:\\CATS\\HOME.DBF"},
      {"C:\\CATS\\home.cat", "C:\\CATS\\home.DBF"},
      {"A:HOME.CAT", "A:HOME.DBF"},
      {"HOME.CAT", "HOME.DBF"},
      // The first ".CAT" of the name, and all after it.
      {"C:\\CATS\\HOME.CATALOG", "C:\\CATS\\HOME.DBF"},
      // A directory's ".CAT" is not the catalog's.
      {"C:\\OLD.CAT\\HOME.CAT", "C:\\OLD.CAT\\HOME.DBF"},
      {"C:\\OLD.CAT\\HOME", "C:\\OLD.CAT\\HOME.DBF"},
      // Without ".CAT" the table never takes the catalog's own name.
      {"C:\\CATS\\HOME.BCK", "C:\\CATS\\HOME.BCK.DBF"},
      {"C:\\CATS\\HOME", "C:\\CATS\\HOME.DBF"},
  };
  for (const auto& c : cases) EXPECT_EQ(DbaseTablePath(c.catalog), c.table) << c.catalog;
}

}  // namespace
}  // namespace voldex
