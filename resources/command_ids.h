#pragma once

// The program's command and control IDs, named once. They are part of the
// program's interface: the menus, the toolbars, the dialog templates, the
// hint strings (language base + ID) and the windows' command maps all use
// these names, never the numbers.
namespace voldex::resources {

// Buttons every dialog and window shares.
inline constexpr int kIdcOk = 300;      // the directory window's "apply filter"
inline constexpr int kIdcCancel = 301;  // the directory window's "clear filter"
inline constexpr int kIdcExit = 302;    // exit or close
inline constexpr int kIdcHelp = 303;

// Toolbar buttons of the main window; the file list and directory windows
// reuse the first two for their own information and files buttons.
inline constexpr int kIdcInformation = 310;
inline constexpr int kIdcFiles = 311;
inline constexpr int kIdcDirectories = 312;
inline constexpr int kIdcRename = 313;
inline constexpr int kIdcErase = 314;
inline constexpr int kIdcAddVolume = 315;
inline constexpr int kIdcSearch = 316;
inline constexpr int kIdcSelectGroup = 317;
inline constexpr int kIdcFileManager = 318;
inline constexpr int kIdcTaskManager = 320;
inline constexpr int kIdcLogo = 350;  // owner-drawn, pressing it does nothing

// Toolbar buttons of the file list and archive list windows.
inline constexpr int kIdcAssociate = 330;
inline constexpr int kIdcRestore = 331;
inline constexpr int kIdcShowContents = 332;
inline constexpr int kIdcTagFile = 333;
inline constexpr int kIdcAlternateDisplay = 334;

// The main window's status line: two fields, each in a black frame.
inline constexpr int kIdcRightStatusFrame = 202;
inline constexpr int kIdcLeftStatus = 203;
inline constexpr int kIdcRightStatus = 204;
inline constexpr int kIdcLeftStatusFrame = 205;

// The file list window's status line: the view and count on the left, the
// hints and the selected file's whole path on the right, each in a black
// frame.
inline constexpr int kIdcFileListLeftStatus = 213;
inline constexpr int kIdcFileListLeftStatusFrame = 214;
inline constexpr int kIdcFileListRightStatus = 215;
inline constexpr int kIdcFileListRightStatusFrame = 216;

// The catalog lists, each in its own window.
inline constexpr int kIdcVolumeList = 501;
inline constexpr int kIdcFileList = 502;
inline constexpr int kIdcDirectoryList = 503;
inline constexpr int kIdcArchiveList = 504;

// The About window's button, which shows the logo and closes the window.
inline constexpr int kIdcAboutClose = 101;

// Menu "MAIN" and the volume list's popup "POPVOL": the catalog menu.
inline constexpr int kCmdStatistics = 901;
inline constexpr int kCmdExit = 902;
inline constexpr int kCmdOpenCatalog = 903;
inline constexpr int kCmdSaveCatalog = 904;
inline constexpr int kCmdSaveCatalogAs = 905;
inline constexpr int kCmdSaveGroupAs = 906;
// The recent catalogs appended to the catalog menu, entry n being
// kCmdFirstRecentCatalog + n - 1.
inline constexpr int kCmdFirstRecentCatalog = 951;
inline constexpr int kCmdLastRecentCatalog = 955;

// The volume menu.
inline constexpr int kCmdVolumeInformation = 940;
inline constexpr int kCmdVolumeFiles = 941;
inline constexpr int kCmdVolumeDirectories = 942;
inline constexpr int kCmdRenameVolume = 943;
inline constexpr int kCmdEraseVolume = 944;
inline constexpr int kCmdAddVolume = 945;
inline constexpr int kCmdChangeIcon = 947;
inline constexpr int kCmdSelectGroup = 913;

// The sort menu: the four volume orders.
inline constexpr int kCmdSortById = 915;
inline constexpr int kCmdSortByFreeAscending = 916;
inline constexpr int kCmdSortByGroup = 917;
inline constexpr int kCmdSortByFreeDescending = 918;

// The files menu.
inline constexpr int kCmdSearchFiles = 950;
inline constexpr int kCmdTaggedFiles = 912;
inline constexpr int kCmdResetTags = 914;

// The utilities menu, with its report submenu.
inline constexpr int kCmdCompare = 921;
inline constexpr int kCmdImport = 922;
inline constexpr int kCmdExport = 927;
inline constexpr int kCmdPrinterSetup = 907;
inline constexpr int kCmdReportOptions = 929;
inline constexpr int kCmdVolumeSummary = 923;
inline constexpr int kCmdVolumeContents = 924;
inline constexpr int kCmdAllFilesSorted = 925;
inline constexpr int kCmdDuplicateFiles = 926;
inline constexpr int kCmdArchiveContents = 930;
inline constexpr int kCmdPrintLabels = 928;

// The options menu.
inline constexpr int kCmdConfigure = 911;
inline constexpr int kCmdCustomizeVolumeList = 946;
inline constexpr int kCmdCustomizeDirectoryList = 960;
inline constexpr int kCmdCustomizeFileList = 948;
inline constexpr int kCmdCustomizeArchiveList = 949;
inline constexpr int kCmdListColour = 961;

// The help menu.
inline constexpr int kCmdHelpContents = 931;
inline constexpr int kCmdAbout = 932;
inline constexpr int kCmdHelpSearch = 933;

// Menu "FILE" of the file list window and its list's popup "POPFIL".
inline constexpr int kCmdFileInformation = 801;
inline constexpr int kCmdAssociate = 802;
inline constexpr int kCmdRestore = 803;
inline constexpr int kCmdShowContents = 804;
inline constexpr int kCmdAlternateDisplay = 805;
inline constexpr int kCmdCopyToClipboard = 806;
inline constexpr int kCmdRunEditor = 807;
inline constexpr int kCmdPasteFromClipboard = 808;
inline constexpr int kCmdPrintFiles = 809;
inline constexpr int kCmdCloseFileList = 810;
inline constexpr int kCmdSortFilesByName = 811;
inline constexpr int kCmdSortFilesByExtension = 812;
inline constexpr int kCmdSortFilesByVolume = 813;
inline constexpr int kCmdSortFilesByDateAscending = 814;
inline constexpr int kCmdSortFilesBySizeAscending = 815;
inline constexpr int kCmdSortFilesByDirectory = 816;
inline constexpr int kCmdSortFilesByDateDescending = 817;
inline constexpr int kCmdSortFilesBySizeDescending = 818;
inline constexpr int kCmdTagFile = 819;

// Menu "ARCFILE" of the archive list window and its list's popup "POPARC".
// The window has its own commands under numbers the file list uses too.
inline constexpr int kCmdRestoreMember = 801;
inline constexpr int kCmdShowMemberArchive = 802;
inline constexpr int kCmdCloseArchiveList = 803;
inline constexpr int kCmdPrintMembers = 804;
inline constexpr int kCmdSortMembersByName = 810;
inline constexpr int kCmdSortMembersByExtension = 811;
inline constexpr int kCmdSortMembersByArchive = 812;
inline constexpr int kCmdSortMembersByVolume = 813;
inline constexpr int kCmdSortMembersByDateAscending = 814;
inline constexpr int kCmdSortMembersBySizeAscending = 815;
inline constexpr int kCmdSortMembersByDateDescending = 816;
inline constexpr int kCmdSortMembersBySizeDescending = 817;

// The view menu of both list windows: all entries, then file class n
// (1 to 9) as kCmdViewAllClasses + n.
inline constexpr int kCmdViewAllClasses = 830;

// Dialogs SelectDrive2, CatalogDisk and Recatalog.
// SelectDrive2: a button and a picture for each of up to 14 drives (drive n
// at kIdcFirstDriveButton + n and kIdcFirstDrivePicture + n), the button
// that catalogues a folder of the host, and the scan's status line.
inline constexpr int kDriveSlots = 14;
inline constexpr int kIdcFirstDriveButton = 110;
inline constexpr int kIdcFirstDrivePicture = 210;
inline constexpr int kIdcScanStatus = 109;
inline constexpr int kIdcCatalogFolder = 130;
// CatalogDisk: the summary (then the progress), the files found, the
// volume ID and the four options.
inline constexpr int kIdcCatalogSummary = 102;
inline constexpr int kIdcFoundFiles = 104;
inline constexpr int kIdcVolumeIdField = 105;
inline constexpr int kIdcWriteLabel = 106;
inline constexpr int kIdcShowVolumeInformation = 107;
inline constexpr int kIdcScanArchives = 108;
inline constexpr int kIdcConfirmRecatalog = 109;
// Recatalog: the four lists of differences.
inline constexpr int kIdcNotYetCatalogued = 101;
inline constexpr int kIdcNotOnDisk = 102;
inline constexpr int kIdcNewerOnDisk = 103;
inline constexpr int kIdcOlderOnDisk = 104;

// Dialog DIRECTORIES, the directory list window: the filter's text and the
// filters used before. Its buttons are 302 (close), 311 (files of the
// selected directory), 300 (apply the filter) and 301 (clear it).
inline constexpr int kIdcDirectoryFilter = 510;

// Dialogs VolumeInfo2, RenameVol and Statistics. Each dialog numbers its
// own controls, so the numbers repeat between them.
// VolumeInfo2: what the catalog holds about one volume, and its editing.
inline constexpr int kIdcVolumeDisk = 102;  // medium and drive letter
inline constexpr int kIdcVolumeFree = 103;
inline constexpr int kIdcVolumeUsed = 104;
inline constexpr int kIdcVolumeListingName = 105;  // the archive contents file
inline constexpr int kIdcVolumeFileCount = 106;
inline constexpr int kIdcVolumeCataloguedOn = 108;
inline constexpr int kIdcVolumeScrollBar = 109;  // steps through the volume list
inline constexpr int kIdcMemorizeDescription = 113;
inline constexpr int kIdcSetDefaultGroup = 115;
inline constexpr int kIdcGetDefaultGroup = 116;
inline constexpr int kIdcUsageBar = 383;  // owner-drawn
inline constexpr int kIdcVolumeDescription = 507;
inline constexpr int kIdcVolumeGroup = 510;
inline constexpr int kIdcVolumeLocation = 511;
inline constexpr int kIdcVolumeOwner = 512;
// RenameVol.
inline constexpr int kIdcCurrentVolumeId = 101;
inline constexpr int kIdcNewVolumeId = 102;
// Statistics: the catalog's column, the group's column, the catalog file
// and the host's memory.
inline constexpr int kIdcStatVolumes = 101;
inline constexpr int kIdcStatGroupVolumes = 102;
inline constexpr int kIdcStatFiles = 103;
inline constexpr int kIdcStatUsed = 104;
inline constexpr int kIdcStatFree = 105;
inline constexpr int kIdcStatGroupFiles = 115;
inline constexpr int kIdcStatGroupUsed = 116;
inline constexpr int kIdcStatGroupFree = 117;
inline constexpr int kIdcStatCatalogName = 118;
inline constexpr int kIdcStatCatalogSize = 106;
inline constexpr int kIdcStatCreated = 110;
inline constexpr int kIdcStatUpdated = 111;
inline constexpr int kIdcStatFreeMemory = 109;
inline constexpr int kIdcStatGraphicsResources = 113;
inline constexpr int kIdcStatWindowResources = 114;

// Dialog FileInfo: what the catalog holds about one file of the file list,
// its description to edit, and the scroll bar that steps through the list.
// Show contents is kIdcShowContents, as on the list windows' toolbars.
inline constexpr int kIdcFileVolumeId = 101;
inline constexpr int kIdcFileName = 102;
inline constexpr int kIdcFileDirectory = 103;
inline constexpr int kIdcFileDate = 104;
inline constexpr int kIdcFileTime = 105;
inline constexpr int kIdcFileSize = 106;
inline constexpr int kIdcFileScrollBar = 107;
inline constexpr int kIdcFileDescription = 108;
inline constexpr int kIdcFileGroup = 109;
inline constexpr int kIdcFileLocation = 110;

// Dialogs ReportOptions, PrintList and PrintLabels.
// ReportOptions: check box kIdcReportOptionBase + n stands for position n
// of the report-option string.
inline constexpr int kIdcReportOptionBase = 100;
inline constexpr int kIdcReportStatistics = kIdcReportOptionBase + 1;
inline constexpr int kIdcReportGroup = kIdcReportOptionBase + 2;
inline constexpr int kIdcReportLocation = kIdcReportOptionBase + 3;
inline constexpr int kIdcReportOwner = kIdcReportOptionBase + 4;
inline constexpr int kIdcReportFreeSpace = kIdcReportOptionBase + 5;
inline constexpr int kIdcReportFileCount = kIdcReportOptionBase + 6;
inline constexpr int kIdcReportVolumeDescription = kIdcReportOptionBase + 7;
inline constexpr int kIdcReportSize = kIdcReportOptionBase + 8;
inline constexpr int kIdcReportDate = kIdcReportOptionBase + 9;
inline constexpr int kIdcReportVolume = kIdcReportOptionBase + 10;
inline constexpr int kIdcReportDirectory = kIdcReportOptionBase + 11;
inline constexpr int kIdcReportFileDescription = kIdcReportOptionBase + 12;
// PrintList: to VOLDEX.LST, appended or overwritten, shown in the editor
// when ready; or to the printer.
inline constexpr int kIdcPrintAppend = 104;
inline constexpr int kIdcPrintOverwrite = 105;
inline constexpr int kIdcPrintToFile = 106;
inline constexpr int kIdcPrintToPrinter = 107;
inline constexpr int kIdcPrintShowFile = 108;
// PrintLabels: the volumes to choose from, and the run and cancel buttons.
inline constexpr int kIdcLabelVolumes = 109;
inline constexpr int kIdcLabelCancel = 114;
inline constexpr int kIdcLabelRun = 115;

// Dialog SelectGroup: the five lists a volume group is chosen from, and the
// text to look for in the volumes' descriptions.
inline constexpr int kIdcGroupList = 101;
inline constexpr int kIdcLocationList = 102;
inline constexpr int kIdcOwnerList = 103;
inline constexpr int kIdcFreeSpaceList = 106;
inline constexpr int kIdcGroupDescription = 107;
inline constexpr int kIdcDiskTypeList = 108;

// Dialog Search: the criteria, the criterion date on three scroll bars, and
// the group's counts (or the progress of a search in archives). Search
// files is kIdcFiles, close kIdcCancel.
inline constexpr int kIdcSearchDateBox = 102;  // its caption is the criterion date
inline constexpr int kIdcSearchYear = 104;
inline constexpr int kIdcSearchMonth = 105;
inline constexpr int kIdcSearchDay = 106;
inline constexpr int kIdcSearchOlder = 107;
inline constexpr int kIdcSearchFrom = 108;
inline constexpr int kIdcSearchNewer = 109;
inline constexpr int kIdcSearchDate = 110;
inline constexpr int kIdcSearchStatus = 111;
inline constexpr int kIdcSearchClear = 340;
inline constexpr int kIdcSearchArchives = 341;
inline constexpr int kIdcSearchName = 401;
inline constexpr int kIdcSearchDescription = 403;
inline constexpr int kIdcSearchDirectory = 404;
inline constexpr int kIdcSearchSize = 405;
inline constexpr int kIdcSearchExtension = 510;  // extension or class name

// Dialog Export: the check boxes of the optional fields, in the order of
// the table's fields and of DBF_Fields; field n (1 to 5) is
// kIdcFirstExportField + n - 1.
inline constexpr int kIdcExportDirectory = 101;
inline constexpr int kIdcExportVolumeId = 102;
inline constexpr int kIdcExportDate = 103;
inline constexpr int kIdcExportSize = 104;
inline constexpr int kIdcExportDescription = 105;
inline constexpr int kIdcFirstExportField = kIdcExportDirectory;

// Dialog PRINTERSETUP: the installed printers and the buttons beside them.
inline constexpr int kIdcPrinterOk = 101;
inline constexpr int kIdcPrinterProperties = 103;  // "Setup..."
inline constexpr int kIdcPrinterControl = 104;     // the desktop's printer settings
inline constexpr int kIdcPrinterList = 105;
// Dialog ABORTDIAG, shown while a listing prints: its stop button and the
// frame around its text.
inline constexpr int kIdcStopPrinting = 792;
inline constexpr int kIdcStopFrame = 793;

// Dialog ArcInfo: the members of one archive in list 101, and above it
// the archive's size, the members' original total, the ratio, the member
// count and the latest date. Its buttons are 302 (close), 338 (print) and
// 303 (help).
inline constexpr int kIdcArchiveMembers = 101;
inline constexpr int kIdcArchiveSize = 102;
inline constexpr int kIdcArchiveOriginalSize = 103;
inline constexpr int kIdcArchiveRatio = 104;
inline constexpr int kIdcArchiveMemberCount = 105;
inline constexpr int kIdcArchiveLatestDate = 106;
inline constexpr int kIdcPrintList = 338;

// Dialog ARCFILES, the archive list window: list 504 with the toolbar's
// close, restore and show contents buttons, and the status line, one text
// in a black frame.
inline constexpr int kIdcArchiveListStatus = 208;
inline constexpr int kIdcArchiveListStatusFrame = 209;

// The settings dialog "Settings": its directory and program fields, its
// option boxes, the date order and the language buttons; language n is
// kIdcFirstLanguage + n - 1.
inline constexpr int kIdcSettingsWuna = 102;
inline constexpr int kIdcSettingsWinzip = 103;
inline constexpr int kIdcSettingsRestoreDirectory = 105;
inline constexpr int kIdcSettingsEditor = 106;
inline constexpr int kIdcSettingsArchiveDirectory = 108;
inline constexpr int kIdcSettingsCatalogDirectory = 109;
inline constexpr int kIdcSettingsUse4Dos = 110;
inline constexpr int kIdcSettingsRep4Dos = 111;
inline constexpr int kIdcSettingsScanArchives = 112;
inline constexpr int kIdcSettingsConfirmRecatalog = 113;
inline constexpr int kIdcSettingsUpdateLabel = 114;
inline constexpr int kIdcSettingsDayFirst = 115;
inline constexpr int kIdcSettingsMonthFirst = 116;
inline constexpr int kIdcSettingsAutoSave = 117;
inline constexpr int kIdcSettingsDispVolInfo = 118;
inline constexpr int kIdcSettingsShowToolbar = 119;
inline constexpr int kIdcFirstLanguage = 121;
inline constexpr int kIdcLastLanguage = 124;

// Dialog CONFIGDISPLAY: the layouts of one list as radio buttons 110 to
// 114 (layout n is button kIdcFirstDisplayMode + n - 1), the font and the
// background colour buttons; OK 300, Cancel 301.
inline constexpr int kIdcDisplayFont = 101;
inline constexpr int kIdcDisplayColour = 102;
inline constexpr int kIdcFirstDisplayMode = 110;
inline constexpr int kIdcLastDisplayMode = 114;

}  // namespace voldex::resources
