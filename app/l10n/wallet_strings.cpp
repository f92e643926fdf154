#include "l10n/wallet_strings.h"

QString WalletStrings::authenticationFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Authentication failed. Please try again."),
        .esText = QStringLiteral("Falló la autenticación. Por favor, inténtalo de nuevo."),
        .frText = QStringLiteral("Échec de l’authentification. Veuillez réessayer."),
        .hiText = QStringLiteral("प्रमाणीकरण विफल हुआ। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Autentikasi gagal. Coba lagi ya."),
        .jaText = QStringLiteral("認証に失敗しました。もう一度お試しください。"),
        .koText = QStringLiteral("인증에 실패했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Xác thực thất bại. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("认证失败。请重试。"),
        .zhHantText = QStringLiteral("驗證失敗。請再試一次。")});
}

QString WalletStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Currency mismatch"),
        .esText = QStringLiteral("Moneda No Coincidente"),
        .frText = QStringLiteral("Devise Non Correspondante"),
        .hiText = QStringLiteral("मुद्रा मेल नहीं खाती"),
        .idText = QStringLiteral("Mata Uang Tidak Cocok"),
        .jaText = QStringLiteral("通貨が一致しません"),
        .koText = QStringLiteral("통화 불일치"),
        .viText = QStringLiteral("Tiền Tệ Không Khớp"),
        .zhHansText = QStringLiteral("货币不匹配"),
        .zhHantText = QStringLiteral("貨幣不匹配")});
}

QString WalletStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You can only combine wallets with the same currency."),
        .esText = QStringLiteral("Solo puedes combinar billeteras con la misma moneda."),
        .frText = QStringLiteral("Vous ne pouvez combiner que des portefeuilles ayant la même devise."),
        .hiText = QStringLiteral("आप केवल समान मुद्रा वाले वॉलेट को जोड़ सकते हैं।"),
        .idText = QStringLiteral("Kamu hanya bisa menggabungkan dompet dengan mata uang yang sama."),
        .jaText = QStringLiteral("同じ通貨のウォレットのみ統合できます。"),
        .koText = QStringLiteral("동일한 통화의 지갑만 결합할 수 있습니다."),
        .viText = QStringLiteral("Bạn chỉ có thể kết hợp các ví có cùng đơn vị tiền tệ."),
        .zhHansText = QStringLiteral("您只能合并相同货币的钱包。"),
        .zhHantText = QStringLiteral("您只能合併相同貨幣的錢包。")});
}

QString WalletStrings::gotIt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Got it"),
        .esText = QStringLiteral("Entendido"),
        .frText = QStringLiteral("Compris"),
        .hiText = QStringLiteral("समझ गया"),
        .idText = QStringLiteral("Mengerti"),
        .jaText = QStringLiteral("了解"),
        .koText = QStringLiteral("알겠습니다"),
        .viText = QStringLiteral("Đã hiểu"),
        .zhHansText = QStringLiteral("知道了"),
        .zhHantText = QStringLiteral("知道了")});
}
