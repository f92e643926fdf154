#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "kivo/internationalization/ff_localizations.h"

// The chat bubble that tells how much of one budget is left, or by how much it is
// exceeded, in the budget's current period, with the period below. An income goal is
// worded as the budget list words it: how much more reaches it, or by how much it was
// passed, which is good news. Read only: it shows the progress record it is given.
class BudgetStatusChipWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The progress record as its serialised text, as routes carry records.
    Q_PROPERTY(QString budgetProgress READ budgetProgress WRITE setBudgetProgress NOTIFY contentChanged)
    // The symbol of both amounts; null or undefined for the record's own.
    Q_PROPERTY(QVariant symbolOverride READ symbolOverride WRITE setSymbolOverride NOTIFY contentChanged)
    Q_PROPERTY(bool over READ over NOTIFY contentChanged)
    // The record is an income goal (the view colours it as the budget list does).
    Q_PROPERTY(bool incomeGoal READ incomeGoal NOTIFY contentChanged)
    Q_PROPERTY(PeriodIcon periodIcon READ periodIcon NOTIFY contentChanged)

public:
    enum class PeriodIcon { Today, DateRange, Month };
    Q_ENUM(PeriodIcon)

    // The sentence in its six runs: difference, wording, amount, " for ", title, ".".
    struct Message {
        bool over = false;  // the amount was passed
        bool incomeGoal = false;
        QString difference;
        QString wording;
        QString amount;
        QString forWord;
        QString title;
        QString plainText() const { return difference + wording + amount + forWord + title + QStringLiteral("."); }
    };
    struct RecurrenceIndicator {
        PeriodIcon icon = PeriodIcon::Month;
        QString text;  // "(Jan 5, 2025 - Feb 4, 2025)"
    };

    explicit BudgetStatusChipWidget(QObject* parent = nullptr) : QObject(parent) {}

    static Message _buildBudgetMessage(const BudgetMultiCatInputStruct& budget,
                                       const std::optional<QString>& symbolOverride,
                                       const FFLocalizations& l = FFLocalizations::of());
    static RecurrenceIndicator _buildRecurrenceIndicator(const BudgetMultiCatInputStruct& budget,
                                                         const FFLocalizations& l = FFLocalizations::of());

    QString budgetProgress() const { return budgetProgressText_; }
    void setBudgetProgress(const QString& text);
    QVariant symbolOverride() const { return symbolOverride_ ? QVariant(*symbolOverride_) : QVariant(); }
    void setSymbolOverride(const QVariant& symbol);

    bool over() const { return message().over; }
    bool incomeGoal() const { return message().incomeGoal; }
    PeriodIcon periodIcon() const { return _buildRecurrenceIndicator(budget_).icon; }
    // The texts that follow the language; QML passes the language so the binding does.
    // The sentence as styled text: both amounts and the title medium weight, the
    // difference in the status colour.
    Q_INVOKABLE QString sentenceMarkup(const QString& languageCode, const QColor& statusColor) const;
    Q_INVOKABLE QString periodText(const QString& languageCode) const;

signals:
    void contentChanged();

private:
    Message message(const FFLocalizations& l = FFLocalizations::of()) const {
        return _buildBudgetMessage(budget_, symbolOverride_, l);
    }

    QString budgetProgressText_;
    BudgetMultiCatInputStruct budget_;
    std::optional<QString> symbolOverride_;
};
