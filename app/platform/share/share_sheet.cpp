#include "platform/share/share_sheet.h"

#include <QDesktopServices>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include "platform/clipboard/clipboard.h"

namespace {
QPointer<ShareSheet> installed;
}

ShareSheet::ShareSheet(QObject* parent) : QObject(parent) {}

ShareSheet& ShareSheet::instance() {
    if (!installed) installed = new ShareSheet(nullptr);
    return *installed;
}

ShareSheet* ShareSheet::create(QQmlEngine*, QJSEngine*) {
    ShareSheet* sheet = &instance();
    QQmlEngine::setObjectOwnership(sheet, QQmlEngine::CppOwnership);
    return sheet;
}

void ShareSheet::install(ShareSheet* sheet) { installed = sheet; }

void ShareSheet::share(const QString& text, const QRectF& anchorRect) {
    calls_.append({text, anchorRect});
    text_ = text;
    anchor_ = anchorRect;
    open_ = true;
    emit openChanged();
}

void ShareSheet::close() {
    if (!open_) return;
    open_ = false;
    emit openChanged();
}

void ShareSheet::copyText() { Clipboard::instance().setText(text_); }

void ShareSheet::sendByMail() {
    const QUrl link = QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(text_));
    mailLinks_.append(link);
    openMailLink(link);
}

void ShareSheet::openMailLink(const QUrl& link) { QDesktopServices::openUrl(link); }
