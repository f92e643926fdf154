#pragma once

// Plugs the signed-in user, the access token and the password-recovery event into
// start-up and the root application.
void installAuthHooks();
