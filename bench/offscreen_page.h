#pragma once

// A page of the app loaded from its QML file into an offscreen window of phone size,
// as the app shows it, with the state object the page exposes as "pageState"; and one
// frame of it, drawn by the window itself.
#include <QCoreApplication>
#include <QEventLoop>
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

    // Lets the view take the announced changes and waits for the window's next frame.
    // One frame, drawn as a user's window draws it: grabbing the window would render the
    // scene a second time into an image of its own, a cost no user pays.
    void renderFrame() {
        bool swapped = false;
        const QMetaObject::Connection done =
            QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        window->update();  // a frame even where nothing changed, as the grab made one
        while (!swapped) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(done);
    }
};
