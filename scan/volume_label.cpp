#include "scan/volume_label.h"

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "platform/dos/disk_services.h"
#include "platform/shell/message_box.h"

namespace voldex {

namespace {
// A label entry is an 8.3 name like any other directory entry.
constexpr std::size_t kLabelBaseWidth = 8;
}  // namespace

std::string LabelName(std::string_view volumeId) {
  if (volumeId.size() <= kLabelBaseWidth) return std::string(volumeId);
  std::string name(volumeId.substr(0, kLabelBaseWidth));
  name += '.';
  name += volumeId.substr(kLabelBaseWidth);
  return name;
}

std::uint16_t WriteVolumeLabel(platform::Hwnd owner, char drive, std::string_view volumeId) {
  // A disk without a label refuses the delete; only the new label counts.
  static_cast<void>(platform::dos::DeleteVolumeLabel(drive));
  const platform::dos::DosError error =
      platform::dos::CreateVolumeLabel(drive, LabelName(volumeId));
  if (error != platform::dos::kNoError) {
    ShowMessage(owner, kMsgLabelWriteError, platform::kMbOk | platform::kMbIconExclamation);
  }
  return error;
}

}  // namespace voldex
