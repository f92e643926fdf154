/*
 * Runs a form of two linked fields, the rate and the charged amount. Opening resets the state;
 * each accepted edit then recomputes the other field and records which one was typed last, and
 * result() works from that record to decide what Save returns. Rates are held as wallet currency
 * per entry currency, and _display converts between that and the direction shown.
 */
#include "component/currency/currency_rate_sheet/change_rate_sheet_state.h"

#include <QRegularExpression>

#include "component/currency/currency_conversion_line/rate_figures.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/app_strings.h"
#include "l10n/currency_strings.h"
#include "services/currency/exchange_rate_service.h"

namespace {
// Null, undefined and anything that does not convert to a number count as absent.
std::optional<double> optionalNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}
}  // namespace

ChangeRateSheetState::ChangeRateSheetState(QObject* parent) : QObject(parent) {
    // The texts are built at each read, so a language change needs nothing but the signal.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ChangeRateSheetState::textsChanged);
}

void ChangeRateSheetState::openWith(const QVariantMap& input) {
    // A missing amount reads as 0, which keeps Save disabled because result() needs an amount
    // above zero.
    open({.amount = input.value(QStringLiteral("amount")).toDouble(),
          .from = input.value(QStringLiteral("from")).toString(),
          .to = input.value(QStringLiteral("to")).toString(),
          .marketRate = optionalNumber(input.value(QStringLiteral("marketRate"))),
          .rateInForce = optionalNumber(input.value(QStringLiteral("rateInForce")))});
}

void ChangeRateSheetState::open(const ChangeRateSheetInput& input) {
    input_ = input;
    const std::optional<double> initial = input.rateInForce ? input.rateInForce : input.marketRate;
    // The direction follows the market rate where there is one and stays fixed until the next
    // opening, so typing a rate across 1 does not flip the field. A market rate of 0.8 is shown as
    // 1.25.
    const std::optional<double> reference = input.marketRate ? input.marketRate : initial;
    _inverted = reference && *reference < 1;
    // True only when no rate is in force. A market rate passed in as the rate in force is
    // recognised later, in result().
    _isMarket = !input.rateInForce;
    lastEdit_ = LastEdit::none;
    typedRate_.reset();
    rateText_ = initial ? formatRateFigure(_display(*initial)) : QString();
    chargedText_ = initial ? chargedFor(*initial) : QString();
    emit fieldsChanged();
    // Captions depend on the currencies and the direction, which can both differ from the previous
    // opening.
    emit textsChanged();
}

QString ChangeRateSheetState::chargedFor(double rate) const {
    return formatAmountFigure(ExchangeRateService::roundFor(input_.to, input_.amount * rate));
}

void ChangeRateSheetState::setFields(const QString& rate, const QString& charged) {
    _syncing = true;
    rateText_ = rate;
    chargedText_ = charged;
    _syncing = false;
}

std::optional<double> ChangeRateSheetState::_parse(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char(','));
    // Accepts an optional sign, digits with at most one point, and outer spaces. "1,234.5" gives
    // 1234.5, while "1e3", "." and empty text give none. Commas are dropped wherever they stand,
    // so "1,5" reads as 15.
    static const QRegularExpression decimal(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!decimal.match(plain).hasMatch()) return std::nullopt;
    return plain.trimmed().toDouble();
}

void ChangeRateSheetState::_onRateChanged(const QString& text) {
    if (_syncing) return;
    rateText_ = text;
    const std::optional<double> r = _parse(text);
    // Text that is no positive number stays in the field as typed but changes nothing else, so
    // Save keeps the result it had before.
    if (!r || *r <= 0) {
        emit fieldsChanged();
        return;
    }
    _isMarket = false;
    lastEdit_ = LastEdit::rate;
    // Inverting twice gives the original back, so _display also turns a typed figure into the real
    // rate: 1.25 in an inverted sheet is stored as 0.8.
    typedRate_ = _display(*r);
    setFields(text, chargedFor(*typedRate_));
    emit fieldsChanged();
}

void ChangeRateSheetState::_onChargedChanged(const QString& text) {
    if (_syncing) return;
    chargedText_ = text;
    const std::optional<double> c = _parse(text);
    // An amount of zero would make the division below meaningless. If the charged amount was the
    // last accepted edit, unreadable text here disables Save, because _chosenRate parses the
    // current text; after a rate edit, the typed rate still holds.
    if (input_.amount <= 0 || !c || *c <= 0) {
        emit fieldsChanged();
        return;
    }
    _isMarket = false;
    lastEdit_ = LastEdit::charged;
    // An amount of 100 charged as 80 gives 0.8, shown as 1.25 when inverted. This figure is
    // rounded for display; _chosenRate divides again from the charged text to keep the precision.
    setFields(formatRateFigure(_display(*c / input_.amount)), text);
    emit fieldsChanged();
}

void ChangeRateSheetState::_useMarketRate() {
    if (!input_.marketRate) return;
    setFields(formatRateFigure(_display(*input_.marketRate)), chargedFor(*input_.marketRate));
    _isMarket = true;
    // Forgets the user's edit. typedRate_ may keep its old value, since it is read only after a
    // new rate edit has replaced it.
    lastEdit_ = LastEdit::none;
    emit fieldsChanged();
}

std::optional<double> ChangeRateSheetState::_chosenRate() const {
    if (input_.amount <= 0) return std::nullopt;
    switch (lastEdit_) {
    case LastEdit::rate: return typedRate_;
    case LastEdit::charged: {
        const std::optional<double> c = _parse(chargedText_);
        if (c && *c > 0) return *c / input_.amount;
        return std::nullopt;
    }
    // Untouched fields return the rate as it was passed in, not the four decimals on display.
    case LastEdit::none: return input_.rateInForce;
    }
    return std::nullopt;
}

std::optional<ChangeRateSheetResult> ChangeRateSheetState::result() const {
    if (_isMarket) {
        if (input_.amount <= 0 || !input_.marketRate) return std::nullopt;
        // The market rate is reported by the flag alone, without a figure.
        return ChangeRateSheetResult{std::nullopt, true};
    }
    const std::optional<double> rate = _chosenRate();
    if (!rate) return std::nullopt;
    // Left as it opened on the market rate: that is no rate of the user's own.
    if (lastEdit_ == LastEdit::none && rate == input_.marketRate) return ChangeRateSheetResult{std::nullopt, true};
    return ChangeRateSheetResult{rate, false};
}

QVariant ChangeRateSheetState::saveResult() const {
    const std::optional<ChangeRateSheetResult> r = result();
    if (!r) return {};
    return QVariantMap{{QStringLiteral("rate"), r->rate ? QVariant(*r->rate) : QVariant()},
                       {QStringLiteral("useMarket"), r->useMarket}};
}

QVariantMap ChangeRateSheetState::texts() const {
    // Swapped together with _display: for EUR into USD, an inverted sheet reads "1 USD =" with EUR
    // as the suffix.
    const QString per = _inverted ? input_.to : input_.from;
    const QString suffix = _inverted ? input_.from : input_.to;
    const QString perOne = QStringLiteral("1 ") + per + QStringLiteral(" =");
    QString marketLine;
    if (input_.marketRate) {
        marketLine = CurrencyStrings::marketRate() + QStringLiteral(": ") + perOne + QLatin1Char(' ') +
                     formatRateFigure(_display(*input_.marketRate)) + QLatin1Char(' ') + suffix;
    }
    return {{QStringLiteral("title"), CurrencyStrings::changeRate()},
            {QStringLiteral("explanation"),
             CurrencyStrings::rateExplanation(formatAmountFigure(input_.amount) + QLatin1Char(' ') + input_.from)},
            {QStringLiteral("rateCaption"), CurrencyStrings::rate() + QStringLiteral(" · ") + perOne},
            {QStringLiteral("rateSuffix"), suffix},
            {QStringLiteral("marketLine"), marketLine},
            {QStringLiteral("chargedCaption"), CurrencyStrings::amountCharged(input_.to)},
            {QStringLiteral("chargedSuffix"), input_.to},
            {QStringLiteral("useMarket"), CurrencyStrings::useMarketRate()},
            {QStringLiteral("save"), CurrencyStrings::save()},
            {QStringLiteral("cancel"), AppStrings::cancel()}};
}
