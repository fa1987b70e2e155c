// "FILE", the menu bar of the file list window, and "POPFIL", the popup of
// its list, in English, Dutch, German and French.

#include "resources/command_ids.h"
#include "resources/menus/list_menu_texts.h"

namespace voldex::resources::menus {

namespace {

using namespace list_texts;
using platform::gui::kMfChecked;

// Shared by the menu bar and the list's popup, so a change of wording reaches both.
constexpr Texts kInformation = {"&Information...", "&Informatie...", "&Information...",
                                "&Informations..."};
// Four texts are needed: a missing last one would compile and leave a null pointer for French.
constexpr Texts kAssociate = {"&Associate...", "&Koppelen...", "&Verknüpfen...", "&Associer..."};
constexpr Texts kTagFile = {"&Tag File", "Bestand &markeren", "Datei &markieren",
                            "&Marquer le fichier"};

// This array must stand before the bar, which takes it as a template argument. Mnemonics must
// differ within one language, not across languages: "A" is Associate in English but the alternate
// display in Dutch.
constexpr std::array kFileMenu = {
    Command(kCmdFileInformation, kInformation),
    Command(kCmdAssociate, kAssociate),
    Command(kCmdRestore, kRestore),
    Command(kCmdShowContents, kShowContents),
    Command(kCmdTagFile, kTagFile),
    Separator(),
    Command(kCmdAlternateDisplay,
            {"Alternate &Display", "&Andere weergave", "&Andere Anzeige", "Autre &vue"}),
    Separator(),
    Command(kCmdCloseFileList, kExit),
};

// The sort order of the window carries the check mark; by name at start.
constexpr std::array kSortMenu = {
    Command(kCmdSortFilesByName, kSortByName, kMfChecked),
    Command(kCmdSortFilesByExtension, kSortByExtension),
    Command(kCmdSortFilesByDirectory, {"&Directory", "&Map", "&Verzeichnis", "&Répertoire"}),
    Command(kCmdSortFilesByVolume, kSortByVolume),
    Separator(),
    Command(kCmdSortFilesByDateAscending,
            {"&Mod.Date Asc.", "Datum &oplopend", "Datum a&ufsteigend", "&Date croissante"}),
    Command(kCmdSortFilesByDateDescending,
            {"M&od.Date Dsc.", "Datum &aflopend", "Datum a&bsteigend", "Date dé&croissante"}),
    Separator(),
    Command(kCmdSortFilesBySizeAscending, kSortBySizeUp),
    Command(kCmdSortFilesBySizeDescending, kSortBySizeDown),
};

// Just the fixed first item; its ID, 830, is also the base for the class entries, so class 3 gets
// 833.
constexpr std::array kViewMenu = {Command(kCmdViewAllClasses, kAllEntries, kMfChecked)};

// Print is "Pr&int" in English because Paste already has the P, and the German paste item uses "n"
// because the editor has the E.
constexpr std::array kUtilitiesMenu = {
    Command(kCmdCopyToClipboard, {"&Copy to Clipboard", "&Kopiëren naar klembord",
                                  "In &Zwischenablage kopieren", "&Copier dans le presse-papiers"}),
    Command(kCmdRunEditor,
            {"Run &Editor", "&Editor starten", "&Editor starten", "Lancer l'é&diteur"}),
    Command(kCmdPasteFromClipboard, {"&Paste from Clipboard", "&Plakken van klembord",
                                     "Aus Zwischenablage ei&nfügen", "Co&ller du presse-papiers"}),
    Separator(),
    Command(kCmdPrintFiles, {"Pr&int", "&Afdrukken", "&Drucken", "&Imprimer"}),
};

// Each title is paired with its items per language: for index 2 the first entry becomes "&Datei"
// with the German items of kFileMenu.
constexpr std::array kFileBar = {
    Popup<kFileMenu>(kFileTitle),
    Popup<kSortMenu>(kSortTitle),
    Popup<kViewMenu>(kViewTitle),
    Popup<kUtilitiesMenu>(kUtilitiesTitle),
};

// Repeats the first five items of kFileMenu with the same IDs, so one command handler can serve
// both. The arrays are separate, so an item added to one does not appear in the other.
constexpr std::array kFilePopup = {
    Command(kCmdFileInformation, kInformation),
    Command(kCmdAssociate, kAssociate),
    Command(kCmdRestore, kRestore),
    Command(kCmdShowContents, kShowContents),
    Command(kCmdTagFile, kTagFile),
};

// MenusNamed builds from a bar, so the popup is wrapped as the single entry of one and its items
// lie one level down.
constexpr std::array kFilePopupBar = {Popup<kFilePopup>(kFileTitle)};

}  // namespace

constexpr std::array<MenuTemplate, kLanguageCount> kFileMenus =
    MenusNamed<kFileBar>({"FILEEN", "FILENE", "FILEGE", "FILEFR"});
// The names must keep the language order, since name and items are paired by index alone.
constexpr std::array<MenuTemplate, kLanguageCount> kFilePopupMenus =
    MenusNamed<kFilePopupBar>({"POPFILEN", "POPFILNE", "POPFILGE", "POPFILFR"});

}  // namespace voldex::resources::menus
