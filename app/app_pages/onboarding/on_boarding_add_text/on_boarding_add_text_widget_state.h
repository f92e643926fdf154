#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"
#include "component/onboarding/onboarding_parse_context/onboarding_parse_context.h"

// The first entry: the user types a sentence, the parser reads it, and each transaction
// it finds is saved in the current wallet as a demonstration row (the ways-to-add step
// removes them again). Idle shows the suggestion and the field; sending waits at most
// 30 s for the parser; replied shows the assistant's answer, a card of the rows this
// send wrote with what each did to its budget, Retry (which removes them) and Continue.
// A failed send keeps the text and tells the user; nothing of it stays saved.
class OnBoardingAddTextWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString validationError READ validationError NOTIFY textChanged)
    Q_PROPERTY(QString replyMessage READ replyMessage NOTIFY phaseChanged)
    // One entry per row of the last send: {header, date, iconUrl, title, item, amount,
    // budget: {parts, periodIcon, periodText} or none}.
    Q_PROPERTY(QVariantList cardRows READ cardRows NOTIFY cardChanged)
    Q_PROPERTY(bool cardLoading READ cardLoading NOTIFY cardChanged)
public:
    enum class Phase { Idle, Sending, Replied };
    Q_ENUM(Phase)

    explicit OnBoardingAddTextWidgetState(QObject* parent = nullptr);

    static constexpr int kMaxLength = 200;
    static constexpr int kParseLimitMs = 30000;

    Phase phase() const { return phase_; }
    QString text() const { return text_; }
    void setText(const QString& text);
    QString validationError() const { return validationError_; }
    QString replyMessage() const { return replyMessage_; }
    QVariantList cardRows() const { return cardRows_; }
    bool cardLoading() const { return cardLoading_; }

    // The page's texts in the language: title, hint (the example entry), prompt,
    // retry, the card's example note, continue.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;

    // After the first frame: the wallet's categories, the request date and the
    // assistant settings, side by side.
    Q_INVOKABLE void start();
    // The send button and Enter.
    Q_INVOKABLE QCoro::QmlTask send();
    QCoro::Task<void> runSend();
    // "Retry again?": back to idle at once, then the rows of the last send are removed.
    Q_INVOKABLE QCoro::QmlTask retry();
    // Continue: true when the ways-to-add step was opened.
    Q_INVOKABLE bool submit();

    // The ids of the rows the last send wrote, in reply order.
    const QList<qint64>& writtenIds() const { return writtenIds_; }

signals:
    void phaseChanged();
    void textChanged();
    void cardChanged();

private:
    QCoro::Task<void> showCard();
    QCoro::Task<void> fail(int status);
    void setPhase(Phase phase);

    Phase phase_ = Phase::Idle;
    QString text_;
    QString validationError_;
    QString replyMessage_;
    OnboardingParseContext* context_;
    QList<qint64> writtenIds_;
    QVariantList cardRows_;
    bool cardLoading_ = false;
};
