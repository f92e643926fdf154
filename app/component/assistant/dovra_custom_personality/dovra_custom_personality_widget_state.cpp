/*
 * Runs the custom personality form: it fills the fields from the profile, takes edits, validates
 * and hands the texts to the opener's callback. Errors stay hidden until a field is touched, by an
 * edit or by Confirm. One textChanged signal covers texts, errors and length, so each change
 * refreshes them together.
 */
#include "component/assistant/dovra_custom_personality/dovra_custom_personality_widget_state.h"

#include <QPointer>

#include "kivo/util/async.h"
#include "platform/text_segmentation/grapheme_clusters.h"

namespace {
const QString kTag = QStringLiteral("[DovraCustomPersonality]");
}  // namespace

DovraCustomPersonalityWidgetState::DovraCustomPersonalityWidgetState(OnConfirm onConfirm, QObject* parent)
    : AssistantDialogState(true, parent),
      onConfirm_(std::move(onConfirm)),
      model_(createModel<DovraCustomPersonalityModel>(ModelContext(), [] {
          return std::make_shared<DovraCustomPersonalityModel>();
      })) {
    // The model is disposed on closing but stays allocated through the shared pointer, so bindings
    // can still read the texts.
    connect(this, &AssistantDialogState::finished, this, [this] { model_->maybeDispose(); });
}

void DovraCustomPersonalityWidgetState::start() {
    if (started_) return;
    started_ = true;
    startTask(loadProfile(), kTag);
}

// A missing row or a failed read leaves the fields as they are and still marks the form loaded, so
// the user can type from scratch. The touched flags stay unset, so an empty stored text shows no
// error yet.
QCoro::Task<void> DovraCustomPersonalityWidgetState::loadProfile() {
    QPointer<DovraCustomPersonalityWidgetState> self(this);
    const std::optional<ProfileRow> profile = co_await readProfile(kTag);
    // The dialog may be destroyed during the read; from here on members are used.
    if (!self) co_return;
    if (profile) {
        model_->moodText = profile->customMood().value_or(QString());
        model_->toneText = profile->customResponseTone().value_or(QString());
    }
    loaded_ = true;
    emit textChanged();
    emit loadedChanged();
}

void DovraCustomPersonalityWidgetState::setMoodText(const QString& text) {
    // The first edit counts even when the text is equal, since it marks the field touched and so
    // turns validation on.
    if (text == model_->moodText && model_->moodTouched) return;
    model_->moodText = text;
    model_->moodTouched = true;
    emit textChanged();
}

// The limit counts grapheme clusters, so an emoji built from several code units is one character.
// With 300 kept, an input of 301 leaves the old text; with 120 kept, a paste that makes 350 is cut
// to its first 300.
void DovraCustomPersonalityWidgetState::setToneText(const QString& text) {
    const int limit = DovraCustomPersonalityModel::kToneMaxCharacters;
    QString accepted = text;
    const QStringList characters = graphemeClusters(text);
    if (characters.size() > limit) {
        if (graphemeClusters(model_->toneText).size() >= limit) accepted = model_->toneText;
        else accepted = characters.mid(0, limit).join(QString());
    }
    const bool changed = accepted != model_->toneText || !model_->toneTouched;
    model_->toneText = accepted;
    model_->toneTouched = true;
    // Also when the text stays: the field shows what was kept, not the refused input.
    if (changed || accepted != text) emit textChanged();
}

QString DovraCustomPersonalityWidgetState::moodError() const {
    if (!model_->moodTouched) return {};
    return model_->textController1Validator(model_->moodText).value_or(QString());
}

QString DovraCustomPersonalityWidgetState::toneError() const {
    if (!model_->toneTouched) return {};
    return model_->textController2Validator(model_->toneText).value_or(QString());
}

int DovraCustomPersonalityWidgetState::toneLength() const { return int(graphemeClusters(model_->toneText).size()); }

QCoro::QmlTask DovraCustomPersonalityWidgetState::confirm() { return runConfirm(); }

QCoro::Task<void> DovraCustomPersonalityWidgetState::runConfirm() {
    if (!loaded_ || isClosed()) co_return;  // the form is not on screen
    QPointer<DovraCustomPersonalityWidgetState> self(this);
    // Confirm touches both fields, so an empty one that was never edited now shows its error and
    // stops the confirmation.
    model_->moodTouched = true;
    model_->toneTouched = true;
    emit textChanged();
    if (!moodError().isEmpty() || !toneError().isEmpty()) co_return;
    // Copied before the wait, so the callback gets the texts that were validated.
    const QString mood = model_->moodText;
    const QString tone = model_->toneText;
    co_await onConfirm_(mood, tone);
    // The callback may outlast the dialog, which closes only if it still exists.
    if (self) finish();
}
