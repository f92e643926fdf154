/*
 * Builds the transactions pages' texts from literals in the code instead of looking them up by
 * key. Each method fills the ten language fields of a VariableTexts and lets the given
 * localizations choose among them. The methods keep no state, and the default argument is
 * evaluated at each call, so a text follows the language at the moment it is asked for. A text
 * already handed out does not change with the language; the caller has to ask again.
 */
#include "transaction_texts.h"

// The number is joined to each language separately because its place differs: 3 gives "3 selected"
// in English, but stands last in Vietnamese and in the middle in Chinese.
QString TransactionTexts::selectedCount(int count, const FFLocalizations& l) {
    // QString::number() writes plain digits without grouping, so 1200 gives "1200 selected".
    const QString n = QString::number(count);
    // Designated initializers must follow the order in which VariableTexts declares its fields, so
    // a language can't be moved or inserted freely. The same holds for the methods below.
    return l.getVariableText(VariableTexts{
        .enText = n + QStringLiteral(" selected"),
        .esText = n + QStringLiteral(" seleccionadas"),
        .frText = n + QStringLiteral(" sélectionnée(s)"),
        .hiText = n + QStringLiteral(" चयनित"),
        .idText = n + QStringLiteral(" dipilih"),
        .jaText = n + QStringLiteral("件選択中"),
        .koText = n + QStringLiteral("개 선택됨"),
        .viText = QStringLiteral("Đã chọn ") + n,
        .zhHansText = QStringLiteral("已选择 ") + n + QStringLiteral(" 项"),
        .zhHantText = QStringLiteral("已選擇 ") + n + QStringLiteral(" 項")});
}

// The wording is plural in the languages that mark it and has no singular form, so it suits a
// count of several wallets.
QString TransactionTexts::viewingWallets(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Viewing ") + n + QStringLiteral(" wallets"),
        .esText = QStringLiteral("Viendo ") + n + QStringLiteral(" billeteras"),
        .frText = QStringLiteral("Affichage de ") + n + QStringLiteral(" portefeuilles"),
        .hiText = n + QStringLiteral(" वॉलेट देख रहे हैं"),
        .idText = QStringLiteral("Melihat ") + n + QStringLiteral(" dompet"),
        .jaText = n + QStringLiteral("つのウォレットを表示中"),
        .koText = QStringLiteral("지갑 ") + n + QStringLiteral("개 보는 중"),
        .viText = QStringLiteral("Đang xem ") + n + QStringLiteral(" ví"),
        .zhHansText = QStringLiteral("正在查看 ") + n + QStringLiteral(" 个钱包"),
        .zhHantText = QStringLiteral("正在檢視 ") + n + QStringLiteral(" 個錢包")});
}

// The sentence repeats neither the search text nor the dates, so it depends on the language alone.
QString TransactionTexts::noSearchMatch(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No transactions match your search in this period."),
        .esText = QStringLiteral("Ninguna transacción coincide con tu búsqueda en este período."),
        .frText = QStringLiteral("Aucune transaction ne correspond à votre recherche sur cette période."),
        .hiText = QStringLiteral("इस अवधि में आपकी खोज से कोई लेनदेन मेल नहीं खाता।"),
        .idText = QStringLiteral("Tidak ada transaksi yang cocok dengan pencarian Anda pada periode ini."),
        .jaText = QStringLiteral("この期間に検索に一致する取引はありません。"),
        .koText = QStringLiteral("이 기간에 검색과 일치하는 거래가 없습니다."),
        .viText = QStringLiteral("Không có giao dịch nào khớp với tìm kiếm của bạn trong kỳ này."),
        .zhHansText = QStringLiteral("此期间没有与搜索匹配的交易。"),
        .zhHantText = QStringLiteral("此期間沒有符合搜尋的交易。")});
}

// Adjacent literals are joined into one string at compile time. The space at the end of a first
// half is the only gap between the two words around the break; without it "input " and "feature"
// would run together. The Japanese, Korean and Chinese texts stand on one line and need no such
// care.
QString TransactionTexts::aiInputDownTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("There seems to be an issue with the AI input currently. You can use the manual input "
                                 "feature in the meantime while we are trying to fix it."),
        .esText = QStringLiteral("Parece que hay un problema con la entrada por IA en este momento. Mientras lo "
                                 "solucionamos, puedes usar la entrada manual."),
        .frText = QStringLiteral("La saisie par IA semble rencontrer un problème pour le moment. En attendant que nous "
                                 "le corrigions, vous pouvez utiliser la saisie manuelle."),
        .hiText = QStringLiteral("अभी AI इनपुट में कोई समस्या लगती है। जब तक हम इसे ठीक कर रहे हैं, आप मैनुअल इनपुट "
                                 "का उपयोग कर सकते हैं।"),
        .idText = QStringLiteral("Sepertinya input AI sedang bermasalah. Sementara kami memperbaikinya, Anda bisa "
                                 "menggunakan input manual."),
        .jaText = QStringLiteral("現在、AI入力に問題が発生しているようです。修正するまでの間、手動入力をご利用ください。"),
        .koText = QStringLiteral("현재 AI 입력에 문제가 있는 것 같습니다. 문제를 해결하는 동안 수동 입력을 이용해 주세요."),
        .viText = QStringLiteral("Hiện tính năng nhập bằng AI đang gặp sự cố. Trong lúc chúng tôi khắc phục, bạn có thể "
                                 "dùng tính năng nhập thủ công."),
        .zhHansText = QStringLiteral("AI 输入目前似乎出现了问题。在我们修复期间，您可以使用手动输入功能。"),
        .zhHantText = QStringLiteral("AI 輸入目前似乎出現問題。在我們修復期間，您可以使用手動輸入功能。")});
}

// Kept short, unlike the sentence above, so that it can serve as a title or a button.
QString TransactionTexts::manualEntry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Manual entry"),
        .esText = QStringLiteral("Entrada manual"),
        .frText = QStringLiteral("Saisie manuelle"),
        .hiText = QStringLiteral("मैनुअल प्रविष्टि"),
        .idText = QStringLiteral("Input manual"),
        .jaText = QStringLiteral("手動入力"),
        .koText = QStringLiteral("수동 입력"),
        .viText = QStringLiteral("Nhập thủ công"),
        .zhHansText = QStringLiteral("手动输入"),
        .zhHantText = QStringLiteral("手動輸入")});
}

// The translations follow each language's usual button word and not the English one literally:
// Spanish, French and Indonesian say "close", so a change to the English text need not carry over
// to the others.
QString TransactionTexts::dismiss(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dismiss"),
        .esText = QStringLiteral("Cerrar"),
        .frText = QStringLiteral("Fermer"),
        .hiText = QStringLiteral("बंद करें"),
        .idText = QStringLiteral("Tutup"),
        .jaText = QStringLiteral("閉じる"),
        .koText = QStringLiteral("닫기"),
        .viText = QStringLiteral("Bỏ qua"),
        .zhHansText = QStringLiteral("关闭"),
        .zhHantText = QStringLiteral("關閉")});
}
