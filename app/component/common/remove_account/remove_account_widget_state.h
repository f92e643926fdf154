#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>

#include "component/common/remove_account/remove_account_model.h"

// The sheet that deletes the signed-in user's account for good. On success the
// account's data goes from the backend and from this device (local database, upload
// queue, stored session), the user is signed out and lands on the welcome page.
class RemoveAccountWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RemoveAccountWidgetState(QObject* parent = nullptr);
    ~RemoveAccountWidgetState() override;

    Q_INVOKABLE QCoro::QmlTask confirm();
    Q_INVOKABLE void cancel() { emit closeRequested(); }

    static QString successMessage();
    static QString failureMessage();

signals:
    // The sheet's host closes it.
    void closeRequested();

private:
    std::shared_ptr<RemoveAccountModel> model_;
};
