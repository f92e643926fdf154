/*
 * Builds the messages shown around an import of bank transactions and returns the one that fits
 * the language of the FFLocalizations passed in. Every method fills a VariableTexts with all its
 * translations and hands it to getVariableText; nothing is cached, so each call makes its choice
 * anew. Two methods also take a value, and they put it into every translation before the choice is
 * made. The caller decides which message fits an outcome, as no method here looks at a result or
 * an error.
 */
#include "l10n/bank_data_import_strings.h"

// Gives the wording only; testing whether the name is missing is up to the caller. The result is
// in one language, so a saved copy would stay in that language after the user switches.
QString BankDataImportStrings::accountNameFallback(const FFLocalizations& l) {
    // Designated initializers have to follow the order in which VariableTexts declares its fields,
    // so a new language goes in at its declared place, here and in the other methods.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Account name"),
        .esText = QStringLiteral("Nombre de la cuenta"),
        .frText = QStringLiteral("Nom du compte"),
        .hiText = QStringLiteral("खाते का नाम"),
        .idText = QStringLiteral("Nama rekening"),
        .jaText = QStringLiteral("口座名"),
        .koText = QStringLiteral("계좌 이름"),
        .viText = QStringLiteral("Tên tài khoản"),
        .zhHansText = QStringLiteral("账户名称"),
        .zhHantText = QStringLiteral("帳戶名稱"),
    });
}

// Covers the empty result, which importedLast does not treat specially: a count of 0 there would
// read "You have imported your last 0 transactions."
QString BankDataImportStrings::noNewTransactions(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("There are no new transactions to import."),
        .esText = QStringLiteral("No hay transacciones nuevas para importar."),
        .frText = QStringLiteral("Il n'y a aucune nouvelle transaction à importer."),
        .hiText = QStringLiteral("आयात करने के लिए कोई नया लेनदेन नहीं है।"),
        .idText = QStringLiteral("Tidak ada transaksi baru untuk diimpor."),
        .jaText = QStringLiteral("インポートする新しい取引はありません。"),
        .koText = QStringLiteral("가져올 새 거래가 없어요."),
        .viText = QStringLiteral("Không có giao dịch mới nào để nhập."),
        .zhHansText = QStringLiteral("没有可导入的新交易。"),
        .zhHantText = QStringLiteral("沒有可匯入的新交易。"),
    });
}

QString BankDataImportStrings::importedLast(int count, const FFLocalizations& l) {
    // Converted once so that the ten arg calls below share one string. The digits are plain, with
    // no grouping, so 1234 appears as "1234" in every language.
    const QString n = QString::number(count);
    // The texts are already complete when getVariableText receives them. A translation added here
    // needs its own arg(n), or its readers would see a bare "%1".
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You have imported your last %1 transactions.").arg(n),
        .esText = QStringLiteral("Has importado tus últimas %1 transacciones.").arg(n),
        .frText = QStringLiteral("Vous avez importé vos %1 dernières transactions.").arg(n),
        .hiText = QStringLiteral("आपने अपने पिछले %1 लेनदेन आयात कर लिए हैं।").arg(n),
        .idText = QStringLiteral("Kamu telah mengimpor %1 transaksi terakhirmu.").arg(n),
        .jaText = QStringLiteral("直近の取引を%1件インポートしました。").arg(n),
        .koText = QStringLiteral("최근 거래 %1건을 가져왔어요.").arg(n),
        .viText = QStringLiteral("Bạn đã nhập %1 giao dịch gần nhất.").arg(n),
        .zhHansText = QStringLiteral("已导入你最近的 %1 笔交易。").arg(n),
        .zhHantText = QStringLiteral("已匯入你最近的 %1 筆交易。").arg(n),
    });
}

// The address goes into the sentence exactly as given, without a check, so the caller must pass
// one that can be shown to users.
QString BankDataImportStrings::serverError(const QString& supportEmail, const FFLocalizations& l) {
    // An alias, not a copy. It stays valid because all ten texts are built before the method
    // returns.
    const QString& e = supportEmail;
    // Korean keeps both particle forms in "(으)로" because the right one depends on the last sound
    // of the address, which is not known here.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Server error. Please contact us at %1.").arg(e),
        .esText = QStringLiteral("Error del servidor. Contáctanos en %1.").arg(e),
        .frText = QStringLiteral("Erreur du serveur. Contactez-nous à %1.").arg(e),
        .hiText = QStringLiteral("सर्वर त्रुटि। कृपया %1 पर हमसे संपर्क करें।").arg(e),
        .idText = QStringLiteral("Kesalahan server. Silakan hubungi kami di %1.").arg(e),
        .jaText = QStringLiteral("サーバーエラーです。%1 までお問い合わせください。").arg(e),
        .koText = QStringLiteral("서버 오류예요. %1(으)로 문의해 주세요.").arg(e),
        .viText = QStringLiteral("Lỗi máy chủ. Vui lòng liên hệ với chúng tôi tại %1.").arg(e),
        .zhHansText = QStringLiteral("服务器错误。请通过 %1 联系我们。").arg(e),
        .zhHantText = QStringLiteral("伺服器錯誤。請透過 %1 聯絡我們。").arg(e),
    });
}

// Tells the user to wait and try later, unlike importStopped, which invites a new attempt without
// a delay.
QString BankDataImportStrings::bankUnavailable(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your bank could not be reached. Please try again later."),
        .esText = QStringLiteral("No se pudo conectar con tu banco. Inténtalo de nuevo más tarde."),
        .frText = QStringLiteral("Impossible de joindre votre banque. Réessayez plus tard."),
        .hiText = QStringLiteral("आपके बैंक से संपर्क नहीं हो सका। कृपया बाद में फिर से कोशिश करें।"),
        .idText = QStringLiteral("Bankmu tidak dapat dihubungi. Silakan coba lagi nanti."),
        .jaText = QStringLiteral("銀行に接続できませんでした。しばらくしてからもう一度お試しください。"),
        .koText = QStringLiteral("은행에 연결할 수 없어요. 잠시 후 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể kết nối với ngân hàng của bạn. Vui lòng thử lại sau."),
        .zhHansText = QStringLiteral("无法连接你的银行，请稍后再试。"),
        .zhHantText = QStringLiteral("無法連線你的銀行，請稍後再試。"),
    });
}

// The promise that nothing is added twice is not enforced here. It holds only as long as the
// import itself skips what an earlier, broken run has saved, so the two must change together.
QString BankDataImportStrings::importStopped(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The import stopped before it was done. Please try again; nothing will be added twice."),
        .esText = QStringLiteral("La importación se detuvo antes de terminar. Inténtalo de nuevo; nada se añadirá dos veces."),
        .frText = QStringLiteral("L'importation s'est arrêtée avant la fin. Réessayez ; rien ne sera ajouté deux fois."),
        .hiText = QStringLiteral("आयात पूरा होने से पहले रुक गया। कृपया फिर से कोशिश करें; कुछ भी दो बार नहीं जुड़ेगा।"),
        .idText = QStringLiteral("Impor berhenti sebelum selesai. Silakan coba lagi; tidak ada yang ditambahkan dua kali."),
        .jaText = QStringLiteral("インポートが途中で止まりました。もう一度お試しください。二重に追加されることはありません。"),
        .koText = QStringLiteral("가져오기가 끝나기 전에 멈췄어요. 다시 시도해 주세요. 중복으로 추가되지 않아요."),
        .viText = QStringLiteral("Quá trình nhập đã dừng trước khi hoàn tất. Vui lòng thử lại; không có gì bị thêm hai lần."),
        .zhHansText = QStringLiteral("导入在完成前中断了。请重试，不会重复添加。"),
        .zhHantText = QStringLiteral("匯入在完成前中斷了。請重試，不會重複新增。"),
    });
}
