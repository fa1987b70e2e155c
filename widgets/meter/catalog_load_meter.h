#pragma once

#include <cstdint>
#include <string_view>

#include "catalog/file/catalog_file.h"
#include "catalog/file/catalog_loader.h"
#include "catalog/model/catalog.h"
#include "platform/gui/gui_types.h"
#include "widgets/meter/meter_window.h"

namespace voldex {

inline constexpr std::string_view kReadingCatalogTitle = "Reading catalog...";

// The loader's meter steps put onto a meter window, each followed by the
// messages waiting, so that the windows stay painted while a catalog loads.
// The meter must outlive the load.
LoadMeter FollowOnMeter(MeterWindow& meter);

// Loads the catalog at catalog.path (LoadCatalog) while the meter
// "Reading catalog...", owned by owner, shows how far it has read; the meter
// is closed again before this returns. Answers how the load ended.
[[nodiscard]] LoadResult LoadCatalogWithMeter(Catalog& catalog, platform::gui::Hwnd owner);

}  // namespace voldex
