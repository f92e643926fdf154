#pragma once

// The two flags that join the home page's first-run walkthrough and the chat page's
// tour, for the process's life (never stored).
struct WalkthroughFlags {
    // The home coach mark opened the chat page: the chat page shows its tour.
    bool walkthroughOpenedChat = false;
    // A walkthrough was finished or skipped in this run: the chat page starts none.
    bool walkthroughFinishedThisRun = false;

    static WalkthroughFlags& instance();
    // Both false again (tests stand for a new process this way).
    static void reset();
};
