#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the rate sheet opens with.
struct ChangeRateSheetInput {
    double amount = 0;  // as entered, in the entry currency
    QString from;       // the entry currency
    QString to;         // the wallet currency
    std::optional<double> marketRate;
    std::optional<double> rateInForce;  // the form's own rate, or the market rate
};

// What Save hands back: no rate when the market rate is chosen.
struct ChangeRateSheetResult {
    std::optional<double> rate;
    bool useMarket = false;
    bool operator==(const ChangeRateSheetResult&) const = default;
};

// The rate sheet: the user types an own rate, or the amount the bank actually charged
// in the wallet currency; each field updates the other, and the market rate can be
// taken back. Below 1 the rate field shows the rate the other way round, so its figure
// is at least one. Save keeps what the user typed last: the typed rate, or the rate of
// the typed charged amount; without an edit, the rate in force. The charged amount as
// shown (rounded for the wallet currency) never becomes the rate unless it was typed.
class ChangeRateSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rateText READ rateText NOTIFY fieldsChanged)
    Q_PROPERTY(QString chargedText READ chargedText NOTIFY fieldsChanged)
    Q_PROPERTY(bool isMarket READ isMarket NOTIFY fieldsChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY fieldsChanged)
    Q_PROPERTY(bool showUseMarket READ showUseMarket NOTIFY fieldsChanged)
    // explanation, rateCaption, rateSuffix, marketLine ("" without a market rate),
    // chargedCaption, chargedSuffix, title, useMarket, save, cancel.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit ChangeRateSheetState(QObject* parent = nullptr);

    // Sets the sheet up for one opening.
    void open(const ChangeRateSheetInput& input);
    // From QML: amount, from, to, marketRate and rateInForce (null when absent).
    Q_INVOKABLE void openWith(const QVariantMap& input);

    QString rateText() const { return rateText_; }
    QString chargedText() const { return chargedText_; }
    bool isMarket() const { return _isMarket; }
    bool canSave() const { return result().has_value(); }
    bool showUseMarket() const { return input_.marketRate && !_isMarket; }
    QVariantMap texts() const;

    // The fields' edits, as the user types.
    Q_INVOKABLE void _onRateChanged(const QString& text);
    Q_INVOKABLE void _onChargedChanged(const QString& text);
    Q_INVOKABLE void _useMarketRate();

    // The rate Save would keep outside market mode.
    std::optional<double> _chosenRate() const;
    // Save's result; none while Save is disabled.
    std::optional<ChangeRateSheetResult> result() const;
    // For the view: {rate (null for the market rate), useMarket}, or null.
    Q_INVOKABLE QVariant saveResult() const;

    // Typed text as a number: "," removed; anything that is no number gives none.
    static std::optional<double> _parse(const QString& text);

signals:
    void fieldsChanged();
    void textsChanged();

private:
    enum class LastEdit { none, rate, charged };

    double _display(double x) const { return _inverted ? 1.0 / x : x; }
    QString chargedFor(double rate) const;
    void setFields(const QString& rate, const QString& charged);

    ChangeRateSheetInput input_;
    QString rateText_;
    QString chargedText_;
    bool _inverted = false;
    bool _isMarket = false;
    bool _syncing = false;
    LastEdit lastEdit_ = LastEdit::none;
    std::optional<double> typedRate_;  // the real rate of the last accepted rate edit
};
