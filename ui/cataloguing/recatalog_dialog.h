#pragma once

#include "platform/gui/dialogs/dialog.h"
#include "scan/recatalog_differences.h"

namespace voldex {

// "Recatalog": how a fresh scan of a disk differs from its catalogued
// volume, in four lists, before the user lets the scan take the volume's
// place.
class RecatalogDialog : public platform::gui::DialogWindow {
 public:
  explicit RecatalogDialog(const RecatalogDifferences& differences);

  // True once closed with OK.
  bool confirmed() const { return confirmed_; }

 private:
  platform::gui::LResult SetUp(platform::gui::WParam, platform::gui::LParam);
  void Close(bool confirmed);

  const RecatalogDifferences& differences_;
  bool confirmed_ = false;
};

}  // namespace voldex
