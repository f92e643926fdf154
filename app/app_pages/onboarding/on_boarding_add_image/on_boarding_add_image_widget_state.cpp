/*
 * Takes one receipt photo from picker to saved entries and publishes each phase to QML through a
 * few flags. runScan() drives the sequence: pickReceipt() returns checked files, upload() leaves
 * an address in uploadedImageUrl_, and analyse() sends that address to the parser, saves the reply
 * and starts readResult() for the cards. The address outlives a failed scan, so the next one can
 * reuse it; only retry() drops it. Since the page may be destroyed during any wait, the coroutines
 * that touch members afterwards hold a QPointer to it and test that first.
 */
#include "app_pages/onboarding/on_boarding_add_image/on_boarding_add_image_widget_state.h"

#include <QPointer>

#include "app_pages/onboarding/on_boarding_add_image/receipt_picture.h"
#include "app_pages/onboarding/on_boarding_add_image/receipt_step_animations.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/storage/supabase_storage.h"
#include "component/onboarding/onboarding_entry_rows/onboarding_entry_rows.h"
#include "component/onboarding/onboarding_flow/onboarding_flow.h"
#include "component/onboarding/onboarding_parse_context/onboarding_parse_context.h"
#include "component/onboarding/onboarding_recorded_entry/onboarding_recorded_entry.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "kivo/widgets/haptic_feedback.h"
#include "l10n/app_strings.h"
#include "l10n/chat_media_strings.h"
#include "l10n/home_strings.h"
#include "l10n/media_strings.h"
#include "l10n/onboarding_receipt_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/media_picker/media_picker.h"

namespace {

const QString kTag = QStringLiteral("[ReceiptStep]");
const QString kRouteName = QStringLiteral("OnBoardingAddImage");

// The picker's quality for a receipt: small enough to send, sharp enough to read.
constexpr int kReceiptImageQuality = 80;

// Built from the code passed in, not from the app's current language, so texts() depends on its
// argument alone and a QML binding refreshes when that argument changes.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

}  // namespace

OnBoardingAddImageWidgetState::OnBoardingAddImageWidgetState(QObject* parent)
    : QObject(parent), context_(new OnboardingParseContext(kTag, this)) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), kRouteName}});
    // Filled in the constructor because animationsMap is a CONSTANT property: QML is never told of
    // a later change.
    animations_ = ReceiptStepAnimations::make(this);
}

QVariantMap OnBoardingAddImageWidgetState::texts(const QString& languageCode) const {
    const FFLocalizations l = in(languageCode);
    return {{"title", l.getText(QStringLiteral("s4nb3785"))},
            {"idle", l.getText(QStringLiteral("1lb8ukq3"))},
            {"analysing", l.getText(QStringLiteral("f7ni1s5d"))},
            {"retry", l.getText(QStringLiteral("g3708w8c"))},
            {"continue", l.getText(QStringLiteral("wsd31rjf"))},
            {"readAgain", HomeStrings::retry(l)}};
}

// Nothing waits for this load here; analyse() takes the inputs and the categories from context_
// later on.
void OnBoardingAddImageWidgetState::start() { context_->load(); }

QCoro::QmlTask OnBoardingAddImageWidgetState::scanReceipt() { return runScan(); }

QCoro::Task<void> OnBoardingAddImageWidgetState::runScan() {
    // A second tap while the source sheet is still open ends here. Once a result is shown, a new
    // scan needs retry() first, which clears resultShown_.
    if (scanning_ || resultShown_) co_return;
    QPointer<OnBoardingAddImageWidgetState> self(this);
    // Covers the whole run, while isAnalysing_ is true only from the parser call to the end of the
    // save.
    scanning_ = true;
    emit stateChanged();
    const std::optional<QList<SelectedFile>> picked = co_await pickReceipt();
    if (!self) co_return;
    // Without a new picture the one uploaded before is read again.
    const bool uploaded = !picked || co_await upload(*picked);
    if (!self) co_return;
    // Reached with an empty address only when no usable file was picked and no earlier upload is
    // left, because a successful upload() always sets one.
    if (uploaded && uploadedImageUrl_.isEmpty())
        showAppSnackBar(OnboardingReceiptStrings::noImage(), kNoImageNoticeMs);
    else if (uploaded)
        co_await analyse();
    if (!self) co_return;
    // A failed upload or parse also comes through here, so the camera button is freed for another
    // try.
    scanning_ = false;
    emit stateChanged();
}

QCoro::Task<std::optional<QList<SelectedFile>>> OnBoardingAddImageWidgetState::pickReceipt() {
    MediaSourceSheetTexts texts;
    texts.title = MediaStrings::chooseSource();
    texts.photoGallery = MediaStrings::photoGallery();
    texts.camera = MediaStrings::camera();
    texts.noCamera = MediaStrings::noCamera();
    // Stays empty when the picker throws, so a failed pick and a cancelled one take the same path
    // below. No member is used after the wait, which is why this coroutine needs no QPointer.
    std::optional<QList<SelectedFile>> files;
    try {
        files = co_await MediaPicker::instance().selectMediaWithSourceBottomSheet(kReceiptImageQuality, signedInUserId(),
                                                                                 std::move(texts));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("no picture picked: ") + QString::fromUtf8(e.what()));
    }
    if (!files || files->isEmpty()) co_return std::nullopt;
    QList<SelectedFile> receipts;
    // One unsuitable file rejects the whole selection: with a PNG and a PDF picked, neither is
    // uploaded.
    for (const SelectedFile& file : *files) {
        std::optional<SelectedFile> receipt = ReceiptPicture::checked(file);
        if (!receipt) {
            // The notice names the type found in the bytes, or the word null when none was
            // recognised.
            const QString type = ReceiptPicture::contentType(file);
            showAppSnackBar(AppStrings::invalidFileFormat() + QLatin1Char(' ') +
                            (type.isEmpty() ? QStringLiteral("null") : type));
            co_return std::nullopt;
        }
        receipts.append(std::move(*receipt));
    }
    co_return receipts;
}

QCoro::Task<bool> OnBoardingAddImageWidgetState::upload(QList<SelectedFile> files) {
    QPointer<OnBoardingAddImageWidgetState> self(this);
    // Counted before the list is moved into the upload call, since files can't be relied on after
    // that.
    const qsizetype picked = files.size();
    QList<QString> urls;
    try {
        urls = co_await uploadSupabaseStorageFiles(std::move(files));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("receipt upload failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self) co_return false;
    // All or nothing: two addresses for three files, or one empty address among three, count as
    // failure. After an exception urls is still empty, which differs from picked because
    // pickReceipt() never returns an empty list. An address from an earlier scan is left as it
    // was.
    if (urls.size() != picked || urls.contains(QString())) {
        showAppSnackBar(ChatMediaStrings::photoUploadFailed());
        co_return false;
    }
    // Only the first picture goes on to the parser, even when several were uploaded. The check
    // above guarantees that first() has an element.
    uploadedImageUrl_ = urls.first();
    emit stateChanged();
    co_return true;
}

QCoro::Task<void> OnBoardingAddImageWidgetState::analyse() {
    QPointer<OnBoardingAddImageWidgetState> self(this);
    // Precedes the parser call so the page shows the waiting phase for as long as the call lasts.
    setState(true, false);
    avatarAnimationTriggered_ = true;
    emit avatarAnimationRequested();

    // A local set of inputs, completed with this scan's picture before the request is sent.
    ChatParseInputs inputs = context_->inputs();
    inputs.imageUrl = uploadedImageUrl_;
    inputs.imageRuleMode = QStringLiteral("seperate");
    const ChatParse parse = co_await callChatParser(inputs, kParseLimitMs);
    if (!self) co_return;
    if (!parse.response.succeeded()) {
        // fail() leaves the analysing phase before it shows the notice, and uploadedImageUrl_ is
        // kept for the next scan.
        co_await fail(parse.response.statusCode);
        co_return;
    }
    OnboardingEntryRows::Sender sender = OnboardingEntryRows::Sender::current();
    sender.imageUrl = uploadedImageUrl_;
    // A reply that is no parse record, or one with a date that cannot be read, is a
    // server fault too.
    std::optional<QList<qint64>> written;
    // written stays empty both when there is no reply to save and when save() returns none, so a
    // single check handles the two.
    if (parse.reply) written = co_await OnboardingEntryRows::save(*parse.reply, sender, context_->categories(), kTag);
    if (!self) co_return;
    if (!written) {
        co_await fail(500);
        co_return;
    }
    HapticFeedback::instance().impact(HapticFeedback::Impact::Light);
    // The ids, count and message are all set before setState(), so its one stateChanged delivers
    // them together with the result.
    writtenIds_ = *written;
    shownCount_ = int(writtenIds_.size());
    const QString message = parse.reply->message();
    resultMessage_ = message.isEmpty() ? AppStrings::message() : message;
    // The previous scan's cards go now; readResult() announces the change with resultRowsChanged
    // before its first wait.
    resultRows_.clear();
    setState(false, true);
    // The scan ends with the result on screen; its list fills in when read.
    startTask(readResult(), kTag);
}

QCoro::Task<void> OnBoardingAddImageWidgetState::fail(int status) {
    setState(false, false);
    co_await showOnboardingParseFailure(status);
}

QCoro::Task<void> OnBoardingAddImageWidgetState::readResult() {
    QPointer<OnBoardingAddImageWidgetState> self(this);
    resultLoading_ = true;
    resultError_.clear();
    emit resultRowsChanged();
    // This copy identifies the scan the read belongs to. It is compared with writtenIds_ after the
    // wait, when retry() or another scan may have changed the state.
    const QList<qint64> ids = writtenIds_;
    QVariantList shown;
    bool read = true;
    try {
        const QList<InputViewRow> rows = co_await OnboardingRecordedEntry::readBack(ids);
        for (const InputViewRow& row : rows) shown.append(OnboardingRecordedEntry::cardRow(row));
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("saved entries not read: ") + QString::fromUtf8(e.what()));
        // Kept apart from an empty list, so that a failed read isn't shown as a result without
        // entries.
        read = false;
    }
    // A later scan's result is not this read's to fill.
    if (!self || !self->resultShown_ || self->writtenIds_ != ids) co_return;
    // A failed read keeps what was shown and says so.
    if (read) resultRows_ = shown;
    else resultError_ = OnboardingReceiptStrings::entriesNotRead();
    resultLoading_ = false;
    emit resultRowsChanged();
}

QCoro::QmlTask OnBoardingAddImageWidgetState::readResultAgain() {
    // The QPointer is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures would vanish with the temporary lambda at the first suspension.
    return [](QPointer<OnBoardingAddImageWidgetState> self) -> QCoro::Task<void> {
        if (self && self->resultShown_ && !self->resultLoading_) co_await self->readResult();
    }(this);
}

void OnBoardingAddImageWidgetState::retry() {
    if (!resultShown_) return;
    // Without this the next scan could read the old picture again when nothing new is picked.
    // Address and count change before setState(), which is sure to emit here because resultShown_
    // was true.
    uploadedImageUrl_.clear();
    shownCount_ = 1;
    setState(false, false);
}

bool OnBoardingAddImageWidgetState::continueOn() {
    AppRouter* router = appNavigatorKey().currentRouter();
    // Both conditions are tested before anything happens, so a false return means no navigation
    // was started.
    if (!resultShown_ || !router) return false;
    OnboardingNavigation next;
    next.route = QStringLiteral("OnBoardingNotification");
    next.how = OnboardingNavigation::How::Replace;
    followOnboardingNavigation(*router, next);
    return true;
}

void OnBoardingAddImageWidgetState::setState(bool analysing, bool resultShown) {
    // Repeating the current pair emits nothing, so a caller that changes other stateChanged
    // properties must also change a flag or emit the signal itself.
    if (isAnalysing_ == analysing && resultShown_ == resultShown) return;
    isAnalysing_ = analysing;
    resultShown_ = resultShown;
    emit stateChanged();
}
