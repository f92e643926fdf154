#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A free-text answer of an onboarding step that must not be empty (blanks pass): its
// text, and the error under its field, shown once the user has typed in it or pressed
// Continue, and kept in the language shown.
class OnboardingTextAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its step's state")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    enum class Blank { Passes, Refused };
    // errorKey: the catalogue text shown for an empty answer; Blank::Refused also counts
    // a text of white space alone as empty.
    explicit OnboardingTextAnswer(QString errorKey, QObject* parent = nullptr, Blank blank = Blank::Passes);

    QString text() const { return text_; }
    // The user's edit.
    void setText(const QString& text);
    // A starting text that is not the user's: nothing is checked yet.
    void preset(const QString& text);
    bool edited() const { return edited_; }
    QString error() const { return error_; }

    // Continue's check: false, with the error shown, for an empty text.
    bool validate();

signals:
    void changed();

private:
    QString check() const;

    QString errorKey_;
    Blank blank_;
    QString text_;
    bool edited_ = false;
    QString error_;
};
