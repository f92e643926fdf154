#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/wallet_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/debt_with_total.h"
#include "backend/supabase/database/tables/loan_with_total.h"
#include "backend/supabase/database/tables/profile_badges_view.h"
#include "backend/supabase/database/tables/profile_with_dovra_personality.h"
#include "backend/supabase/database/tables/savings_with_total.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "backend/supabase/database/tables/wallet_with_members.h"

// What the chat page loads when it opens (and again for a wallet changed on the open
// page): the lists a parse request and the cards are built from. Each load writes only
// its own lists and fails on its own; the wallet and the user are the caller's.
class ChatPageLoads : public QObject {
    Q_OBJECT

public:
    explicit ChatPageLoads(QObject* parent = nullptr) : QObject(parent) {}

    // The wallet's categories of each type, from the backend first (within the limit)
    // when the device has a network, with the wallet's two Uncategorised categories made
    // when one is missing.
    QCoro::Task<void> loadCategories(qint64 walletId, QString userId, bool online, int backendLimitMs);
    // Every subcategory of the user, from the backend first in the same way.
    QCoro::Task<void> loadSubcategories(QString userId, bool online, int backendLimitMs);
    QCoro::Task<void> loadWallets(QString userId);
    QCoro::Task<void> loadRules(QString userId);
    QCoro::Task<void> loadMonthStart(QString userId);
    // The profile with the assistant's settings (which the app state takes for the
    // parser), and the profile's badges; raises when the profile has no settings.
    QCoro::Task<void> loadProfileAndAssistant(QString userId);
    // The goals, debts, challenges and loans, in the background.
    void startGoalListLoads(QString userId);
    // The app state's category lists of the parser: the loaded categories with their
    // subcategories.
    void publishParserLines() const;

    QList<CategoryRow> expenseCategories;
    QList<CategoryRow> incomeCategories;
    QList<SubcategoryRow> subcategories;
    QStringList categorisationRules;
    // The user's active wallets, as rows and as the parser and pickers take them.
    QList<WalletWithMembersRow> walletRows;
    QList<WalletDataStruct> wallets;
    QList<ProfileWithDovraPersonalityRow> profileRows;
    QList<ProfileBadgesViewRow> badgeRows;
    std::optional<int> monthStart;
    QList<SavingsWithTotalRow> savingsRows;
    QList<DebtWithTotalRow> debtRows;
    QList<ChallengeMembersSavingsViewRow> challengeRows;
    QList<LoanWithTotalRow> loanRows;
    bool goalListsLoaded = false;
    // The day the parse requests name, and the language voice notes are transcribed in.
    std::optional<QString> requestDate;
    QString deviceLanguage;

signals:
    void walletsChanged();
    void goalListsChanged();

private:
    QCoro::Task<bool> loadBothCategoryTypes(qint64 walletId, bool online, int backendLimitMs);
};
