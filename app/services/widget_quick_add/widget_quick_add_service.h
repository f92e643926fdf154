#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

#include "services/widget_quick_add/quick_add_context_inputs.h"

// A home-screen widget's quick add: one typed sentence logged without the app on screen.
// The running app keeps a context snapshot in the widget store with what the parser
// needs; an interaction ("quickadd://add?text=...&rid=...") is parsed with it, the reply
// queued in the store (under the user's id) and the outcome written for the widget and
// told in a notification; the app saves the queued replies when it next comes to the
// front. Every operation swallows its failures.
class WidgetQuickAddService {
public:
    // The interaction: parse, queue, report. Runs in the app when it is running, else in
    // a process of its own started for the one interaction.
    static QCoro::Task<void> quickAddCallback(QUrl interaction);
    // Writes the hint and, when one of the signature's values changed, the context.
    static QCoro::Task<void> saveContextSnapshot(QuickAddContextInputs inputs, QString hint);
    // Saves the signed-in user's queued adds, each leaving the queue once saved; one at
    // a time per process.
    static QCoro::Task<void> drainPending();

    // Appends an entry; false when the store could not be written.
    static bool _enqueuePending(const QString& userId, const QString& jsonBody, const QString& text, qint64 walletId);
    static QCoro::Task<void> _report(std::optional<QString> rid, QString status, QString title, QString body,
                                     QString payload = {}, QString subText = {});
    static QCoro::Task<void> _notify(QString title, QString body, QString payload);

    static constexpr const char* kScheme = "quickadd";
    // Forgets the remembered signature and the draining mark (tests start afresh).
    static void reset();
};
