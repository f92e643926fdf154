#pragma once

// A page of the app loaded from its QML file into an offscreen window of phone size,
// as the app shows it, with the state object the page exposes as "pageState"; and one
// rendered frame of it.
#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <benchmark/benchmark.h>
#include <memory>

template <typename State>
struct OffscreenPage {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* root = nullptr;
    State* state = nullptr;

    explicit OffscreenPage(const QString& url, const QVariantMap& properties = {}) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(url));
        root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!root) qFatal("%s", qPrintable(component.errorString()));
        root->setParentItem(window->contentItem());
        root->setSize(QSizeF(390, 844));
        window->resize(390, 844);
        window->show();
        state = root->property("pageState").template value<State*>();
    }
    ~OffscreenPage() { delete root; }

    // Lets the view take the announced changes, and renders one frame.
    void renderFrame() {
        QCoreApplication::processEvents();
        const QImage frame = window->grabWindow();
        benchmark::DoNotOptimize(frame.width());
    }
};
