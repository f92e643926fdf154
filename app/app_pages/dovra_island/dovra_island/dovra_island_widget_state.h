#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include "component/common/page_return/page_return_watch.h"
#include "platform/web_view/web_view_controller.h"

// The island page: the scene page, made from three assets of the app and shown in a web
// view, gets the island's state from the island service whenever it has loaded (and
// again after the user logged from the chat page it asked for), and what it reports over
// its channel `window.DovraIsland` is stored through the service. The view trusts only
// the inline document: every navigation away from it is refused, and only messages of
// its channel within the size bound are handled.
class DovraIslandWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewController* controller READ controller NOTIFY controllerChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    // A snapshot carries six small pictures; anything larger is not from our scene.
    static constexpr qsizetype kMaxMessageChars = 8 * 1024 * 1024;

    explicit DovraIslandWidgetState(QObject* parent = nullptr);

    WebViewController* controller() const { return controller_.data(); }
    bool loaded() const { return loaded_; }
    QString title() const;

    // Starts the web view's set-up (once).
    Q_INVOKABLE void start();
    Q_INVOKABLE void close();

    // The scene page: the HTML with its start tag given the language and the locale and
    // the two script markers replaced by the scene's script and its texts (a missing
    // marker is left alone).
    static QString scenePage(QString html, const QString& sceneScript, const QString& strings, const QString& locale);
    // Whether the view may go to the address: only the inline document itself.
    static bool allowsNavigation(const QUrl& url);

    QCoro::Task<void> _initWebView();
    QCoro::Task<void> _sendHistory();
    QCoro::Task<void> _onMessage(QString text);

signals:
    void controllerChanged();
    void loadedChanged();
    void titleChanged();

private:
    void openChatAndResend();

    QPointer<WebViewController> controller_;
    bool loaded_ = false;
    bool started_ = false;
    PageReturnWatch chatReturn_;
};
