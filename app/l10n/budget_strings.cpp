/*
 * Writes the delete confirmation of the budget list, the retry label and the words of an income
 * goal. The confirmation is put together from pieces around a count, with a plural ending where
 * English, Spanish and French need one. Its title and text use the same threshold, so for one
 * count they agree on singular or plural. The income goal words come from the catalogue by key,
 * while the other texts are written here.
 */
#include "l10n/budget_strings.h"

QString BudgetStrings::deleteBudgetsTitle(int count, const FFLocalizations& l) {
    // The ending is "s" from 2 upwards and empty below that. French uses it twice, on the article
    // and the noun: 1 gives "Supprimer le budget?" and 2 gives "Supprimer les budgets?". The
    // languages after French do not use it, since their title is the same for any count.
    const QString s = count >= 2 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete budget") + s + QStringLiteral("?"),
        .esText = QStringLiteral("¿Eliminar presupuesto") + s + QStringLiteral("?"),
        .frText = QStringLiteral("Supprimer le") + s + QStringLiteral(" budget") + s + QStringLiteral("?"),
        .hiText = QStringLiteral("बजट हटाएं?"),
        .idText = QStringLiteral("Hapus anggaran?"),
        .jaText = QStringLiteral("予算を削除しますか？"),
        .koText = QStringLiteral("예산을 삭제하시겠습니까?"),
        .viText = QStringLiteral("Xoá ngân sách?"),
        .zhHansText = QStringLiteral("删除预算？"),
        .zhHantText = QStringLiteral("刪除預算？")});
}

QString BudgetStrings::deleteBudgetsText(int count, const FFLocalizations& l) {
    // The number appears in all ten languages, the plural ending only in the first three. The
    // pieces carry their own spaces around the number, so those must survive an edit: 2 gives
    // "delete 2 budgets" and 1 gives "delete 1 budget".
    const QString n = QString::number(count);
    const QString s = count >= 2 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete ") + n + QStringLiteral(" budget") + s +
                  QStringLiteral(". This action cannot be undone."),
        .esText = QStringLiteral("Esto eliminará permanentemente ") + n + QStringLiteral(" presupuesto") + s +
                  QStringLiteral(". Esta acción no se puede deshacer."),
        .frText = QStringLiteral("Cela supprimera définitivement ") + n + QStringLiteral(" budget") + s +
                  QStringLiteral(". Cette action est irréversible."),
        .hiText = QStringLiteral("यह ") + n + QStringLiteral(" बजट को स्थायी रूप से हटा देगा। यह क्रिया पूर्ववत नहीं की जा सकती।"),
        .idText = QStringLiteral("Ini akan menghapus permanen ") + n +
                  QStringLiteral(" anggaran. Tindakan ini tidak bisa dibatalkan."),
        .jaText = QStringLiteral("これにより ") + n + QStringLiteral(" 件の予算が完全に削除されます。この操作は元に戻せません。"),
        .koText = QStringLiteral("이렇게 하면 예산 ") + n + QStringLiteral("개가 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다."),
        .viText = QStringLiteral("Thao tác này sẽ xoá vĩnh viễn ") + n + QStringLiteral(" ngân sách. Không thể hoàn tác."),
        .zhHansText = QStringLiteral("这将永久删除 ") + n + QStringLiteral(" 个预算。此操作无法撤消。"),
        .zhHantText = QStringLiteral("這將永久刪除 ") + n + QStringLiteral(" 個預算。此操作無法撤消。")});
}

QString BudgetStrings::retry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Try again"),
                                           .esText = QStringLiteral("Reintentar"),
                                           .frText = QStringLiteral("Réessayer"),
                                           .hiText = QStringLiteral("फिर से कोशिश करें"),
                                           .idText = QStringLiteral("Coba lagi"),
                                           .jaText = QStringLiteral("再試行"),
                                           .koText = QStringLiteral("다시 시도"),
                                           .viText = QStringLiteral("Thử lại"),
                                           .zhHansText = QStringLiteral("重试"),
                                           .zhHantText = QStringLiteral("重試")});
}

// passed only chooses the key. As the words stand between two other parts, the spaces at their
// ends belong to the catalogue texts.
QString BudgetStrings::incomeGoalWording(bool passed, const FFLocalizations& l) {
    return l.getText(passed ? QStringLiteral("ber7khp8") : QStringLiteral("6u6b8blt"));
}
