/*
 * Lets the user pick a personality and stores the pick in the profile, then in the app state.
 * Opening starts two loads, the personalities' texts and the user's row; taps change only the
 * model, and Confirm resolves the texts and saves them. The custom personality takes its texts
 * from a nested dialog that reports back through a callback. Coroutines here hold a QPointer to
 * the dialog, since it may be gone when they resume.
 */
#include "component/assistant/dovra_personality_selection/dovra_personality_selection_widget_state.h"

#include <QJsonObject>
#include <QVariantMap>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/assistant/dovra_personality_selection/personality_catalogue.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/assistant_dialog_strings.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {
const QString kTag = QStringLiteral("[DovraPersonalitySelection]");
}  // namespace

DovraPersonalitySelectionWidgetState::DovraPersonalitySelectionWidgetState(bool dismissible, QObject* parent)
    : AssistantDialogState(dismissible, parent),
      model_(createModel<DovraPersonalitySelectionModel>(ModelContext(), [] {
          return std::make_shared<DovraPersonalitySelectionModel>();
      })) {
    // Closing this dialog closes the nested one first. That one is built dismissible, so its
    // dismiss is never refused, and its own finished handler clears customDialog_.
    connect(this, &AssistantDialogState::finished, this, [this] {
        if (customDialog_) customDialog_->dismiss();
        model_->maybeDispose();
    });
}

void DovraPersonalitySelectionWidgetState::start() {
    if (started_) return;
    started_ = true;
    // Read once: a later change of the app state does not move the selection.
    model_->selectedPersonalityId = FFAppState::instance().dovraMoodId();
    // Announced before the loads, so the current choice is highlighted without waiting for the
    // network.
    emit selectionChanged();
    startTask(runLoads(), kTag);
}

QCoro::Task<void> DovraPersonalitySelectionWidgetState::runLoads() {
    QPointer<DovraPersonalitySelectionWidgetState> self(this);
    // QCoro tasks start when called, so both loads are under way before the first wait and the
    // second does not queue behind the first.
    auto personalities = loadPersonalities();
    auto profile = loadProfile();
    co_await std::move(personalities);
    co_await std::move(profile);
    if (self) loadsDone_ = true;
}

// On failure personalityRows stays unset. The cards still show, but confirming a preset then ends
// in the "unavailable" error, as its texts are not known.
QCoro::Task<void> DovraPersonalitySelectionWidgetState::loadPersonalities() {
    QPointer<DovraPersonalitySelectionWidgetState> self(this);
    try {
        auto rows = co_await RepositoryRegistry::instance().profile().queryPersonalities();
        if (self) model_->personalityRows = std::move(rows);
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("personalities unavailable: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> DovraPersonalitySelectionWidgetState::loadProfile() {
    QPointer<DovraPersonalitySelectionWidgetState> self(this);
    // A failed read counts as no row: both streak cards stay locked.
    const std::optional<ProfileRow> profile = co_await readProfile(kTag);
    if (!self) co_return;
    // Holds one row or none, so a finished read without a row differs from a read still running,
    // where the optional is unset.
    model_->profileRows = profile ? QList<ProfileRow>{*profile} : QList<ProfileRow>{};
    if (profile) {
        model_->customMood = profile->customMood();
        model_->customResponseTone = profile->customResponseTone();
    }
    // Depends on the profile alone; the personalities may still be loading at this point.
    loaded_ = true;
    emit loadedChanged();
    emit selectionChanged();
}

// Counts as 0 before the profile is read, without a row and for a null column, so a card that
// needs a streak stays locked until the row proves otherwise.
qint64 DovraPersonalitySelectionWidgetState::highestStreak() const {
    if (!model_->profileRows || model_->profileRows->isEmpty()) return 0;
    return model_->profileRows->first().highestStreak().value_or(0);
}

QVariantList DovraPersonalitySelectionWidgetState::cards() const {
    const qint64 streak = highestStreak();
    QVariantList list;
    for (const PersonalityCard& card : PersonalityCatalogue::cards()) {
        list.append(QVariantMap{{QStringLiteral("id"), card.id},
                                {QStringLiteral("nameKey"), card.nameKey},
                                {QStringLiteral("locked"), PersonalityCatalogue::isLocked(card.id, streak)},
                                {QStringLiteral("lockedTextKey"), card.lockedTextKey}});
    }
    return list;
}

// Returns an empty key when the selected id has no card.
QString DovraPersonalitySelectionWidgetState::descriptionKey() const {
    for (const PersonalityCard& card : PersonalityCatalogue::cards())
        if (card.id == model_->selectedPersonalityId) return card.descriptionKey;
    return {};
}

bool DovraPersonalitySelectionWidgetState::canConfirm() const {
    return PersonalityCatalogue::isSelectable(model_->selectedPersonalityId);
}

// The custom card is handled first: it opens its form and changes no selection until that form is
// confirmed. Other ids must be selectable and unlocked, and a locked one only shows the hint and
// keeps the previous choice.
void DovraPersonalitySelectionWidgetState::tapCard(int id) {
    if (isClosed()) return;
    if (id == PersonalityCatalogue::kCustomId) {
        openCustomDialog();
        return;
    }
    if (!PersonalityCatalogue::isSelectable(id)) return;
    if (PersonalityCatalogue::isLocked(id, highestStreak())) {
        showAppSnackBar(AssistantDialogStrings::streakToUnlock());
        return;
    }
    model_->selectedPersonalityId = id;
    emit selectionChanged();
}

void DovraPersonalitySelectionWidgetState::openCustomDialog() {
    // A second tap while the form is open must not stack another one.
    if (customDialog_) return;
    QPointer<DovraPersonalitySelectionWidgetState> self(this);
    // The texts only reach this dialog; nothing is stored before Confirm here.
    DovraCustomPersonalityWidgetState::OnConfirm take = [self](QString mood, QString tone) -> QCoro::Task<void> {
        // The form calls this before it closes. Dismissing the form skips it, so the earlier
        // selection and texts remain.
        if (self) {
            self->model_->selectedPersonalityId = PersonalityCatalogue::kCustomId;
            self->model_->customMood = mood;
            self->model_->customResponseTone = tone;
            emit self->selectionChanged();
        }
        co_return;
    };
    auto* dialog = new DovraCustomPersonalityWidgetState(std::move(take), this);
    customDialog_ = dialog;
    connect(dialog, &AssistantDialogState::finished, this, [this, dialog] {
        // The slot is cleared only if it still holds this dialog, so a late signal cannot drop a
        // newer one.
        if (customDialog_ == dialog) {
            customDialog_ = nullptr;
            emit customDialogChanged();
        }
        dialog->deleteLater();
    });
    // Announced before start, so the host has the dialog by the time its loaded and text signals
    // arrive.
    emit customDialogChanged();
    dialog->start();
}

QCoro::QmlTask DovraPersonalitySelectionWidgetState::confirm() { return runConfirm(); }

// Resolves the texts for the chosen id before anything is written: the model's custom texts for
// the custom id, else the matching loaded row. An id without a row, or a row with a null mood or
// tone, leaves a text unset and stops here with an error.
QCoro::Task<void> DovraPersonalitySelectionWidgetState::runConfirm() {
    if (isClosed() || !canConfirm()) co_return;
    if (!ensureOnline()) co_return;  // it showed the offline message; nothing is stored
    const int id = model_->selectedPersonalityId;
    std::optional<QString> mood;
    std::optional<QString> tone;
    if (id == PersonalityCatalogue::kCustomId) {
        mood = model_->customMood;
        tone = model_->customResponseTone;
    } else if (model_->personalityRows) {
        for (const DovraPersonalityRow& row : *model_->personalityRows) {
            if (row.id() != id) continue;
            mood = row.mood();
            tone = row.responseTone();
        }
    }
    // Without the texts the chat would send an empty personality: nothing is saved.
    if (!mood || !tone) {
        setErrorText(AssistantDialogStrings::personalityUnavailable());
        co_return;
    }
    // Clears the message of an earlier failed attempt before saving again.
    setErrorText({});
    co_await saveChoice(id, *mood, *tone);
}

// Writes the profile first and the app state only after the updates succeeded, so a failed save
// leaves the app on its old personality and the dialog open with an error.
QCoro::Task<void> DovraPersonalitySelectionWidgetState::saveChoice(int id, QString mood, QString tone) {
    QPointer<DovraPersonalitySelectionWidgetState> self(this);
    ProfileRepository& profiles = RepositoryRegistry::instance().profile();
    // Read once, so both updates address the same user even if the session changes between them.
    const QString user = signedInUserId();
    try {
        QJsonObject choice;
        choice.insert(QStringLiteral("dovra_personality_id"), id);
        co_await profiles.update(user, choice);
        // Preset texts are not written to the profile, so the user's stored custom texts survive a
        // switch to a preset.
        if (id == PersonalityCatalogue::kCustomId) {
            QJsonObject texts;
            texts.insert(QStringLiteral("custom_mood"), mood);
            texts.insert(QStringLiteral("custom_response_tone"), tone);
            co_await profiles.update(user, texts);
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("personality not saved: ") + QString::fromUtf8(e.what()));
        if (self) setErrorText(AssistantDialogStrings::saveFailed());
        co_return;
    }
    // The profile holds the choice: now the app (and the next parse request) takes it.
    FFAppState& app = FFAppState::instance();
    // These run even if the dialog is gone, since the profile already holds the choice. They come
    // before finish, so code waiting for the dialog to close finds the new personality in place.
    app.setDovraMoodId(id);
    app.setDovraResponseTone(tone);
    app.setDovraPersonality(mood);
    if (self) finish();
}
