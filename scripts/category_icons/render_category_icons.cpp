// Draws the built-in category icons from the installed colour emoji font: one PNG per
// line of icon_glyphs.tsv, at the asset path the app looks the icon up by, plus the
// index (storage object path -> asset path) and a resource list for rcc.
//
//   render_category_icons GLYPH_TABLE OUT_DIR
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

// Edge of the square picture in pixels. The glyph size is derived from it: 96 * 3 / 4 gives 72
// pixels, which leaves a margin around the drawing.
constexpr int kSize = 96;
const QString kCurrentBucket = QStringLiteral("category-icon-current/");
const QString kLegacyBucket = QStringLiteral("Category Icon New/");

// Lower case, every run of characters other than a-z and 0-9 one "-", none at the ends.
QString slug(const QString& name) {
    // The pattern counts capitals as separators, so the name has to be lowered first. "Food &
    // Drink!" becomes "food-drink-", and the loops below take the dash off the end.
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    QString s = name.toLower().replace(others, QStringLiteral("-"));
    while (s.startsWith(u'-')) s.remove(0, 1);
    while (s.endsWith(u'-')) s.chop(1);
    return s;
}

QString stem(const QString& file) { return file.endsWith(QStringLiteral(".png")) ? file.chopped(4) : file; }

// The asset path of a storage object path, or an empty text for a path of neither set.
QString assetPathFor(const QString& key) {
    if (key.startsWith(kCurrentBucket)) {
        const QStringList parts = key.mid(kCurrentBucket.size()).split(u'/');
        // Exactly one folder and one file are accepted. A deeper path, or a file directly in the
        // bucket, gives an empty text, which main reports as a bad line.
        if (parts.size() != 2) return {};
        // "category-icon-current/Food & Drink/Ice Cream.png" gives
        // "current/food-drink--ice-cream.png". A slug never holds two dashes in a row, so "--"
        // marks where the folder ends.
        return QStringLiteral("assets/category_icons/current/") + slug(parts[0]) + QStringLiteral("--") +
               slug(stem(parts[1])) + QStringLiteral(".png");
    }
    if (key.startsWith(kLegacyBucket)) {
        // Legacy names keep their case and spaces; only a number in brackets at the end changes,
        // as "Gift (3).png" becomes "Gift-3.png". The pattern is anchored to the end, so the
        // extension has to come off before it is applied.
        static const QRegularExpression numbered(QStringLiteral(" \\((\\d+)\\)$"));
        QString name = stem(key.mid(kLegacyBucket.size()));
        name.replace(numbered, QStringLiteral("-\\1"));
        return QStringLiteral("assets/category_icons/legacy/") + name + QStringLiteral(".png");
    }
    return {};
}

bool drawGlyph(const QString& glyph, const QFont& font, const QString& path) {
    const QFontMetricsF metrics(font);
    // Each code point is looked up before anything is drawn, so a glyph the font lacks fails the
    // run and leaves no picture of a placeholder box.
    for (const uint codepoint : glyph.toUcs4()) {
        // Variation selectors are not glyphs of their own.
        if (codepoint == 0xFE0F || codepoint == 0x200D) continue;
        if (!metrics.inFontUcs4(codepoint)) return false;
    }
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill the background would be noise.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, glyph);
    painter.end();
    // The result is not looked at here: a folder that could not be made shows up as a failed save.
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QGuiApplication is constructed, which is when Qt picks its platform
    // plugin. With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_category_icons GLYPH_TABLE OUT_DIR\n");
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "render_category_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    // Qt silently substitutes another family for a missing one, so the name is checked here. The
    // font database needs the application object above.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"))) {
        std::fprintf(stderr, "render_category_icons: the font \"Noto Color Emoji\" is not installed "
                             "(Debian package fonts-noto-color-emoji)\n");
        return 1;
    }
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(kSize * 3 / 4);
    // Without this Qt may borrow a missing glyph from another installed font.
    font.setStyleStrategy(QFont::NoFontMerging);

    const QDir out(QString::fromLocal8Bit(argv[2]));
    QString index, qrc = QStringLiteral("<RCC>\n<qresource prefix=\"/\">\n");
    QTextStream lines(&table);
    int count = 0;
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList cells = line.split(u'\t');
        // A line with too few or too many cells gets the same empty path as an unknown bucket, so
        // one check covers both.
        const QString asset = cells.size() == 2 ? assetPathFor(cells[0]) : QString();
        if (asset.isEmpty()) {
            std::fprintf(stderr, "render_category_icons: bad line: %s\n", qPrintable(line));
            return 1;
        }
        if (!drawGlyph(cells[1].trimmed(), font, out.filePath(asset))) {
            std::fprintf(stderr, "render_category_icons: cannot draw %s\n", qPrintable(cells[0]));
            return 1;
        }
        // Reached only after the picture is saved, so the index names no icon that failed to draw.
        index += cells[0] + u'\t' + asset + u'\n';
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(asset, out.filePath(asset));
        ++count;
    }
    const QString indexPath = QStringLiteral("assets/category_icons/index.tsv");
    QFile indexFile(out.filePath(indexPath));
    QFile qrcFile(out.filePath(QStringLiteral("category_icons.qrc")));
    qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n</qresource>\n</RCC>\n").arg(indexPath, out.filePath(indexPath));
    // The index lies in a parent of the icon folders, which drawGlyph creates, so the drawing
    // comes first.
    if (!indexFile.open(QIODevice::WriteOnly) || indexFile.write(index.toUtf8()) < 0 ||
        !qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "render_category_icons: cannot write into %s\n", argv[2]);
        return 1;
    }
    std::printf("render_category_icons: %d icons\n", count);
    return 0;
}
