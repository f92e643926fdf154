#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/assistant/assistant_dialog/assistant_dialog_state.h"
#include "component/assistant/dovra_custom_personality/dovra_custom_personality_model.h"

// The dialog in which the user describes the assistant in two texts, what it is like
// (the mood) and how it speaks (the response tone, at most 300 characters). It stores
// nothing: Confirm hands both texts, as typed, to its opener. The fields start from the
// texts stored in the profile, read once when the dialog opens.
class DovraCustomPersonalityWidgetState : public AssistantDialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the personality selection dialog")
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString moodText READ moodText WRITE setMoodText NOTIFY textChanged)
    Q_PROPERTY(QString toneText READ toneText WRITE setToneText NOTIFY textChanged)
    Q_PROPERTY(QString moodError READ moodError NOTIFY textChanged)
    Q_PROPERTY(QString toneError READ toneError NOTIFY textChanged)
    Q_PROPERTY(int toneLength READ toneLength NOTIFY textChanged)
    Q_PROPERTY(int toneMaxLength READ toneMaxLength CONSTANT)

public:
    using OnConfirm = std::function<QCoro::Task<void>(QString mood, QString tone)>;

    explicit DovraCustomPersonalityWidgetState(OnConfirm onConfirm, QObject* parent = nullptr);

    // Reads the profile's stored texts into the fields.
    void start();

    bool loaded() const { return loaded_; }
    QString moodText() const { return model_->moodText; }
    QString toneText() const { return model_->toneText; }
    // A tone past 300 characters is not taken: typing at the limit keeps the text as it
    // was, a longer paste is cut to the limit.
    void setMoodText(const QString& text);
    void setToneText(const QString& text);
    QString moodError() const;
    QString toneError() const;
    int toneLength() const;
    int toneMaxLength() const { return DovraCustomPersonalityModel::kToneMaxCharacters; }

    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<void> runConfirm();

signals:
    void loadedChanged();
    void textChanged();

private:
    QCoro::Task<void> loadProfile();

    OnConfirm onConfirm_;
    std::shared_ptr<DovraCustomPersonalityModel> model_;
    bool loaded_ = false;
    bool started_ = false;
};
