#pragma once

#include <QString>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/assistant/assistant_dialog/assistant_dialog_state.h"
#include "component/assistant/dovra_reply_language/dovra_reply_language_model.h"

// The dialog in which the user names, in free text, the language the assistant answers
// in. The field starts from the profile's reply language, read once when the dialog
// opens; Confirm needs the device online and stores the text exactly as typed. A failed
// write shows the error and keeps the dialog open with the text.
class DovraReplyLanguageWidgetState : public AssistantDialogState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through AssistantDialogPresenter")
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString languageText READ languageText WRITE setLanguageText NOTIFY textChanged)
    Q_PROPERTY(QString languageError READ languageError NOTIFY textChanged)

public:
    explicit DovraReplyLanguageWidgetState(bool dismissible = true, QObject* parent = nullptr);

    void start();

    bool loaded() const { return loaded_; }
    QString languageText() const { return model_->languageText; }
    void setLanguageText(const QString& text);
    QString languageError() const;

    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<void> runConfirm();

signals:
    void loadedChanged();
    void textChanged();

private:
    QCoro::Task<void> loadProfile();

    std::shared_ptr<DovraReplyLanguageModel> model_;
    bool started_ = false;
    bool loaded_ = false;
};
