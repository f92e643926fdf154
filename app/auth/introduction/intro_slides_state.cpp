/*
 * Supplies the intro slides with texts, dates and path data for QML. A language change runs
 * through setLanguageCode(), which rebuilds the text map and then emits contentChanged(); dates
 * are formatted on each read and shapes on each call. The text map is thus the one derived value
 * kept here, and it must match languageCode_ whenever the signal goes out.
 */
#include "auth/introduction/intro_slides_state.h"

#include "auth/introduction/intro_slide_geometry.h"
#include "l10n/introduction_strings.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/util/clock.h"

namespace {
constexpr qint64 kOneDaySeconds = 86400;
}

// Fills the texts for the default "en", so they can be read before a language is set.
IntroSlidesState::IntroSlidesState(QObject* parent) : QObject(parent) { rebuild(); }

void IntroSlidesState::setLanguageCode(const QString& code) {
    // Setting the same code again neither rebuilds nor signals, which spares the bindings a
    // needless update.
    if (code == languageCode_) return;
    languageCode_ = code;
    // Before the signal, because bindings read texts() again as soon as it is emitted; the other
    // way round they would get the old language.
    rebuild();
    emit contentChanged();
}

void IntroSlidesState::rebuild() {
    namespace T = IntroductionStrings;
    // Made from this object's own code rather than the app's current language, so the slides
    // follow the languageCode property.
    const FFLocalizations l(FFLocalizations::createLocale(languageCode_));
    const IntroMoney& money = IntroMoney::of(languageCode_);
    // The keys are the names QML looks up at run time, so a renamed key fails there and not in the
    // compiler. The chat amount and the month total are put into their sentences through %1 and
    // have no key of their own.
    texts_ = QVariantMap{
        {QStringLiteral("chatMessage"), T::chatMessage(l).arg(money.chatAmount)},
        {QStringLiteral("chatReply"), T::chatReply(l)},
        {QStringLiteral("recordedExpense"), T::recordedExpense(l)},
        {QStringLiteral("foodAndDrinks"), T::foodAndDrinks(l)},
        {QStringLiteral("dinnerNote"), T::dinnerNote(l)},
        {QStringLiteral("recordedAmount"), money.recordedAmount},
        {QStringLiteral("analysingImage"), T::analysingImage(l)},
        {QStringLiteral("homeSupply"), T::homeSupply(l)},
        {QStringLiteral("tissuesNote"), T::tissuesNote(l)},
        {QStringLiteral("grocery"), T::grocery(l)},
        {QStringLiteral("milk"), T::milk(l)},
        {QStringLiteral("shopName"), T::shopName(l)},
        {QStringLiteral("receiptTissues"), T::receiptTissues(l)},
        {QStringLiteral("receiptTotalLabel"), T::receiptTotal(l)},
        {QStringLiteral("tissuesAmount"), money.tissues},
        {QStringLiteral("milkAmount"), money.milk},
        {QStringLiteral("receiptTotal"), money.receiptTotal},
        {QStringLiteral("monthQuestion"), T::monthQuestion(l)},
        {QStringLiteral("monthSpent"), T::monthSpent(l).arg(money.monthTotal)},
        {QStringLiteral("rentHome"), T::rentHome(l)},
        {QStringLiteral("diningOut"), T::diningOut(l)},
        {QStringLiteral("groceries"), T::groceries(l)},
        {QStringLiteral("utilities"), T::utilities(l)},
        {QStringLiteral("rentAmount"), money.rent},
        {QStringLiteral("diningOutAmount"), money.diningOut},
        {QStringLiteral("groceriesAmount"), money.groceries},
        {QStringLiteral("utilitiesAmount"), money.utilities},
        {QStringLiteral("diningShare"), T::diningShare(l)},
        {QStringLiteral("steadyElsewhere"), T::steadyElsewhere(l)},
    };
}

QString IntroSlidesState::yesterdayDate() const {
    // A plain 24 hours back, not the calendar's previous day.
    return dateTimeFormat(QStringLiteral("MMMEd"), Clock::instance().now().addSecs(-kOneDaySeconds), languageCode_);
}

// Read from the clock at each call, but bindings hear of a change through contentChanged() alone,
// so a shown date stays as it is past midnight until the language changes.
QString IntroSlidesState::todayDate() const {
    return dateTimeFormat(QStringLiteral("MMMEd"), Clock::instance().now(), languageCode_);
}

// Depends on nothing but its arguments, so a slide that changes size has to call it again with the
// new ones.
QString IntroSlidesState::receiptOutlinePath(qreal width, qreal height) const {
    return svgPolygon(receiptOutline(width, height));
}

QString IntroSlidesState::curvyArrowPath(qreal width, qreal height) const {
    return svgCurvyArrow(curvyArrow(width, height));
}

QVariantList IntroSlidesState::dashStarts(qreal width) const {
    QVariantList starts;
    // The leading :: is needed: inside this class the plain name means this method, not the free
    // function.
    for (qreal x : ::dashStarts(width)) starts.append(x);
    return starts;
}
