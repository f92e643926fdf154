/*
 * Opens a QML sheet and suspends the caller until the sheet finishes or is destroyed, then returns
 * the choice kept in its SheetResult.
 */
#include "kivo/presenter/window_sheet.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <qcoro/qcorosignal.h>

#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"

void SheetResult::finish(const QString& choice) {
    if (finished_) return;
    finished_ = true;
    choice_ = choice;
    emit finished();
}

QCoro::Task<QString> openWindowSheet(QQuickWindow* window, QUrl view, QVariantMap properties) {
    if (!window) co_return QString();
    QQmlEngine* engine = qmlEngine(window->contentItem()) ? qmlEngine(window->contentItem()) : qmlEngine(window);
    if (!engine) co_return QString();
    QQmlComponent component(engine, view);
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(window->contentItem()));
    QPointer<QObject> sheet = component.createWithInitialProperties(properties, qmlContext(window->contentItem()));
    if (!sheet) {
        logLine(QStringLiteral("[sheet]"), QStringLiteral("sheet not made: ") + component.errorString());
        co_return QString();
    }
    // Joins two endings, the result's finished and the sheet's destruction, so a view deleted
    // without a choice also ends the wait. As the connections' context it drops them when the
    // coroutine ends.
    SignalGate closed;
    QPointer<SheetResult> result = sheet->property("sheetResult").value<SheetResult*>();
    if (result) QObject::connect(result, &SheetResult::finished, &closed, [&closed] { closed.open(); });
    QObject::connect(sheet, &QObject::destroyed, &closed, [&closed] { closed.open(); });
    QMetaObject::invokeMethod(sheet, "open");
    // The sheet can finish while open() runs; waiting after that would miss the signal and never
    // resume.
    if (!closed.isOpen()) co_await qCoro(&closed, &SignalGate::opened);
    // The result may have gone with the sheet, which gives an empty choice.
    const QString choice = result ? result->choice() : QString();
    if (sheet) {
        QMetaObject::invokeMethod(sheet, "close");
        sheet->deleteLater();
    }
    co_return choice;
}
