#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The system clipboard: plain text and pictures. Everything put on it is also kept in
// order, so a test reads what a page copied without the window system's clipboard.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    static Clipboard& instance();
    // Installs a clipboard (nullptr: the system's again); not owned.
    static void install(Clipboard* clipboard);

    void setText(const QString& text);
    QString text() const;
    const QStringList& copiedTexts() const { return copied_; }
    void setImage(const QImage& image);
    const QList<QImage>& copiedImages() const { return copiedImages_; }

protected:
    // What the system does with it; a test's clipboard keeps it to itself.
    virtual void putOnSystemClipboard(const QString& text);
    virtual QString readSystemClipboard() const;
    virtual void putImageOnSystemClipboard(const QImage& image);

private:
    QStringList copied_;
    QList<QImage> copiedImages_;
};
