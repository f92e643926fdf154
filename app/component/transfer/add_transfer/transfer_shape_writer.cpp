/*
 * Stores one or two rows as separate requests, so a half-finished pair is undone by deleting what
 * was already stored. The ids tie the steps together: the first insert yields the id the partner
 * carries, and the partner's id then goes back into the first row.
 */
#include "component/transfer/add_transfer/transfer_shape_writer.h"

#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "repositories/input_repository.h"

namespace {

const QString kTag = QStringLiteral("[Transfer]");

QCoro::Task<void> undo(InputRepository& inputs, QList<qint64> ids) {
    try {
        co_await inputs.deleteConfirmedByServerIds(ids);
    } catch (const std::exception& e) {
        // The original failure is what the user hears about; this one only in the log.
        logLine(kTag, QStringLiteral("could not delete a partly written transfer: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace

QCoro::Task<WrittenTransferShape> writeTransferShape(InputRepository& inputs, TransferShape shape) {
    WrittenTransferShape written;
    // Outside the try, as there is no id yet to delete by; a failure goes straight to the caller.
    written.first = co_await inputs.insertConfirmed(shape.first);
    DovraAnalytics::transactionRowAdded(shape.source, shape.first);
    if (!shape.second) co_return written;
    const qint64 firstId = written.first.id();
    bool failed = false;
    std::exception_ptr failure;
    std::optional<qint64> secondId;
    try {
        QJsonObject partner = *shape.second;
        partner.insert(QStringLiteral("linking_transfer_id"), firstId);
        InputRow second = co_await inputs.insertConfirmed(partner);
        DovraAnalytics::transactionRowAdded(shape.source, partner);
        secondId = second.id();
        written.second = second;
        QJsonObject match;
        match.insert(QStringLiteral("id"), firstId);
        QJsonObject link;
        link.insert(QStringLiteral("linking_transfer_id"), *secondId);
        co_await inputs.updateConfirmedWhere(match, link);
        // With ids 10 and 11, the partner was inserted with link 10 and the stored first row now
        // links to 11; the returned copy is brought into line.
        written.first.data().insert(QStringLiteral("linking_transfer_id"), *secondId);
    } catch (...) {
        // A handler cannot co_await, so the failure is kept and the undo runs after it.
        failed = true;
        failure = std::current_exception();
    }
    if (failed) {
        QList<qint64> ids{firstId};
        if (secondId) ids.append(*secondId);
        co_await undo(inputs, ids);
        std::rethrow_exception(failure);
    }
    co_return written;
}
