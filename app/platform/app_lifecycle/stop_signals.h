#pragma once

// How the app ends when the session or a service manager asks it to (SIGTERM, also
// SIGINT and SIGHUP): the request reaches the event loop, which quits between two pieces
// of work, so no write of the preferences or the offline queue is cut off; the usual
// shutdown follows. Should that not be over within `graceMs` of the request (a thread
// that does not finish), the process ends there and then: every store the app writes is
// replaced whole on each write (a save file, SQLite's journal), so what is on disk is
// whole either way. The grace leaves the exit itself room inside the second a stop may
// take on a loaded machine. Installed once, after the application object exists.
void installStopSignals(int graceMs = 700);
