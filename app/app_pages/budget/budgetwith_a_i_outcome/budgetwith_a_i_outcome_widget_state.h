#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_category_api_response_struct.h"
#include "backend/schema/structs/budget_summary_api_response_struct.h"
#include "backend/schema/structs/savings_api_response_struct.h"
#include "backend/supabase/database/tables/profile.h"

// The AI budget outcome page: the reply's message and its Needs, Wants and Savings
// proposals with their totals. An amount edit reaches its working list 2 s after the
// last keystroke (Confirm takes in edits still waiting). Confirm writes one budget
// (with its wallet and category link) per non-zero needs or wants proposal and one
// recurring savings goal per non-zero savings proposal, then opens the budget list;
// after a failure a second Confirm writes only what is still missing.
class BudgetwithAIOutcomeWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Route parameters, as their serialised texts.
    Q_PROPERTY(QString budgetSummaryApiResponse READ budgetSummaryApiResponse WRITE setBudgetSummaryApiResponse NOTIFY replyChanged)
    Q_PROPERTY(QString budgetCategory READ budgetCategory WRITE setBudgetCategory NOTIFY replyChanged)
    Q_PROPERTY(QString budgetRecurrence READ budgetRecurrence WRITE setBudgetRecurrence NOTIFY replyChanged)
    Q_PROPERTY(bool isOnboarding READ isOnboarding WRITE setIsOnboarding NOTIFY replyChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY replyChanged)
    Q_PROPERTY(QString message READ message NOTIFY replyChanged)
    // Per row: title, iconUrl, amountText (the first text). Set once, so the rows keep
    // what the user typed.
    Q_PROPERTY(QVariantList needsRows READ needsRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList wantsRows READ wantsRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList savingsRows READ savingsRows NOTIFY rowsChanged)
    // The rows whose text does not read as a number, as "section:index".
    Q_PROPERTY(QStringList invalidRows READ invalidRows NOTIFY invalidRowsChanged)
    Q_PROPERTY(QString needsTotal READ needsTotal NOTIFY totalsChanged)
    Q_PROPERTY(QString wantsTotal READ wantsTotal NOTIFY totalsChanged)
    Q_PROPERTY(QString savingsTotal READ savingsTotal NOTIFY totalsChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol CONSTANT)
public:
    enum class Section { Needs, Wants, Savings };
    Q_ENUM(Section)
    static constexpr int kEditPauseMs = 2000;

    explicit BudgetwithAIOutcomeWidgetState(QObject* parent = nullptr);
    ~BudgetwithAIOutcomeWidgetState() override;

    QString budgetSummaryApiResponse() const { return summaryText_; }
    void setBudgetSummaryApiResponse(const QString& text);
    QString budgetCategory() const { return categoryText_; }
    void setBudgetCategory(const QString& text);
    QString budgetRecurrence() const { return recurrence_; }
    void setBudgetRecurrence(const QString& recurrence);
    bool isOnboarding() const { return isOnboarding_; }
    void setIsOnboarding(bool on);
    QString titleKey() const;
    QString message() const;
    QVariantList needsRows() const { return categoryRows(needs_); }
    QVariantList wantsRows() const { return categoryRows(wants_); }
    QVariantList savingsRows() const;
    QStringList invalidRows() const { return QStringList(invalid_.cbegin(), invalid_.cend()); }
    QString needsTotal() const;
    QString wantsTotal() const;
    QString savingsTotal() const;
    QString currencySymbol() const;

    const QList<BudgetCategoryApiResponseStruct>& needs() const { return needs_; }
    const QList<BudgetCategoryApiResponseStruct>& wants() const { return wants_; }
    const QList<SavingsApiResponseStruct>& savings() const { return savings_; }

    // After the first frame: the working lists from the parameters, and the profile.
    Q_INVOKABLE void start();
    QCoro::Task<void> runStart();
    // A row's text changed: it reaches the row's list entry after the pause.
    Q_INVOKABLE void editAmount(Section section, int index, const QString& text);
    void updateNeedsCategoryAtIndex(int index, const BudgetCategoryApiResponseStruct& proposal);
    void updateWantsCategoryAtIndex(int index, const BudgetCategoryApiResponseStruct& proposal);
    void updateSavingsAtIndex(int index, const SavingsApiResponseStruct& proposal);
    Q_INVOKABLE QCoro::QmlTask confirmTask();
    // True when everything was written and the budget list opened.
    QCoro::Task<bool> runConfirm();
    // "Not satisfy? Try again": back to the entry page with its inputs.
    Q_INVOKABLE void tryAgain();
    // The close button: the budget list, writing nothing.
    Q_INVOKABLE void close();

signals:
    void replyChanged();
    void rowsChanged();
    void invalidRowsChanged();
    void totalsChanged();

private:
    static QVariantList categoryRows(const QList<BudgetCategoryApiResponseStruct>& list);
    static QString editKey(Section section, int index);
    void applyEdit(Section section, int index, const QString& text);
    void flushEdits();
    QCoro::Task<void> writeBudgets();
    QCoro::Task<void> writeSavings();
    QDateTime periodStart() const;

    QString summaryText_;
    QString categoryText_;
    QString recurrence_;
    bool isOnboarding_ = false;
    std::optional<BudgetSummaryApiResponseStruct> summary_;
    QList<BudgetCategoryApiResponseStruct> proposals_;
    QList<BudgetCategoryApiResponseStruct> needs_;
    QList<BudgetCategoryApiResponseStruct> wants_;
    QList<SavingsApiResponseStruct> savings_;
    std::optional<ProfileRow> profile_;
    // Edits still in their pause: each row's timer and latest text.
    QHash<QString, QTimer*> pauses_;
    QHash<QString, QString> pendingText_;
    QSet<QString> invalid_;  // rows whose text does not read as a number
    QSet<QString> written_;  // proposals already stored by an earlier Confirm
    bool budgetsFailed_ = false;
    bool savingsFailed_ = false;
};
