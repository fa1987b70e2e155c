/*
 * Lays out the settings dialog at compile time: two groups of named edit fields on the left, and
 * three groups of check boxes and radio buttons on the right with the picture buttons below. The
 * group positions are constants, and small helpers turn a group's top and a row number into
 * coordinates, so moving a group carries its rows along. The results are gathered in
 * kSettingsControls, whose order gives the tab order and the extent of the radio groups as in
 * Windows dialog templates. SettingsDialogTemplates returns the one-entry table made from it. Edit
 * fields start empty and nothing is preselected here, so the current settings have to be put in at
 * run time.
 */
#include "resources/dialogs/settings_dialogs.h"

#include <array>

#include "platform/gui/windows/window_messages.h"
#include "resources/command_ids.h"
#include "resources/dialogs/control_builders.h"

namespace voldex::resources {

namespace {

using platform::gui::DialogControlTemplate;
using platform::gui::DialogTemplate;
namespace gui = platform::gui;
using dialog_controls::BitButton;
using dialog_controls::ChoiceButton;
using dialog_controls::GroupBox;
using dialog_controls::kCheckBox;
using dialog_controls::kFirstRadio;
using dialog_controls::kModalDialog;
using dialog_controls::kNextRadio;
using dialog_controls::kTabStop;
using dialog_controls::Label;

// ---- Settings ----
//
// The directories and programs on the left, each field under its name;
// the cataloguing and general options and the language on the right, the
// picture buttons below them.
constexpr int kLeftGroup = 4;
constexpr int kLeftWidth = 130;
constexpr int kInset = 6;
// 130 - 2 * 6 = 118, used for the name and the edit field alike.
constexpr int kFieldWidth = kLeftWidth - 2 * kInset;
constexpr int kFieldStep = 24;
constexpr int kDirectoriesTop = 4;
constexpr int kProgramsTop = 98;
// Shared by both groups on the left, which hold three fields each. Directories runs from 4 to 90
// and Programs from 98 to 184; a fourth field in either would need a larger height and a new
// kProgramsTop.
constexpr int kFieldGroupHeight = 86;
// 4 + 130 + 4 = 138, so the right side follows any change of the left group's width.
constexpr int kRightGroup = kLeftGroup + kLeftWidth + 4;
// 334 repeats the cx of the dialog's entry in kTemplates, and the two must change together. The
// result is 334 - 138 - 4 = 192, with a margin of 4 at the right edge.
constexpr int kRightWidth = 334 - kRightGroup - 4;
constexpr int kBoxWidth = kRightWidth - 2 * kInset;
constexpr int kBoxStep = 11;
constexpr int kOptionsTop = 4;
// The box above gets its height from this top: 80 - 4 - 4 = 72, which always leaves a gap of 4.
// kLanguageTop does the same for the general options, 130 - 80 - 4 = 46.
constexpr int kGeneralTop = 80;
constexpr int kLanguageTop = 130;
constexpr int kButtonRow = 172;

// A field's name and, below it, the edit field.
constexpr std::array<DialogControlTemplate, 2> NamedField(int id, const char* name, int groupTop,
                                                          int row) {
  // For row 2 of the directories y is 4 + 10 + 2 * 24 = 62. The name stands there and the edit
  // field runs from 71 to 83, inside the group that ends at 90. Name and field take 21 of the 24
  // units of a step, so 3 separate the rows.
  const int y = groupTop + 10 + row * kFieldStep;
  return {Label(name, kLeftGroup + kInset, y, kFieldWidth),
          DialogControlTemplate{.id = id,
                                .className = gui::kEditClass,
                                .text = "",
                                .style = kTabStop | gui::kWsBorder | gui::kEsAutoHScroll,
                                .x = kLeftGroup + kInset,
                                .y = y + 9,
                                .cx = kFieldWidth,
                                .cy = 12}};
}

// Serves both check box groups, which differ only in groupTop. Row 5 of the cataloguing options
// stands at 4 + 11 + 5 * 11 = 70.
constexpr DialogControlTemplate OptionBox(int id, const char* text, int groupTop, int row) {
  return ChoiceButton(id, text, kCheckBox, kRightGroup + kInset, groupTop + 11 + row * kBoxStep,
                      kBoxWidth);
}

// Language n at its column, each as wide as its name needs.
constexpr DialogControlTemplate LanguageButton(int number, const char* text, int column,
                                               int width) {
  // Languages count from 1 and their ids must be consecutive from kIdcFirstLanguage: number 3 gets
  // kIdcFirstLanguage + 2. Only number 1 takes kFirstRadio, which opens a new group and so keeps
  // the languages apart from the date format buttons listed before them.
  return ChoiceButton(kIdcFirstLanguage + number - 1, text, number == 1 ? kFirstRadio : kNextRadio,
                      kRightGroup + kInset + column, kLanguageTop + 12, width);
}

// NamedField yields two controls, while the control list takes single ones. Each pair is therefore
// kept as a constant and entered by element, [0] the name and [1] the edit field.
constexpr auto kArchiveField =
    NamedField(kIdcSettingsArchiveDirectory, "Archive contents directory...", kDirectoriesTop, 0);
constexpr auto kCatalogField =
    NamedField(kIdcSettingsCatalogDirectory, "Default catalog directory...", kDirectoriesTop, 1);
constexpr auto kRestoreField = NamedField(
    kIdcSettingsRestoreDirectory, "Initial 'Restore' target directory...", kDirectoriesTop, 2);
constexpr auto kEditorField = NamedField(kIdcSettingsEditor, "Editor to use...", kProgramsTop, 0);
constexpr auto kWunaField = NamedField(kIdcSettingsWuna, "Windows Unarchive...", kProgramsTop, 1);
constexpr auto kWinzipField = NamedField(kIdcSettingsWinzip, "WinZip...", kProgramsTop, 2);

// The date format is row 2 of the general options, placed by hand because it holds a label and two
// radio buttons: the buttons stand at 80 + 11 + 22 = 113 and the label 1 lower. The language
// columns leave 2 between buttons, and the last ends at 136 + 44 = 180, exactly kBoxWidth, so a
// longer name or a fifth language needs a new arrangement.
constexpr std::array kSettingsControls = {
    GroupBox(" Directories ", kLeftGroup, kDirectoriesTop, kLeftWidth, kFieldGroupHeight),
    kArchiveField[0],
    kArchiveField[1],
    kCatalogField[0],
    kCatalogField[1],
    kRestoreField[0],
    kRestoreField[1],
    GroupBox(" Programs ", kLeftGroup, kProgramsTop, kLeftWidth, kFieldGroupHeight),
    kEditorField[0],
    kEditorField[1],
    kWunaField[0],
    kWunaField[1],
    kWinzipField[0],
    kWinzipField[1],
    GroupBox(" Options when cataloging a disk ", kRightGroup, kOptionsTop, kRightWidth,
             kGeneralTop - kOptionsTop - 4),
    OptionBox(kIdcSettingsUse4Dos, "Copy file descriptions from 4DOS descript.ion file",
              kOptionsTop, 0),
    OptionBox(kIdcSettingsRep4Dos, "Replace descriptions when reading descript.ion", kOptionsTop,
              1),
    OptionBox(kIdcSettingsScanArchives, "Catalog archive-file contents", kOptionsTop, 2),
    OptionBox(kIdcSettingsConfirmRecatalog, "Display Recatalog window if recataloging a disk",
              kOptionsTop, 3),
    OptionBox(kIdcSettingsUpdateLabel, "Write new label on disk if volume-id changed", kOptionsTop,
              4),
    OptionBox(kIdcSettingsDispVolInfo, "Display Volume Information window", kOptionsTop, 5),
    GroupBox(" General Options ", kRightGroup, kGeneralTop, kRightWidth,
             kLanguageTop - kGeneralTop - 4),
    OptionBox(kIdcSettingsShowToolbar, "Show toolbar on Volume and File List windows", kGeneralTop,
              0),
    OptionBox(kIdcSettingsAutoSave, "Auto-save updated catalogs", kGeneralTop, 1),
    Label("Display date as", kRightGroup + kInset, kGeneralTop + 11 + 2 * kBoxStep + 1, 56),
    ChoiceButton(kIdcSettingsMonthFirst, "mm-dd-yy", kFirstRadio, kRightGroup + kInset + 60,
                 kGeneralTop + 11 + 2 * kBoxStep, 46),
    ChoiceButton(kIdcSettingsDayFirst, "dd-mm-yy", kNextRadio, kRightGroup + kInset + 110,
                 kGeneralTop + 11 + 2 * kBoxStep, 46),
    GroupBox(" Language ", kRightGroup, kLanguageTop, kRightWidth, 28),
    LanguageButton(1, "English", 0, 38),
    LanguageButton(2, "Nederlands", 40, 52),
    LanguageButton(3, "Deutsch", 94, 40),
    LanguageButton(4, "Français", 136, 44),
    BitButton(kIdcOk, "&O", kRightGroup + 40, kButtonRow, gui::kBsDefPushButton),
    BitButton(kIdcCancel, "&C", kRightGroup + 80, kButtonRow),
    BitButton(kIdcHelp, "&H", kRightGroup + 120, kButtonRow),
};

constexpr std::array kTemplates = {
    DialogTemplate{.name = kSettingsDialog,
                   .caption = "Configure Voldex",
                   .style = kModalDialog,
                   .x = 20,
                   .y = 20,
                   .cx = 334,
                   .cy = 208,
                   .controls = kSettingsControls},
};

}  // namespace

// The returned span views static constant data and needs no release.
std::span<const DialogTemplate> SettingsDialogTemplates() {
  return kTemplates;
}

}  // namespace voldex::resources
