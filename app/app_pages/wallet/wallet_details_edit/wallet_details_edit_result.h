#pragma once

// What the wallet edit page hands back to its opener after a save succeeded; it carries
// nothing, since the opener reads the wallet afresh. Going back hands back nothing.
struct WalletDetailsEditResult {};
