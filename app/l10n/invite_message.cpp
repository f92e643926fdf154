/*
 * Puts together the text that goes out with a wallet invitation: a two-line call to join is looked
 * up by language code and the link is added behind it. The table and the English text are built on
 * the first call and only read afterwards, which leaves a lookup and a joining of two strings for
 * later calls.
 */
#include "l10n/invite_message.h"

#include <QHash>

QString formatInviteMessage(const QString& link, const QString& languageCode) {
    static const QHash<QString, QString> byCode{
        {QStringLiteral("id"),
         QStringLiteral("👥 Gabung ke dompetku di Dovra supaya kita bisa mengelola pengeluaran bareng!\n"
                        "🔗 Ketuk tautan di bawah untuk mulai:\n")},
        {QStringLiteral("vi"),
         QStringLiteral("👥 Tham gia ví của tôi trên Dovra để cùng quản lý chi tiêu!\n"
                        "🔗 Nhấn vào liên kết dưới đây để bắt đầu:\n")},
        {QStringLiteral("zh_Hans"), QStringLiteral("👥 加入我在 Dovra 的钱包，一起管理支出！\n🔗 点击下面的链接开始：\n")},
        {QStringLiteral("es"),
         QStringLiteral("👥 Únete a mi cartera en Dovra para gestionar gastos juntos.\n"
                        "🔗 Toca el enlace a continuación para comenzar:\n")},
        {QStringLiteral("ja"),
         QStringLiteral("👥 Dovraで一緒に支出を管理するためにウォレットに参加してね！\n🔗 以下のリンクをタップして始めよう：\n")},
        {QStringLiteral("ko"),
         QStringLiteral("👥 함께 지출을 관리하려면 Dovra에서 제 지갑에 참여하세요!\n🔗 아래 링크를 눌러 시작하세요:\n")},
        {QStringLiteral("hi"),
         QStringLiteral("👥 Dovra पर मेरे वॉलेट से जुड़ें और मिलकर खर्चों का प्रबंधन करें!\n"
                        "🔗 शुरू करने के लिए नीचे दिए गए लिंक पर टैप करें:\n")},
        {QStringLiteral("fr"),
         QStringLiteral("👥 Rejoins mon portefeuille sur Dovra pour gérer les dépenses ensemble !\n"
                        "🔗 Appuie sur le lien ci-dessous pour commencer :\n")},
        {QStringLiteral("zh_Hant"), QStringLiteral("👥 加入我在 Dovra 的錢包，一起管理開支！\n🔗 點擊下方連結開始使用：\n")},
    };
    // English stands outside the table because it is also the default: "en" has no entry and gets
    // here the same way as "de" or an empty code.
    static const QString english = QStringLiteral(
        "👥 Join my wallet on Dovra to manage expenses together!\n🔗 Tap the link below to get started:\n");
    // Each text ends in a line break, so the link starts a third line; without it the link would
    // run into the sentence.
    return byCode.value(languageCode, english) + link;
}
