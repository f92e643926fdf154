#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/transfer/add_transfer/add_transfer_model.h"

class QQmlEngine;
class QJSEngine;

// Opens the move-money sheet in the app's window (TransferSheetHost.qml shows
// `current`) and ends when it closes, saved or dismissed. Its openers hear what was
// written only through the callbacks of the parameters. Tests drive `current` directly.
class TransferSheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AddTransferModel* current READ current NOTIFY currentChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit TransferSheetPresenter(QObject* parent);
    static TransferSheetPresenter& instance();
    static TransferSheetPresenter* create(QQmlEngine*, QJSEngine*);

    AddTransferModel* current() const { return current_; }

    QCoro::Task<void> open(AddTransferParams params);
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void currentChanged();

private:
    QPointer<AddTransferModel> current_;
};

// The one call for openers: shows the sheet and ends when it closes.
QCoro::Task<void> showAddTransferSheet(AddTransferParams params);
