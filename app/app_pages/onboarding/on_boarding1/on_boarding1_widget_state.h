#pragma once

#include <QString>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The name step: the name field (starting with the route's prefilledName), checked once
// the user has typed in it; Continue hands the name on as typed.
class OnBoarding1WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameChanged)
public:
    explicit OnBoarding1WidgetState(QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QString nameError() const { return nameError_; }

    // Continue: true when the name passed and the next step was opened.
    Q_INVOKABLE bool submit();

signals:
    void nameChanged();

private:
    static QString _textControllerValidator(const QString& text);

    QString name_;
    bool nameEdited_ = false;
    QString nameError_;
};
