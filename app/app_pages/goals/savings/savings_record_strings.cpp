#include "app_pages/goals/savings/savings_record_strings.h"

QString SavingsRecordStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Currency not matching"),
        .esText = QStringLiteral("La moneda no coincide"),
        .frText = QStringLiteral("Devise non correspondante"),
        .hiText = QStringLiteral("मुद्रा मेल नहीं खा रही है"),
        .idText = QStringLiteral("Mata uang tidak cocok"),
        .jaText = QStringLiteral("通貨が一致しません"),
        .koText = QStringLiteral("통화가 일치하지 않습니다"),
        .viText = QStringLiteral("Tiền tệ không khớp"),
        .zhHansText = QStringLiteral("货币不匹配"),
        .zhHantText = QStringLiteral("貨幣不匹配")});
}

QString SavingsRecordStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please note that your savings currency is different with this wallet currency. But you "
                                 "can still continue the transfer if you wish."),
        .esText = QStringLiteral("Ten en cuenta que la moneda de tu ahorro es diferente a la de esta billetera. Pero "
                                 "puedes continuar con la transferencia si lo deseas."),
        .frText = QStringLiteral("Veuillez noter que la devise de votre épargne est différente de celle de ce "
                                 "portefeuille. Cependant, vous pouvez poursuivre le transfert si vous le souhaitez."),
        .hiText = QStringLiteral("कृपया ध्यान दें कि आपकी बचत की मुद्रा इस वॉलेट की मुद्रा से अलग है। लेकिन यदि आप चाहें "
                                 "तो ट्रांसफर जारी रख सकते हैं।"),
        .idText = QStringLiteral("Perlu diketahui, mata uang tabunganmu berbeda dengan mata uang dompet ini. Tapi kamu "
                                 "tetap bisa melanjutkan transfernya kalau mau."),
        .jaText = QStringLiteral("貯金の通貨がこのウォレットの通貨と異なりますのでご注意ください。ただし、ご希望であれば送金を続行できます。"),
        .koText = QStringLiteral("저축 통화가 이 지갑의 통화와 다름을 유의하세요. 원하신다면 계속 이체할 수 있습니다."),
        .viText = QStringLiteral("Xin lưu ý rằng tiền tệ của khoản tiết kiệm khác với tiền tệ của ví này. Tuy nhiên, "
                                 "bạn vẫn có thể tiếp tục chuyển nếu muốn."),
        .zhHansText = QStringLiteral("请注意，您的储蓄货币与该钱包的货币不同。但如果您愿意，仍可继续转账。"),
        .zhHantText = QStringLiteral("請注意，您的儲蓄貨幣與此錢包的貨幣不同。但如果您願意，仍可繼續轉帳。")});
}

QString SavingsRecordStrings::legMessageIn(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Transfer to savings"),
        .esText = QStringLiteral("Transferir a ahorros"),
        .frText = QStringLiteral("Transférer vers épargne"),
        .hiText = QStringLiteral("बचत में ट्रांसफर करें"),
        .idText = QStringLiteral("Transfer ke tabungan"),
        .jaText = QStringLiteral("貯金に振替"),
        .koText = QStringLiteral("저축으로 이체"),
        .viText = QStringLiteral("Chuyển vào tiết kiệm"),
        .zhHansText = QStringLiteral("转账到储蓄"),
        .zhHantText = QStringLiteral("轉帳到儲蓄")});
}

QString SavingsRecordStrings::legMessageOut(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Great job! You have now added to your savings!"),
        .esText = QStringLiteral("¡Buen trabajo! ¡Ya has añadido a tus ahorros!"),
        .frText = QStringLiteral("Bravo ! Vous avez ajouté à votre épargne !"),
        .hiText = QStringLiteral("शाबाश! आपने अपनी बचत में जोड़ दिया है!"),
        .idText = QStringLiteral("Kerja bagus! Tabunganmu sudah bertambah!"),
        .jaText = QStringLiteral("よくやったね！貯金に追加されました！"),
        .koText = QStringLiteral("잘했어요! 저축에 금액이 추가되었습니다!"),
        .viText = QStringLiteral("Làm tốt lắm! Bạn đã thêm vào tiết kiệm của mình rồi!"),
        .zhHansText = QStringLiteral("干得好！你已经把钱存入储蓄了！"),
        .zhHantText = QStringLiteral("做得好！你已經把錢存入儲蓄了！")});
}

QString SavingsRecordStrings::goalGoneTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Savings goal not found"),
        .esText = QStringLiteral("Meta de ahorro no encontrada"),
        .frText = QStringLiteral("Objectif d’épargne introuvable"),
        .hiText = QStringLiteral("बचत लक्ष्य नहीं मिला"),
        .idText = QStringLiteral("Target tabungan tidak ditemukan"),
        .jaText = QStringLiteral("貯金目標が見つかりません"),
        .koText = QStringLiteral("저축 목표를 찾을 수 없습니다"),
        .viText = QStringLiteral("Không tìm thấy mục tiêu tiết kiệm"),
        .zhHansText = QStringLiteral("找不到储蓄目标"),
        .zhHantText = QStringLiteral("找不到儲蓄目標")});
}

QString SavingsRecordStrings::goalGoneMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This savings goal has been deleted or is no longer yours."),
        .esText = QStringLiteral("Esta meta de ahorro se ha eliminado o ya no es tuya."),
        .frText = QStringLiteral("Cet objectif d’épargne a été supprimé ou ne vous appartient plus."),
        .hiText = QStringLiteral("यह बचत लक्ष्य हटा दिया गया है या अब आपका नहीं है।"),
        .idText = QStringLiteral("Target tabungan ini sudah dihapus atau bukan milikmu lagi."),
        .jaText = QStringLiteral("この貯金目標は削除されたか、あなたのものではなくなりました。"),
        .koText = QStringLiteral("이 저축 목표는 삭제되었거나 더 이상 내 것이 아닙니다."),
        .viText = QStringLiteral("Mục tiêu tiết kiệm này đã bị xoá hoặc không còn là của bạn."),
        .zhHansText = QStringLiteral("该储蓄目标已被删除或已不属于你。"),
        .zhHantText = QStringLiteral("此儲蓄目標已被刪除或已不屬於你。")});
}
