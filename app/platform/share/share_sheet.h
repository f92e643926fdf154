#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The system's share sheet for a text. This desktop has none of its own: the app's
// window shows ShareDialog.qml with the text, a copy button and a button that hands the
// text to the mail program. Every share is kept in order for tests.
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString text READ text NOTIFY openChanged)
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY openChanged)
public:
    struct Call {
        QString text;
        QRectF anchorRect;
    };

    // No default constructor: QML takes the process's instance through create().
    explicit ShareSheet(QObject* parent);

    static ShareSheet& instance();
    static ShareSheet* create(QQmlEngine*, QJSEngine*);
    // A sheet in place of the process's (nullptr: a fresh one on next use); not owned.
    static void install(ShareSheet* sheet);

    // Offers the text; `anchorRect` is the control it was shared from, in window
    // coordinates, where a sheet that points at its origin points.
    Q_INVOKABLE void share(const QString& text, const QRectF& anchorRect = {});
    Q_INVOKABLE void close();
    // Copy and mail: what the dialog's buttons do.
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void sendByMail();

    bool isOpen() const { return open_; }
    QString text() const { return text_; }
    QRectF anchorRect() const { return anchor_; }
    const QList<Call>& calls() const { return calls_; }
    const QList<QUrl>& mailLinks() const { return mailLinks_; }

signals:
    void openChanged();

protected:
    // Hands a mailto: link to the system; a test's sheet keeps it to itself.
    virtual void openMailLink(const QUrl& link);

private:
    bool open_ = false;
    QString text_;
    QRectF anchor_;
    QList<Call> calls_;
    QList<QUrl> mailLinks_;
};
