#include "app_pages/goals/debts/debt_strings.h"

QString DebtStrings::deleteDebtsTitle(int count, const FFLocalizations& l) {
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete debt") + s + QStringLiteral("?"),
        .esText = QStringLiteral("¿Eliminar deuda") + s + QStringLiteral("?"),
        .frText = QStringLiteral("Supprimer la dette ?"),
        .hiText = QStringLiteral("कर्ज़ हटाएं?"),
        .idText = QStringLiteral("Hapus utang?"),
        .jaText = QStringLiteral("借金を削除しますか？"),
        .koText = QStringLiteral("부채를 삭제하시겠습니까?"),
        .viText = QStringLiteral("Xoá khoản nợ?"),
        .zhHansText = QStringLiteral("删除债务？"),
        .zhHantText = QStringLiteral("刪除債務？")});
}

QString DebtStrings::deleteDebtsText(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete ") + n + QStringLiteral(" debt") + s +
                  QStringLiteral(". This action cannot be undone."),
        .esText = QStringLiteral("Esto eliminará permanentemente ") + n + QStringLiteral(" deuda") + s +
                  QStringLiteral(". Esta acción no se puede deshacer."),
        .frText = QStringLiteral("Cela supprimera définitivement ") + n + QStringLiteral(" dette") + s +
                  QStringLiteral(". Cette action est irréversible."),
        .hiText = QStringLiteral("यह ") + n + QStringLiteral(" कर्ज़ को स्थायी रूप से हटा देगा। यह क्रिया पूर्ववत नहीं की जा सकती।"),
        .idText = QStringLiteral("Ini akan menghapus permanen ") + n + QStringLiteral(" utang. Tindakan ini tidak dapat dibatalkan."),
        .jaText = n + QStringLiteral("件の借金を完全に削除します。この操作は元に戻せません。"),
        .koText = QStringLiteral("부채 ") + n + QStringLiteral("개가 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다."),
        .viText = QStringLiteral("Thao tác này sẽ xoá vĩnh viễn ") + n + QStringLiteral(" khoản nợ. Không thể hoàn tác."),
        .zhHansText = QStringLiteral("这将永久删除 ") + n + QStringLiteral(" 笔债务。此操作无法撤销。"),
        .zhHantText = QStringLiteral("這將永久刪除 ") + n + QStringLiteral(" 筆債務。此操作無法復原。")});
}

QString DebtStrings::daysLeft(int days, const FFLocalizations& l) {
    const QString n = QString::number(days);
    return l.getVariableText(VariableTexts{
        .enText = n + QStringLiteral(" days left to debt clearance date"),
        .esText = QStringLiteral("Quedan ") + n + QStringLiteral(" días para la fecha de liquidación"),
        .frText = n + QStringLiteral(" jours restants avant la date de remboursement"),
        .hiText = QStringLiteral("कर्ज़ चुकाने की तारीख में ") + n + QStringLiteral(" दिन बाकी"),
        .idText = n + QStringLiteral(" hari lagi menuju tanggal pelunasan"),
        .jaText = QStringLiteral("完済日まであと") + n + QStringLiteral("日"),
        .koText = QStringLiteral("상환 목표일까지 ") + n + QStringLiteral("일 남음"),
        .viText = QStringLiteral("Còn ") + n + QStringLiteral(" ngày đến hạn trả nợ"),
        .zhHansText = QStringLiteral("距离还清日期还有 ") + n + QStringLiteral(" 天"),
        .zhHantText = QStringLiteral("距離還清日期還有 ") + n + QStringLiteral(" 天")});
}

QString DebtStrings::clearedLine(const QString& amount, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Well done! You have cleared the debt of ") + amount,
        .esText = QStringLiteral("¡Bien hecho! Has saldado la deuda de ") + amount,
        .frText = QStringLiteral("Bravo ! Vous avez remboursé la dette de ") + amount,
        .hiText = QStringLiteral("बहुत बढ़िया! आपने ") + amount + QStringLiteral(" का कर्ज़ चुका दिया"),
        .idText = QStringLiteral("Kerja bagus! Kamu telah melunasi utang sebesar ") + amount,
        .jaText = QStringLiteral("よくできました！") + amount + QStringLiteral("の借金を完済しました"),
        .koText = QStringLiteral("잘했어요! ") + amount + QStringLiteral("의 부채를 모두 갚았어요"),
        .viText = QStringLiteral("Làm tốt lắm! Bạn đã trả hết khoản nợ ") + amount,
        .zhHansText = QStringLiteral("做得好！你已还清 ") + amount + QStringLiteral(" 的债务"),
        .zhHantText = QStringLiteral("做得好！你已還清 ") + amount + QStringLiteral(" 的債務")});
}

QString DebtStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please note that your debt currency is different with this wallet currency. But you "
                                 "can still continue the transfer if you wish."),
        .esText = QStringLiteral("Ten en cuenta que la moneda de tu deuda es diferente a la de esta billetera. Pero "
                                 "puedes continuar con la transferencia si lo deseas."),
        .frText = QStringLiteral("Veuillez noter que la devise de votre dette est différente de celle de ce "
                                 "portefeuille. Cependant, vous pouvez poursuivre le transfert si vous le souhaitez."),
        .hiText = QStringLiteral("कृपया ध्यान दें कि आपके कर्ज़ की मुद्रा इस वॉलेट की मुद्रा से अलग है। लेकिन यदि आप चाहें "
                                 "तो ट्रांसफर जारी रख सकते हैं।"),
        .idText = QStringLiteral("Perlu diketahui, mata uang utangmu berbeda dengan mata uang dompet ini. Tapi kamu "
                                 "tetap bisa melanjutkan transfernya kalau mau."),
        .jaText = QStringLiteral("借金の通貨がこのウォレットの通貨と異なりますのでご注意ください。ただし、ご希望であれば送金を続行できます。"),
        .koText = QStringLiteral("부채 통화가 이 지갑의 통화와 다름을 유의하세요. 원하신다면 계속 이체할 수 있습니다."),
        .viText = QStringLiteral("Xin lưu ý rằng tiền tệ của khoản nợ khác với tiền tệ của ví này. Tuy nhiên, "
                                 "bạn vẫn có thể tiếp tục chuyển nếu muốn."),
        .zhHansText = QStringLiteral("请注意，您的债务货币与该钱包的货币不同。但如果您愿意，仍可继续转账。"),
        .zhHantText = QStringLiteral("請注意，您的債務貨幣與此錢包的貨幣不同。但如果您願意，仍可繼續轉帳。")});
}

QString DebtStrings::legMessageIn(const QString& title, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Transfer to debt (") + title + QStringLiteral(")"),
        .esText = QStringLiteral("Transferencia a deuda (") + title + QStringLiteral(")"),
        .frText = QStringLiteral("Transfert vers la dette (") + title + QStringLiteral(")"),
        .hiText = QStringLiteral("कर्ज़ में ट्रांसफ़र (") + title + QStringLiteral(")"),
        .idText = QStringLiteral("Transfer ke utang (") + title + QStringLiteral(")"),
        .jaText = QStringLiteral("借金への振替（") + title + QStringLiteral("）"),
        .koText = QStringLiteral("부채로 이체 (") + title + QStringLiteral(")"),
        .viText = QStringLiteral("Chuyển vào khoản nợ (") + title + QStringLiteral(")"),
        .zhHansText = QStringLiteral("转入债务（") + title + QStringLiteral("）"),
        .zhHantText = QStringLiteral("轉入債務（") + title + QStringLiteral("）")});
}

QString DebtStrings::legMessageOut(const QString& amount, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Great job! You have now cleared ") + amount + QStringLiteral(" of your debt."),
        .esText = QStringLiteral("¡Buen trabajo! Ya has saldado ") + amount + QStringLiteral(" de tu deuda."),
        .frText = QStringLiteral("Bravo ! Vous avez remboursé ") + amount + QStringLiteral(" de votre dette."),
        .hiText = QStringLiteral("बहुत बढ़िया! आपने अपने कर्ज़ का ") + amount + QStringLiteral(" चुका दिया है।"),
        .idText = QStringLiteral("Kerja bagus! Kamu telah melunasi ") + amount + QStringLiteral(" dari utangmu."),
        .jaText = QStringLiteral("すばらしい！借金のうち") + amount + QStringLiteral("を返済しました。"),
        .koText = QStringLiteral("잘했어요! 부채 중 ") + amount + QStringLiteral("을(를) 갚았어요."),
        .viText = QStringLiteral("Tuyệt vời! Bạn đã trả được ") + amount + QStringLiteral(" khoản nợ."),
        .zhHansText = QStringLiteral("干得好！你已还清 ") + amount + QStringLiteral(" 的债务。"),
        .zhHantText = QStringLiteral("做得好！你已還清 ") + amount + QStringLiteral(" 的債務。")});
}

QString DebtStrings::debtGoneTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Debt not found"),
        .esText = QStringLiteral("Deuda no encontrada"),
        .frText = QStringLiteral("Dette introuvable"),
        .hiText = QStringLiteral("कर्ज़ नहीं मिला"),
        .idText = QStringLiteral("Utang tidak ditemukan"),
        .jaText = QStringLiteral("借金が見つかりません"),
        .koText = QStringLiteral("부채를 찾을 수 없습니다"),
        .viText = QStringLiteral("Không tìm thấy khoản nợ"),
        .zhHansText = QStringLiteral("未找到债务"),
        .zhHantText = QStringLiteral("找不到債務")});
}

QString DebtStrings::debtGoneMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This debt was deleted or is no longer yours."),
        .esText = QStringLiteral("Esta deuda se eliminó o ya no es tuya."),
        .frText = QStringLiteral("Cette dette a été supprimée ou ne vous appartient plus."),
        .hiText = QStringLiteral("यह कर्ज़ हटा दिया गया है या अब आपका नहीं है।"),
        .idText = QStringLiteral("Utang ini sudah dihapus atau bukan milikmu lagi."),
        .jaText = QStringLiteral("この借金は削除されたか、あなたのものではなくなりました。"),
        .koText = QStringLiteral("이 부채는 삭제되었거나 더 이상 회원님의 것이 아닙니다."),
        .viText = QStringLiteral("Khoản nợ này đã bị xoá hoặc không còn là của bạn."),
        .zhHansText = QStringLiteral("该债务已被删除或不再属于你。"),
        .zhHantText = QStringLiteral("此債務已被刪除或不再屬於你。")});
}
