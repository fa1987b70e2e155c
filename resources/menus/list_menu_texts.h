#pragma once

#include "resources/menus/menu_builder.h"

// Words the file list and the archive list windows share, in their menu bars
// and in their list popups.
namespace voldex::resources::menus::list_texts {

inline constexpr Texts kFileTitle = {"&File", "&Bestand", "&Datei", "&Fichiers"};
inline constexpr Texts kSortTitle = {"&Sort", "&Sorteer", "&Sortieren", "&Tri"};
inline constexpr Texts kViewTitle = {"&View", "Se&lecteer", "&Filter", "&Afficher"};
inline constexpr Texts kUtilitiesTitle = {"&Utilities", "&Utilities", "&Extras", "&Utilitaires"};

inline constexpr Texts kRestore = {"&Restore...", "&Terugzetten...", "&Wiederherstellen...",
                                   "&Restaurer..."};
inline constexpr Texts kShowContents = {"&Show Contents...", "Inhoud &bekijken...",
                                        "Inhalt &zeigen...", "Afficher le &contenu..."};
inline constexpr Texts kExit = {"E&xit", "&Sluiten", "&Schließen", "&Fermer"};

inline constexpr Texts kSortByName = {"&Filename", "&Bestandsnaam", "&Dateiname", "&Nom"};
inline constexpr Texts kSortByExtension = {"&Extension", "&Extensie", "&Erweiterung", "&Extension"};
inline constexpr Texts kSortByVolume = {"&Volume", "&Disk", "Daten&träger", "&Volume"};
inline constexpr Texts kSortBySizeUp = {"&Size Asc.", "&Grootte oplopend", "&Größe aufsteigend",
                                        "&Taille croissante"};
inline constexpr Texts kSortBySizeDown = {"S&ize Dsc.", "G&rootte aflopend", "G&röße absteigend",
                                          "Tai&lle décroissante"};

// Class entries are appended after this first item of the view menu at run
// time; all entries are shown at start.
inline constexpr Texts kAllEntries = {"&All entries", "&Alles", "&Alle Einträge",
                                      "&Toutes les entrées"};

}  // namespace voldex::resources::menus::list_texts
