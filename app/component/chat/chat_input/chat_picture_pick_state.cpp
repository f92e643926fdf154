#include "component/chat/chat_input/chat_picture_pick_state.h"

#include "kivo/presenter/app_presenter.h"
#include "l10n/chat_media_strings.h"
#include "l10n/media_strings.h"
#include "platform/media_picker/file_format_check.h"
#include "platform/media_picker/media_picker.h"

namespace {

// The picker's quality for a receipt: small enough to send, sharp enough to read.
constexpr int kReceiptImageQuality = 80;

// A receipt is a still picture whose bytes and name agree on PNG, JPEG or GIF.
bool isReceiptPicture(const SelectedFile& file) {
    const QString type = contentTypeForBytes(file.bytes);
    const bool picture = type == u"image/png" || type == u"image/jpeg" || type == u"image/gif";
    return picture && contentTypeForPath(file.storagePath) == type;
}

}  // namespace

bool ChatPicturePickState::beginAction() {
    if (actionRunning_) return false;
    actionRunning_ = true;
    return true;
}

QCoro::Task<std::optional<QList<SelectedFile>>> ChatPicturePickState::pickReceipts(QString userId) {
    MediaSourceSheetTexts texts;
    texts.title = MediaStrings::chooseSource();
    texts.photoGallery = MediaStrings::photoGallery();
    texts.camera = MediaStrings::camera();
    texts.noCamera = MediaStrings::noCamera();
    std::optional<QList<SelectedFile>> files =
        co_await MediaPicker::instance().selectMediaWithSourceBottomSheet(kReceiptImageQuality, userId, std::move(texts));
    // Backing out of the sheet says nothing.
    if (!files || files->isEmpty()) co_return std::nullopt;
    for (const SelectedFile& file : *files) {
        if (!isReceiptPicture(file)) {
            showAppSnackBar(ChatMediaStrings::invalidReceiptImage());
            co_return std::nullopt;
        }
    }
    co_return files;
}

void ChatPicturePickState::startReading(const QString& url) {
    photoUrl_ = url;
    isSendingPhoto_ = true;
    emit changed();
}

void ChatPicturePickState::reset() {
    isSendingPhoto_ = false;
    photoUrl_.clear();
    emit changed();
}
