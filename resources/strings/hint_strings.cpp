/*
 * Answers a status-line hint for one number that carries both the language and the command ID. The
 * number is split into a block index and an ID, the ID is found by binary search in a constant
 * UTF-8 table, and its position there picks the row in a second table that holds the same texts in
 * Windows-1252. The first lookup that finds a hint builds this second table in one go and later
 * calls share it, so both tables must keep the same order of rows and languages. The sort order
 * the search needs is checked at compile time.
 */
#include "resources/strings/hint_strings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "resources/command_ids.h"

namespace voldex::resources {

namespace {

// Lowest number that can be a hint. It is subtracted before the number is split, so 2000 itself
// means language 0 with ID 0, and the languages after it start at 3000, 4000 and 5000.
constexpr int kFirstBase = 2000;  // English; Dutch, German and French follow
// Distance between two language bases, and so the limit on command IDs: a hint can be reached only
// if its ID lies from 0 to 999. An entry with ID 1000 would still compile, but number 3000 would
// be read as ID 0 of the second language and the entry would not be found.
constexpr int kBlockSize = 1000;
// Sets the number of texts in a table entry, the columns of the converted table and the end of the
// accepted range together. Raising it to 5 would extend the range to 6999, and entries that still
// list four texts would then hold a null pointer in the fifth place, so the table has to be filled
// in at the same time.
constexpr std::size_t kLanguageCount = 4;

// One command with its hint in the four languages. The ID is stored without a language base, so a
// single entry serves four numbers: an entry with ID 12 answers 2012, 3012, 4012 and 5012.
struct Hint {
  int id;
  // The position in this array is the block index worked out from the number, so the order of the
  // texts must follow the order of the bases. Swapping two texts in an entry shows the wrong
  // language without an error at compile time.
  std::array<const char*, kLanguageCount> texts;  // UTF-8: English, Dutch, German, French
};

// Kept sorted by command ID for the binary search below. The French block
// has always carried the Dutch hints of the file and task manager buttons.
constexpr std::array kHints = std::to_array<Hint>({
    {kIdcHelp,
     {"Show Help information", "Toon Help-informatie", "Hilfe-Informationen anzeigen",
      "Affiche l'aide"}},
    {kIdcFileManager,
     {"Switch to Windows' FileManager", "Spring naar Window's Bestandsbeheer applicatie",
      "Zum Windows-Dateimanager wechseln", "Spring naar Window's Bestandsbeheer applicatie"}},
    {kIdcTaskManager,
     {"Switch to Windows' TaskManager", "Spring naar Window's TaskManager applicatie",
      "Zum Windows-Task-Manager wechseln", "Spring naar Window's TaskManager applicatie"}},
    {kCmdFileInformation,
     {"Show file information, enter description", "Toon bestandsinformatie, voer omschrijving in",
      "Dateiinformationen anzeigen, Beschreibung eingeben",
      "Informations sur le fichier, saisie de la description"}},
    {kCmdAssociate,
     {"Associate file with application", "Koppel bestand aan een programma",
      "Datei mit Anwendung verknüpfen", "Associe le fichier à une application"}},
    {kCmdRestore,
     {"Work with file (copy, extract, edit etc.)",
      "Werk met bestand (kopiëren, uitpakken, bewerken enz.)",
      "Mit Datei arbeiten (kopieren, entpacken, bearbeiten usw.)",
      "Travaille sur le fichier (copie, extraction, édition etc.)"}},
    {kCmdShowContents,
     {"Show contents of archive file", "Toon inhoud van archiefbestand",
      "Inhalt der Archivdatei anzeigen", "Affiche le contenu du fichier archive"}},
    {kCmdAlternateDisplay,
     {"Show description or directory line", "Toon omschrijving of mapregel",
      "Beschreibung oder Verzeichniszeile anzeigen",
      "Affiche la description ou la ligne du répertoire"}},
    {kCmdCopyToClipboard,
     {"Copy files/descriptions to ClipBoard", "Kopieer bestanden/omschrijvingen naar klembord",
      "Dateien/Beschreibungen in die Zwischenablage kopieren",
      "Copie fichiers/descriptions dans le presse-papiers"}},
    {kCmdRunEditor, {"Run Editor", "Start de editor", "Editor starten", "Lance l'éditeur"}},
    {kCmdPasteFromClipboard,
     {"Paste descriptions from ClipBoard", "Plak omschrijvingen van klembord",
      "Beschreibungen aus der Zwischenablage einfügen",
      "Colle les descriptions du presse-papiers"}},
    {kCmdPrintFiles,
     {"Print filelist", "Druk bestandenlijst af", "Dateiliste drucken",
      "Imprime la liste des fichiers"}},
    {kCmdCloseFileList,
     {"Close this window", "Sluit dit venster", "Dieses Fenster schließen", "Ferme cette fenêtre"}},
    {kCmdSortFilesByName,
     {"Sort files by filename", "Sorteer bestanden op naam", "Dateien nach Namen sortieren",
      "Trie les fichiers par nom"}},
    {kCmdSortFilesByExtension,
     {"Sort files by extension", "Sorteer bestanden op extensie",
      "Dateien nach Erweiterung sortieren", "Trie les fichiers par extension"}},
    {kCmdSortFilesByVolume,
     {"Sort files by volume", "Sorteer bestanden op disk", "Dateien nach Datenträger sortieren",
      "Trie les fichiers par volume"}},
    {kCmdSortFilesByDateAscending,
     {"Sort files by date, ascending", "Sorteer bestanden op datum, oplopend",
      "Dateien nach Datum sortieren, aufsteigend", "Trie les fichiers par date croissante"}},
    {kCmdSortFilesBySizeAscending,
     {"Sort files by size, ascending", "Sorteer bestanden op grootte, oplopend",
      "Dateien nach Größe sortieren, aufsteigend", "Trie les fichiers par taille croissante"}},
    {kCmdSortFilesByDirectory,
     {"Sort files by directory", "Sorteer bestanden op map", "Dateien nach Verzeichnis sortieren",
      "Trie les fichiers par répertoire"}},
    {kCmdSortFilesByDateDescending,
     {"Sort files by date, descending", "Sorteer bestanden op datum, aflopend",
      "Dateien nach Datum sortieren, absteigend", "Trie les fichiers par date décroissante"}},
    {kCmdSortFilesBySizeDescending,
     {"Sort files by size, descending", "Sorteer bestanden op grootte, aflopend",
      "Dateien nach Größe sortieren, absteigend", "Trie les fichiers par taille décroissante"}},
    {kCmdTagFile,
     {"Tag selected file", "Markeer geselecteerd bestand", "Ausgewählte Datei markieren",
      "Marque le fichier sélectionné"}},
    {kCmdViewAllClasses,
     {"View files belonging to this function-class", "Toon bestanden van deze functieklasse",
      "Dateien dieser Funktionsklasse anzeigen", "Affiche les fichiers de cette classe"}},
    {kCmdStatistics,
     {"Show nr. of volumes and files, used/free diskspace ",
      "Toon aantal disks en bestanden, gebruikte/vrije schijfruimte",
      "Anzahl Datenträger und Dateien, belegter/freier Speicherplatz",
      "Nombre de volumes et de fichiers, espace disque utilisé/libre"}},
    {kCmdExit, {"End Voldex", "Voldex stoppen", "Voldex beenden", "Termine Voldex"}},
    {kCmdOpenCatalog,
     {"Open a catalog or create a new catalog", "Open een catalogus of maak een nieuwe catalogus",
      "Katalog öffnen oder neuen Katalog anlegen",
      "Ouvre un catalogue ou crée un nouveau catalogue"}},
    {kCmdSaveCatalog,
     {"Save catalog", "Sla catalogus op", "Katalog speichern", "Enregistre le catalogue"}},
    {kCmdSaveCatalogAs,
     {"Save catalog with new name", "Sla catalogus op onder een nieuwe naam",
      "Katalog unter neuem Namen speichern", "Enregistre le catalogue sous un nouveau nom"}},
    {kCmdSaveGroupAs,
     {"Save selected volume-group as separate catalog",
      "Sla geselecteerde diskgroep op als aparte catalogus",
      "Ausgewählte Datenträgergruppe als eigenen Katalog speichern",
      "Enregistre le groupe de volumes choisi comme catalogue séparé"}},
    {kCmdPrinterSetup,
     {"Change printer settings", "Wijzig printerinstellingen", "Druckereinstellungen ändern",
      "Modifie la configuration de l'imprimante"}},
    {kCmdConfigure,
     {"Define directories, programs and options", "Stel mappen, programma's en opties in",
      "Verzeichnisse, Programme und Optionen festlegen",
      "Définit répertoires, programmes et options"}},
    {kCmdTaggedFiles,
     {"Show all files that were tagged", "Toon alle gemarkeerde bestanden",
      "Alle markierten Dateien anzeigen", "Affiche tous les fichiers marqués"}},
    {kCmdSelectGroup,
     {"Select a group of volumes by group-id, free space etc.",
      "Selecteer een groep disks op groep-ID, vrije ruimte enz.",
      "Datenträgergruppe nach Gruppen-ID, freiem Platz usw. auswählen",
      "Choisit un groupe de volumes par ID de groupe, espace libre etc."}},
    {kCmdResetTags,
     {"Clear all file-tags", "Wis alle bestandsmarkeringen", "Alle Dateimarkierungen löschen",
      "Efface toutes les marques de fichiers"}},
    {kCmdSortById,
     {"Sort volumes by volume-ID", "Sorteer disks op disk-ID",
      "Datenträger nach Datenträger-ID sortieren", "Trie les volumes par ID de volume"}},
    {kCmdSortByFreeAscending,
     {"Sort volumes by free space in ascending order", "Sorteer disks op vrije ruimte, oplopend",
      "Datenträger nach freiem Platz sortieren, aufsteigend",
      "Trie les volumes par espace libre croissant"}},
    {kCmdSortByGroup,
     {"Sort volumes by group-ID", "Sorteer disks op groep-ID",
      "Datenträger nach Gruppen-ID sortieren", "Trie les volumes par ID de groupe"}},
    {kCmdSortByFreeDescending,
     {"Sort volumes by free space in descending order", "Sorteer disks op vrije ruimte, aflopend",
      "Datenträger nach freiem Platz sortieren, absteigend",
      "Trie les volumes par espace libre décroissant"}},
    {kCmdCompare,
     {"Compare a disk or directory with catalog", "Vergelijk een disk of map met de catalogus",
      "Datenträger oder Verzeichnis mit dem Katalog vergleichen",
      "Compare un disque ou un répertoire avec le catalogue"}},
    {kCmdImport,
     {"Import file-descriptions from textfile",
      "Importeer bestandsomschrijvingen uit een tekstbestand",
      "Dateibeschreibungen aus einer Textdatei importieren",
      "Importe des descriptions de fichiers d'un fichier texte"}},
    {kCmdVolumeSummary,
     {"Print summary report, 1 line per volume", "Druk een overzicht af, 1 regel per disk",
      "Übersicht drucken, 1 Zeile pro Datenträger", "Imprime un résumé, 1 ligne par volume"}},
    {kCmdVolumeContents,
     {"Print report of all volumes and files", "Druk een lijst af van alle disks en bestanden",
      "Liste aller Datenträger und Dateien drucken",
      "Imprime la liste de tous les volumes et fichiers"}},
    {kCmdAllFilesSorted,
     {"Print report of all files, sorted by filename",
      "Druk een lijst af van alle bestanden, gesorteerd op naam",
      "Liste aller Dateien drucken, nach Namen sortiert",
      "Imprime la liste de tous les fichiers, triée par nom"}},
    {kCmdDuplicateFiles,
     {"Print report of duplicate files in catalog",
      "Druk een lijst af van dubbele bestanden in de catalogus",
      "Liste doppelter Dateien im Katalog drucken",
      "Imprime la liste des fichiers en double du catalogue"}},
    {kCmdExport,
     {"Export catalog to DBF database file", "Exporteer catalogus naar een DBF-databasebestand",
      "Katalog in eine DBF-Datenbankdatei exportieren",
      "Exporte le catalogue vers un fichier de base de données DBF"}},
    {kCmdPrintLabels,
     {"Print disklabels with DLABEL", "Druk disketiketten af met DLABEL",
      "Diskettenetiketten mit DLABEL drucken", "Imprime des étiquettes de disquettes avec DLABEL"}},
    {kCmdReportOptions,
     {"Define which fields to include on reports", "Bepaal welke velden in de lijsten komen",
      "Felder für die Listen festlegen", "Définit les champs à inclure dans les rapports"}},
    {kCmdArchiveContents,
     {"Print report showing contents of archive files",
      "Druk een lijst af met de inhoud van archiefbestanden",
      "Liste mit dem Inhalt der Archivdateien drucken",
      "Imprime le contenu des fichiers archives"}},
    {kCmdHelpContents,
     {"Display Voldex help file", "Toon het Voldex-helpbestand", "Voldex-Hilfedatei anzeigen",
      "Affiche le fichier d'aide de Voldex"}},
    {kCmdAbout,
     {"Display program information", "Toon programma-informatie", "Programminformationen anzeigen",
      "Affiche les informations sur le programme"}},
    {kCmdHelpSearch,
     {"Search for a help topic by keyword", "Zoek een Help-onderwerp op trefwoord",
      "Hilfethema über ein Stichwort suchen", "Recherche un sujet d'aide par mot-clé"}},
    {kCmdVolumeInformation,
     {"Show volume information, enter description", "Toon disk-informatie, voer omschrijving in",
      "Datenträgerinformationen anzeigen, Beschreibung eingeben",
      "Informations sur le volume, saisie de la description"}},
    {kCmdVolumeFiles,
     {"Show all files on selected volume", "Toon alle bestanden op de geselecteerde disk",
      "Alle Dateien des ausgewählten Datenträgers anzeigen",
      "Affiche tous les fichiers du volume sélectionné"}},
    {kCmdVolumeDirectories,
     {"Show all directories on selected volume", "Toon alle mappen op de geselecteerde disk",
      "Alle Verzeichnisse des ausgewählten Datenträgers anzeigen",
      "Affiche tous les répertoires du volume sélectionné"}},
    {kCmdRenameVolume,
     {"Rename the selected volume", "Wijzig de naam van de geselecteerde disk",
      "Ausgewählten Datenträger umbenennen", "Renomme le volume sélectionné"}},
    {kCmdEraseVolume,
     {"Erase the selected volume from the catalog",
      "Verwijder de geselecteerde disk uit de catalogus",
      "Ausgewählten Datenträger aus dem Katalog löschen",
      "Supprime le volume sélectionné du catalogue"}},
    {kCmdAddVolume,
     {"Add a volume to, or update volume in catalog",
      "Voeg een disk toe aan de catalogus of werk hem bij",
      "Datenträger in den Katalog aufnehmen oder aktualisieren",
      "Ajoute un volume au catalogue ou le met à jour"}},
    {kCmdCustomizeVolumeList,
     {"Change layout, font and color of volume-list",
      "Wijzig indeling, lettertype en kleur van de disklijst",
      "Aufbau, Schrift und Farbe der Datenträgerliste ändern",
      "Modifie présentation, police et couleur de la liste des volumes"}},
    {kCmdChangeIcon,
     {"Assign your own icons to volumes", "Ken eigen pictogrammen toe aan disks",
      "Datenträgern eigene Symbole zuordnen", "Attribue vos propres icônes aux volumes"}},
    {kCmdCustomizeFileList,
     {"Change layout, font and color of file-list",
      "Wijzig indeling, lettertype en kleur van de bestandenlijst",
      "Aufbau, Schrift und Farbe der Dateiliste ändern",
      "Modifie présentation, police et couleur de la liste des fichiers"}},
    {kCmdCustomizeArchiveList,
     {"Change layout, font and color of archivefile-list",
      "Wijzig indeling, lettertype en kleur van de archieflijst",
      "Aufbau, Schrift und Farbe der Archivliste ändern",
      "Modifie présentation, police et couleur de la liste des archives"}},
    {kCmdSearchFiles,
     {"Search for files by filename, description, date etc.",
      "Zoek bestanden op naam, omschrijving, datum enz.",
      "Dateien nach Name, Beschreibung, Datum usw. suchen",
      "Recherche des fichiers par nom, description, date etc."}},
    {kCmdFirstRecentCatalog,
     {"Open this catalog", "Open deze catalogus", "Diese Katalogdatei öffnen",
      "Ouvre ce catalogue"}},
    {kCmdCustomizeDirectoryList,
     {"Change layout, font and color of directory-list",
      "Wijzig indeling, lettertype en kleur van de mappenlijst",
      "Aufbau, Schrift und Farbe der Verzeichnisliste ändern",
      "Modifie présentation, police et couleur de la liste des répertoires"}},
    {kCmdListColour,
     {"Change background-color of other lists", "Wijzig de achtergrondkleur van de overige lijsten",
      "Hintergrundfarbe der übrigen Listen ändern",
      "Modifie la couleur de fond des autres listes"}},
});

// Compares each entry with the one before it and stops at the first pair that doesn't rise. Being
// constexpr, it can run inside the static_assert below and costs nothing at run time.
constexpr bool IsSortedById() {
  for (std::size_t i = 1; i < kHints.size(); ++i) {
    // Equal IDs fail as well as falling ones. With the same ID twice the search would stop at the
    // first of the two entries, and the second would stay in the table without ever being shown.
    if (kHints[i - 1].id >= kHints[i].id) return false;
  }
  return true;
}
// The order depends on the values of the command constants, not on their names or their grouping
// in the menus. Giving a command another number can therefore stop the build here, and the remedy
// is to move its entry to the place its new value calls for.
static_assert(IsSortedById(), "the hint table must stay sorted for the binary search");

// The hints as the status lines want them, converted once on first use:
// one row per entry of kHints, one column per language.
const std::vector<std::array<std::string, kLanguageCount>>& Cp1252Hints() {
  // A function-local static is initialised once, even when several threads arrive together, and
  // the lambda lets it be filled by a loop and still be const afterwards. Should the conversion
  // throw, the static stays uninitialised and the next call starts again from an empty vector.
  static const auto converted = [] {
    std::vector<std::array<std::string, kLanguageCount>> rows;
    // The number of rows is known beforehand, so one allocation for the row array is enough and no
    // finished row has to be moved while the table grows.
    rows.reserve(kHints.size());
    for (const Hint& hint : kHints) {
      // The new row is added first and filled in place through this reference. The reference is
      // used only until the next row is added, so it doesn't depend on the vector staying where it
      // is.
      auto& row = rows.emplace_back();
      for (std::size_t language = 0; language < kLanguageCount; ++language) {
        // Keeps the language at the same index as in the source entry. The lookup relies on this,
        // as it uses one index, taken from the number, for a table it didn't search.
        row[language] = platform::Utf8ToCp1252(hint.texts[language]);
      }
    }
    return rows;
  }();
  return converted;
}

}  // namespace

// The view points into the converted table, which isn't changed once built and lives until the
// static objects are destroyed at program end. Callers may keep the view until then without
// copying the text. A number without a hint gives an empty view, so a caller can't tell an unknown
// command from a number outside the four blocks.
std::string_view LoadHintString(int number) {
  // Accepts 2000 to 5999, as 2000 + 1000 * 4 = 6000 is the first number past the last block. The
  // test must come before the division: 1999 would give -1 / 1000 = 0 and pass for English, and
  // 6000 would give language 4, one past the end of a row. The cast keeps the sum signed, like the
  // number it is compared with.
  if (number < kFirstBase || number >= kFirstBase + kBlockSize * static_cast<int>(kLanguageCount)) {
    return {};
  }
  // Whole blocks above the first base give the language and the remainder gives the command ID.
  // For 4015 the difference is 2015, so the language is 2, German, and the ID is 15.
  const auto language = static_cast<std::size_t>((number - kFirstBase) / kBlockSize);
  const int id = (number - kFirstBase) % kBlockSize;
  // Finds the first entry whose ID is not below the wanted one. The comparison takes an entry and
  // a plain number, so no dummy Hint has to be made for the search, and it must agree with the
  // order checked by IsSortedById.
  const auto* hint = std::lower_bound(std::begin(kHints), std::end(kHints), id,
                                      [](const Hint& h, int wanted) { return h.id < wanted; });
  // A lower bound is only the place where the ID would belong, so the entry there may be the next
  // higher command. The end test has to come first, because an ID above the last entry yields the
  // end position, which must not be read. Both misses return before the conversion, so they don't
  // cause the table to be built.
  if (hint == std::end(kHints) || hint->id != id) return {};
  // The position is all that links the two tables: the converted rows carry no ID. An entry found
  // fifth in kHints gives 4, and row 4 was made from that same entry.
  const auto row = static_cast<std::size_t>(std::distance(std::begin(kHints), hint));
  // The std::string in the static table turns into a view here without a copy. This is right only
  // because the table is returned by reference; a view into a returned copy would dangle at once.
  return Cp1252Hints()[row][language];
}

}  // namespace voldex::resources
