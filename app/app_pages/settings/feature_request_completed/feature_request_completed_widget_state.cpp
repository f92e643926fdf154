/*
 * Loads the completed requests through one coroutine and turns the stored rows into cards whenever
 * QML asks. The stage moves from Loading to Shown or Failed, and both outcomes end in the same
 * listChanged signal. The rows are kept untranslated, so a language change rebuilds the cards
 * without another read.
 */
#include "app_pages/settings/feature_request_completed/feature_request_completed_widget_state.h"

#include <QPointer>

#include "component/settings/feature_request_texts/feature_request_texts.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/feature_request_repository.h"
#include "repositories/repository_registry.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTag = u"[FeatureRequestCompleted]"_s;
}

FeatureRequestCompletedWidgetState::FeatureRequestCompletedWidgetState(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &FeatureRequestCompletedWidgetState::listChanged);
}

QVariantList FeatureRequestCompletedWidgetState::cards() const {
    const QString language = LocalizationsScope::instance().languageCode();
    QVariantList cards;
    for (const FeatureRequestRow& row : rows_) {
        const FeatureRequestTexts texts = FeatureRequestTexts::of(row, language);
        cards.append(QVariantMap{{u"featureId"_s, row.id()}, {u"title"_s, texts.title}, {u"description"_s, texts.description}});
    }
    return cards;
}

void FeatureRequestCompletedWidgetState::start() {
    // The guard lets start() load only once, so a failed read stays on show for as long as this
    // page object lives.
    if (started_) return;
    started_ = true;
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"FeatureRequestCompleted"_s}});
    startTask(load(), kTag);
}

void FeatureRequestCompletedWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::Task<void> FeatureRequestCompletedWidgetState::load() {
    // The page can be closed while the read is on its way. The guarded pointer then turns null,
    // and both paths below return before they touch a member.
    QPointer<FeatureRequestCompletedWidgetState> self(this);
    try {
        QList<FeatureRequestRow> rows = co_await RepositoryRegistry::instance().featureRequests().queryCompletedRequests();
        if (!self) co_return;
        // Rows and stage are both set before the signal, so QML never sees Shown together with the
        // old list.
        rows_ = std::move(rows);
        stage_ = ListStage::Shown;
    } catch (const std::exception& e) {
        if (!self) co_return;
        logLine(kTag, u"completed requests not read: "_s + QString::fromUtf8(e.what()));
        stage_ = ListStage::Failed;
    }
    emit listChanged();
}
