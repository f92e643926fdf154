#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/category/categorisation_rules/consent_dialog_state.h"

class QQmlEngine;
class QJSEngine;

// Opens the consent dialog in the app's window (ConsentDialogHost.qml shows
// `current`) and hands back its answer. Tests answer `current` directly.
class ConsentDialogPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ConsentDialogState* current READ current NOTIFY currentChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit ConsentDialogPresenter(QObject* parent);
    static ConsentDialogPresenter& instance();
    static ConsentDialogPresenter* create(QQmlEngine*, QJSEngine*);

    ConsentDialogState* current() const { return current_; }

    // The answer, or none when the dialog was closed without one.
    QCoro::Task<std::optional<ConsentResult>> open();
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void currentChanged();

private:
    QPointer<ConsentDialogState> current_;
};
