#pragma once

#include "my_app.h"
#include "startup/startup_sequence.h"

// The app's wiring of the features that exist: which real service each start-up step
// and each reaction of the root application calls. main builds the app from these;
// tests build their own with fakes where they need them. Features still to come plug
// into the hook tables of their callers instead (`HomeHooks`, `ChatFeatureHooks`).
StartupServices appStartupServices();
RootServices appRootServices();

// Plugs the app-wide readers that lower pieces call: the loading animation's remote
// choice and the handler of sign-in links. Once, by main, before start-up runs.
void installAppWiring();
// The rewards' calls in their callers' slots (part of installAppWiring).
void installRewards();
