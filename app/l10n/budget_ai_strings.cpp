#include "l10n/budget_ai_strings.h"

QString BudgetAiStrings::failureTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Something went wrong"),
        .esText = QStringLiteral("Algo salió mal"),
        .frText = QStringLiteral("Une erreur est survenue"),
        .hiText = QStringLiteral("कुछ गड़बड़ हो गई"),
        .idText = QStringLiteral("Terjadi kesalahan"),
        .jaText = QStringLiteral("問題が発生しました"),
        .koText = QStringLiteral("문제가 발생했습니다"),
        .viText = QStringLiteral("Đã xảy ra sự cố"),
        .zhHansText = QStringLiteral("出了点问题"),
        .zhHantText = QStringLiteral("發生了一些問題")});
}

QString BudgetAiStrings::failureMessage(const QString& supportEmail, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("We're currently experiencing some server issues. Please come back later and try again or "
                                 "send us an email at %1 for more information."),
        .esText = QStringLiteral("Estamos teniendo problemas con el servidor. Vuelve más tarde e inténtalo de nuevo o "
                                 "escríbenos a %1 para más información."),
        .frText = QStringLiteral("Nous rencontrons actuellement des problèmes de serveur. Revenez plus tard et réessayez, "
                                 "ou écrivez-nous à %1 pour en savoir plus."),
        .hiText = QStringLiteral("अभी हमारे सर्वर में कुछ समस्या है। कृपया बाद में फिर से कोशिश करें या अधिक जानकारी के लिए "
                                 "हमें %1 पर ईमेल भेजें।"),
        .idText = QStringLiteral("Saat ini server kami sedang bermasalah. Silakan coba lagi nanti atau kirim email ke %1 "
                                 "untuk informasi lebih lanjut."),
        .jaText = QStringLiteral("現在サーバーに問題が発生しています。しばらくしてからもう一度お試しいただくか、詳しくは %1 "
                                 "までメールでお問い合わせください。"),
        .koText = QStringLiteral("현재 서버에 문제가 있습니다. 잠시 후 다시 시도하시거나 자세한 내용은 %1(으)로 이메일을 "
                                 "보내 주세요."),
        .viText = QStringLiteral("Máy chủ của chúng tôi đang gặp sự cố. Vui lòng quay lại sau và thử lại, hoặc gửi email "
                                 "tới %1 để biết thêm thông tin."),
        .zhHansText = QStringLiteral("我们的服务器目前出现了一些问题。请稍后再试，或发送电子邮件至 %1 了解更多信息。"),
        .zhHantText = QStringLiteral("我們的伺服器目前出現了一些問題。請稍後再試，或寄送電子郵件至 %1 了解更多資訊。")});
    return format.arg(supportEmail);
}

QString BudgetAiStrings::dismiss(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dismiss"),
        .esText = QStringLiteral("Cerrar"),
        .frText = QStringLiteral("Fermer"),
        .hiText = QStringLiteral("बंद करें"),
        .idText = QStringLiteral("Abaikan"),
        .jaText = QStringLiteral("閉じる"),
        .koText = QStringLiteral("닫기"),
        .viText = QStringLiteral("Đóng"),
        .zhHansText = QStringLiteral("关闭"),
        .zhHantText = QStringLiteral("關閉")});
}

QString BudgetAiStrings::manualEntry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Manual entry"),
        .esText = QStringLiteral("Entrada manual"),
        .frText = QStringLiteral("Saisie manuelle"),
        .hiText = QStringLiteral("मैनुअल इनपुट"),
        .idText = QStringLiteral("Input Manual"),
        .jaText = QStringLiteral("手動入力"),
        .koText = QStringLiteral("수동 입력"),
        .viText = QStringLiteral("Nhập thủ công"),
        .zhHansText = QStringLiteral("手动输入"),
        .zhHantText = QStringLiteral("手動輸入")});
}

QString BudgetAiStrings::skip(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Skip"),
        .esText = QStringLiteral("Omitir"),
        .frText = QStringLiteral("Ignorer"),
        .hiText = QStringLiteral("छोड़ें"),
        .idText = QStringLiteral("Lewati"),
        .jaText = QStringLiteral("スキップ"),
        .koText = QStringLiteral("건너뛰기"),
        .viText = QStringLiteral("Bỏ qua"),
        .zhHansText = QStringLiteral("跳过"),
        .zhHantText = QStringLiteral("跳過")});
}

QString BudgetAiStrings::wantsSuffix(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral(" (Wants)"),
        .esText = QStringLiteral(" (Deseos)"),
        .frText = QStringLiteral(" (Désirs)"),
        .hiText = QStringLiteral(" (इच्छाएँ)"),
        .idText = QStringLiteral(" (Keinginan)"),
        .jaText = QStringLiteral("（欲しいもの）"),
        .koText = QStringLiteral(" (비필수 지출)"),
        .viText = QStringLiteral(" (Mong muốn)"),
        .zhHansText = QStringLiteral("（非必需支出）"),
        .zhHantText = QStringLiteral("（非必需開支）")});
}

QString BudgetAiStrings::needsSuffix(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral(" (Needs)"),
        .esText = QStringLiteral(" (Necesidades)"),
        .frText = QStringLiteral(" (Besoins essentiels)"),
        .hiText = QStringLiteral(" (ज़रूरी खर्चे)"),
        .idText = QStringLiteral(" (Kebutuhan)"),
        .jaText = QStringLiteral("（必要支出）"),
        .koText = QStringLiteral(" (필수 지출)"),
        .viText = QStringLiteral(" (Nhu cầu)"),
        .zhHansText = QStringLiteral("（必需支出）"),
        .zhHantText = QStringLiteral("（必需開支）")});
}
