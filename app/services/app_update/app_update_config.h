#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The update rules from remote configuration: the version below which the app is
// blocked until updated, the version below which an update is offered, and the release
// notes by language. Before initialize() both versions read "1.0.0" and the notes empty.
class AppUpdateConfig {
public:
    static const QString kMinimumAppVersionKey;
    static const QString kPromptForVersionKey;
    static const QString kReleaseNotesKey;
    static const QString kUnsetVersion;

    // Start-up binds the rules to remote configuration once it has started.
    static void initialize();
    static bool isInitialized();
    // Fetches and activates remote configuration; nothing before initialize(). A failed
    // fetch is logged and leaves the values active before it.
    static QCoro::Task<void> refresh();

    static QString minimumAppVersion();
    static QString promptForVersion();
    // The notes for the language tag, else the English ones, else empty.
    static QString getReleaseNotes(const QString& languageTag);

    // Unbound again, as before start-up (tests).
    static void reset();
};
