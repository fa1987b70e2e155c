// "ARCFILE", the menu bar of the archive list window, and "POPARC", the
// popup of its list, in English, Dutch, German and French.

#include "resources/menus/list_menu_texts.h"

namespace voldex::resources::menus {

namespace {

using namespace list_texts;
using platform::gui::kMfChecked;

// Both act on the archive that holds the chosen member.
constexpr std::array kFileMenu = {
    Command(801, kRestore),
    Command(802, kShowContents),
    Separator(),
    Command(803, kExit),
};

// The sort order of the window carries the check mark; by name at start.
constexpr std::array kSortMenu = {
    Command(810, kSortByName, kMfChecked),
    Command(811, kSortByExtension),
    Command(812, {"&Archive", "Arc&hief", "&Archiv", "&Archive"}),
    Command(813, kSortByVolume),
    Separator(),
    Command(814, {"&Date Asc.", "Datum &oplopend", "Datum a&ufsteigend", "&Date croissante"}),
    Command(816, {"D&ate Dsc.", "Datum &aflopend", "Datum a&bsteigend", "Date dé&croissante"}),
    Separator(),
    Command(815, kSortBySizeUp),
    Command(817, kSortBySizeDown),
};

constexpr std::array kViewMenu = {Command(830, kAllEntries, kMfChecked)};

constexpr std::array kUtilitiesMenu = {
    Command(804, {"&Print", "&Afdrukken", "&Drucken", "&Imprimer"}),
};

constexpr std::array kArchiveFileBar = {
    Popup<kFileMenu>(kFileTitle),
    Popup<kSortMenu>(kSortTitle),
    Popup<kViewMenu>(kViewTitle),
    Popup<kUtilitiesMenu>(kUtilitiesTitle),
};

constexpr std::array kArchivePopup = {Command(801, kRestore), Command(802, kShowContents)};

constexpr std::array kArchivePopupBar = {Popup<kArchivePopup>(kFileTitle)};

}  // namespace

constexpr std::array<MenuTemplate, kLanguageCount> kArchiveFileMenus =
    MenusNamed<kArchiveFileBar>({"ARCFILEEN", "ARCFILENE", "ARCFILEGE", "ARCFILEFR"});
constexpr std::array<MenuTemplate, kLanguageCount> kArchivePopupMenus =
    MenusNamed<kArchivePopupBar>({"POPARCEN", "POPARCNE", "POPARCGE", "POPARCFR"});

}  // namespace voldex::resources::menus
