#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/transaction_data_struct.h"
#include "kivo/internationalization/ff_localizations.h"

// The import sheet's state: the wallet, the template's download, and "Import CSV": the
// wallet's categories read, a file picked and read against them, the reader's outcome
// answered with an alert or a question, and the rows taken written one by one while
// the writing dialog shows. A completed import closes the sheet (`imported`) and shows
// its summary; any other end leaves the sheet open for another attempt, with the app
// state's outcome fields reset.
class ImportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant walletId READ walletId WRITE setWalletId NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    using QObject::QObject;

    QVariant walletId() const;
    void setWalletId(const QVariant& id);
    bool busy() const { return busy_; }

    // The backend's public template, where the save dialog says; nothing is shown after.
    static QString templateUrl();
    Q_INVOKABLE QCoro::QmlTask downloadTemplate();

    Q_INVOKABLE QCoro::QmlTask confirmImport();
    QCoro::Task<void> _confirmImport();
    // The sheet went away: an import under way shows nothing more and writes nothing.
    Q_INVOKABLE void sheetClosed() { sheetShown_ = false; }

    // The summary: the rows written, then the skipped rows and the failed writes, each
    // only when there are any.
    static QString _importDoneMessage(int written, int skipped, int failed,
                                      const FFLocalizations& l = FFLocalizations::of());

signals:
    void changed();
    void imported();

private:
    // Answers the reader's outcome; the rows to write, none when the attempt ends here.
    QCoro::Task<std::optional<QList<TransactionDataStruct>>> answerOutcome(QList<TransactionDataStruct> parsed);
    QCoro::Task<void> _runImport(QList<TransactionDataStruct> transactions);
    void finishAttempt();

    std::optional<qint64> walletId_;
    bool busy_ = false;
    bool sheetShown_ = true;
};
