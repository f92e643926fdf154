// The tutorial's voice note and receipt picture: the recording, its transcription and
// the transcript sent; the picked picture uploaded and sent by its address. Both end in
// the same parse and reply as a typed message.
#include <QPointer>

#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_add_chat_mode_widget_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/api_requests/api_calls.h"
#include "backend/schema/structs/audio_transcription_struct.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/chat_media_strings.h"

namespace {

const QString kTag = QStringLiteral("[OnboardingChat]");

}  // namespace

void OnboardingAddChatModeWidgetState::startVoiceNote() {
    // Without an audio input or the permission the voice state says so and the bar stays idle.
    if (position_.inputMode == u"voice") voice_->startRecording();
}

void OnboardingAddChatModeWidgetState::discardVoiceNote() { cancelRecording(); }

void OnboardingAddChatModeWidgetState::cancelRecording() { voice_->cancelRecording(); }

void OnboardingAddChatModeWidgetState::stopAndSendVoiceNote() { startTask(stopAndSendVoiceNoteTask(), kTag); }

QCoro::Task<void> OnboardingAddChatModeWidgetState::stopAndSendVoiceNoteTask() {
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    // Outside recording nothing happens; a note of no second or of a minute or more is
    // not sent (the latter after its notice).
    if (!(co_await voice_->stopRecording()) || !self) co_return;
    try {
        const ApiCallResponse transcription = co_await VoiceTranscribeCall::call(voice_->recordedAudio(), deviceLanguage_);
        if (!self) co_return;
        voice_->dropRecordingFile();
        transcriptionResponse_ = transcription;
        if (!transcription.succeeded()) {
            voice_->reset();
            co_await showFailureDialog(transcription.statusCode == 403);
            co_return;
        }
        const std::optional<AudioTranscriptionStruct> heard = AudioTranscriptionStruct::maybeFromMap(transcription.jsonBody);
        SendContext context;
        context.kind = InputKind::Voice;
        context.message = heard ? heard->text() : QString();
        voice_->showTranscript(context.message);
        setTyping(true);
        co_await writeRowsAndParse(context);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("voice send ended: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    voice_->dropRecordingFile();
    endSend(InputKind::Voice);
}

QCoro::QmlTask OnboardingAddChatModeWidgetState::pickAndSendPicture() { return pickAndSendPictureTask(); }

QCoro::Task<void> OnboardingAddChatModeWidgetState::pickAndSendPictureTask() {
    if (position_.inputMode != u"image" || !picture_->beginAction()) co_return;
    QPointer<OnboardingAddChatModeWidgetState> self = this;
    try {
        const std::optional<QList<SelectedFile>> files = co_await picture_->pickReceipts(signedInUserId());
        if (!self) co_return;
        QList<QString> urls;
        if (files) {
            try {
                urls = co_await uploadSupabaseStorageFiles(*files);
            } catch (const std::exception& e) {
                logLine(kTag, QStringLiteral("picture upload failed: ") + QString::fromUtf8(e.what()));
            }
            if (!self) co_return;
            if (urls.size() != files->size() || urls.contains(QString())) {
                showAppSnackBar(ChatMediaStrings::photoUploadFailed());
                picture_->endAction();
                co_return;
            }
        }
        if (urls.isEmpty()) {
            // Backed out of the sheet, or a file that is no picture: nothing is written.
            showAppSnackBar(ChatMediaStrings::invalidReceiptImage());
            picture_->endAction();
            co_return;
        }
        SendContext context;
        context.kind = InputKind::Picture;
        context.message = urls.first();
        context.imageUrl = urls.first();
        setAnalysing(true);
        picture_->startReading(context.imageUrl);
        co_await writeRowsAndParse(context);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("picture send ended: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    endSend(InputKind::Picture);
    picture_->endAction();
}
