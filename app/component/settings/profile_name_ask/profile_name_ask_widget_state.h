#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/settings/profile_name_ask/profile_name_ask_model.h"

// The name dialog: the assistant asks how to address the user; the field starts with
// the profile's name (empty when it has none or could not be read), and Confirm checks
// it, needs the connection, saves it trimmed to the backend row and its local copy, and
// closes the dialog. A failed save shows the app's message and keeps what was typed.
class ProfileNameAskWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showProfileNameDialog")
    Q_PROPERTY(bool loading READ loading NOTIFY loadedChanged)
    Q_PROPERTY(OnboardingTextAnswer* name READ name NOTIFY loadedChanged)
    // False while the profile has no name: the user must answer.
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
public:
    explicit ProfileNameAskWidgetState(bool dismissible = true, QObject* parent = nullptr);
    ~ProfileNameAskWidgetState() override;

    bool loading() const { return !model_->filled(); }
    OnboardingTextAnswer* name() const { return model_->name(); }
    bool dismissible() const { return dismissible_; }

    // Reads the profile and fills the field, unless it is filled already.
    QCoro::Task<void> load();
    Q_INVOKABLE QCoro::QmlTask confirmTask() { return confirm(); }
    // True when the name was saved and the dialog closed.
    QCoro::Task<bool> confirm();

signals:
    void loadedChanged();

private:
    std::shared_ptr<ProfileNameAskModel> model_;
    bool dismissible_;
    bool confirming_ = false;
};

// Opens the dialog (which a tap beside it closes only when `dismissible`) and completes
// when it closes.
QCoro::Task<void> showProfileNameDialog(bool dismissible = true);
