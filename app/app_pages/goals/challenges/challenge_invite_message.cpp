/*
 * Picks the invitation text for a language code from a fixed table and adds the link.
 */
#include "app_pages/goals/challenges/challenge_invite_message.h"

#include <QHash>

// The table and the English text are built on the first call and reused. Each text has to end in a
// line break, or the link would run on from the sentence before it. Codes are matched whole:
// "zh_Hant" finds its text, while "zh" or "zh_hant" gets the English one.
QString formatChallengeInviteMessage(const QString& link, const QString& languageCode) {
    static const QHash<QString, QString> byCode{
        {QStringLiteral("id"),
         QStringLiteral("🏆 Ikuti tantanganku di Dovra dan lihat siapa yang paling dulu mencapai target!\n"
                        "🔗 Ketuk tautan di bawah untuk bergabung:\n")},
        {QStringLiteral("vi"),
         QStringLiteral("🏆 Tham gia thử thách của tôi trên Dovra và xem ai đạt mục tiêu trước nhé! \n"
                        "🔗 Nhấn vào liên kết dưới đây để tham gia:\n")},
        {QStringLiteral("zh_Hans"),
         QStringLiteral("🏆 来 Dovra 参加我的挑战，看看谁先达成目标！ \n🔗 点击下面的链接加入：\n")},
        {QStringLiteral("es"),
         QStringLiteral("🏆 ¡Únete a mi reto en Dovra y veamos quién alcanza la meta primero! \n"
                        "🔗 Toca el enlace de abajo para unirte:\n")},
        {QStringLiteral("ja"),
         QStringLiteral("🏆 Dovraで私のチャレンジに参加して、誰が先に目標に届くか競おう！ \n🔗 下のリンクをタップして参加：\n")},
        {QStringLiteral("ko"),
         QStringLiteral("🏆 Dovra에서 내 챌린지에 참여하고 누가 먼저 목표에 도달하는지 겨뤄 봐요! \n"
                        "🔗 아래 링크를 눌러 참여하세요:\n")},
        {QStringLiteral("hi"),
         QStringLiteral("🏆 Dovra पर मेरे चैलेंज से जुड़ें और देखें कि कौन पहले लक्ष्य तक पहुँचता है! \n"
                        "🔗 जुड़ने के लिए नीचे दिए गए लिंक पर टैप करें:\n")},
        {QStringLiteral("fr"),
         QStringLiteral("🏆 Rejoins mon défi sur Dovra et voyons qui atteint l'objectif en premier ! \n"
                        "🔗 Appuie sur le lien ci-dessous pour participer :\n")},
        {QStringLiteral("zh_Hant"),
         QStringLiteral("🏆 來 Dovra 參加我的挑戰，看看誰先達成目標！ \n🔗 點擊下方連結加入：\n")},
    };
    // Kept outside the table as the default, so "en" needs no entry and is served the same way as
    // an unknown code.
    static const QString english = QStringLiteral(
        "🏆 Join my challenge on Dovra and see who reaches the goal first! \n🔗 Tap the link below to join:\n");
    // The link is added as given; an empty one leaves the text ending in its line break.
    return byCode.value(languageCode, english) + link;
}
