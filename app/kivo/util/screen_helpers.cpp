/*
 * Small helpers for pages: an item's place on screen, opening an address outside the app, and a
 * file name's extension.
 */
#include "kivo/util/screen_helpers.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <stdexcept>

std::optional<QRectF> getWidgetBoundingBox(const QQuickItem* item) {
    if (!item || !item->window() || item->width() <= 0 || item->height() <= 0) return std::nullopt;
    const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
    return QRectF(topLeft, QSizeF(item->width(), item->height()));
}

void launchURL(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    QString reason;
    // Text without a scheme, such as "example.org/a", can parse as a relative address, so it is
    // refused before the system is asked.
    if (!address.isValid() || address.scheme().isEmpty()) {
        reason = QStringLiteral("not a valid address");
    } else if (!QDesktopServices::openUrl(address)) {
        reason = QStringLiteral("no application opens it");
    }
    if (!reason.isEmpty()) throw std::runtime_error(("Could not launch " + url + ": " + reason).toStdString());
}

std::optional<QString> getExtensionFromFilename(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return std::nullopt;
    // "a.tar.gz" gives "gz"; "name." gives an empty text, not none.
    return name.mid(dot + 1);
}
