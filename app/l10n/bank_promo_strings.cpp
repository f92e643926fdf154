/*
 * Supplies the two lines of the bank sync promotion, a question and its answer, each picked by
 * getVariableText from a full set of translations.
 */
#include "l10n/bank_promo_strings.h"

// The space before the French question mark is normal French punctuation and should stay.
QString BankPromoStrings::title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tired of typing every transaction?"),
        .esText = QStringLiteral("¿Cansado de escribir cada transacción?"),
        .frText = QStringLiteral("Marre de saisir chaque transaction ?"),
        .hiText = QStringLiteral("हर लेनदेन टाइप करते-करते थक गए?"),
        .idText = QStringLiteral("Lelah mengetik setiap transaksi?"),
        .jaText = QStringLiteral("取引を毎回入力するのに疲れていませんか？"),
        .koText = QStringLiteral("거래를 일일이 입력하기 지치셨나요?"),
        .viText = QStringLiteral("Mệt vì phải nhập từng giao dịch?"),
        .zhHansText = QStringLiteral("厌倦了逐笔输入交易？"),
        .zhHantText = QStringLiteral("厭倦了逐筆輸入交易？")});
}

// Reads on from title: "they" means the transactions named there. Spanish "solas" and French
// "elles" are feminine to agree with that noun, so rewording title can break this line.
QString BankPromoStrings::subtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Connect your bank and they add themselves"),
        .esText = QStringLiteral("Conecta tu banco y se añaden solas"),
        .frText = QStringLiteral("Connectez votre banque et elles s'ajoutent toutes seules"),
        .hiText = QStringLiteral("अपना बैंक जोड़ें और वे खुद जुड़ जाएँगे"),
        .idText = QStringLiteral("Hubungkan bank Anda dan transaksi masuk sendiri"),
        .jaText = QStringLiteral("銀行を接続すれば自動で追加されます"),
        .koText = QStringLiteral("은행을 연결하면 알아서 추가돼요"),
        .viText = QStringLiteral("Kết nối ngân hàng và giao dịch tự được thêm vào"),
        .zhHansText = QStringLiteral("连接银行，交易自动添加"),
        .zhHantText = QStringLiteral("連結銀行，交易自動新增")});
}
