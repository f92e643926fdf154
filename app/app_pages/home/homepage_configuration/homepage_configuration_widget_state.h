#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The page of the home display switches: line chart, total balance, savings and
// budgets. The first three switches show the page's copies taken when it opened; the
// budgets switch shows the app state itself. Each change is stored at once (the
// app state writes its preference) and reaches the home page through the app
// state's notification.
class HomepageConfigurationWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showLineChart READ showLineChart NOTIFY switchesChanged)
    Q_PROPERTY(bool showTotalBalance READ showTotalBalance NOTIFY switchesChanged)
    Q_PROPERTY(bool showSavings READ showSavings NOTIFY switchesChanged)
    Q_PROPERTY(bool showBudgets READ showBudgets NOTIFY switchesChanged)
    Q_PROPERTY(QString budgetsTitle READ budgetsTitle NOTIFY textsChanged)
    Q_PROPERTY(QString budgetsSubtitle READ budgetsSubtitle NOTIFY textsChanged)

public:
    explicit HomepageConfigurationWidgetState(QObject* parent = nullptr);

    bool showLineChart() const { return showLineChart_; }
    bool showTotalBalance() const { return showTotalBalance_; }
    bool showSavings() const { return showSavings_; }
    bool showBudgets() const;
    QString budgetsTitle() const;
    QString budgetsSubtitle() const;

    Q_INVOKABLE void setLineChart(bool on);
    Q_INVOKABLE void setTotalBalance(bool on);
    Q_INVOKABLE void setSavings(bool on);
    Q_INVOKABLE void setBudgets(bool on);
    // Back, or to the root route when nothing is under the page.
    Q_INVOKABLE void back();

signals:
    void switchesChanged();
    void textsChanged();

private:
    bool showLineChart_;
    bool showTotalBalance_;
    bool showSavings_;
};
