#include "kivo/widgets/text_fit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QThread>
#include <algorithm>

namespace {

// Widths measured on the application's thread, by font and text. A totals strip
// measures its figures at every change of them, and a search going back and forth
// (typing, then deleting) shows the same figures again; shaping a text costs far
// more than looking it up. Cleared when full, and when the fonts installed change.
class MeasuredWidths {
public:
    static MeasuredWidths* ofThisThread() {
        static MeasuredWidths* widths = nullptr;
        if (!qGuiApp || QThread::currentThread() != qGuiApp->thread()) return nullptr;
        if (!widths) {
            widths = new MeasuredWidths;
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { widths->byFont_.clear(); });
        }
        return widths;
    }

    qreal width(const QString& text, const QFont& font) {
        auto& ofFont = byFont_[font];
        if (const auto found = ofFont.constFind(text); found != ofFont.cend()) return *found;
        if (ofFont.size() >= kTextsPerFont) ofFont.clear();
        if (byFont_.size() > kFonts) byFont_.clear();
        const qreal w = measured(text, font);
        byFont_[font].insert(text, w);
        return w;
    }

    static qreal measured(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }

private:
    static constexpr qsizetype kTextsPerFont = 256;
    static constexpr qsizetype kFonts = 64;
    QHash<QFont, QHash<QString, qreal>> byFont_;
};

}  // namespace

qreal TextFit::textWidth(const QString& text, const QFont& font) {
    MeasuredWidths* widths = MeasuredWidths::ofThisThread();
    return widths ? widths->width(text, font) : MeasuredWidths::measured(text, font);
}

int TextFit::fittingPixelSize(const QString& text, const QFont& font, qreal maxWidth, int minPixelSize) {
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    if (maxWidth <= 0 || size <= minPixelSize) return size;
    const qreal fullWidth = textWidth(text, font);
    if (fullWidth <= maxWidth) return size;

    // A text's width grows about in proportion to its size: start the search from that
    // guess rather than stepping down from the full size, so a shrink costs two or three
    // measurements (a totals strip shrinks at every keystroke of a search).
    QFont probe = font;
    const auto fits = [&](int pixelSize) {
        probe.setPixelSize(pixelSize);
        return textWidth(text, probe) <= maxWidth;
    };
    int guess = std::clamp(int(size * maxWidth / fullWidth), minPixelSize, size - 1);
    if (fits(guess)) {
        while (guess + 1 < size && fits(guess + 1)) ++guess;
        return guess;
    }
    for (--guess; guess > minPixelSize; --guess)
        if (fits(guess)) return guess;
    return minPixelSize;
}
