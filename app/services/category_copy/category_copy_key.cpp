/*
 * Builds the text keys that pair categories: a title is trimmed, its inner white space joined,
 * lower-cased and trimmed again, then the type is appended. "  Food   Out " of type "expense"
 * becomes "food out|expense". Uncategorised titles skip this and share a marker instead.
 */
#include "services/category_copy/category_copy_key.h"

#include <memory>
#include <unicode/regex.h>

#include "kivo/custom_functions/icu_text.h"
#include "repositories/category_repository.h"

namespace {

// A NUL cannot survive normalising a title, so no title's key can equal it.
const QString kUncategorisedMarker = QChar(u'\0') + QStringLiteral("uncategorised");

const icu::RegexPattern* whiteSpaceRuns() {
    // Compiled once and kept. If compiling fails the pointer is null, and titles are still
    // lower-cased and trimmed, only without joining inner spaces.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(u"\\s+", 0, where, status));
        return U_SUCCESS(status) ? std::move(compiled) : nullptr;
    }();
    return pattern.get();
}

}  // namespace

QString normaliseCategoryTitle(const std::optional<QString>& title) {
    icu::UnicodeString text = toIcuText(title.value_or(QString()).trimmed());
    UErrorCode status = U_ZERO_ERROR;
    if (const icu::RegexPattern* runs = whiteSpaceRuns()) {
        const std::unique_ptr<icu::RegexMatcher> matcher(runs->matcher(text, status));
        if (U_SUCCESS(status)) {
            icu::UnicodeString joined = matcher->replaceAll(u" ", status);
            if (U_SUCCESS(status)) text = joined;
        }
    }
    // The root locale keeps keys independent of the device's language; Turkish rules, for one,
    // would lower "I" to a dotless letter.
    text.toLower(icu::Locale::getRoot());
    // \s knows a few spaces that trimming does not; none may be left at either end.
    return fromIcuText(text).trimmed();
}

QString categoryCopyKey(const std::optional<QString>& title, const std::optional<QString>& type) {
    const QString bare = title.value_or(QString()).trimmed();
    QString first;
    // Tested on the title before normalising, so the marker replaces the whole first part of the
    // key.
    if (CategoryRepository::isUncategorisedTitle(bare)) {
        first = kUncategorisedMarker;
    } else {
        first = normaliseCategoryTitle(title);
        if (first.isEmpty()) return {};
    }
    return first + u'|' + type.value_or(QString());
}

bool isUncategorisedCopyKey(const QString& key) { return key.startsWith(kUncategorisedMarker + u'|'); }
