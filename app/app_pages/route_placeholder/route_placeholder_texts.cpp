#include "app_pages/route_placeholder/route_placeholder_texts.h"

#include <QHash>

#include "kivo/internationalization/ff_localizations.h"
#include "l10n/app_strings.h"
#include "l10n/stand_in_strings.h"

using namespace Qt::StringLiterals;

namespace {

FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

// Route name -> the catalogue key of the title its page will show.
const QHash<QString, QString>& titleKeys() {
    static const QHash<QString, QString> keys{
        {u"HomePage"_s, u"6ojzp4bs"_s},
        {u"Transaction"_s, u"kf5kivid"_s},
        {u"MoneyTools"_s, u"aw3sz8pb"_s},
        {u"Settings"_s, u"6rkvvli5"_s},
        {u"Calendar"_s, u"8bqxajke"_s},
        {u"LineChart"_s, u"keifvce3"_s},
        {u"WalletSettings"_s, u"atd1pefa"_s},
        {u"WalletDetailsEdit"_s, u"atd1pefa"_s},
        {u"CreateWallet1"_s, u"4i6rrbjg"_s},
        {u"CreateWallet2"_s, u"ktnddm5j"_s},
        {u"WalletInvitation"_s, u"pghk6ml7"_s},
        {u"AccountSettings"_s, u"bqaze08h"_s},
        {u"Category"_s, u"b8klchhy"_s},
        {u"Budget"_s, u"66fir0ul"_s},
        {u"CreateBudget"_s, u"y0jt3aat"_s},
        {u"EditBudget"_s, u"nnlmzotg"_s},
        {u"BudgetwithAIEntry"_s, u"c6f6qrz2"_s},
        {u"EditTransfer"_s, u"rz3ef9mt"_s},
        {u"RecurringTransaction"_s, u"xpgvquj6"_s},
        {u"AddRecurringTransaction"_s, u"60odtfwk"_s},
        {u"EditRecurringTransaction"_s, u"zs6y1kbl"_s},
        {u"Savings"_s, u"ootqvcep"_s},
        {u"CreateSavingsGoal"_s, u"x3tqq5oi"_s},
        {u"EditSavingsGoal"_s, u"cybmaf9n"_s},
        {u"AddSavingsRecord"_s, u"6jw8yq2u"_s},
        {u"EditSavingsRecord"_s, u"tblycsbv"_s},
        {u"Debt"_s, u"d4aj3gsf"_s},
        {u"CreateDebtClearance"_s, u"okp7p1qr"_s},
        {u"EditDebtClerance"_s, u"jrnvddpo"_s},
        {u"AddDebtRecord"_s, u"8z05r9xa"_s},
        {u"EditDebtRecord"_s, u"4mq1g9zn"_s},
        {u"Challenge"_s, u"o9kt69o4"_s},
        {u"ChallengeDetail"_s, u"l4o6zw0m"_s},
        {u"CreateChallenge"_s, u"sj490aho"_s},
        {u"EditChallenge"_s, u"k17hzeb9"_s},
        {u"ChallengeInvitation"_s, u"xd7kdapa"_s},
        {u"AddChallengeRecord"_s, u"f5c9qxj2"_s},
        {u"EditChallengeRecord"_s, u"ikbucozl"_s},
        {u"Milestones"_s, u"ey096q6x"_s},
        {u"ShareAchievementCard"_s, u"ujfrmod4"_s},
        {u"FeatureRequest"_s, u"3ns0izxf"_s},
        {u"FeatureRequestCompleted"_s, u"6c4sj2zw"_s},
        {u"OnBoarding1"_s, u"m32udev7"_s},
        {u"OnboardingCreateWallet1"_s, u"4i6rrbjg"_s},
    };
    return keys;
}

}  // namespace

QString RoutePlaceholderTexts::title(const QString& routeName, const QString& languageCode) const {
    const FFLocalizations l = in(languageCode);
    if (const auto key = titleKeys().constFind(routeName); key != titleKeys().cend()) return l.getText(*key);
    if (routeName == u"AddTransactionChatMode"_s) return StandInStrings::addWithChat(l);
    if (routeName == u"DovraIsland"_s) return AppStrings::dovraIsland(l);
    return {};
}

QString RoutePlaceholderTexts::comingSoon(const QString& languageCode) const {
    return StandInStrings::comingSoon(in(languageCode));
}
