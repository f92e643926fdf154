#pragma once

#include "my_app.h"
#include "startup/startup_sequence.h"

// The app's wiring of the features that exist: which real service each start-up step
// and each reaction of the root application calls. main builds the app from these;
// tests build their own with fakes where they need them. The pages call the features
// that exist directly (the rewards and import features own their wiring).
StartupServices appStartupServices();
RootServices appRootServices();

// Plugs the app-wide readers that lower pieces call: the loading animation's remote
// choice, the handler of sign-in links and the rewards' dialogs. Once, by main, before
// start-up runs.
void installAppWiring();
