/*
 * Names the string-table entries that ShowMessage takes as textNumber; the enum is unscoped with
 * int as its base, so an enumerator passes to that int parameter without a cast.
 */
#pragma once

namespace voldex {

// Numbers of the message texts in the string table; each caption is the
// entry numbered one higher.
enum MessageNumber : int {
  kMsgConfirmExit = 1000,
  // Each value here is even because the odd number after it belongs to the caption: 1002 is shown
  // with 1003 as its caption, so a new message needs an even number whose successor is free too.
  kMsgConfirmErase = 1002,
  kMsgNotACatalog = 1004,
  kMsgCreateCatalog = 1006,
  kMsgLoadError = 1008,
  kMsgVersion2Catalog = 1010,
  kMsgInvalidCatalogName = 1012,
  kMsgSaveBeforeExit = 1014,
  kMsgNoCatalogOpen = 1016,
  kMsgNoVolumeSelected = 1018,
  kMsgNoPrinter = 1020,
  kMsgPrinterDriverError = 1022,
  kMsgNoFileSelected = 1026,
  kMsgSaveFailed = 1032,
  kMsgSaveBeforeOpen = 1034,
  kMsgCannotOpenCatalog = 1036,
  kMsgCatalogFull = 1038,
  kMsgIncompleteCatalog = 1040,
  kMsgSaveFailedNothingChanged = 1042,
  kMsgExportFailed = 1046,
  kMsgSettingsNotSaved = 1048,
  kMsgArchiveKindUnknown = 1100,
  kMsgArchivesNotCatalogued = 1102,
  kMsgClipboardFull = 1104,
  kMsgCannotRun = 1106,
  kMsgClipboardEmpty = 1108,
  kMsgCopyInputError = 1110,
  kMsgCopyNoSpace = 1112,
  kMsgCopyOutputError = 1114,
  kMsgContentsFileMissing = 1116,
  kMsgContentsFileEmpty = 1118,
  kMsgInvalidVolumeId = 1200,
  kMsgCannotCreateFile = 1202,
  kMsgSelectImportFile = 1204,
  kMsgCannotOpenImportFile = 1206,
  kMsgSearchFieldsNeeded = 1214,
  kMsgArchiveSearchFieldsNeeded = 1216,
  kMsgDriveNotAvailable = 1218,
  kMsgDirectoryReadError = 1220,
  kMsgLabelWriteError = 1222,
  kMsgNoDiskInDrive = 1224,
};

}  // namespace voldex
