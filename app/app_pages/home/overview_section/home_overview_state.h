#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "app_pages/home/overview_section/overview_figures.h"
#include "backend/schema/structs/sum_of_category_struct.h"
#include "backend/supabase/database/tables/category_view.h"

class HomePageWidgetState;

// Which entries the breakdown and the trend follow; chosen by the overview's chips.
// The view reads them as CategoryTypeChoices.Expense and CategoryTypeChoices.Income.
namespace CategoryTypeChoices {
Q_NAMESPACE
QML_ELEMENT

enum class CategoryTypeChoice { Expense = 0, Income = 1 };
Q_ENUM_NS(CategoryTypeChoice)

// The category_type the choice stands for.
inline QString typeText(CategoryTypeChoice c) {
    return c == CategoryTypeChoice::Income ? QStringLiteral("Income") : QStringLiteral("Expense");
}

}  // namespace CategoryTypeChoices

using CategoryTypeChoices::CategoryTypeChoice;

// The home page's overview of the selected period: the net change with expense and
// income, the type chips, the category breakdown (ring and lines), the trend line of
// week, month and year periods and the empty state. Every build recomputes it from the
// page's latest rows and hands the figures to the home-screen widget services and
// the home prompts.
class HomeOverviewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the home page")
    // Loading: no rows delivered yet.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Totals.
    Q_PROPERTY(QString netChangeText READ netChangeText NOTIFY figuresChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY figuresChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY figuresChanged)
    Q_PROPERTY(QString displaySymbol READ displaySymbol NOTIFY figuresChanged)
    Q_PROPERTY(QString noRateNotice READ noRateNotice NOTIFY figuresChanged)
    Q_PROPERTY(bool shortForm READ shortForm NOTIFY figuresChanged)
    Q_PROPERTY(bool dotSeparator READ dotSeparator NOTIFY figuresChanged)
    Q_PROPERTY(bool currencyAfter READ currencyAfter NOTIFY figuresChanged)
    // The chips.
    Q_PROPERTY(int selectedCategoryType READ selectedCategoryTypeValue NOTIFY typeChanged)
    // The breakdown: the ring's groups, the lines, and whether there is anything.
    Q_PROPERTY(bool showCategoryCard READ showCategoryCard NOTIFY breakdownChanged)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY breakdownChanged)
    Q_PROPERTY(QVariantList categorySums READ categorySums NOTIFY breakdownChanged)
    Q_PROPERTY(QVariantList breakdownLines READ breakdownLines NOTIFY breakdownChanged)
    // The trend: shown for week (2), month (3) and year (4) periods.
    Q_PROPERTY(bool showTrendCard READ showTrendCard NOTIFY trendChanged)
    Q_PROPERTY(int trendKind READ trendKind NOTIFY trendChanged)
    Q_PROPERTY(QString trendTitle READ trendTitle NOTIFY trendChanged)
    Q_PROPERTY(QVariantList trendDates READ trendDates NOTIFY trendChanged)
    Q_PROPERTY(QVariantList trendValues READ trendValues NOTIFY trendChanged)

public:
    explicit HomeOverviewState(HomePageWidgetState* page);

    bool loading() const { return !built_; }
    QString netChangeText() const { return money(figures_.netChange); }
    QString expenseText() const { return money(figures_.expense); }
    QString incomeText() const { return money(figures_.income); }
    QString displaySymbol() const;
    QString noRateNotice() const;
    bool shortForm() const;
    bool dotSeparator() const;
    bool currencyAfter() const;

    CategoryTypeChoice selectedCategoryType() const { return selectedCategoryType_; }
    int selectedCategoryTypeValue() const { return int(selectedCategoryType_); }
    bool showCategoryCard() const { return built_ && hasSelectedType_; }
    bool showEmptyState() const { return built_ && !hasSelectedType_; }
    QVariantList categorySums() const;
    QVariantList breakdownLines() const;

    bool showTrendCard() const;
    int trendKind() const;
    QString trendTitle() const;
    QVariantList trendDates() const { return trendDates_; }
    QVariantList trendValues() const { return trendValues_; }

    const OverviewFigures& figures() const { return figures_; }
    const QList<SumOfCategoryStruct>& groups() const { return groups_; }
    const QList<CategoryViewRow>& tappedCategories() const { return tappedCategories_; }

    // The chips' tap (a CategoryTypeChoice).
    Q_INVOKABLE void selectCategoryType(int type);
    void selectCategoryType(CategoryTypeChoice type);
    // What the totals card's tap hands to the spending details card.
    Q_INVOKABLE QVariantMap spendingDetails() const;
    // A breakdown line's tap: the entries of its categories.
    Q_INVOKABLE void tapBreakdownLine(int index);
    QCoro::Task<void> _tapBreakdownLine(int index);

    // Recomputes everything from the page's latest rows; with rows, also the widget
    // hand-offs and the prompt checks.
    void build();

signals:
    void loadingChanged();
    void figuresChanged();
    void typeChanged();
    void breakdownChanged();
    void trendChanged();

private:
    QString money(double value) const;
    QString lineMoney(double value) const;
    void buildTrend(const OverviewRows& rows);
    const OverviewRows& readRows(const QList<InputViewRow>& rows);

    HomePageWidgetState* page_;
    // The latest delivery's rows as read, and which delivery that was.
    std::optional<OverviewRows> rows_;
    int rowsDelivery_ = -1;
    bool built_ = false;
    CategoryTypeChoice selectedCategoryType_ = CategoryTypeChoice::Expense;
    OverviewFigures figures_;
    QStringList currenciesWithoutRate_;
    bool hasSelectedType_ = false;
    QList<SumOfCategoryStruct> groups_;
    double selectedTypeTotal_ = 0;
    std::optional<QString> firstRowSymbol_;
    QVariantList trendDates_;
    QVariantList trendValues_;
    QList<CategoryViewRow> tappedCategories_;
};
