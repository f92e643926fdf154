#include "qml_test_helper.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QtMessageHandler handlerBeforeKitCheck = nullptr;

// The names of the kit's QML types, from the kit's files in the app's resources.
const QSet<QString>& kitTypeNames() {
    static const QSet<QString> names = [] {
        QSet<QString> found;
        QDirIterator files(QStringLiteral(":/qt/qml/Dovra/kivo"), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) found.insert(QFileInfo(files.next()).completeBaseName());
        return found;
    }();
    return names;
}

// A binding loop in a kit component is a fault of the kit, whichever page shows it:
// the test that met it fails. The warning names the file of the looping binding, or,
// for a binding on the component's root, the component's type where a page placed it
// ("...Page.qml:29:17: QML AutoSizeText: Binding loop detected ..."). Every message
// still reaches the handler before.
void failOnKitBindingLoop(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QString kitFolder = QStringLiteral("/Dovra/kivo/");
    static const QRegularExpression loopOfType(QStringLiteral("QML (\\w+): Binding loop detected"));
    if (message.contains(QLatin1String("Binding loop detected"))) {
        const QRegularExpressionMatch match = loopOfType.match(message);
        if (message.contains(kitFolder) || QString::fromUtf8(context.file).contains(kitFolder) ||
            (match.hasMatch() && kitTypeNames().contains(match.captured(1))))
            ADD_FAILURE() << "binding loop in a kit component: " << message.toStdString();
    }
    if (handlerBeforeKitCheck) handlerBeforeKitCheck(type, context, message);
}

void installKitBindingLoopCheck() {
    static const bool installed = [] {
        handlerBeforeKitCheck = qInstallMessageHandler(failOnKitBindingLoop);
        return true;
    }();
    (void)installed;
}

}  // namespace

QmlTestHelper::QmlTestHelper() {
    installKitBindingLoopCheck();
    // Qt 6.4 does not search the resource module folder by default; the app's own QML
    // types (not only its C++ ones) are found through it.
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QmlTestHelper::~QmlTestHelper() {
    delete object_;
}

bool QmlTestHelper::load(const QString& url, const QVariantMap& properties, QSize size) {
    QQmlComponent component(&engine_, QUrl(url));
    if (component.isError()) {
        errors_ = component.errorString();
        return false;
    }
    object_ = component.createWithInitialProperties(properties);
    if (!object_) {
        errors_ = component.errorString();
        return false;
    }
    if (auto* w = qobject_cast<QQuickWindow*>(object_)) {
        window_ = w;
        root_ = w->contentItem();
    } else if (auto* item = qobject_cast<QQuickItem*>(object_)) {
        ownWindow_ = std::make_unique<QQuickWindow>();
        window_ = ownWindow_.get();
        root_ = item;
        item->setParentItem(window_->contentItem());
        if (item->width() <= 0) item->setWidth(size.width());
        if (item->height() <= 0) item->setHeight(size.height());
    } else {
        errors_ = QStringLiteral("the component is neither an item nor a window");
        return false;
    }
    window_->resize(size.width() > 0 ? size : QSize(390, 844));
    if (root_ == window_->contentItem() && !root_->childItems().isEmpty()) {
        // A window's size comes from its own width/height.
    } else {
        window_->resize(QSize(int(root_->width()), int(root_->height())));
    }
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_, 5000)) {
        errors_ = QStringLiteral("window was not exposed");
        return false;
    }
    settle();
    return true;
}

QQuickItem* QmlTestHelper::find(const QString& objectName) const {
    if (!window_) return nullptr;
    if (root_ && root_->objectName() == objectName) return root_;
    if (root_) {
        if (auto* item = root_->findChild<QQuickItem*>(objectName)) return item;
    }
    // Popups and other items parented to the window's content item.
    if (auto* item = window_->contentItem()->findChild<QQuickItem*>(objectName)) return item;
    // A Window declared in QML owns its items as QObject children of the window itself.
    return window_->findChild<QQuickItem*>(objectName);
}

QQuickItem* QmlTestHelper::findShown(const QString& objectName) const {
    if (!window_) return nullptr;
    std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* at) -> QQuickItem* {
        if (!at->isVisible()) return nullptr;
        if (at->objectName() == objectName) return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = walk(child)) return found;
        return nullptr;
    };
    return walk(window_->contentItem());
}

namespace {

// A page still coming in takes no taps (the stack view holds input while it moves
// pages), and an item still sliding would be tapped where it was. On a loaded machine
// the entrance outlasts any fixed settle, so a tap waits for both to end.
bool anyStackViewBusy(QQuickItem* root) {
    if (root->inherits("QQuickStackView") && root->property("busy").toBool()) return true;
    for (QQuickItem* child : root->childItems())
        if (anyStackViewBusy(child)) return true;
    return false;
}

void waitUntilStill(QPointer<QQuickItem> item, QQuickItem* windowRoot) {
    QElapsedTimer clock;
    clock.start();
    QPointF last = item->mapToScene(QPointF());
    while (clock.elapsed() < 5000) {
        QTest::qWait(30);
        if (!item) return;
        const QPointF now = item->mapToScene(QPointF());
        const bool still = now == last;
        last = now;
        if (still && !anyStackViewBusy(windowRoot)) return;
    }
}

}  // namespace

void QmlTestHelper::click(QQuickItem* item) {
    if (!item) throw std::invalid_argument("click on a missing item");
    if (window_) waitUntilStill(item, window_->contentItem());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(static_cast<QWindow*>(window_), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
}

void QmlTestHelper::click(const QString& objectName) {
    QQuickItem* item = find(objectName);
    if (!item) throw std::invalid_argument("no item named " + objectName.toStdString());
    click(item);
}

void QmlTestHelper::typeText(const QString& text) {
    // Qt's keyClicks takes only widgets; a window gets one key event per character.
    for (const QChar ch : text) {
        const char ascii = ch.toLatin1();
        const Qt::Key code = (ascii > 0) ? QTest::asciiToKey(ascii) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, static_cast<QWindow*>(window_), code, QString(ch), Qt::NoModifier);
    }
    settle();
}

void QmlTestHelper::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(static_cast<QWindow*>(window_), Qt::Key(key), modifiers);
    settle();
}

QImage QmlTestHelper::grab() {
    settle();
    return window_->grabWindow();
}

bool QmlTestHelper::saveScreenshot(const QString& filePath) { return grab().save(filePath); }

void QmlTestHelper::settle(int ms) { QTest::qWait(ms); }

QStringList QmlTestHelper::visibleTexts(QQuickItem* item) {
    QStringList texts;
    if (!item || !item->isVisible()) return texts;
    // An icon is a ligature name drawn in the icon font, not a text anyone reads.
    const bool icon = item->property("font").value<QFont>().family() == QLatin1String("Material Icons");
    for (const char* property : {"text", "placeholderText"}) {
        if (icon) break;
        const QVariant value = item->property(property);
        if (value.userType() == QMetaType::QString && !value.toString().isEmpty()) texts.append(value.toString());
    }
    for (QQuickItem* child : item->childItems()) texts += visibleTexts(child);
    return texts;
}
