#pragma once

// Plugs the services that exist into the shell's hooks and into the kit pieces that
// read app-wide values (the amount text, the loading animation's remote choice).
// Called once by main before start-up runs.
void installAvailableServices();
