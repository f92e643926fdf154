#include "app_pages/goals/challenges/confirm_delete_challenge/confirm_delete_challenge_model.h"

#include <QPointer>

#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "app_pages/goals/savings/savings_strings.h"
#include "repositories/challenge_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteChallengeModel::ConfirmDeleteChallengeModel(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ConfirmDeleteChallengeModel::challengeChanged);
}

void ConfirmDeleteChallengeModel::setChallenge(const QVariantMap& row) {
    if (row == challenge_) return;
    challenge_ = row;
    emit challengeChanged();
}

QString ConfirmDeleteChallengeModel::question() const {
    return SavingsStrings::removeQuestion(challenge_.value(QStringLiteral("challenge_title")).toString());
}

QCoro::QmlTask ConfirmDeleteChallengeModel::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteChallengeModel::runDelete() {
    const QString id = challenge_.value(QStringLiteral("challenge_id")).toString();
    if (id.isEmpty() || deleting_) co_return false;
    QPointer<ConfirmDeleteChallengeModel> self(this);
    deleting_ = true;
    emit deletingChanged();
    QStringList ids;
    ids.append(id);
    bool done = true;
    try {
        co_await RepositoryRegistry::instance().challenges().deleteChallenges(ids);
    } catch (const std::exception& e) {
        reportFailedWrite(QStringLiteral("[ConfirmDeleteChallenge]"), QStringLiteral("delete"), e);
        done = false;
    }
    if (!self) co_return done;
    deleting_ = false;
    emit deletingChanged();
    if (!done) co_return false;
    emit deleted();
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
    co_return true;
}
