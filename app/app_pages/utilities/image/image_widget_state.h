#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app_pages/utilities/image/image_model.h"

// A page that shows nothing but the app's logo; it needs no sign-in and has no back
// button of its own.
class ImageWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ImageWidgetState(QObject* parent = nullptr);
    ~ImageWidgetState() override;

private:
    std::shared_ptr<ImageModel> model_;
};
