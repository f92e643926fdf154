#pragma once

#include <functional>

// The body of every test program's main: a GUI application (offscreen unless told
// otherwise, in UTC), so QML pages, signal spies and coroutines on the event loop all
// work. `beforeApplication` readies what must be set before the application is made.
int runTestProgram(int argc, char** argv, const std::function<void()>& beforeApplication = {});
