#include "app_pages/goals/loans/loan_strings.h"

QString LoanStrings::deleteLoansTitle(int count, const FFLocalizations& l) {
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete lend/borrow record") + s + QStringLiteral("?"),
        .esText = QStringLiteral("¿Eliminar registro") + s + QStringLiteral(" de préstamo?"),
        .frText = QStringLiteral("Supprimer ") + (count > 1 ? QStringLiteral("les prêts") : QStringLiteral("le prêt")) +
                  QStringLiteral(" ?"),
        .hiText = QStringLiteral("उधार/ऋण रिकॉर्ड हटाएं?"),
        .idText = QStringLiteral("Hapus catatan pinjam-meminjam?"),
        .jaText = QStringLiteral("貸し借りの記録を削除しますか？"),
        .koText = QStringLiteral("빌려준/빌린 기록을 삭제하시겠습니까?"),
        .viText = QStringLiteral("Xoá bản ghi cho vay/đi vay?"),
        .zhHansText = QStringLiteral("删除借贷记录？"),
        .zhHantText = QStringLiteral("刪除借貸紀錄？")});
}

QString LoanStrings::deleteLoansText(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete ") + n + QStringLiteral(" lend/borrow record") + s +
                  QStringLiteral(" and all related payment history. This action cannot be undone."),
        .esText = QStringLiteral("Esto eliminará permanentemente ") + n + QStringLiteral(" registro") + s +
                  QStringLiteral(" de préstamo y todo su historial de pagos. Esta acción no se puede deshacer."),
        .frText = QStringLiteral("Cela supprimera définitivement ") + n + QStringLiteral(" prêt") + s +
                  QStringLiteral(" et tout l'historique de paiements associé. Cette action est irréversible."),
        .hiText = QStringLiteral("यह ") + n +
                  QStringLiteral(" उधार/ऋण रिकॉर्ड और उनके सभी भुगतान इतिहास को स्थायी रूप से हटा देगा। यह क्रिया पूर्ववत नहीं की जा सकती।"),
        .idText = QStringLiteral("Ini akan menghapus permanen ") + n +
                  QStringLiteral(" catatan pinjam-meminjam beserta seluruh riwayat pembayarannya. Tindakan ini tidak bisa dibatalkan."),
        .jaText = QStringLiteral("貸し借りの記録 ") + n +
                  QStringLiteral(" 件と、その返済履歴がすべて完全に削除されます。この操作は元に戻せません。"),
        .koText = QStringLiteral("빌려준/빌린 기록 ") + n +
                  QStringLiteral("건과 관련된 모든 상환 내역이 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다."),
        .viText = QStringLiteral("Thao tác này sẽ xoá vĩnh viễn ") + n +
                  QStringLiteral(" bản ghi cho vay/đi vay và toàn bộ lịch sử trả nợ liên quan. Không thể hoàn tác."),
        .zhHansText = QStringLiteral("这将永久删除 ") + n + QStringLiteral(" 条借贷记录及其所有还款记录。此操作无法撤销。"),
        .zhHantText = QStringLiteral("這將永久刪除 ") + n + QStringLiteral(" 筆借貸紀錄及其所有還款紀錄。此操作無法復原。")});
}
