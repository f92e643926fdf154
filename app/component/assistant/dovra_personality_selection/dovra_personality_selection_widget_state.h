#pragma once

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/assistant/assistant_dialog/assistant_dialog_state.h"
#include "component/assistant/dovra_custom_personality/dovra_custom_personality_widget_state.h"
#include "component/assistant/dovra_personality_selection/dovra_personality_selection_model.h"

// The dialog in which the user picks the assistant's personality: five presets, two of
// them locked below a highest streak of 7 and 30, or a custom one described in the
// custom personality dialog. It reads the app state's personality and the profile once
// when it opens. Confirm needs the device online and writes the profile first (the id,
// then for the custom personality its two texts); only then does the app state take
// the choice and the dialog close. A failed write shows the error and keeps it open.
class DovraPersonalitySelectionWidgetState : public AssistantDialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through AssistantDialogPresenter")
    // The profile read has ended (a failure counts as no row).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(qint64 highestStreak READ highestStreak NOTIFY loadedChanged)
    // {id, nameKey, locked, lockedTextKey} of each card, in card order.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY loadedChanged)
    Q_PROPERTY(int selectedPersonalityId READ selectedPersonalityId NOTIFY selectionChanged)
    // The catalogue key of the selected personality's description; empty for none.
    Q_PROPERTY(QString descriptionKey READ descriptionKey NOTIFY selectionChanged)
    Q_PROPERTY(QString customMood READ customMoodText NOTIFY selectionChanged)
    Q_PROPERTY(QString customResponseTone READ customResponseToneText NOTIFY selectionChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)
    Q_PROPERTY(DovraCustomPersonalityWidgetState* customDialog READ customDialog NOTIFY customDialogChanged)

public:
    explicit DovraPersonalitySelectionWidgetState(bool dismissible = true, QObject* parent = nullptr);

    // The opening: the selection from the app state, then the personalities and the
    // profile, side by side.
    void start();

    bool loaded() const { return loaded_; }
    // Both loads have ended.
    bool loadsDone() const { return loadsDone_; }
    qint64 highestStreak() const;
    QVariantList cards() const;
    int selectedPersonalityId() const { return model_->selectedPersonalityId; }
    QString descriptionKey() const;
    QString customMoodText() const { return model_->customMood.value_or(QString()); }
    QString customResponseToneText() const { return model_->customResponseTone.value_or(QString()); }
    bool canConfirm() const;
    DovraCustomPersonalityWidgetState* customDialog() const { return customDialog_; }

    // A card's tap: selects it, or tells a locked card's streak, or opens the custom
    // personality dialog.
    Q_INVOKABLE void tapCard(int id);
    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<void> runConfirm();

signals:
    void loadedChanged();
    void selectionChanged();
    void customDialogChanged();

private:
    QCoro::Task<void> runLoads();
    QCoro::Task<void> loadPersonalities();
    QCoro::Task<void> loadProfile();
    void openCustomDialog();
    QCoro::Task<void> saveChoice(int id, QString mood, QString tone);

    std::shared_ptr<DovraPersonalitySelectionModel> model_;
    QPointer<DovraCustomPersonalityWidgetState> customDialog_;
    bool started_ = false;
    bool loaded_ = false;
    bool loadsDone_ = false;
};
