/*
 * Keeps the picture URL a QML view binds to, and creates the model with this object and gives it
 * up in the destructor.
 */
#include "component/common/image_viewer/image_viewer_widget_state.h"

ImageViewerWidgetState::ImageViewerWidgetState(QObject* parent)
    : QObject(parent),
      model_(createModel<ImageViewerModel>(ModelContext(), [] { return std::make_shared<ImageViewerModel>(); })) {}

ImageViewerWidgetState::~ImageViewerWidgetState() { model_->maybeDispose(); }

void ImageViewerWidgetState::setImageUrl(const QString& url) {
    // Writing the same URL again stops here, so the change signal means a real change.
    if (url == imageUrl_) return;
    imageUrl_ = url;
    model_->onUpdate();
    emit imageUrlChanged();
}

QString ImageViewerWidgetState::errorImageUrl() {
    return QStringLiteral("qrc:/qt/qml/Dovra/assets/images/error_image.png");
}
