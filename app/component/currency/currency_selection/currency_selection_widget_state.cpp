/*
 * Serves a searchable currency list to QML. The full list stays as loaded, each search rebuilds
 * the filtered list from it, and rows() turns that into maps with the highlight and flag worked
 * out. Row indexes refer to the filtered list, so entryAt needs an index from the current rows,
 * whereas the initial scroll offset is measured in the full list.
 */
#include "component/currency/currency_selection/currency_selection_widget_state.h"

#include <algorithm>

#include "kivo/internationalization/localizations_scope.h"
#include "l10n/currency_strings.h"
#include "services/currency/extra_currencies.h"

CurrencySelectionWidgetState::CurrencySelectionWidgetState(QObject* parent)
    : QObject(parent), _allCurrencies(allCurrencies()), _filtered(_allCurrencies) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &CurrencySelectionWidgetState::textsChanged);
}

void CurrencySelectionWidgetState::setSelectedCode(const QString& code) {
    if (code == selectedCode_) return;
    selectedCode_ = code;
    emit selectedCodeChanged();
    // Each row carries its own highlight flag, so a new selection changes the rows as well.
    emit rowsChanged();
}

qreal CurrencySelectionWidgetState::rowExtentFor(qreal textScale) {
    const qreal s14 = 14 * textScale;
    const qreal s12 = 12 * textScale;
    // Two text lines at 1.45 line height plus 18, held between 56 and 160, then 8 for the gap. At
    // scale 1 the sum is 55.7, which is raised to 56 and gives 64.
    return std::clamp(1.45 * s14 + 1.45 * s12 + 18, 56.0, 160.0) + 8;
}

QString CurrencySelectionWidgetState::emojiFlag(const QString& flag) {
    QString emoji;
    for (int i = 0; i < 2 && i < flag.size(); ++i) {
        // Shifts an upper-case letter to its regional indicator: A (65) becomes 127462. Lower-case
        // letters would land outside that range. The result does not fit in 16 bits, hence the
        // conversion from UCS-4.
        const char32_t indicator = char32_t(flag.at(i).unicode()) + 127397;
        emoji += QString::fromUcs4(&indicator, 1);
    }
    return emoji;
}

qreal CurrencySelectionWidgetState::initialScrollOffset() const {
    const QString canonical = canonicalCurrencyCode(selectedCode_);
    const auto it = std::find_if(_allCurrencies.begin(), _allCurrencies.end(),
                                 [&](const CurrencyEntry& e) { return e.code == canonical; });
    const qsizetype i = it == _allCurrencies.end() ? -1 : it - _allCurrencies.begin();
    // Scrolling to the row before the selected one leaves the selection second: index 5 at an
    // extent of 64 gives 256. The first two rows and an unknown code (-1) start at the top.
    return i > 1 ? qreal(i - 1) * _rowExtent : 0;
}

void CurrencySelectionWidgetState::_filter(const QString& text) {
    const QString q = text.toLower().trimmed();
    // A blank search restores the full list; otherwise a match anywhere in the name, code or
    // symbol is enough, whatever the case.
    if (q.isEmpty()) {
        _filtered = _allCurrencies;
    } else {
        _filtered.clear();
        for (const CurrencyEntry& e : _allCurrencies) {
            if (e.name.toLower().contains(q) || e.code.toLower().contains(q) || e.symbol.toLower().contains(q))
                _filtered.append(e);
        }
    }
    emit rowsChanged();
}

QVariantList CurrencySelectionWidgetState::rows() const {
    const QString canonical = canonicalCurrencyCode(selectedCode_);
    QVariantList list;
    list.reserve(_filtered.size());
    for (const CurrencyEntry& e : _filtered) {
        const bool picture = e.flag.endsWith(QLatin1String(".png"));
        QString pictureUrl;
        // An empty flag gets the placeholder picture, a .png name its bundled picture, and
        // anything else is taken as a region code and drawn as an emoji. The picture URL stays
        // empty only in that last case, which is what selects the emoji below.
        if (e.flag.isEmpty()) {
            pictureUrl = QStringLiteral("qrc:/qt/qml/Dovra/assets/images/currency_flags/placeholder.png");
        } else if (picture) {
            pictureUrl = QStringLiteral("qrc:/qt/qml/Dovra/assets/images/currency_flags/") + e.flag;
        }
        list.append(QVariantMap{{QStringLiteral("code"), e.code},
                                {QStringLiteral("name"), e.name},
                                {QStringLiteral("symbol"), e.symbol},
                                {QStringLiteral("highlighted"), e.code == canonical},
                                {QStringLiteral("flagEmoji"), pictureUrl.isEmpty() ? emojiFlag(e.flag) : QString()},
                                {QStringLiteral("flagPicture"), pictureUrl}});
    }
    return list;
}

QVariantMap CurrencySelectionWidgetState::entryAt(int index) const {
    // An index outside the current rows, such as -1 or one left from before a narrower search,
    // gives an empty map.
    if (index < 0 || index >= _filtered.size()) return {};
    const CurrencyEntry& e = _filtered[index];
    return {{QStringLiteral("code"), e.code},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("symbol"), e.symbol},
            {QStringLiteral("flag"), e.flag}};
}

QVariantMap CurrencySelectionWidgetState::texts() const {
    return {{QStringLiteral("title"), CurrencyStrings::selectCurrency()},
            {QStringLiteral("hint"), CurrencyStrings::searchHint()},
            {QStringLiteral("searchPlaceholder"), CurrencyStrings::search()},
            {QStringLiteral("empty"), CurrencyStrings::noCurrencyMatch()}};
}
