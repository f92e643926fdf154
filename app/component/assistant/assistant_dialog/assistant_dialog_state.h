#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile.h"

// What the assistant's dialogs share: how they close and the error they show. A dialog
// opened so that a tap outside does not close it (the home page's start-up dialogs)
// still closes while the device is offline, where its Confirm cannot succeed.
class AssistantDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the assistant's dialogs")
    Q_PROPERTY(bool closed READ isClosed NOTIFY finished)
    // A tap outside, Escape and the back button close the dialog.
    Q_PROPERTY(bool canClose READ canClose NOTIFY canCloseChanged)
    // The dialog's own close control: only where closing is allowed just for being offline.
    Q_PROPERTY(bool showsCloseControl READ showsCloseControl NOTIFY canCloseChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    explicit AssistantDialogState(bool dismissible, QObject* parent = nullptr);

    bool isClosed() const { return closed_; }
    bool canClose() const { return dismissible_ || offline_; }
    bool showsCloseControl() const { return !dismissible_ && offline_; }
    QString errorText() const { return errorText_; }

    // Closes without a result when closing is allowed now.
    Q_INVOKABLE void dismiss();

signals:
    void finished();
    void canCloseChanged();
    void errorChanged();

protected:
    // Closes (the dialog's own Confirm); later calls do nothing.
    void finish();
    void setErrorText(const QString& text);
    // The signed-in user's profile row, as the dialog reads it when it opens; a failed
    // read is logged ("Error querying row: ") and counts as no row.
    static QCoro::Task<std::optional<ProfileRow>> readProfile(QString logTag);

private:
    void updateOffline();

    bool dismissible_;
    bool offline_ = false;
    bool closed_ = false;
    QString errorText_;
};
