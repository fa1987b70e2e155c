#pragma once

// Private to the window core: the crossing between the queue of posted
// messages and the application's message loop.
namespace platform::gui::qt {

// Called by the queue when it delivers kWmQuit.
void DeliverQuit(int exitCode);
// True once a quit has ended the program inside ProcessPendingMessages:
// the queue then delivers nothing more.
bool ProgramEnded();
// Whether posted messages are still waiting for the loop.
bool MessagesWaiting();

}  // namespace platform::gui::qt
