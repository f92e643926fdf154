#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/category/categorisation_rules/categorisation_rule_sheet_state.h"

class QQmlEngine;
class QJSEngine;

// Opens "Dovra's Memory" in the app's window (CategorisationRuleSheetHost.qml shows
// `current`) and ends when it closes. Tests drive `current` directly.
class CategorisationRuleSheetPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CategorisationRuleSheetState* current READ current NOTIFY currentChanged)

public:
    // No default constructor: QML must take the process's instance through create().
    explicit CategorisationRuleSheetPresenter(QObject* parent);
    static CategorisationRuleSheetPresenter& instance();
    static CategorisationRuleSheetPresenter* create(QQmlEngine*, QJSEngine*);

    CategorisationRuleSheetState* current() const { return current_; }

    QCoro::Task<void> open();
    // For tests: ends what is left open, so that the next window shows nothing of it.
    void resetForTesting();

signals:
    void currentChanged();

private:
    QPointer<CategorisationRuleSheetState> current_;
};

// The one call for openers (the chat page reads the rules again once it completes).
QCoro::Task<void> showCategorisationRuleSheet();
