/*
 * Shows and stores the three amount format switches, with sample texts that follow them. The model
 * holds what the switches show, while the samples are formatted from FFAppState. Each setter
 * therefore runs in a fixed order: model, switchesChanged, app state, textsChanged.
 */
#include "component/settings/amount_format/amount_format_widget_state.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/settings_strings.h"

using namespace Qt::StringLiterals;

AmountFormatWidgetState::AmountFormatWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<AmountFormatModel>()) {
    model_->init({});
    const AmountFormatStruct& stored = FFAppState::instance().amountFormat();
    model_->dotSeparator = stored.dotSeparator();
    model_->currencyAfter = stored.currencyAfter();
    model_->shortForm = stored.shortForm();
    // The samples also depend on the currency and the interface language, which can change without
    // a switch being touched. The switches are not read again here; they keep the model's values.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &AmountFormatWidgetState::textsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &AmountFormatWidgetState::textsChanged);
}

AmountFormatWidgetState::~AmountFormatWidgetState() { model_->dispose(); }

QString AmountFormatWidgetState::sampleSymbol() {
    const QString symbol = FFAppState::instance().currency().symbol();
    return symbol.isEmpty() ? u"$"_s : symbol;
}

// The sample shows what the switch would do, so the symbol is placed after the amount whatever the
// stored setting says. Only the separator follows the stored format, and the short form is left
// out.
QString AmountFormatWidgetState::placementHint() const {
    const QString sample =
        formatAmount(100, false, sampleSymbol(), FFAppState::instance().amountFormat().dotSeparator(), true);
    const SettingsStrings::Around around = SettingsStrings::currencyPlacementHint();
    return around.before + sample + around.after;
}

// Reads the stored format, not the model, so it is right only once a setter has updated the app
// state.
QString AmountFormatWidgetState::preview() const {
    const AmountFormatStruct& stored = FFAppState::instance().amountFormat();
    return formatAmount(1234567.89, stored.shortForm(), sampleSymbol(), stored.dotSeparator(), stored.currencyAfter());
}

void AmountFormatWidgetState::setDotSeparator(bool on) {
    model_->dotSeparator = on;
    emit switchesChanged();
    // Has to come before textsChanged: bindings that read the preview again at that signal would
    // otherwise format with the old separator.
    FFAppState::instance().updateAmountFormatStruct([on](AmountFormatStruct& f) { f.dotSeparator = on; });
    emit textsChanged();
}

void AmountFormatWidgetState::setCurrencyAfter(bool on) {
    model_->currencyAfter = on;
    emit switchesChanged();
    FFAppState::instance().updateAmountFormatStruct([on](AmountFormatStruct& f) { f.currencyAfter = on; });
    emit textsChanged();
}

void AmountFormatWidgetState::setShortForm(bool on) {
    model_->shortForm = on;
    emit switchesChanged();
    FFAppState::instance().updateAmountFormatStruct([on](AmountFormatStruct& f) { f.shortForm = on; });
    emit textsChanged();
}

QCoro::Task<void> showAmountFormatDialog() {
    co_await AppPresenter::instance().openView(
        QUrl(u"qrc:/qt/qml/Dovra/component/settings/amount_format/AmountFormatWidget.qml"_s),
        new AmountFormatWidgetState);
}
