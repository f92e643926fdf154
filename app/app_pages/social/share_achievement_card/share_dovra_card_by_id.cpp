/*
 * Takes a picture of the item registered under a key and passes it to the system's share sheet,
 * reducing the ways this can end to one bool. The steps run strictly in turn: find the item, let
 * it redraw, render it, then share the PNG with the text.
 */
#include "app_pages/social/share_achievement_card/share_dovra_card_by_id.h"

#include <QDebug>
#include <chrono>
#include <qcoro/qcorotimer.h>

#include "kivo/presenter/app_presenter.h"
#include "l10n/share_achievement_strings.h"
#include "platform/item_capture/capture_boundary.h"
#include "platform/item_capture/item_png_capture.h"
#include "platform/share/share_sheet.h"

namespace {
constexpr double kPixelRatio = 3;
// Lets the card draw the frame the tap changed before it is rendered.
constexpr std::chrono::milliseconds kSettle{30};
}  // namespace

// Both strings are taken by value, so they live in the coroutine's frame across the awaits below.
QCoro::Task<bool> shareDovraCardById(QString shareText, QString boundaryKey) {
    try {
        if (!CaptureBoundary::find(boundaryKey)) {
            qDebug().noquote() << QStringLiteral("shareDovraCardById: No widget found for boundaryId=\"%1\".").arg(boundaryKey);
            co_return false;
        }
        co_await QCoro::sleepFor(kSettle);
        // The boundary is looked up again after the pause, so no pointer from before it is used
        // once the item may have gone.
        const std::optional<CapturedPng> picture = co_await captureItemPng(CaptureBoundary::find(boundaryKey), kPixelRatio);
        if (!picture) {
            showAppSnackBar(ShareAchievementStrings::pictureFailed());
            co_return false;
        }
        // Built before the await: g++ 12 mishandles braced lists inside a co_await.
        QList<SharedFile> files;
        files.append(SharedFile{picture->png, QStringLiteral("image/png")});
        const QRectF origin = picture->screenRect;
        const ShareOutcome outcome = co_await ShareSheet::instance().shareFiles(std::move(files), shareText, origin);
        // Outcomes other than Success all come back as false.
        co_return outcome == ShareOutcome::Success;
    } catch (const std::exception& e) {
        // An exception ends as a log line and false, so an awaiting caller gets an answer and can
        // run its own clean-up.
        qDebug().noquote() << QStringLiteral("shareDovraCardById error: ") + QString::fromUtf8(e.what()) + u'\n';
        co_return false;
    }
}
