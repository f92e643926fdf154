/*
 * Cuts the text at the character boundaries ICU finds, or by code point when ICU gives no
 * iterator. Both ICU and QString count positions in UTF-16 units, so boundaries serve directly as
 * substring offsets.
 */
#include "platform/text_segmentation/grapheme_clusters.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

QStringList graphemeClusters(const QString& text) {
    QStringList clusters;
    if (text.isEmpty()) return clusters;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        // Without segmentation data, code points are the nearest safe unit: a surrogate
        // pair is never split.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            clusters.append(text.mid(i, len));
            i += len - 1;
        }
        return clusters;
    }
    // Wraps the text's own buffer without copying it, so text must stay alive and unchanged while
    // the iterator runs.
    const icu::UnicodeString source(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    it->setText(source);
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
        clusters.append(text.mid(start, end - start));
    return clusters;
}
