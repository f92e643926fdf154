/*
 * Reports the screen view when built and disposes of its model, through maybeDispose, when
 * destroyed.
 */
#include "app_pages/utilities/image/image_widget_state.h"

#include "platform/analytics/log_firebase_event.h"

ImageWidgetState::ImageWidgetState(QObject* parent)
    : QObject(parent), model_(createModel<ImageModel>(ModelContext(), [] { return std::make_shared<ImageModel>(); })) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("image")}});
}

ImageWidgetState::~ImageWidgetState() { model_->maybeDispose(); }
