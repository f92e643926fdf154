/*
 * Creates the order sheet from its QML file on the caller's window, opens it and suspends the
 * caller until the sheet closes or is destroyed. Without a window, an engine or a created sheet it
 * completes at once.
 */
#include "component/wallet/wallet_rearrange/wallet_rearrange_widget.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <qcoro/qcorosignal.h>

#include "component/wallet/wallet_rearrange/wallet_rearrange_widget_state.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"

QCoro::Task<void> WalletRearrangeWidget::show(QQuickItem* context, QVariantList walletList) {
    QQuickWindow* window = context ? context->window() : nullptr;
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    if (!window || !engine) co_return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/wallet_rearrange/WalletRearrangeWidget.qml")));
    QPointer<QObject> sheet = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
         {QStringLiteral("walletList"), walletList}},
        qmlContext(context));
    if (!sheet) {
        logLine(QStringLiteral("[WalletOrder]"), QStringLiteral("sheet not made: ") + component.errorString());
        co_return;
    }
    SignalGate closed;
    if (auto* state = sheet->property("sheetState").value<WalletRearrangeWidgetState*>())
        QObject::connect(state, &WalletRearrangeWidgetState::closed, &closed, [&closed] { closed.open(); });
    // A sheet destroyed without closing, for example together with its window, must open the gate
    // too, or the caller would wait forever.
    QObject::connect(sheet, &QObject::destroyed, &closed, [&closed] { closed.open(); });
    QMetaObject::invokeMethod(sheet, "open");
    // A sheet that closes within open() has already opened the gate, and a wait begun after that
    // signal would never end.
    if (!closed.isOpen()) co_await qCoro(&closed, &SignalGate::opened);
    if (sheet) sheet->deleteLater();
}
