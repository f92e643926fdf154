/*
 * Turns a reply's Markdown text into a list of pieces for QML and handles taps on its links. A
 * changed text or font ends in rebuild(), which converts the whole text again and emits the one
 * change signal that data, font and segments share. A tapped link runs as a task of its own: it
 * checks the scheme, asks the reader, and only after a yes hands the address to the opener.
 */
#include "component/chat/markdown_widget/markdown_widget_state.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/url_opener/url_opener.h"
#include "l10n/markdown_strings.h"

namespace {

const QString kTag = QStringLiteral("[Markdown]");

}  // namespace

MarkdownWidgetState::MarkdownWidgetState(QObject* parent) : QObject(parent) { rebuild(); }

void MarkdownWidgetState::setData(const QString& data) {
    if (data == data_) return;
    data_ = data;
    rebuild();
}

void MarkdownWidgetState::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    // A font without a family list is read through its single family name, and an empty first name
    // falls back to Inter. Only the typefaces reach look_; the size of the font given here does
    // not change fontSize().
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    look_.fontFamilies = families.value(0).isEmpty() ? QStringList{QStringLiteral("Inter")} : families;
    rebuild();
}

void MarkdownWidgetState::rebuild() {
    segments_.clear();
    for (const MarkdownSegment& segment : convertMarkdown(data_, look_)) {
        QVariantMap piece;
        piece.insert(QStringLiteral("kind"),
                     segment.kind == MarkdownSegment::Kind::codeBlock ? QStringLiteral("code") : QStringLiteral("text"));
        piece.insert(QStringLiteral("content"), segment.content);
        segments_.append(piece);
    }
    emit segmentsChanged();
}

void MarkdownWidgetState::openLink(const QString& address) { startTask(askAndOpenLink(address), kTag); }

// The address is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the co_await.
QCoro::Task<void> MarkdownWidgetState::askAndOpenLink(QString address) {
    // Strict parsing makes a malformed address invalid instead of quietly repairing it, so it ends
    // in the refusal below.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A reply comes from the network: only pages and mail leave the app from it.
    if (!url.isValid() || !(scheme == u"https" || scheme == u"http" || scheme == u"mailto")) {
        logLine(kTag, QStringLiteral("link not offered: ") + address.left(80));
        co_return;
    }
    ConfirmDialogOptions options;
    options.message = MarkdownStrings::openLinkMessage(address);
    const bool open = co_await showAppConfirmDialog(MarkdownStrings::openLinkConfirm(), MarkdownStrings::openLinkTitle(), options);
    if (!open) co_return;
    if (!UrlOpener::instance().open(address)) logLine(kTag, QStringLiteral("could not open the link"));
}
