/*
 * Records each copied text or picture and then hands it to an overridable step that reaches the
 * system clipboard.
 */
#include "platform/clipboard/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
Clipboard* installed = nullptr;
}

// Only the pointer of an installed clipboard is kept, so it must stay alive until another, or
// nullptr, is installed.
Clipboard& Clipboard::instance() {
    static Clipboard system;
    return installed ? *installed : system;
}

void Clipboard::install(Clipboard* clipboard) { installed = clipboard; }

void Clipboard::setText(const QString& text) {
    copied_.append(text);
    putOnSystemClipboard(text);
}

void Clipboard::setImage(const QImage& image) {
    copiedImages_.append(image);
    putImageOnSystemClipboard(image);
}

// Asks the system, not the record, so text copied by other programs is returned too.
QString Clipboard::text() const { return readSystemClipboard(); }

void Clipboard::putOnSystemClipboard(const QString& text) {
    if (QClipboard* board = QGuiApplication::clipboard()) board->setText(text);
}

QString Clipboard::readSystemClipboard() const {
    // Without a clipboard the result is an empty string.
    QClipboard* board = QGuiApplication::clipboard();
    return board ? board->text() : QString();
}

void Clipboard::putImageOnSystemClipboard(const QImage& image) {
    if (QClipboard* board = QGuiApplication::clipboard()) board->setImage(image);
}
