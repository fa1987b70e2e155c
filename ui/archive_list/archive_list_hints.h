#pragma once

namespace voldex {

// The archive list window numbers its commands as it always has, which are
// the file list window's numbers for other commands; its hints are those of
// the file list's commands of the same meaning.

// The command whose hint a button of the window's toolbar shows.
int ArchiveListHintCommandOfButton(int buttonId);

// The command whose hint a highlighted menu item of the window shows; 0
// (no hint) for the sort by archive, which the file list has not.
int ArchiveListHintCommandOfMenuItem(unsigned itemId);

}  // namespace voldex
