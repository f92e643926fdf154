/*
 * Provides the short status, button and result texts about checking a bank for new transactions.
 * Each method passes its translations to getVariableText, which picks one for l. Where a value
 * belongs in the sentence, arg is applied to the picked text only, so the placeholder is filled
 * once, after the choice. The methods share no state, and choosing between the singular and plural
 * texts, or between success and limit messages, is left to the caller.
 */
#include "l10n/bank_strip_strings.h"

QString BankStripStrings::bankConnected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Bank connected"),
        .esText = QStringLiteral("Banco conectado"),
        .frText = QStringLiteral("Banque connectée"),
        .hiText = QStringLiteral("बैंक जुड़ा है"),
        .idText = QStringLiteral("Bank terhubung"),
        .jaText = QStringLiteral("銀行に接続済み"),
        .koText = QStringLiteral("은행 연결됨"),
        .viText = QStringLiteral("Đã kết nối ngân hàng"),
        .zhHansText = QStringLiteral("银行已连接"),
        .zhHantText = QStringLiteral("銀行已連結")});
}

// relativeTime must already be a finished phrase in the same language as l, since it is inserted
// untranslated. With "5 min ago" the English text becomes "Bank updated 5 min ago".
QString BankStripStrings::bankUpdated(const QString& relativeTime, const FFLocalizations& l) {
    // The phrase ends the sentence in English but stands in the middle in Hindi, Japanese, Korean
    // and Chinese, so it should carry no closing punctuation of its own.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Bank updated %1"),
        .esText = QStringLiteral("Banco actualizado %1"),
        .frText = QStringLiteral("Banque mise à jour %1"),
        .hiText = QStringLiteral("बैंक %1 अपडेट हुआ"),
        .idText = QStringLiteral("Bank diperbarui %1"),
        .jaText = QStringLiteral("銀行 %1に更新"),
        .koText = QStringLiteral("은행 %1 업데이트됨"),
        .viText = QStringLiteral("Ngân hàng cập nhật %1"),
        .zhHansText = QStringLiteral("银行%1更新"),
        .zhHantText = QStringLiteral("銀行%1更新")})
        .arg(relativeTime);
}

// Worded as a command, in contrast to bankConnected and bankUpdated, which describe a state.
QString BankStripStrings::checkBank(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Check bank"),
        .esText = QStringLiteral("Revisar banco"),
        .frText = QStringLiteral("Vérifier la banque"),
        .hiText = QStringLiteral("बैंक जाँचें"),
        .idText = QStringLiteral("Cek bank"),
        .jaText = QStringLiteral("銀行を確認"),
        .koText = QStringLiteral("은행 확인"),
        .viText = QStringLiteral("Kiểm tra ngân hàng"),
        .zhHansText = QStringLiteral("检查银行"),
        .zhHantText = QStringLiteral("檢查銀行")});
}

// "Tomorrow" is fixed wording, not worked out from a clock. It is true only if the limit that
// leads here is counted per day.
QString BankStripStrings::usedTodaysChecks(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You've used today's bank checks. Back tomorrow."),
        .esText = QStringLiteral("Ya usaste las revisiones bancarias de hoy. Vuelve mañana."),
        .frText = QStringLiteral("Vous avez utilisé les vérifications bancaires du jour. Revenez demain."),
        .hiText = QStringLiteral("आपने आज की बैंक जाँचें इस्तेमाल कर लीं। कल फिर आएँ।"),
        .idText = QStringLiteral("Anda sudah memakai pengecekan bank hari ini. Kembali besok."),
        .jaText = QStringLiteral("本日の銀行チェックは使い切りました。また明日どうぞ。"),
        .koText = QStringLiteral("오늘의 은행 확인을 모두 사용했어요. 내일 다시 오세요."),
        .viText = QStringLiteral("Bạn đã dùng hết lượt kiểm tra ngân hàng hôm nay. Hẹn ngày mai."),
        .zhHansText = QStringLiteral("今天的银行检查次数已用完，明天再来。"),
        .zhHantText = QStringLiteral("今天的銀行檢查次數已用完，明天再來。")});
}

// Says that a check found nothing new, so a caller can use it in place of manyFromBank with 0,
// which would read "0 new transactions from your bank."
QString BankStripStrings::upToDate(const FFLocalizations& l) {
    // Simplified and Traditional Chinese happen to be written alike here, yet both fields are
    // filled because each is a separate entry in VariableTexts.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You're up to date."),
        .esText = QStringLiteral("Estás al día."),
        .frText = QStringLiteral("Vous êtes à jour."),
        .hiText = QStringLiteral("आप अप-टू-डेट हैं।"),
        .idText = QStringLiteral("Anda sudah terbaru."),
        .jaText = QStringLiteral("最新の状態です。"),
        .koText = QStringLiteral("최신 상태예요."),
        .viText = QStringLiteral("Bạn đã cập nhật đầy đủ."),
        .zhHansText = QStringLiteral("已是最新。"),
        .zhHantText = QStringLiteral("已是最新。")});
}

// The 1 is part of the text, so there is no placeholder and no arg call. English, Spanish, French
// and Hindi need this separate form because their words change with the number; the other
// translations match manyFromBank apart from the digit.
QString BankStripStrings::oneFromBank(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("1 new transaction from your bank."),
        .esText = QStringLiteral("1 transacción nueva de tu banco."),
        .frText = QStringLiteral("1 nouvelle transaction de votre banque."),
        .hiText = QStringLiteral("आपके बैंक से 1 नया लेनदेन।"),
        .idText = QStringLiteral("1 transaksi baru dari bank Anda."),
        .jaText = QStringLiteral("銀行から新しい取引が1件。"),
        .koText = QStringLiteral("은행에서 새 거래 1건이 들어왔어요."),
        .viText = QStringLiteral("1 giao dịch mới từ ngân hàng của bạn."),
        .zhHansText = QStringLiteral("来自银行的 1 笔新交易。"),
        .zhHantText = QStringLiteral("來自銀行的 1 筆新交易。")});
}

// Meant for counts other than 1, which oneFromBank words correctly. The count is not checked: 5
// gives "5 new transactions from your bank."
QString BankStripStrings::manyFromBank(int count, const FFLocalizations& l) {
    // Every translation must contain %1. If one lacked it, arg would leave that text unchanged and
    // log a warning, and the number would be missing in that language alone.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 new transactions from your bank."),
        .esText = QStringLiteral("%1 transacciones nuevas de tu banco."),
        .frText = QStringLiteral("%1 nouvelles transactions de votre banque."),
        .hiText = QStringLiteral("आपके बैंक से %1 नए लेनदेन।"),
        .idText = QStringLiteral("%1 transaksi baru dari bank Anda."),
        .jaText = QStringLiteral("銀行から新しい取引が%1件。"),
        .koText = QStringLiteral("은행에서 새 거래 %1건이 들어왔어요."),
        .viText = QStringLiteral("%1 giao dịch mới từ ngân hàng của bạn."),
        .zhHansText = QStringLiteral("来自银行的 %1 笔新交易。"),
        .zhHantText = QStringLiteral("來自銀行的 %1 筆新交易。")})
        .arg(count);
}

// The unit is written into each translation, so the argument has to be whole seconds: 30 gives
// "Try again in 30s." Zero or a negative number would be shown as it is.
QString BankStripStrings::justChecked(int seconds, const FFLocalizations& l) {
    // The "s" may directly follow %1, but a digit may not: arg reads up to two digits, so "%10"
    // would be taken as placeholder ten.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Just checked. Try again in %1s."),
        .esText = QStringLiteral("Recién revisado. Inténtalo en %1 s."),
        .frText = QStringLiteral("Vérifié à l'instant. Réessayez dans %1 s."),
        .hiText = QStringLiteral("अभी जाँचा। %1 सेकंड में फिर कोशिश करें।"),
        .idText = QStringLiteral("Baru saja dicek. Coba lagi dalam %1 dtk."),
        .jaText = QStringLiteral("確認したばかりです。%1秒後にもう一度お試しください。"),
        .koText = QStringLiteral("방금 확인했어요. %1초 후에 다시 시도하세요."),
        .viText = QStringLiteral("Vừa kiểm tra xong. Hãy thử lại sau %1 giây."),
        .zhHansText = QStringLiteral("刚刚检查过，请在 %1 秒后重试。"),
        .zhHantText = QStringLiteral("剛剛檢查過，請在 %1 秒後重試。")})
        .arg(seconds);
}
