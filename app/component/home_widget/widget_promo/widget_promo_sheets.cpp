/*
 * Shows the promotion sheet, logs what the user chose and, after "add", goes on to the
 * instructions sheet. The sheet's closing value is a string that decides the next step. The window
 * and the page are held through QPointer because either can be destroyed while a sheet is open.
 */
#include "component/home_widget/widget_promo/widget_promo_sheets.h"

#include <QQuickWindow>

#include "kivo/presenter/window_sheet.h"
#include "l10n/widget_promo_strings.h"
#include "platform/analytics/log_firebase_event.h"

namespace WidgetPromoSheets {

namespace {

const QUrl kPromoSheet(QStringLiteral("qrc:/qt/qml/Dovra/component/home_widget/widget_promo/WidgetPromoSheet.qml"));
const QUrl kInstructionsSheet(
    QStringLiteral("qrc:/qt/qml/Dovra/component/home_widget/widget_promo/AddWidgetInstructionsSheet.qml"));

void logPromoEvent(const char* name) {
    logFirebaseEvent(QString::fromLatin1(name), {{QStringLiteral("placement"), QStringLiteral("postOnboarding")}});
}

}  // namespace

QCoro::Task<void> showWidgetPromoSheet(QQuickWindow* window, QPointer<QObject> page) {
    // Becomes null if the window is destroyed during the wait below; the raw `window` would
    // dangle.
    QPointer<QQuickWindow> shownOn = window;
    logPromoEvent("widget_promo_shown");
    const QString choice = co_await openWindowSheet(window, kPromoSheet);
    // A tap outside or back logs nothing.
    if (choice == u"skip") logPromoEvent("widget_promo_skip");
    if (choice != u"add") co_return;
    // Logged before promptAddWidget checks the page, so the press counts even when the
    // instructions are not shown.
    logPromoEvent("widget_promo_add");
    co_await promptAddWidget(shownOn, page);
}

QCoro::Task<void> promptAddWidget(QQuickWindow* window, QPointer<QObject> page) {
    // Either pointer can be null by now when the call comes from the promotion sheet; the
    // instructions are then left out.
    if (!page || !window) co_return;
    co_await _showAddWidgetInstructions(window);
}

QCoro::Task<void> _showAddWidgetInstructions(QQuickWindow* window) { co_await openWindowSheet(window, kInstructionsSheet); }

}  // namespace WidgetPromoSheets

QVariantMap WidgetPromoTexts::promo(const QString& languageCode) const { return WidgetPromoStrings::promo(languageCode); }

QVariantMap WidgetPromoTexts::instructions(const QString& languageCode) const {
    return WidgetPromoStrings::instructions(languageCode);
}
