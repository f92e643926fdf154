/*
 * Fills the field from the profile, takes the user's edits and writes the text back on confirm.
 * start() launches the one read, and runConfirm() does nothing until that read has ended. The
 * model's touched flag holds the validator's error back until the first edit or confirm. Both
 * coroutines may resume after the dialog is gone, so they check a QPointer before using members
 * again.
 */
#include "component/assistant/dovra_reply_language/dovra_reply_language_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/assistant_dialog_strings.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {
const QString kTag = QStringLiteral("[DovraReplyLanguage]");
}  // namespace

DovraReplyLanguageWidgetState::DovraReplyLanguageWidgetState(bool dismissible, QObject* parent)
    : AssistantDialogState(dismissible, parent),
      model_(createModel<DovraReplyLanguageModel>(ModelContext(), [] { return std::make_shared<DovraReplyLanguageModel>(); })) {
    connect(this, &AssistantDialogState::finished, this, [this] { model_->maybeDispose(); });
}

void DovraReplyLanguageWidgetState::start() {
    if (started_) return;
    started_ = true;
    startTask(loadProfile(), kTag);
}

QCoro::Task<void> DovraReplyLanguageWidgetState::loadProfile() {
    QPointer<DovraReplyLanguageWidgetState> self(this);
    // No row: the field starts empty and can still be confirmed.
    const std::optional<ProfileRow> profile = co_await readProfile(kTag);
    if (!self) co_return;
    if (profile) model_->languageText = profile->dovraLanguage().value_or(QString());
    loaded_ = true;
    emit textChanged();
    emit loadedChanged();
}

void DovraReplyLanguageWidgetState::setLanguageText(const QString& text) {
    // The same text is skipped only once the field is touched: a first edit that leaves it empty
    // must still mark it and bring up the error.
    if (text == model_->languageText && model_->touched) return;
    model_->languageText = text;
    model_->touched = true;
    emit textChanged();
}

QString DovraReplyLanguageWidgetState::languageError() const {
    if (!model_->touched) return {};
    return model_->textControllerValidator(model_->languageText).value_or(QString());
}

QCoro::QmlTask DovraReplyLanguageWidgetState::confirm() { return runConfirm(); }

QCoro::Task<void> DovraReplyLanguageWidgetState::runConfirm() {
    // Before the read ends, loadProfile() could still replace the typed text, so nothing is saved
    // until then.
    if (!loaded_ || isClosed()) co_return;
    QPointer<DovraReplyLanguageWidgetState> self(this);
    // Counts as touching the field, so an empty one that was never edited shows its error instead
    // of being saved.
    model_->touched = true;
    emit textChanged();
    if (!languageError().isEmpty()) co_return;
    if (!ensureOnline()) co_return;  // it showed the offline message; the text stays
    // Clears the message of an earlier failed save before the new attempt.
    setErrorText({});
    QJsonObject values;
    values.insert(QStringLiteral("dovra_language"), model_->languageText);
    try {
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("reply language not saved: ") + QString::fromUtf8(e.what()));
        if (self) setErrorText(AssistantDialogStrings::saveFailed());
        co_return;
    }
    if (self) finish();
}
