#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile_with_dovra_personality.h"

// The data tools page: export and import entries that open their sheets, and the bank
// entry for testing profiles (shown unless the profile says allow_testing is false;
// tapping it does nothing). It keeps no data of its own beyond the profile it read.
class DataToolsWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showBankEntry READ showBankEntry NOTIFY profileChanged)
public:
    using QObject::QObject;

    bool showBankEntry() const;
    const std::optional<QList<ProfileWithDovraPersonalityRow>>& profileRows() const { return profileRows_; }

    // Once, when the page is shown: reports the screen and reads the profile (a failed
    // read keeps the bank entry).
    Q_INVOKABLE void pageShown();
    QCoro::Task<void> loadProfile();
    Q_INVOKABLE QCoro::QmlTask openExport(QQuickWindow* window);
    Q_INVOKABLE QCoro::QmlTask openImport(QQuickWindow* window);
    Q_INVOKABLE void goBack();

signals:
    void profileChanged();
    // A sheet the page opened has closed: the page draws itself again.
    void sheetClosed();

private:
    using ShowSheet = QCoro::Task<void> (*)(QQuickWindow*);
    QCoro::Task<void> openSheet(ShowSheet show, QQuickWindow* window);

    std::optional<QList<ProfileWithDovraPersonalityRow>> profileRows_;
    bool shown_ = false;
};
