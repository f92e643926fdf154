#include "app_pages/goals/savings/savings_strings.h"

QString SavingsStrings::daysLeft(int days, const FFLocalizations& l) {
    const QString d = QString::number(days);
    return l.getVariableText(VariableTexts{
        .enText = d + QStringLiteral(" days left to savings goal date"),
        .esText = QStringLiteral("Quedan ") + d + QStringLiteral(" días para la fecha de ahorro objetivo"),
        .frText = QStringLiteral("Il reste ") + d + QStringLiteral(" jours avant la date de l’objectif d’épargne"),
        .hiText = QStringLiteral("बचत लक्ष्य की तारीख तक ") + d + QStringLiteral(" दिन शेष हैं"),
        .idText = d + QStringLiteral(" hari lagi menuju tanggal target tabungan"),
        .jaText = QStringLiteral("貯金目標日まであと ") + d + QStringLiteral(" 日"),
        .koText = QStringLiteral("저축 목표일까지 ") + d + QStringLiteral(" 일 남았습니다"),
        .viText = d + QStringLiteral(" ngày đến hạn mục tiêu tiết kiệm"),
        .zhHansText = QStringLiteral("距离储蓄目标日期还有 ") + d + QStringLiteral(" 天"),
        .zhHantText = QStringLiteral("距離儲蓄目標日期還有 ") + d + QStringLiteral(" 天")});
}

QString SavingsStrings::deleteGoalsTitle(int count, const FFLocalizations& l) {
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete savings goal") + s + QStringLiteral("?"),
        .esText = QStringLiteral("¿Eliminar meta") + s + QStringLiteral(" de ahorro?"),
        .frText = QStringLiteral("Supprimer l'objectif d'épargne?"),
        .hiText = QStringLiteral("बचत लक्ष्य हटाएं?"),
        .idText = QStringLiteral("Hapus target tabungan?"),
        .jaText = QStringLiteral("貯蓄目標を削除しますか？"),
        .koText = QStringLiteral("저축 목표를 삭제하시겠습니까?"),
        .viText = QStringLiteral("Xoá mục tiêu tiết kiệm?"),
        .zhHansText = QStringLiteral("删除储蓄目标？"),
        .zhHantText = QStringLiteral("刪除儲蓄目標？")});
}

QString SavingsStrings::deleteGoalsText(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete ") + n + QStringLiteral(" savings goal") + s +
                  QStringLiteral(". This action cannot be undone."),
        .esText = QStringLiteral("Esto eliminará permanentemente ") + n + QStringLiteral(" meta") + s +
                  QStringLiteral(" de ahorro. Esta acción no se puede deshacer."),
        .frText = QStringLiteral("Cela supprimera définitivement ") + n + QStringLiteral(" objectif") + s +
                  QStringLiteral(" d'épargne. Cette action est irréversible."),
        .hiText = QStringLiteral("यह ") + n +
                  QStringLiteral(" बचत लक्ष्य को स्थायी रूप से हटा देगा। यह क्रिया पूर्ववत नहीं की जा सकती।"),
        .idText = QStringLiteral("Ini akan menghapus permanen ") + n +
                  QStringLiteral(" target tabungan. Tindakan ini tidak bisa dibatalkan."),
        .jaText = QStringLiteral("これにより ") + n + QStringLiteral(" 件の貯蓄目標が完全に削除されます。この操作は元に戻せません。"),
        .koText = QStringLiteral("이렇게 하면 저축 목표 ") + n +
                  QStringLiteral("개가 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다."),
        .viText = QStringLiteral("Thao tác này sẽ xoá vĩnh viễn ") + n + QStringLiteral(" mục tiêu tiết kiệm. Không thể hoàn tác."),
        .zhHansText = QStringLiteral("这将永久删除 ") + n + QStringLiteral(" 个储蓄目标。此操作无法撤消。"),
        .zhHantText = QStringLiteral("這將永久刪除 ") + n + QStringLiteral(" 個儲蓄目標。此操作無法撤消。")});
}

QString SavingsStrings::removeQuestion(const QString& title, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Are you sure you want to remove ") + title + QStringLiteral("?"),
        .esText = QStringLiteral("¿Estás seguro de que deseas eliminar ") + title + QStringLiteral("?"),
        .frText = QStringLiteral("Êtes-vous sûr de vouloir supprimer ") + title + QStringLiteral("?"),
        .hiText = QStringLiteral("क्या आप वाकई ") + title + QStringLiteral(" को हटाना चाहते हैं?"),
        .idText = QStringLiteral("Kamu yakin mau menghapus ") + title + QStringLiteral("?"),
        .jaText = title + QStringLiteral(" を削除してもよろしいですか？"),
        .koText = title + QStringLiteral(" 을(를) 삭제하시겠습니까?"),
        .viText = QStringLiteral("Bạn có chắc chắn muốn xoá ") + title + QStringLiteral(" không?"),
        .zhHansText = QStringLiteral("您确定要删除 ") + title + QStringLiteral(" 吗？"),
        .zhHantText = QStringLiteral("您確定要刪除 ") + title + QStringLiteral(" 嗎？")});
}
