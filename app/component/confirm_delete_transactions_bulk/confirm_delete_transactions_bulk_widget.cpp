/*
 * Asks the user before several transactions are deleted. The dialog's texts are built first, then
 * the coroutine waits for the answer, runs the callback on a yes and returns the choice. The
 * deleting itself is left to the callback or the caller.
 */
#include "confirm_delete_transactions_bulk_widget.h"

#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"

// The callback is taken by value, so the coroutine keeps its own copy through the wait; a
// reference could outlive what it points to.
QCoro::Task<bool> ConfirmDeleteTransactionsBulkWidget::show(int count, std::function<void()> onConfirm) {
    ConfirmDialogOptions options;
    options.message = _buildDescription(count);
    options.cancelText = AppStrings::cancel();
    options.destructive = true;
    // The button label goes before the title. Both are strings, so swapping them would still
    // compile.
    const bool confirmed = co_await showAppConfirmDialog(confirmLabel(), title(), std::move(options));
    // An empty callback is allowed for callers that only use the result. A given one has returned
    // before the caller sees true.
    if (confirmed && onConfirm) onConfirm();
    co_return confirmed;
}

QString ConfirmDeleteTransactionsBulkWidget::title(const FFLocalizations& l) {
    // Designated initializers must follow the order in which VariableTexts declares its fields, so
    // a new language goes in at its declared place.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete transactions?"),
        .esText = QStringLiteral("¿Eliminar transacciones?"),
        .frText = QStringLiteral("Supprimer les transactions ?"),
        .hiText = QStringLiteral("लेनदेन हटाएँ?"),
        .idText = QStringLiteral("Hapus transaksi?"),
        .jaText = QStringLiteral("取引を削除しますか？"),
        .koText = QStringLiteral("거래를 삭제할까요?"),
        .viText = QStringLiteral("Xóa giao dịch?"),
        .zhHansText = QStringLiteral("删除交易？"),
        .zhHantText = QStringLiteral("刪除交易？")});
}

QString ConfirmDeleteTransactionsBulkWidget::_buildDescription(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    // One form serves 0 and 1, the other 2 and up: 1 gives "transacción", 3 gives "transacciones".
    const bool plural = count >= 2;
    // Each text is filled in before one is chosen. Passing both values to a single arg call
    // replaces %1 and %2 in one pass. The texts that take only the number read the same for one
    // and for many; in Hindi it is the verb that changes, not the noun.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete %1 transaction%2. This action cannot be undone.")
                      .arg(n, plural ? QStringLiteral("s") : QString()),
        // Spanish drops the accent in the plural ("transacciones").
        .esText = QStringLiteral("Esto eliminará permanentemente %1 %2. Esta acción no se puede deshacer.")
                      .arg(n, plural ? QStringLiteral("transacciones") : QStringLiteral("transacción")),
        .frText = QStringLiteral("Cela supprimera définitivement %1 transaction%2. Cette action est irréversible.")
                      .arg(n, plural ? QStringLiteral("s") : QString()),
        .hiText = QStringLiteral("इससे %1 लेनदेन स्थायी रूप से %2। यह कार्रवाई पूर्ववत नहीं की जा सकती।")
                      .arg(n, plural ? QStringLiteral("हट जाएँगे") : QStringLiteral("हट जाएगा")),
        .idText = QStringLiteral("Ini akan menghapus %1 transaksi secara permanen. Tindakan ini tidak dapat dibatalkan.").arg(n),
        .jaText = QStringLiteral("%1件の取引が完全に削除されます。この操作は元に戻せません。").arg(n),
        .koText = QStringLiteral("거래 %1건이 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.").arg(n),
        .viText = QStringLiteral("Thao tác này sẽ xóa vĩnh viễn %1 giao dịch. Không thể hoàn tác hành động này.").arg(n),
        .zhHansText = QStringLiteral("这将永久删除 %1 笔交易。此操作无法撤销。").arg(n),
        .zhHantText = QStringLiteral("這將永久刪除 %1 筆交易。此操作無法復原。").arg(n)});
}

QString ConfirmDeleteTransactionsBulkWidget::confirmLabel(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Confirm"),
        .esText = QStringLiteral("Eliminar"),
        .frText = QStringLiteral("Supprimer"),
        .hiText = QStringLiteral("हटाएँ"),
        .idText = QStringLiteral("Hapus"),
        .jaText = QStringLiteral("削除"),
        .koText = QStringLiteral("삭제"),
        .viText = QStringLiteral("Xóa"),
        .zhHansText = QStringLiteral("删除"),
        .zhHantText = QStringLiteral("刪除")});
}
