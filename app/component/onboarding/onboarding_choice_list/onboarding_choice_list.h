#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// One answer of a single-choice question: its label in the shown language and the
// value stored when it is chosen (read when it is tapped, so a value that is its label
// follows the language of that moment).
struct OnboardingChoice {
    std::function<QString()> label;
    std::function<QString()> value;

    // A catalogue label with a fixed stored value.
    static OnboardingChoice fixed(const QString& labelKey, const QString& storedValue);
    // A label written in code that is also the stored value.
    static OnboardingChoice labelled(std::function<QString()> label);
};

// A question's list of answer cards: one chosen value (nothing at first, never back to
// nothing), and, when the list has an "Other" answer, its free-text field that keeps its
// text while another card is chosen. Continue is possible once a card is chosen; it
// passes when the "Other" field, only while shown, is not empty.
class OnboardingChoiceList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the question's page")
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY selectedValueChanged)
    Q_PROPERTY(bool otherShown READ otherShown NOTIFY selectedValueChanged)
    Q_PROPERTY(QString otherText READ otherText WRITE setOtherText NOTIFY otherTextChanged)
    Q_PROPERTY(QString otherError READ otherError NOTIFY otherTextChanged)
    Q_PROPERTY(QString otherHint READ otherHint NOTIFY cardsChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY selectedValueChanged)
public:
    static inline const QString kOtherValue = QStringLiteral("other");

    // otherLabelKey, otherHintKey and otherErrorKey empty: a list without "Other".
    OnboardingChoiceList(QList<OnboardingChoice> choices, QString otherLabelKey = {}, QString otherHintKey = {},
                         QString otherErrorKey = {}, QObject* parent = nullptr);

    // {label, value} of every card, "Other" last. It changes only with the language, so
    // a choice keeps the cards (and the focus on them).
    QVariantList cards() const;
    QString selectedValue() const { return selected_; }
    bool otherShown() const { return selected_ == kOtherValue; }
    QString otherText() const { return otherText_; }
    void setOtherText(const QString& text);
    QString otherError() const { return otherError_; }
    QString otherHint() const;
    bool canContinue() const { return !selected_.isEmpty(); }

    // The card at the index is chosen.
    Q_INVOKABLE void choose(int index);
    // Continue's check: false (the field's error shown) while "Other" is chosen with an
    // empty field, or while nothing is chosen.
    bool validate();
    // The answer passed on: the field's text as typed for "Other", else the chosen value.
    QString answer() const { return otherShown() ? otherText_ : selected_; }

signals:
    void cardsChanged();
    void selectedValueChanged();
    void otherTextChanged();

private:
    QString otherCheck() const;

    QList<OnboardingChoice> choices_;
    QString otherLabelKey_;
    QString otherHintKey_;
    QString otherErrorKey_;
    QString selected_;
    QString otherText_;
    bool otherEdited_ = false;
    QString otherError_;
};
