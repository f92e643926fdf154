#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/budget_category_api_response_struct.h"
#include "backend/schema/structs/budget_summary_api_response_struct.h"
#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/wallet_with_members.h"

// The AI budget entry page: income with its interval, lifestyle and how often the
// budget resets, sent with the current wallet's expense categories to the budget
// proposal function while the progress card shows. A reply opens the outcome page;
// a failure offers the manual form (or skipping, in onboarding).
class BudgetwithAIEntryWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOnboarding READ isOnboarding WRITE setIsOnboarding NOTIFY fieldsChanged)
    Q_PROPERTY(QString incomeText READ incomeText WRITE setIncomeText NOTIFY fieldsChanged)
    Q_PROPERTY(QString lifestyleText READ lifestyleText WRITE setLifestyleText NOTIFY fieldsChanged)
    Q_PROPERTY(QString incomeInterval READ incomeInterval WRITE setIncomeInterval NOTIFY fieldsChanged)
    Q_PROPERTY(QString budgetInterval READ budgetInterval WRITE setBudgetInterval NOTIFY fieldsChanged)
    Q_PROPERTY(QString incomeError READ incomeError NOTIFY errorsChanged)
    Q_PROPERTY(QString lifestyleError READ lifestyleError NOTIFY errorsChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY walletChanged)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY walletChanged)
    // The progress card is up while the request runs.
    Q_PROPERTY(bool settingUp READ settingUp NOTIFY settingUpChanged)
    Q_PROPERTY(int lifestyleMaxLength READ lifestyleMaxLength CONSTANT)
public:
    static constexpr int kLifestyleMaxLength = 500;

    explicit BudgetwithAIEntryWidgetState(QObject* parent = nullptr);

    bool isOnboarding() const { return isOnboarding_; }
    void setIsOnboarding(bool on);
    QString incomeText() const { return incomeText_; }
    void setIncomeText(const QString& text);
    QString lifestyleText() const { return lifestyleText_; }
    void setLifestyleText(const QString& text);
    QString incomeInterval() const { return incomeInterval_; }
    void setIncomeInterval(const QString& interval);
    QString budgetInterval() const { return budgetInterval_; }
    void setBudgetInterval(const QString& interval);
    QString incomeError() const { return incomeError_; }
    QString lifestyleError() const { return lifestyleError_; }
    QString walletName() const;
    QString currencySymbol() const;
    bool settingUp() const { return settingUp_; }
    static int lifestyleMaxLength() { return kLifestyleMaxLength; }

    // After the first frame: the profile, the wallet's expense categories (all but the
    // oldest) into the app state's list, and the user's wallets. Awaited by tests.
    Q_INVOKABLE void start();
    QCoro::Task<void> _load();
    Q_INVOKABLE QCoro::QmlTask submitTask();
    QCoro::Task<void> runSubmit();
    Q_INVOKABLE void close();

    // The reply's proposals for categories that were sent, each with that category's
    // icon; proposals of other ids are dropped.
    static QList<BudgetCategoryApiResponseStruct> proposalsFor(const BudgetSummaryApiResponseStruct& reply,
                                                               const QList<CategoryDataStruct>& sent);

signals:
    void fieldsChanged();
    void errorsChanged();
    void walletChanged();
    void settingUpChanged();

private:
    bool validate();
    void setSettingUp(bool on);
    QCoro::Task<void> offerManualEntry();
    void openOutcome(const BudgetSummaryApiResponseStruct& reply);

    bool isOnboarding_ = false;
    QString incomeText_;
    QString lifestyleText_;
    QString incomeInterval_ = QStringLiteral("monthly");
    QString budgetInterval_ = QStringLiteral("monthly");
    QString incomeError_;
    QString lifestyleError_;
    bool incomeEdited_ = false;
    bool lifestyleEdited_ = false;
    bool settingUp_ = false;
    std::optional<ProfileRow> profile_;
    QList<WalletWithMembersRow> wallets_;
};
