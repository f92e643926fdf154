/*
 * Creates the sheet from its QML file, opens it, and suspends the caller until a gate reports that
 * it has closed or been destroyed. The gate lives in the coroutine's frame, and so is tied to this
 * one call.
 */
#include "component/wallet/wallet_email_capture/wallet_email_capture_widget.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <qcoro/qcorosignal.h>

#include "component/wallet/wallet_email_capture/wallet_email_capture_widget_state.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"

QCoro::Task<void> WalletEmailCaptureWidget::show(QQuickItem* context, qint64 walletId) {
    QQuickWindow* window = context ? context->window() : nullptr;
    if (!window) co_return;
    // The window's own engine when the item was not made by QML (its content item).
    QQmlEngine* engine = qmlEngine(context) ? qmlEngine(context) : qmlEngine(window);
    // A null scope is acceptable, since Qt then creates the object in the engine's root context;
    // without an engine nothing can be created.
    QQmlContext* scope = qmlContext(context) ? qmlContext(context) : qmlContext(window);
    if (!engine) co_return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/wallet_email_capture/WalletEmailCaptureSheet.qml")));
    QVariantMap properties;
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(window->contentItem()));
    properties.insert(QStringLiteral("walletId"), walletId);
    QPointer<QObject> sheet = component.createWithInitialProperties(properties, scope);
    if (!sheet) {
        logLine(QStringLiteral("[email]"), QStringLiteral("sheet not made: ") + component.errorString());
        co_return;
    }
    SignalGate closed;
    auto* state = sheet->property("sheetState").value<WalletEmailCaptureWidgetState*>();
    // The gate is the connection's context object, so the connection ends with it and the captured
    // reference is not used afterwards.
    if (state) QObject::connect(state, &WalletEmailCaptureWidgetState::closed, &closed, [&closed] { closed.open(); });
    // Covers a sheet that is destroyed without its state reporting closed, which would otherwise
    // leave the caller waiting.
    QObject::connect(sheet, &QObject::destroyed, &closed, [&closed] { closed.open(); });
    QMetaObject::invokeMethod(sheet, "open");
    // The sheet may already have closed during the call to open; waiting for a signal that has
    // passed would not end.
    if (!closed.isOpen()) co_await qCoro(&closed, &SignalGate::opened);
    // The guarded pointer is null if destruction was what opened the gate, and deleteLater()
    // leaves the deletion to the event loop.
    if (sheet) sheet->deleteLater();
}
