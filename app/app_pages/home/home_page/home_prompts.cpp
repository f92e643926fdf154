/*
 * Decides when prompts appear over the home page and starts them. The page passes in its totals; a
 * check tests its own mark and the profile or app state, then queues a coroutine for after the
 * frame. The import offer and the widget promotion then wait for open popups to close and test the
 * page again, as the user may have moved on meanwhile. The promotion also needs the profile's
 * import mark, so it comes after the import offer.
 */
#include "app_pages/home/home_page/home_prompts.h"

#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "app_pages/home/home_page/home_page_widget_state.h"
#include "component/import/import_feature.h"
#include "component/rewards/rewards_feature.h"
#include "services/rewards/milestone_service.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/home_widget/widget_promo/widget_promo_sheets.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[HomePage]");

// Runs the step once the current frame is done, never from inside a build.
template <typename Step>
void afterFrame(QObject* context, Step step) {
    // The timer is bound to the context: if that object is destroyed before the timer fires, the
    // step is dropped.
    QTimer::singleShot(0, context, [step = std::move(step)]() mutable { startTask(step(), kTag); });
}

}  // namespace

QCoro::Task<void> untilNoPopupOpen() {
    // Looks again every 150 ms and completes at once when nothing is open. There is no time limit,
    // so callers must test their page again afterwards.
    const AppPresenter& presenter = AppPresenter::instance();
    while (presenter.currentDialog() || presenter.currentView()) co_await delayMs(150);
}

HomePrompts::HomePrompts(HomePageWidgetState* page) : QObject(page), page_(page) {}

std::optional<bool> HomePrompts::profileFlag(const char* column) const {
    const auto& rows = page_->profileRows();
    // Empty means unknown. Callers compare with true, so an unknown flag counts as not set.
    if (!rows || rows->isEmpty()) return std::nullopt;
    return rows->first().getField<bool>(QString::fromLatin1(column));
}

bool HomePrompts::pageIsCurrent() const { return page_->isCurrentRoute(); }

QQuickWindow* HomePrompts::pageWindow() const {
    // The page's state lives inside its view: the first item up its parents has the window.
    for (QObject* o = page_->parent(); o; o = o->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(o)) return item->window();
    }
    return nullptr;
}

void HomePrompts::_maybeShowImportPrompt(double expense, double income) {
    if (importPromptChecked_) return;
    const auto& rows = page_->profileRows();
    if (!rows || rows->isEmpty()) return;
    if (profileFlag("walkthrough_completed") != true && !page_->walkthroughDone()) return;
    if (profileFlag("import_intro_completed") == true) return;
    if (expense == 0 && income == 0) return;
    // Set only when every condition holds: totals of 0 and 0 leave the check open for a later
    // build, while 0 and 50 pass. Setting it before the step is queued keeps the next build from
    // queuing a second offer.
    importPromptChecked_ = true;
    afterFrame(this, [this] { return showImportPrompt(); });
}

QCoro::Task<void> HomePrompts::showImportPrompt() {
    QPointer<HomePrompts> self(this);
    co_await untilNoPopupOpen();
    if (!self || !pageIsCurrent()) co_return;
    co_await ImportFeature::instance().offerImport();
    if (!self) co_return;
    QJsonObject values;
    values.insert(QStringLiteral("import_intro_completed"), true);
    // A failed write is not caught: the mark stays unset and the offer comes back.
    co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
}

void HomePrompts::_maybeShowBadgeCelebration() {
    if (!page_->milestonesSwept()) return;
    const int generation = MilestoneService::generation();
    // No generation is held at first, so the first check after the sweep passes; later ones pass
    // only when the number has changed.
    if (lastMilestoneGeneration_ == generation) return;
    lastMilestoneGeneration_ = generation;
    afterFrame(this, [this] { return drainCelebrations(); });
}

QCoro::Task<void> HomePrompts::drainCelebrations() { co_await RewardsFeature::instance().drainCelebrations(page_->routePage()); }

void HomePrompts::_maybeShowWidgetPromo(double expense, double income) {
    if (widgetPromoChecked_) return;
    if (getRemoteConfigString(QStringLiteral("widgetPromoPlacement")) != u"postOnboarding") return;
    if (FFAppState::instance().widgetPromoShown()) {
        widgetPromoChecked_ = true;
        return;
    }
    if (expense == 0 && income == 0) return;
    if (profileFlag("import_intro_completed") != true) return;
    widgetPromoChecked_ = true;
    afterFrame(this, [this] { return showWidgetPromo(); });
}

QCoro::Task<void> HomePrompts::showWidgetPromo() {
    QPointer<HomePrompts> self(this);
    co_await untilNoPopupOpen();
    if (!self || !pageIsCurrent()) co_return;
    // Marked before the sheet opens, but after the page test: a promotion dropped because the page
    // was covered stays unmarked for a later page.
    FFAppState::instance().setWidgetPromoShown(true);
    co_await WidgetPromoSheets::showWidgetPromoSheet(pageWindow(), QPointer<QObject>(page_));
}
