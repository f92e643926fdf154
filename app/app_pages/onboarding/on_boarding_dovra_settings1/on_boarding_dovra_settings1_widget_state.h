#pragma once

#include <QString>
#include <QVariantList>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The assistant's personality: one of the three presets (Supportive Cheerleader 4,
// Angry Mom 5, Wise Mentor 7), kept in the app state (which stores it on the device
// at once) until the next step writes it to the profile. Opening the step stores the
// preset it shows, 4 unless another preset is stored, so what is shown is what the next
// step writes. The step cannot be left backwards.
class OnBoardingDovraSettings1WidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedMoodId READ selectedMoodId NOTIFY selectionChanged)
    // {id, name, description} of the presets, in chip order, in the language shown.
    Q_PROPERTY(QVariantList personalities READ personalities NOTIFY textsChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedDescription READ selectedDescription NOTIFY selectionChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY selectionChanged)
public:
    explicit OnBoardingDovraSettings1WidgetState(QObject* parent = nullptr);

    int selectedMoodId() const;
    QVariantList personalities() const;
    QString selectedName() const;
    QString selectedDescription() const;
    // The stored id is one the profile takes from this flow (4 to 9).
    bool canContinue() const;

    // A chip's tap.
    Q_INVOKABLE void choose(int personalityId);
    // Continue: true when the reply-language step was opened.
    Q_INVOKABLE bool submit();

signals:
    void selectionChanged();
    void textsChanged();
};
