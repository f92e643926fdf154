/*
 * Turns CSS colour text into a QColor and a QColor back into hex text. parseCssColor trims and
 * lower-cases the text once, and the helpers rely on that, since they compare with lower-case
 * names and units only. It then takes one path by the shape of the text: a leading "#", two fixed
 * words, a function call, or a bare keyword looked up by Qt. A text that fits none of these gives
 * an empty optional.
 */
#include "kivo/nav/css_color.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

std::optional<QColor> fromHex(const QString& digits) {
    for (const QChar c : digits) {
        if (!std::isxdigit(c.toLatin1())) return std::nullopt;
    }
    QList<int> channels;
    if (digits.size() == 3 || digits.size() == 4) {
        // A short digit stands for a repeated pair: "f80" gives ff, 88, 00, so 255, 136, 0.
        for (const QChar c : digits) channels.append(QString(2, c).toInt(nullptr, 16));
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (qsizetype i = 0; i < digits.size(); i += 2) channels.append(digits.mid(i, 2).toInt(nullptr, 16));
    } else {
        return std::nullopt;
    }
    if (channels.size() == 3) channels.append(255);
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

// A number, optionally with a percent sign; percent gives the share of `full`.
std::optional<double> readNumber(QString text, double full, bool allowPercent) {
    bool percent = false;
    if (text.endsWith(u'%')) {
        if (!allowPercent) return std::nullopt;
        percent = true;
        text.chop(1);
    }
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)(e[+-]?\\d+)?$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double value = text.toDouble();
    // With full at 255, "50%" gives 127.5, which clampChannel rounds to 128.
    return percent ? value / 100.0 * full : value;
}

// Clamping comes before rounding, so 300 gives 255, -5 gives 0 and a huge value never reaches
// lround.
int clampChannel(double value) { return int(std::lround(std::clamp(value, 0.0, 255.0))); }

std::optional<QColor> fromFunction(const QString& name, const QStringList& args) {
    const bool rgb = name == u"rgb" || name == u"rgba";
    // The count is checked apart from the name, so "rgb" may carry an alpha and "rgba" may leave
    // it out.
    if (args.size() != 3 && args.size() != 4) return std::nullopt;
    double alpha = 1.0;
    if (args.size() == 4) {
        const std::optional<double> a = readNumber(args[3], 1.0, true);
        if (!a) return std::nullopt;
        alpha = std::clamp(*a, 0.0, 1.0);
    }
    if (rgb) {
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<double> v = readNumber(args[i], 255.0, true);
            if (!v) return std::nullopt;
            channels[i] = clampChannel(*v);
        }
        return QColor(channels[0], channels[1], channels[2], clampChannel(alpha * 255.0));
    }
    QString hueText = args[0];
    if (hueText.endsWith(QStringLiteral("deg"))) hueText.chop(3);
    // A percent sign is refused for the hue, so the 360 passed as the full value plays no part.
    const std::optional<double> hue = readNumber(hueText, 360.0, false);
    // Saturation and lightness must carry a percent sign: "50%" gives 0.5, while a bare 50 makes
    // the whole colour fail.
    const std::optional<double> saturation = args[1].endsWith(u'%') ? readNumber(args[1], 1.0, true) : std::nullopt;
    const std::optional<double> lightness = args[2].endsWith(u'%') ? readNumber(args[2], 1.0, true) : std::nullopt;
    if (!hue || !saturation || !lightness) return std::nullopt;
    // fmod keeps the sign of its input, so a turn is added and the remainder taken again: -30
    // becomes 330, and 390 becomes 30.
    const double h = std::fmod(std::fmod(*hue, 360.0) + 360.0, 360.0) / 360.0;
    return QColor::fromHslF(float(h), float(std::clamp(*saturation, 0.0, 1.0)),
                            float(std::clamp(*lightness, 0.0, 1.0)), float(alpha));
}

}  // namespace

std::optional<QColor> parseCssColor(const QString& input) {
    const QString text = input.trimmed().toLower();
    if (text.isEmpty()) return std::nullopt;
    if (text.startsWith(u'#')) return fromHex(text.mid(1));
    if (text == u"transparent") return QColor(0, 0, 0, 0);
    if (text == u"rebeccapurple") return QColor(0x66, 0x33, 0x99);  // the one CSS keyword Qt lacks

    static const QRegularExpression function(QStringLiteral("^(rgba?|hsla?)\\((.*)\\)$"));
    if (const QRegularExpressionMatch m = function.match(text); m.hasMatch()) {
        // Both the comma form and the space form with "/" before the alpha.
        QString inner = m.captured(2);
        // Skipping empty parts lets separators repeat: "255, 0, 0" gives three arguments instead
        // of five.
        inner.replace(u'/', u' ').replace(u',', u' ');
        return fromFunction(m.captured(1), inner.split(u' ', Qt::SkipEmptyParts));
    }

    // Keywords only: letters, so Qt's own hex and other forms cannot slip through.
    for (const QChar c : text) {
        if (c < u'a' || c > u'z') return std::nullopt;
    }
    const QColor named = QColor::fromString(text);
    if (!named.isValid()) return std::nullopt;
    return named;
}

QString cssHexText(const QColor& color) {
    const int channels[4] = {color.red(), color.green(), color.blue(), color.alpha()};
    bool shortForm = true;
    // A pair repeats one digit when its two halves match: 0x88 does, 0x80 does not. An alpha of
    // 255 passes, so leaving it out below never affects the choice.
    for (const int c : channels) shortForm = shortForm && (c >> 4) == (c & 0xf);
    const int count = color.alpha() == 255 ? 3 : 4;
    QString text = QStringLiteral("#");
    for (int i = 0; i < count; ++i) {
        text += shortForm ? QString::number(channels[i] & 0xf, 16)
                          : QStringLiteral("%1").arg(channels[i], 2, 16, QLatin1Char('0'));
    }
    return text;
}
