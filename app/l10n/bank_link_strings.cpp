/*
 * Supplies the bank link page's fixed texts by handing getVariableText all translations and
 * returning the one it picks for l.
 */
#include "l10n/bank_link_strings.h"

// Spanish addresses the user with the informal "tu", French and Indonesian with the polite "votre"
// and "Anda"; new wording should keep to these forms.
QString BankLinkStrings::title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Connect your bank"),
        .esText = QStringLiteral("Conecta tu banco"),
        .frText = QStringLiteral("Connectez votre banque"),
        .hiText = QStringLiteral("अपना बैंक जोड़ें"),
        .idText = QStringLiteral("Hubungkan bank Anda"),
        .jaText = QStringLiteral("銀行を接続"),
        .koText = QStringLiteral("은행 연결하기"),
        .viText = QStringLiteral("Kết nối ngân hàng của bạn"),
        .zhHansText = QStringLiteral("连接你的银行"),
        .zhHantText = QStringLiteral("連結你的銀行")});
}

// Takes no state, so the word stays the same whatever the page is doing.
QString BankLinkStrings::close(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Close"),
        .esText = QStringLiteral("Cerrar"),
        .frText = QStringLiteral("Fermer"),
        .hiText = QStringLiteral("बंद करें"),
        .idText = QStringLiteral("Tutup"),
        .jaText = QStringLiteral("閉じる"),
        .koText = QStringLiteral("닫기"),
        .viText = QStringLiteral("Đóng"),
        .zhHansText = QStringLiteral("关闭"),
        .zhHantText = QStringLiteral("關閉")});
}
