/*
 * Loads a catalog while a meter window follows the loader's progress.
 */
#include "widgets/meter/catalog_load_meter.h"

#include <string>

#include "catalog/file/catalog_loader.h"
#include "platform/gui/windows/application.h"

namespace voldex {

LoadMeter FollowOnMeter(MeterWindow& meter) {
  return [&meter](int meterValue) {
    meter.SetMeterValue(meterValue);
    // Handlers of waiting messages run here, in the middle of the load, before the loader
    // continues.
    platform::gui::ProcessPendingMessages();
  };
}

LoadResult LoadCatalogWithMeter(Catalog& catalog, platform::gui::Hwnd owner) {
  MeterWindow meter(owner, std::string(kReadingCatalogTitle));
  meter.Create();
  return LoadCatalog(catalog, FollowOnMeter(meter));
}

}  // namespace voldex
