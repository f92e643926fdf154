#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A part of the screen that can be rendered to a picture, found by its key while it is
// shown. A later boundary with the same key takes the key over.
class CaptureBoundary : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString captureKey READ captureKey WRITE setCaptureKey NOTIFY captureKeyChanged)
public:
    explicit CaptureBoundary(QQuickItem* parent = nullptr);
    ~CaptureBoundary() override;

    QString captureKey() const { return key_; }
    void setCaptureKey(const QString& key);

    // The boundary shown under the key; nullptr when there is none.
    static CaptureBoundary* find(const QString& key);

signals:
    void captureKeyChanged();

private:
    void release();

    QString key_;
};
