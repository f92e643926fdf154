#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// Opens an address with the desktop's handler (browser, mail program). Every address
// asked for is also kept in order, so a test reads what a page opened; a test installs
// an opener that answers without starting a program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    static UrlOpener& instance();
    // Installs an opener (nullptr: the system's again); not owned.
    static void install(UrlOpener* opener);

    // False when the address is not valid or nothing on this machine opens it.
    bool open(const QString& url);
    const QStringList& openedUrls() const { return opened_; }

protected:
    virtual bool openWithSystem(const QUrl& address);

private:
    QStringList opened_;
};

// The test double: starts nothing and answers what it is told.
class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(bool canOpen = true) : canOpen_(canOpen) {}
    void setCanOpen(bool canOpen) { canOpen_ = canOpen; }

protected:
    bool openWithSystem(const QUrl&) override { return canOpen_; }

private:
    bool canOpen_;
};
