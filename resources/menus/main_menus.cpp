// "MAIN", the menu bar of the main window, and "POPVOL", the popup of its
// volume list, in English, Dutch, German and French.

#include "resources/command_ids.h"
#include "resources/menus/menu_builder.h"

namespace voldex::resources::menus {

namespace {

using platform::gui::kMfChecked;

// Commands that work on an open catalog stay grayed until the first catalog
// is opened, which enables them for the rest of the run.
constexpr unsigned kNeedsCatalog = platform::gui::kMfGrayed;

// Volume commands: the same words in the bar and in the volume list's popup.
constexpr Texts kVolumeTitle = {"&Volume", "&Disk", "Daten&träger", "&Volume"};
// The texts from here to kSelectGroup serve both the volume menu and the popup, so their mnemonics
// must be distinct within each language in both places. Each needs four strings: a missing last
// one would still compile and leave a null pointer.
constexpr Texts kInformation = {"&Information...", "&Informatie...", "&Information...",
                                "&Informations..."};
constexpr Texts kFiles = {"&Files...", "&Bestanden...", "&Dateien...", "&Fichiers..."};
// The French text takes the R, which is why renaming has its mnemonic further on, in "Re&nommer".
constexpr Texts kDirectories = {"&Directories...", "&Mappen...", "&Verzeichnisse...",
                                "&Répertoires..."};
constexpr Texts kRename = {"&Rename...", "&Naam wijzigen...", "&Umbenennen...", "Re&nommer..."};
constexpr Texts kErase = {"&Erase", "&Verwijderen", "&Löschen", "&Supprimer"};
// The German item takes the N of "Neuen", as the D of "Datenträger" already belongs to the files
// item.
constexpr Texts kAddVolume = {"&Add New Volume...", "Nieuwe disk &toevoegen...",
                              "&Neuen Datenträger aufnehmen...", "&Ajouter un volume..."};
constexpr Texts kChangeIcon = {"&Change Icon...", "&Pictogram wijzigen...", "&Symbol ändern...",
                               "&Changer l'icône..."};
// The French text uses the G because "&Changer l'icône..." has the C.
constexpr Texts kSelectGroup = {"Select &Group...", "&Groep selecteren...", "&Gruppe auswählen...",
                                "Choisir un &groupe..."};

// The recent catalogs are appended after the closing separator at run time.
constexpr std::array kCatalogMenu = {
    Command(kCmdStatistics,
            {"S&tatistics...", "S&tatistieken...", "S&tatistik...", "S&tatistiques..."}),
    Separator(),
    Command(kCmdOpenCatalog, {"&Open/Create Catalog...", "Catalogus &openen/maken...",
                              "&Katalog öffnen/anlegen...", "&Ouvrir/créer un catalogue..."}),
    Command(
        kCmdSaveCatalog,
        {"&Save Catalog", "Catalogus op&slaan", "Katalog &speichern", "&Enregistrer le catalogue"},
        kNeedsCatalog),
    Command(
        kCmdSaveCatalogAs,
        {"Save Catalog &As...", "Opslaan &als...", "Speichern &unter...", "Enregistrer &sous..."},
        kNeedsCatalog),
    Command(kCmdSaveGroupAs,
            {"Save &Group As...", "&Groep opslaan als...", "&Gruppe speichern unter...",
             "Enregistrer le &groupe sous..."},
            kNeedsCatalog),
    Separator(),
    Command(kCmdExit, {"E&xit Voldex", "Voldex a&fsluiten", "Voldex &beenden", "&Quitter Voldex"}),
    Separator(),
};

// Everything here starts grayed, adding a volume included, since a volume can only go into an open
// catalog. The items and their order match kVolumePopup, which differs in its initial states, so
// an item added here must be added there by hand.
constexpr std::array kVolumeMenu = {
    Command(kCmdVolumeInformation, kInformation, kNeedsCatalog),
    Command(kCmdVolumeFiles, kFiles, kNeedsCatalog),
    Command(kCmdVolumeDirectories, kDirectories, kNeedsCatalog),
    Separator(),
    Command(kCmdRenameVolume, kRename, kNeedsCatalog),
    Command(kCmdEraseVolume, kErase, kNeedsCatalog),
    Command(kCmdAddVolume, kAddVolume, kNeedsCatalog),
    Command(kCmdChangeIcon, kChangeIcon, kNeedsCatalog),
    Separator(),
    Command(kCmdSelectGroup, kSelectGroup, kNeedsCatalog),
};

// The volume order of the run carries the check mark; by volume ID at start.
constexpr std::array kSortMenu = {
    Command(kCmdSortById, {"&Volume-ID", "&Disk-ID", "&Datenträger-ID", "&ID du volume"},
            kNeedsCatalog | kMfChecked),
    Separator(),
    Command(kCmdSortByFreeAscending,
            {"Free Space &Asc.", "Vrije ruimte &oplopend", "Freier Platz &aufsteigend",
             "Espace libre &croissant"},
            kNeedsCatalog),
    Command(kCmdSortByFreeDescending,
            {"Free Space &Dsc.", "Vrije ruimte &aflopend", "Freier Platz a&bsteigend",
             "Espace libre &décroissant"},
            kNeedsCatalog),
    Separator(),
    Command(kCmdSortByGroup, {"&Group", "&Groep", "&Gruppe", "&Groupe"}, kNeedsCatalog),
};

// Each command here works on catalog data and starts grayed. The German reset item uses the L of
// "löschen", because the M is taken by "&Markierte Dateien anzeigen...".
constexpr std::array kFilesMenu = {
    Command(kCmdSearchFiles,
            {"&Search Files...", "Bestanden &zoeken...", "Dateien &suchen...",
             "&Rechercher des fichiers..."},
            kNeedsCatalog),
    Separator(),
    Command(kCmdTaggedFiles,
            {"&Display Tagged Files...", "&Gemarkeerde bestanden tonen...",
             "&Markierte Dateien anzeigen...", "&Afficher les fichiers marqués..."},
            kNeedsCatalog),
    Command(kCmdResetTags,
            {"&Reset File Tags", "&Markeringen wissen", "Markierungen &löschen",
             "&Effacer les marques"},
            kNeedsCatalog),
};

// This submenu must be defined before kUtilitiesMenu, which takes it as a template argument.
// Setting the options needs no catalog and stays enabled, while the reports themselves start
// grayed. The sorted list of all files has its English mnemonic on "Files", because the A belongs
// to the archive contents; in Dutch and German it is the other way round, and the archive item
// uses the R.
constexpr std::array kReportMenu = {
    Command(kCmdReportOptions,
            {"Set &Options...", "&Opties instellen...", "&Optionen festlegen...", "&Options..."}),
    Separator(),
    Command(kCmdVolumeSummary,
            {"Volume &Summary", "&Samenvatting per disk", "Datenträger-&Zusammenfassung",
             "&Résumé des volumes"},
            kNeedsCatalog),
    Command(
        kCmdVolumeContents,
        {"Volume &Contents", "&Inhoud van de disks", "Datenträger-&Inhalt", "&Contenu des volumes"},
        kNeedsCatalog),
    Command(kCmdAllFilesSorted,
            {"All &Files Sorted", "&Alle bestanden gesorteerd", "&Alle Dateien sortiert",
             "&Tous les fichiers triés"},
            kNeedsCatalog),
    Command(kCmdDuplicateFiles,
            {"&Duplicate Files", "&Dubbele bestanden", "&Doppelte Dateien", "Fichiers en &double"},
            kNeedsCatalog),
    Command(
        kCmdArchiveContents,
        {"&Archive Contents", "Inhoud van a&rchieven", "A&rchivinhalt", "Contenu des &archives"},
        kNeedsCatalog),
};

// Printer setup and the report submenu are usable without a catalog. Popup takes no state flags,
// so the submenu can be opened at once and its own items decide what is grayed. Its language
// follows that of the menu around it: the German bar picks the items at index 2 here, and the
// report entry in turn brings the report items at index 2. The label item has its English mnemonic
// on the D, since the P belongs to the printer setup.
constexpr std::array kUtilitiesMenu = {
    Command(kCmdCompare, {"&Compare...", "&Vergelijken...", "&Vergleichen...", "&Comparer..."},
            kNeedsCatalog),
    Command(kCmdImport, {"&Import...", "&Importeren...", "&Importieren...", "&Importer..."},
            kNeedsCatalog),
    Command(kCmdExport, {"&Export...", "&Exporteren...", "&Exportieren...", "&Exporter..."},
            kNeedsCatalog),
    Separator(),
    Command(kCmdPrinterSetup, {"&Printer Setup...", "&Printerinstelling...",
                               "&Druckereinrichtung...", "Configuration de l'im&primante..."}),
    Popup<kReportMenu>({"&Report...", "&Lijst...", "&Liste...", "&Rapports..."}),
    Command(kCmdPrintLabels,
            {"Print &Disklabels...", "Disklabels af&drukken...", "Etike&tten drucken...",
             "Imprimer les é&tiquettes..."},
            kNeedsCatalog),
};

// Nothing here is grayed, so the program and its lists can be set up before a catalog is opened.
// The IDs do not follow the order on screen (946, 960, 948, 949, 961), so an item's place must not
// be worked out from its number. The German file list item uses the L of "liste", because the D
// belongs to the volume list.
constexpr std::array kOptionsMenu = {
    Command(kCmdConfigure, {"&Configure Voldex...", "Voldex &configureren...",
                            "Voldex &konfigurieren...", "&Configurer Voldex..."}),
    Separator(),
    Command(kCmdCustomizeVolumeList, {"Customize &Volume List...", "&Disklijst aanpassen...",
                                      "&Datenträgerliste anpassen...", "Liste des &volumes..."}),
    Command(kCmdCustomizeDirectoryList,
            {"Customize &Directory List...", "&Mappenlijst aanpassen...",
             "&Verzeichnisliste anpassen...", "Liste des &répertoires..."}),
    Command(kCmdCustomizeFileList, {"Customize &File List...", "&Bestandenlijst aanpassen...",
                                    "Datei&liste anpassen...", "Liste des &fichiers..."}),
    Command(kCmdCustomizeArchiveList, {"Customize &Archive List...", "&Archieflijst aanpassen...",
                                       "&Archivliste anpassen...", "Liste des &archives..."}),
    Command(kCmdListColour, {"Color of &other lists...", "Kleur van &overige lijsten...",
                             "&Farbe anderer Listen...", "Couleur des a&utres listes..."}),
};

constexpr std::array kHelpMenu = {
    Command(kCmdHelpContents, {"&Contents", "&Inhoud", "&Inhalt", "&Sommaire"}),
    Command(kCmdHelpSearch, {"&Search for Help on...", "&Zoeken naar Help over...", "&Suchen...",
                             "&Rechercher de l'aide sur..."}),
    Separator(),
    Command(kCmdAbout, {"A&bout Voldex...", "I&nfo over Voldex...", "I&nfo über Voldex...",
                        "À &propos de Voldex..."}),
};

// The titles stay enabled even when the items below them are grayed, so a user can open and read a
// menu before there is a catalog. Mnemonics must be distinct across the bar in each language:
// German marks the T in "Daten&träger" because the D opens "&Dateien". The menus named here must
// already be defined above, as they are template arguments.
constexpr std::array kMainBar = {
    Popup<kCatalogMenu>({"&Catalog", "&Catalogus", "&Katalog", "&Catalogue"}),
    Popup<kVolumeMenu>(kVolumeTitle),
    Popup<kSortMenu>({"&Sort", "&Sorteer", "&Sortieren", "&Tri"}),
    Popup<kFilesMenu>({"&Files", "&Bestanden", "&Dateien", "&Fichiers"}),
    Popup<kUtilitiesMenu>({"&Utilities", "&Utilities", "&Extras", "&Utilitaires"}),
    Popup<kOptionsMenu>({"&Options", "&Opties", "&Optionen", "&Options"}),
    Popup<kHelpMenu>({"&Help", "&Help", "&Hilfe", "&Aide"}),
};

// The popup works before a catalog is open too: its commands then answer
// that a catalog must be opened first.
constexpr std::array kVolumePopup = {
    Command(kCmdVolumeInformation, kInformation),
    Command(kCmdVolumeFiles, kFiles),
    Command(kCmdVolumeDirectories, kDirectories),
    Separator(),
    Command(kCmdRenameVolume, kRename),
    Command(kCmdEraseVolume, kErase),
    Command(kCmdAddVolume, kAddVolume),
    Command(kCmdChangeIcon, kChangeIcon),
    Separator(),
    Command(kCmdSelectGroup, kSelectGroup),
};

// A bar with a single entry, because MenusNamed expects a bar; the popup's items are the submenu
// at position 0.
constexpr std::array kVolumePopupBar = {Popup<kVolumePopup>(kVolumeTitle)};

}  // namespace

// Names and bars are joined by index, so the order must stay English, Dutch, German, French:
// "MAINGE" at index 2 gets the German bar. The extern declaration in menu_builder.h gives the
// array external linkage, which a constexpr variable would otherwise lack, so this definition must
// stay outside the unnamed namespace.
constexpr std::array<MenuTemplate, kLanguageCount> kMainMenus =
    MenusNamed<kMainBar>({"MAINEN", "MAINNE", "MAINGE", "MAINFR"});
// Goes through the same steps as the main bar, one entry wide: "POPVOLNE" at index 1 gets the
// title "&Disk" and the Dutch volume commands.
constexpr std::array<MenuTemplate, kLanguageCount> kVolumePopupMenus =
    MenusNamed<kVolumePopupBar>({"POPVOLEN", "POPVOLNE", "POPVOLGE", "POPVOLFR"});

}  // namespace voldex::resources::menus
