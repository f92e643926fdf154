#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QQmlEngine;
class QJSEngine;

// A file handed to the share sheet: its bytes and media type ("image/png").
struct SharedFile {
    QByteArray bytes;
    QString mediaType;
};

// How a share of files ended.
enum class ShareOutcome {
    Success,      // the user did something with it
    Dismissed,    // closed without doing anything
    Unavailable,  // nothing could be offered
};

// The system's share sheet, for a text or for files with a text. This desktop has none
// of its own: the app's window shows ShareDialog.qml. For a text: the text, a copy
// button and a button that hands the text to the mail program. For a picture: the
// picture, its text, and buttons that save it (through the save-dialog layer) or copy
// it. Every share is kept in order for tests.
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString text READ text NOTIFY openChanged)
    Q_PROPERTY(QRectF anchorRect READ anchorRect NOTIFY openChanged)
    // The picture of a file share, for the dialog to show; empty for a text share.
    Q_PROPERTY(QUrl pictureSource READ pictureSource NOTIFY openChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The last save of this share failed; the dialog says so.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY savingChanged)
public:
    struct Call {
        QString text;
        QRectF anchorRect;
        QList<SharedFile> files;
    };
    // The name the save dialog suggests for a shared picture.
    static inline const QString kPictureFileName = QStringLiteral("dovra-achievement.png");

    // No default constructor: QML takes the process's instance through create().
    explicit ShareSheet(QObject* parent);

    static ShareSheet& instance();
    static ShareSheet* create(QQmlEngine*, QJSEngine*);
    // A sheet in place of the process's (nullptr: a fresh one on next use); not owned.
    static void install(ShareSheet* sheet);

    // Offers the text; `anchorRect` is the control it was shared from, in window
    // coordinates, where a sheet that points at its origin points.
    Q_INVOKABLE void share(const QString& text, const QRectF& anchorRect = {});
    // Offers the files with their text and completes when the sheet closes. Unavailable
    // without a file or while another file share is open.
    QCoro::Task<ShareOutcome> shareFiles(QList<SharedFile> files, QString text, QRectF anchorRect = {});
    Q_INVOKABLE void close();
    // Copy and mail: what the dialog's buttons do for a text.
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void sendByMail();
    // Save and copy: what the dialog's buttons do for a picture. A saved picture closes
    // the sheet; a cancelled save dialog leaves it open.
    Q_INVOKABLE void savePicture();
    QCoro::Task<void> savePictureNow();
    Q_INVOKABLE void copyPicture();

    bool isOpen() const { return open_; }
    QString text() const { return text_; }
    QRectF anchorRect() const { return anchor_; }
    QUrl pictureSource() const;
    bool saving() const { return saving_; }
    bool saveFailed() const { return saveFailed_; }
    const QList<Call>& calls() const { return calls_; }
    const QList<QUrl>& mailLinks() const { return mailLinks_; }

signals:
    void openChanged();
    void savingChanged();
    void fileShareFinished();

protected:
    // Hands a mailto: link to the system; a test's sheet keeps it to itself.
    virtual void openMailLink(const QUrl& link);
    // Shows the file share and completes when it closes; a test's sheet answers itself.
    virtual QCoro::Task<ShareOutcome> offerFiles(const Call& call);

private:
    void setSaving(bool saving, bool failed);

    bool open_ = false;
    bool fileShareOpen_ = false;
    bool usedFiles_ = false;
    bool saving_ = false;
    bool saveFailed_ = false;
    QList<SharedFile> files_;
    QString text_;
    QRectF anchor_;
    QList<Call> calls_;
    QList<QUrl> mailLinks_;
};
