/*
 * Fills numbered placeholders in a single pass from left to right and picks the key form for a
 * count, asking the catalogue only when the count is zero.
 */
#include "kivo/internationalization/text_values.h"

#include "kivo/internationalization/translations_catalogue.h"

QString fillPlaceholders(const QString& text, const QStringList& values) {
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        // "%2" gives index 1; with just one value that is out of range, so the "%" is copied and
        // the "2" follows in the next round.
        const qsizetype index = next.unicode() - u'1';
        if (text[i] == u'%' && next >= u'1' && next <= u'9' && index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

QString countFormKey(const QString& key, int count) {
    if (count == 0) {
        QString zero = key + QStringLiteral(".zero");
        if (kTranslationsMap().contains(zero)) return zero;
    }
    return key + (count <= 1 ? QStringLiteral(".one") : QStringLiteral(".other"));
}
