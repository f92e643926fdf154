#pragma once

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_entry_rows/onboarding_entry_rows.h"
#include "services/transaction_action/chat_parse_call.h"

// What an onboarding step's parse request carries besides the entry itself: the current
// wallet's categories (also put in the app state's lists, which other pages' parse calls
// read), the request date, the main currency and the assistant's settings from the
// profile. Loaded once when the step opens; a read that fails leaves its part empty.
class OnboardingParseContext : public QObject {
    Q_OBJECT
public:
    OnboardingParseContext(QString logTag, QObject* parent);

    // The categories, the date and the profile, side by side.
    void load();

    const OnboardingEntryRows::WalletCategories& categories() const { return categories_; }
    // A request with everything above filled in; the caller adds the entry.
    ChatParseInputs inputs() const;

    // The main currency's code, "USD" when it has none.
    static QString currencyCode();

private:
    QCoro::Task<void> loadCategories(QString type);
    QCoro::Task<void> loadProfile();

    QString logTag_;
    QString requestDate_;
    OnboardingEntryRows::WalletCategories categories_;
    QString language_;
    QString mood_;
    QString responseTone_;
};

// The notice of a parse that failed (or whose reply could not be saved): the parser is
// not offered in the user's country (status 403), or the servers have trouble; the
// support address in both. Ends when the user dismisses it.
QCoro::Task<void> showOnboardingParseFailure(int status);
