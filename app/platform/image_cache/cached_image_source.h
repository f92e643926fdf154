#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// For QML images of the shared image cache: given a network URL, the local file of
// its cached copy once there (downloaded when needed), or `failed`.
class CachedImageSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QUrl localSource READ localSource NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    explicit CachedImageSource(QObject* parent = nullptr) : QObject(parent) {}

    QUrl url() const { return url_; }
    void setUrl(const QUrl& url);
    QUrl localSource() const { return localSource_; }
    bool failed() const { return failed_; }

signals:
    void urlChanged();
    void stateChanged();

private:
    QUrl url_;
    QUrl localSource_;
    bool failed_ = false;
    int generation_ = 0;
};
