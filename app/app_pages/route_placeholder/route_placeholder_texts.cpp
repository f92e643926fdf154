#include "app_pages/route_placeholder/route_placeholder_texts.h"

#include <QHash>

#include "kivo/internationalization/ff_localizations.h"
#include "l10n/stand_in_strings.h"

using namespace Qt::StringLiterals;

namespace {

FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

// Route name -> the catalogue key of the title its page will show.
const QHash<QString, QString>& titleKeys() {
    static const QHash<QString, QString> keys{
        {u"HomePage"_s, u"6ojzp4bs"_s}, // Home
        {u"Transaction"_s, u"kf5kivid"_s}, // Transactions
        {u"MoneyTools"_s, u"aw3sz8pb"_s}, // Money Tools
        {u"Settings"_s, u"6rkvvli5"_s}, // Settings
        {u"Calendar"_s, u"8bqxajke"_s}, // Calendar
        {u"WalletSettings"_s, u"atd1pefa"_s}, // Wallet settings
        {u"WalletDetailsEdit"_s, u"atd1pefa"_s}, // Wallet settings
        {u"CreateWallet1"_s, u"4i6rrbjg"_s}, // Set up wallet
        {u"CreateWallet2"_s, u"ktnddm5j"_s}, // Set up categories
        {u"WalletInvitation"_s, u"pghk6ml7"_s}, // You've been invited!
        {u"AccountSettings"_s, u"bqaze08h"_s}, // Account settings
        {u"Category"_s, u"b8klchhy"_s}, // Category
        {u"Budget"_s, u"66fir0ul"_s}, // Budget
        {u"CreateBudget"_s, u"y0jt3aat"_s}, // Create budget
        {u"EditBudget"_s, u"nnlmzotg"_s}, // Edit budget
        {u"BudgetwithAIEntry"_s, u"c6f6qrz2"_s}, // Budget with AI
        {u"EditTransfer"_s, u"rz3ef9mt"_s}, // Edit transfer
        {u"RecurringTransaction"_s, u"xpgvquj6"_s}, // Recurring transactions
        {u"AddRecurringTransaction"_s, u"60odtfwk"_s}, // Add recurring transaction
        {u"EditRecurringTransaction"_s, u"zs6y1kbl"_s}, // Edit recurring transaction
        {u"LoanList"_s, u"lndbrw41"_s}, // Lend/Borrow
        {u"OnBoarding1"_s, u"m32udev7"_s}, // Welcome! Let's get you set up!
        {u"OnboardingCreateWallet1"_s, u"4i6rrbjg"_s}, // Set up wallet
    };
    return keys;
}

}  // namespace

QString RoutePlaceholderTexts::title(const QString& routeName, const QString& languageCode) const {
    const FFLocalizations l = in(languageCode);
    if (const auto key = titleKeys().constFind(routeName); key != titleKeys().cend()) return l.getText(*key);
    return {};
}

QString RoutePlaceholderTexts::comingSoon(const QString& languageCode) const {
    return StandInStrings::comingSoon(in(languageCode));
}
