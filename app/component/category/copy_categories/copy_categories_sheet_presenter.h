#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/category/copy_categories/copy_categories_sheet_state.h"

class QQmlEngine;
class QJSEngine;

// Opens the "Copy categories" sheet in the app's window (CopyCategoriesSheetHost.qml
// shows `current`) and hands back what it closed with. Tests drive `current` directly.
class CopyCategoriesSheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CopyCategoriesSheetState* current READ current NOTIFY currentChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit CopyCategoriesSheetPresenter(QObject* parent);
    static CopyCategoriesSheetPresenter& instance();
    static CopyCategoriesSheetPresenter* create(QQmlEngine*, QJSEngine*);

    CopyCategoriesSheetState* current() const { return current_; }

    QCoro::Task<int> open(qint64 targetWalletId, QString targetWalletName);
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void currentChanged();

private:
    QPointer<CopyCategoriesSheetState> current_;
};

// The one call for openers: the sheet for the target wallet; completes with the number
// of categories and subcategories it created (0 when it closed without copying).
QCoro::Task<int> showCopyCategoriesSheet(qint64 targetWalletId, QString targetWalletName);
