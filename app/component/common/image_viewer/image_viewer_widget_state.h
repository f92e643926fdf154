#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "component/common/image_viewer/image_viewer_model.h"

// The full-screen view of a transaction's receipt picture: it only shows the URL it
// is given and reads or writes nothing.
class ImageViewerWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageUrl READ imageUrl WRITE setImageUrl NOTIFY imageUrlChanged)
    Q_PROPERTY(QString errorImageUrl READ errorImageUrl CONSTANT)
public:
    explicit ImageViewerWidgetState(QObject* parent = nullptr);
    ~ImageViewerWidgetState() override;

    QString imageUrl() const { return imageUrl_; }
    void setImageUrl(const QString& url);

    // The picture shown in place of one that cannot be loaded.
    static QString errorImageUrl();

signals:
    void imageUrlChanged();

private:
    QString imageUrl_;
    std::shared_ptr<ImageViewerModel> model_;
};
