/*
 * Runs the search dialog: it shows the stored criteria, reads them back when a search is asked
 * for, and starts a file or an archive search. Both searches go through ReadCriteriaFor, which
 * refuses when nothing usable was entered. The file search is left to a callback in views_,
 * whereas the archive search runs here and hands its matches to another. During an archive search
 * pending messages are still processed, so searching_ keeps the search, clear and close commands
 * from acting until it is over.
 */
#include "ops/search_dialog/search_dialog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "catalog/messages/message_numbers.h"
#include "catalog/messages/show_message.h"
#include "catalog/search/archive_sort.h"
#include "ops/search_dialog/criterion_date.h"
#include "platform/gui/controls/controls.h"
#include "platform/gui/services/help_engine.h"
#include "platform/gui/windows/application.h"
#include "platform/gui/windows/window.h"
#include "platform/gui/windows/window_input.h"
#include "platform/gui/windows/window_messages.h"
#include "platform/shell/message_box.h"
#include "resources/command_ids.h"
#include "resources/dialogs/search_dialogs.h"
#include "resources/help/help_book.h"
#include "scan/archive_search.h"
#include "settings/search_classes.h"

namespace voldex {

namespace {

namespace gui = platform::gui;
namespace res = resources;
using gui::LParam;
using gui::LResult;
using gui::WParam;

constexpr std::uint32_t kSearchHelp = 1170;

// The edits and the combo box: the criterion text each shows, the entry
// it gives when a search reads the dialog, and the most characters it
// keeps.
struct CriterionField {
  int control;
  // Pointers to members let SetUp, ShowCriteria and ReadCriteria treat the five controls alike;
  // each row must pair the text and the entry of the same criterion.
  std::string SearchCriteria::*text;
  std::string_view SearchEntries::*entry;
  std::size_t length;
};
constexpr std::array<CriterionField, 5> kCriterionFields = {{
    {res::kIdcSearchName, &SearchCriteria::namePart, &SearchEntries::name, kNamePartChars},
    {res::kIdcSearchExtension, &SearchCriteria::extensionText, &SearchEntries::extension,
     kExtensionTextChars},
    {res::kIdcSearchDescription, &SearchCriteria::descriptionPart, &SearchEntries::description,
     kDescriptionPartChars},
    {res::kIdcSearchDirectory, &SearchCriteria::directoryPart, &SearchEntries::directory,
     kDirectoryPartChars},
    {res::kIdcSearchSize, &SearchCriteria::sizeText, &SearchEntries::size, kSizeTextChars},
}};

// The radio buttons of the date modes, in mode order.
constexpr std::array<std::pair<int, DateMode>, 3> kDateModes = {{
    {res::kIdcSearchOlder, DateMode::kOlderThan},
    {res::kIdcSearchFrom, DateMode::kOn},
    {res::kIdcSearchNewer, DateMode::kNewerThan},
}};

// The date's bars and their ranges.
struct DateBar {
  int control;
  int ScrollDate::*part;
  DateBarRange range;
};
constexpr std::array<DateBar, 3> kDateBars = {{
    {res::kIdcSearchYear, &ScrollDate::year, kYearBarRange},
    {res::kIdcSearchMonth, &ScrollDate::month, kMonthBarRange},
    {res::kIdcSearchDay, &ScrollDate::day, kDayBarRange},
}};

int CheckedRadioOf(DateMode mode) {
  for (const auto& [control, radioMode] : kDateModes) {
    if (radioMode == mode) return control;
  }
  // The mode for no date has no button of its own, so the first one is checked; the date check box
  // is what shows that no date counts.
  return res::kIdcSearchOlder;
}

std::string Text(gui::Hwnd dialog, int id, std::size_t length) {
  return gui::GetDlgItemText(dialog, id, static_cast<int>(length));
}

std::string GroupCountsText(const VolumeTotals& group) {
  return "[ current group : " + std::to_string(group.volumes) + " volumes, " +
         std::to_string(group.files) + " files ]";
}

}  // namespace

SearchDialog::SearchDialog(Catalog& catalog, SearchCriteria& criteria,
                           const FileClassTable& classes, std::string archiveDirectory,
                           SearchResultViews views)
    : DialogWindow(res::kSearchDialog),
      catalog_(catalog),
      criteria_(criteria),
      classes_(classes),
      archiveDirectory_(std::move(archiveDirectory)),
      views_(std::move(views)) {
  OnMessage(gui::kWmInitDialog, &SearchDialog::SetUp);
  OnMessage(gui::kWmHScroll, &SearchDialog::Scrolled);
  OnMessage(gui::kWmCtlColor, &SearchDialog::ControlColour);
  OnCommand(res::kIdcFiles, &SearchDialog::SearchFiles);
  OnCommand(res::kIdcSearchArchives, &SearchDialog::SearchArchives);
  OnCommand(res::kIdcSearchClear, &SearchDialog::Clear);
  OnCommand(res::kIdcHelp, &SearchDialog::Help);
  OnCommand(res::kIdcCancel, &SearchDialog::Close);
  // Escape and the close box, as the close button.
  OnCommand(platform::kIdCancel, &SearchDialog::Close);
}

LResult SearchDialog::SetUp(WParam, LParam) {
  const gui::Hwnd dialog = handle();
  // Checks one button and clears the others whose ids lie between the two given, so the ids of the
  // three date modes must stay together.
  gui::CheckRadioButton(dialog, res::kIdcSearchOlder, res::kIdcSearchNewer,
                        CheckedRadioOf(criteria_.dateMode));
  gui::CheckDlgButton(
      dialog, res::kIdcSearchDateBox,
      criteria_.dateMode != DateMode::kNone ? gui::kBstChecked : gui::kBstUnchecked);
  const gui::ComboBox extensions(gui::GetDlgItem(dialog, res::kIdcSearchExtension));
  for (int number = 1; number <= kSearchClassCount; ++number) {
    const FileClass& fileClass = classes_.Class(number);
    // Empty classes are skipped, so a position in the combo box is not a class number: with class
    // 2 empty, class 3 comes second.
    if (!fileClass.IsEmpty()) extensions.AddString(fileClass.name);
  }
  extensions.LimitText(static_cast<int>(kExtensionTextChars));
  for (const CriterionField& field : kCriterionFields) {
    // The combo box had its limit set above through its own call; the edit message is for the
    // plain edits.
    if (field.control == res::kIdcSearchExtension) continue;
    gui::SendDlgItemMessage(dialog, field.control, gui::kEmLimitText, field.length, 0);
  }
  ShowCriteria();
  // The ranges must be set before ShowDate places the bars, since a scroll bar keeps its position
  // within its range and a year such as 124 would not hold otherwise.
  for (const DateBar& bar : kDateBars) {
    gui::SetScrollRange(gui::GetDlgItem(dialog, bar.control), gui::kSbCtl, bar.range.first,
                        bar.range.last, false);
  }
  ShowDate(criteria_.date);
  ShowGroupCounts();
  gui::ShowArrowCursor();
  return 1;
}

// The program's colours are those of the window that opened the dialog.
LResult SearchDialog::ControlColour(WParam dc, LParam control) {
  const gui::Hwnd owner = gui::GetParent(handle());
  return owner != 0 ? gui::SendMessage(owner, gui::kWmCtlColor, dc, control) : 0;
}

void SearchDialog::ShowCriteria() {
  for (const CriterionField& field : kCriterionFields) {
    gui::SetDlgItemText(handle(), field.control, criteria_.*field.text);
  }
}

// Brings the three bars, the date text and the check box caption to the same date, so that they
// cannot drift apart.
void SearchDialog::ShowDate(std::uint16_t date) {
  const ScrollDate parts = ScrollDateOf(date);
  for (const DateBar& bar : kDateBars) {
    gui::SetScrollPos(gui::GetDlgItem(handle(), bar.control), gui::kSbCtl, parts.*bar.part, true);
  }
  const std::string text = CriterionDateText(date);
  gui::SetDlgItemText(handle(), res::kIdcSearchDate, text);
  gui::SetDlgItemText(handle(), res::kIdcSearchDateBox, text);
}

void SearchDialog::ShowGroupCounts() {
  gui::SetDlgItemText(handle(), res::kIdcSearchStatus, GroupCountsText(catalog_.totals.group));
}

LResult SearchDialog::Scrolled(WParam request, LParam where) {
  // The high word of the second parameter identifies the bar, and the low word is the thumb's
  // position.
  const int control = gui::GetDlgCtrlID(gui::HighWord(where));
  ScrollDate parts;
  const DateBar* moved = nullptr;
  for (const DateBar& bar : kDateBars) {
    // All three parts are read, even though one bar moved, because the date word is built from the
    // whole date.
    parts.*bar.part = gui::GetScrollPos(gui::GetDlgItem(handle(), bar.control), gui::kSbCtl);
    if (bar.control == control) moved = &bar;
  }
  if (moved == nullptr) return 0;
  const std::optional<int> position = ScrolledPosition(
      static_cast<unsigned>(request), gui::LowWord(where), parts.*moved->part, moved->range);
  // The request does not move the bar or would take it out of its range, so the date stays as
  // shown.
  if (!position) return 0;
  parts.*moved->part = *position;
  // The bars themselves hold the date being edited; criteria_ receives it when a search reads the
  // dialog. With the day at 14, a line down makes it 15 here and the whole date is shown again.
  ShowDate(ScrollDateWord(parts));
  return 0;
}

void SearchDialog::ReadCriteria() {
  const gui::Hwnd dialog = handle();
  // The entries look at these texts until the criteria are read.
  std::array<std::string, kCriterionFields.size()> texts;
  SearchEntries entries;
  for (std::size_t i = 0; i < kCriterionFields.size(); ++i) {
    const CriterionField& field = kCriterionFields[i];
    texts[i] = Text(dialog, field.control, field.length);
    entries.*field.entry = texts[i];
  }
  // The check box and the mode buttons are read separately, so a mode is passed on even when the
  // date is switched off.
  entries.dateChecked = gui::IsDlgButtonChecked(dialog, res::kIdcSearchDateBox) != 0;
  for (const auto& [control, mode] : kDateModes) {
    if (gui::IsDlgButtonChecked(dialog, control) != 0) entries.checkedMode = mode;
  }
  for (const DateBar& bar : kDateBars) {
    entries.date.*bar.part = gui::GetScrollPos(gui::GetDlgItem(dialog, bar.control), gui::kSbCtl);
  }
  // Until this call the dialog's entries are in local variables; here they are turned into
  // criteria_, with the file classes at hand.
  ReadSearchCriteria(entries, SearchClassesOf(classes_), criteria_);
}

// Reads the dialog and answers whether a search may start; lookedFor tells whether the criteria
// hold anything that kind of search can use, and refusal is the message shown if not. The entries
// stay in criteria_ even when the search is refused.
bool SearchDialog::ReadCriteriaFor(bool (*lookedFor)(const SearchCriteria&), int refusal) {
  // Comes before the reading, because a command arriving during an archive search would otherwise
  // change the criteria that search is working with.
  if (searching_) return false;
  ReadCriteria();
  if (lookedFor(criteria_)) return true;
  platform::MessageBeep();
  ShowMessage(handle(), refusal, platform::kMbIconInformation);
  return false;
}

void SearchDialog::SearchFiles() {
  if (!ReadCriteriaFor(&HasFileCriterion, kMsgSearchFieldsNeeded)) return;
  gui::ShowBusyCursor();
  // Each callback in views_ may be empty, in which case its step is left out.
  if (views_.showFileResults) views_.showFileResults();
  gui::ShowArrowCursor();
}

void SearchDialog::SearchArchives() {
  if (!ReadCriteriaFor(&HasArchiveCriterion, kMsgArchiveSearchFieldsNeeded)) return;
  // Set only after ReadCriteriaFor, which refuses while it is set.
  searching_ = true;
  gui::ShowBusyCursor();
  // A list of its own: the archive list window keeps showing the members
  // of the last search, and may paint them while the messages run, until
  // the new ones are handed over.
  ArchiveMatchList found;
  const int sortKey = views_.archiveSortKey ? views_.archiveSortKey() : kFirstArchiveSortKey;
  // The qualification is needed: inside this method the plain name would find the member, not the
  // function that does the search.
  voldex::SearchArchives(catalog_, archiveDirectory_, criteria_, sortKey, found,
                         [this](std::string_view progress) {
                           gui::SetDlgItemText(handle(), res::kIdcSearchStatus, progress);
                           // Lets the new status text and other windows be painted during a long
                           // search. It also lets clicks through, which is why the commands test
                           // searching_.
                           gui::ProcessPendingMessages();
                         });
  // Puts the group counts back where the progress texts were.
  ShowGroupCounts();
  if (views_.showArchiveMatches) views_.showArchiveMatches(std::move(found));
  gui::ShowArrowCursor();
  // Cleared last, so that no second search can start while the matches are being handed over.
  searching_ = false;
}

// Empties the criterion texts in criteria_ at once, without waiting for a search, and switches the
// date off in the dialog. The date bars and mode buttons stay as they are, ready for the box to be
// checked again.
void SearchDialog::Clear() {
  if (searching_) return;
  ClearSearchTexts(criteria_);
  ShowCriteria();
  gui::CheckDlgButton(handle(), res::kIdcSearchDateBox, gui::kBstUnchecked);
  gui::SetFocus(gui::GetDlgItem(handle(), res::kIdcSearchName));
}

void SearchDialog::Help() {
  gui::ShowBusyCursor();
  gui::ShowHelpFile(handle(), res::kHelpFileName, gui::kHelpContext, kSearchHelp);
  gui::ShowArrowCursor();
}

void SearchDialog::Close() {
  // Ignored during an archive search, because SearchArchives is still running and goes on using
  // this dialog and its controls.
  if (!searching_) EndDialog(platform::kIdCancel);
}

}  // namespace voldex
