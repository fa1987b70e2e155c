// "ARCFILE", the menu bar of the archive list window, and "POPARC", the
// popup of its list, in English, Dutch, German and French.

#include "resources/command_ids.h"
#include "resources/menus/list_menu_texts.h"

namespace voldex::resources::menus {

namespace {

using namespace list_texts;
using platform::gui::kMfChecked;

// Both act on the archive that holds the chosen member.
constexpr std::array kFileMenu = {
    Command(kCmdRestoreMember, kRestore),
    Command(kCmdShowMemberArchive, kShowContents),
    Separator(),
    Command(kCmdCloseArchiveList, kExit),
};

// The sort order of the window carries the check mark; by name at start.
constexpr std::array kSortMenu = {
    Command(kCmdSortMembersByName, kSortByName, kMfChecked),
    Command(kCmdSortMembersByExtension, kSortByExtension),
    Command(kCmdSortMembersByArchive, {"&Archive", "Arc&hief", "&Archiv", "&Archive"}),
    Command(kCmdSortMembersByVolume, kSortByVolume),
    Separator(),
    Command(kCmdSortMembersByDateAscending,
            {"&Date Asc.", "Datum &oplopend", "Datum a&ufsteigend", "&Date croissante"}),
    Command(kCmdSortMembersByDateDescending,
            {"D&ate Dsc.", "Datum &aflopend", "Datum a&bsteigend", "Date dé&croissante"}),
    Separator(),
    Command(kCmdSortMembersBySizeAscending, kSortBySizeUp),
    Command(kCmdSortMembersBySizeDescending, kSortBySizeDown),
};

constexpr std::array kViewMenu = {Command(kCmdViewAllClasses, kAllEntries, kMfChecked)};

constexpr std::array kUtilitiesMenu = {
    Command(kCmdPrintMembers, {"&Print", "&Afdrukken", "&Drucken", "&Imprimer"}),
};

constexpr std::array kArchiveFileBar = {
    Popup<kFileMenu>(kFileTitle),
    Popup<kSortMenu>(kSortTitle),
    Popup<kViewMenu>(kViewTitle),
    Popup<kUtilitiesMenu>(kUtilitiesTitle),
};

constexpr std::array kArchivePopup = {Command(kCmdRestoreMember, kRestore),
                                      Command(kCmdShowMemberArchive, kShowContents)};

constexpr std::array kArchivePopupBar = {Popup<kArchivePopup>(kFileTitle)};

}  // namespace

constexpr std::array<MenuTemplate, kLanguageCount> kArchiveFileMenus =
    MenusNamed<kArchiveFileBar>({"ARCFILEEN", "ARCFILENE", "ARCFILEGE", "ARCFILEFR"});
constexpr std::array<MenuTemplate, kLanguageCount> kArchivePopupMenus =
    MenusNamed<kArchivePopupBar>({"POPARCEN", "POPARCNE", "POPARCGE", "POPARCFR"});

}  // namespace voldex::resources::menus
