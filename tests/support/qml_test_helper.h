#pragma once

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// Loads a QML component offscreen in its own window and drives it like a user:
// find items by objectName, click, type, and grab what is shown. From the first helper
// on, a binding loop reported by a kit component fails the running test.
class QmlTestHelper {
public:
    QmlTestHelper();
    ~QmlTestHelper();

    // Loads a component (an Item, or a Window) from a URL such as
    // "qrc:/qt/qml/Dovra/kivo/widgets/FFButtonWidget.qml", with initial properties.
    bool load(const QString& url, const QVariantMap& properties = {}, QSize size = {390, 844});
    QString errors() const { return errors_; }

    QQmlEngine* engine() { return &engine_; }
    QQuickWindow* window() const { return window_; }
    QQuickItem* root() const { return root_; }
    QQuickItem* find(const QString& objectName) const;
    // A visible item by name, found by walking what the window shows: items that views
    // and popups make have no object parent for find() to search.
    QQuickItem* findShown(const QString& objectName) const;

    void click(QQuickItem* item);
    void click(const QString& objectName);
    void typeText(const QString& text);  // into the focused item
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QImage grab();
    bool saveScreenshot(const QString& filePath);
    void settle(int ms = 50);  // let bindings, animations and timers run

    // Every non-empty text and placeholder of the visible items below `item`, icons
    // left out.
    static QStringList visibleTexts(QQuickItem* item);

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    QQuickWindow* window_ = nullptr;
    QQuickItem* root_ = nullptr;
    QObject* object_ = nullptr;
    QString errors_;
};
