// TESTRES.DLL: a library that publishes a resource directory, as the
// program's libraries do, and one function.
#include <iterator>

#include "platform/gui/modules/resource_module.h"
#include "tests/gui/module_library/test_resource_module.h"

namespace {

using platform::gui::ResourceEntry;
using platform::gui::ResourceType;
using voldex::test::MakeDib;

const std::vector<std::uint8_t> kButton = MakeDib(voldex::test::LibraryButtonPicture());
const std::vector<std::uint8_t> kMeter = MakeDib(voldex::test::LibraryMeterPicture());
const std::vector<std::uint8_t> kIcon = MakeDib(voldex::test::LibraryIcon());
const std::vector<std::uint8_t> kCursor = MakeDib(voldex::test::LibraryCursor());

const ResourceEntry kEntries[] = {
    {ResourceType::kBitmap, 1300, nullptr, kButton.data(), kButton.size()},
    {ResourceType::kBitmap, 0, "Meter", kMeter.data(), kMeter.size()},
    // Bitmap 1302 lost its last row.
    {ResourceType::kBitmap, 1302, nullptr, kButton.data(), kButton.size() - 20},
    {ResourceType::kIcon, 1, nullptr, kIcon.data(), kIcon.size()},
    {ResourceType::kCursor, 0, "CATCURSOR", kCursor.data(), kCursor.size()},
};

}  // namespace

// Protected, as a real library publishes it: the library's own references
// stay with its own directory even though the loading program exports one
// under the same name.
extern "C" __attribute__((visibility("protected")))
const platform::gui::ResourceDirectory VoldexResources{kEntries, std::size(kEntries)};

extern "C" int TestModuleAnswer() {
  return 42;
}
