#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "component/settings/amount_format/amount_format_model.h"

// The amount format dialog: three switches (a dot as thousands separator, the symbol
// after the amount, the short K/M/B/T form), each stored the moment it changes, and a
// live preview of a sample amount. It has no save button; a tap beside it closes it.
class AmountFormatWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showAmountFormatDialog")
    Q_PROPERTY(bool dotSeparator READ dotSeparator NOTIFY switchesChanged)
    Q_PROPERTY(bool currencyAfter READ currencyAfter NOTIFY switchesChanged)
    Q_PROPERTY(bool shortForm READ shortForm NOTIFY switchesChanged)
    Q_PROPERTY(QString placementHint READ placementHint NOTIFY textsChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY textsChanged)
public:
    explicit AmountFormatWidgetState(QObject* parent = nullptr);
    ~AmountFormatWidgetState() override;

    bool dotSeparator() const { return model_->dotSeparator; }
    bool currencyAfter() const { return model_->currencyAfter; }
    bool shortForm() const { return model_->shortForm; }
    // "Show currency after the amount (e.g: 100$)." in the interface language.
    QString placementHint() const;
    // 1234567.89 in the stored format.
    QString preview() const;

    Q_INVOKABLE void setDotSeparator(bool on);
    Q_INVOKABLE void setCurrencyAfter(bool on);
    Q_INVOKABLE void setShortForm(bool on);

    // The symbol of the app's currency, "$" when it has none.
    static QString sampleSymbol();

signals:
    void switchesChanged();
    void textsChanged();

private:
    std::shared_ptr<AmountFormatModel> model_;
};

// Opens the dialog and completes when it closes.
QCoro::Task<void> showAmountFormatDialog();
