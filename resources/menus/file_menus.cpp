// "FILE", the menu bar of the file list window, and "POPFIL", the popup of
// its list, in English, Dutch, German and French.

#include "resources/menus/list_menu_texts.h"

namespace voldex::resources::menus {

namespace {

using namespace list_texts;
using platform::gui::kMfChecked;

constexpr Texts kInformation = {"&Information...", "&Informatie...", "&Information...",
                                "&Informations..."};
constexpr Texts kAssociate = {"&Associate...", "&Koppelen...", "&Verknüpfen...", "&Associer..."};
constexpr Texts kTagFile = {"&Tag File", "Bestand &markeren", "Datei &markieren",
                            "&Marquer le fichier"};

constexpr std::array kFileMenu = {
    Command(801, kInformation),
    Command(802, kAssociate),
    Command(803, kRestore),
    Command(804, kShowContents),
    Command(819, kTagFile),
    Separator(),
    Command(805, {"Alternate &Display", "&Andere weergave", "&Andere Anzeige", "Autre &vue"}),
    Separator(),
    Command(810, kExit),
};

// The sort order of the window carries the check mark; by name at start.
constexpr std::array kSortMenu = {
    Command(811, kSortByName, kMfChecked),
    Command(812, kSortByExtension),
    Command(816, {"&Directory", "&Map", "&Verzeichnis", "&Répertoire"}),
    Command(813, kSortByVolume),
    Separator(),
    Command(814, {"&Mod.Date Asc.", "Datum &oplopend", "Datum a&ufsteigend", "&Date croissante"}),
    Command(817, {"M&od.Date Dsc.", "Datum &aflopend", "Datum a&bsteigend", "Date dé&croissante"}),
    Separator(),
    Command(815, kSortBySizeUp),
    Command(818, kSortBySizeDown),
};

constexpr std::array kViewMenu = {Command(830, kAllEntries, kMfChecked)};

constexpr std::array kUtilitiesMenu = {
    Command(806, {"&Copy to Clipboard", "&Kopiëren naar klembord", "In &Zwischenablage kopieren",
                  "&Copier dans le presse-papiers"}),
    Command(807, {"Run &Editor", "&Editor starten", "&Editor starten", "Lancer l'é&diteur"}),
    Command(808, {"&Paste from Clipboard", "&Plakken van klembord", "Aus Zwischenablage ei&nfügen",
                  "Co&ller du presse-papiers"}),
    Separator(),
    Command(809, {"Pr&int", "&Afdrukken", "&Drucken", "&Imprimer"}),
};

constexpr std::array kFileBar = {
    Popup<kFileMenu>(kFileTitle),
    Popup<kSortMenu>(kSortTitle),
    Popup<kViewMenu>(kViewTitle),
    Popup<kUtilitiesMenu>(kUtilitiesTitle),
};

constexpr std::array kFilePopup = {
    Command(801, kInformation),  Command(802, kAssociate), Command(803, kRestore),
    Command(804, kShowContents), Command(819, kTagFile),
};

constexpr std::array kFilePopupBar = {Popup<kFilePopup>(kFileTitle)};

}  // namespace

constexpr std::array<MenuTemplate, kLanguageCount> kFileMenus =
    MenusNamed<kFileBar>({"FILEEN", "FILENE", "FILEGE", "FILEFR"});
constexpr std::array<MenuTemplate, kLanguageCount> kFilePopupMenus =
    MenusNamed<kFilePopupBar>({"POPFILEN", "POPFILNE", "POPFILGE", "POPFILFR"});

}  // namespace voldex::resources::menus
