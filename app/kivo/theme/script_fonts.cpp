#include "kivo/theme/script_fonts.h"

#include <QFont>

#include "kivo/theme/rebalanced_face.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDevanagari = u"Noto Sans Devanagari"_s;
// Noto Sans Devanagari's own metrics put the ink of a line about a sixth of an em
// above the middle of the line box (a deep descent, marks reaching the ascent), so
// fields and chips showed it high. The same face under this family keeps the line
// height and moves the baseline down to centre the usual ink.
const QString kCentredDevanagari = u"Noto Sans Devanagari Centred"_s;
constexpr double kDevanagariAscent = 1.06;
constexpr double kDevanagariDescent = 0.245;

void registerCentredDevanagari() {
    static const bool once = [] {
        const QString folder = u"/usr/share/fonts/truetype/noto/"_s;
        for (const QString& file : {u"NotoSansDevanagari-Regular.ttf"_s, u"NotoSansDevanagari-Bold.ttf"_s})
            registerRebalancedFace(folder + file, kCentredDevanagari, kDevanagariAscent, kDevanagariDescent);
        // The face has no Latin letters. A text that names its family alone (QML's
        // font.family takes one) gets them from Inter too, as the family list does.
        for (const QString& face : {kCentredDevanagari, kDevanagari}) QFont::insertSubstitution(face, u"Inter"_s);
        return true;
    }();
    Q_UNUSED(once);
}

}  // namespace

namespace {

QStringList scriptFamiliesFor(const QString& languageCode) {
    const QString inter = u"Inter"_s;
    if (languageCode == u"hi"_s) {
        registerCentredDevanagari();
        // The plain face stands in where the centred one could not be made.
        return {kCentredDevanagari, kDevanagari, inter};
    }
    // The CJK faces differ in their Han glyph forms: each language gets its own.
    if (languageCode == u"ja"_s) return {u"Noto Sans CJK JP"_s, inter};
    if (languageCode == u"ko"_s) return {u"Noto Sans CJK KR"_s, inter};
    if (languageCode == u"zh_Hans"_s) return {u"Noto Sans CJK SC"_s, inter};
    if (languageCode == u"zh_Hant"_s) return {u"Noto Sans CJK TC"_s, inter};
    return {inter};
}

}  // namespace

QStringList fontFamiliesFor(const QString& languageCode) {
    // Category icons, chips and the assistant's texts are full of emoji. Named here, the
    // emoji face is the first fallback; left to the system's fallback list, every text
    // size would test face after face for each emoji before reaching it.
    return scriptFamiliesFor(languageCode) << u"Noto Color Emoji"_s;
}
