#include "app_pages/goals/challenges/challenge_invitation_strings.h"

QString ChallengeInvitationStrings::inviterLine(const QString& name, const FFLocalizations& l) {
    const QString& n = name;
    return l.getVariableText(VariableTexts{
        .enText = n + QStringLiteral(" has invited you to join their challenge."),
        .esText = n + QStringLiteral(" te ha invitado a unirte a su reto."),
        .frText = n + QStringLiteral(" vous a invité à rejoindre son défi."),
        .hiText = n + QStringLiteral(" ने आपको अपने चैलेंज में शामिल होने के लिए आमंत्रित किया है।"),
        .idText = n + QStringLiteral(" mengundangmu untuk bergabung dengan tantangannya."),
        .jaText = n + QStringLiteral("さんがあなたをチャレンジに招待しました。"),
        .koText = n + QStringLiteral("님이 챌린지에 초대했습니다."),
        .viText = n + QStringLiteral(" đã mời bạn tham gia thử thách của họ."),
        .zhHansText = n + QStringLiteral(" 邀请你加入他们的挑战。"),
        .zhHantText = n + QStringLiteral(" 邀請你加入他們的挑戰。")});
}

QString ChallengeInvitationStrings::joinedTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Successfully joined"),
                                           .esText = QStringLiteral("Te has unido"),
                                           .frText = QStringLiteral("Vous avez rejoint le défi"),
                                           .hiText = QStringLiteral("सफलतापूर्वक शामिल हुए"),
                                           .idText = QStringLiteral("Berhasil bergabung"),
                                           .jaText = QStringLiteral("参加しました"),
                                           .koText = QStringLiteral("참여 완료"),
                                           .viText = QStringLiteral("Tham gia thành công"),
                                           .zhHansText = QStringLiteral("已成功加入"),
                                           .zhHantText = QStringLiteral("已成功加入")});
}

QString ChallengeInvitationStrings::joinedMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("You’re now in the challenge. Keep it up!"),
                                           .esText = QStringLiteral("Ya estás en el reto. ¡Sigue así!"),
                                           .frText = QStringLiteral("Vous participez au défi. Continuez comme ça !"),
                                           .hiText = QStringLiteral("अब आप चैलेंज में हैं। ऐसे ही जारी रखें!"),
                                           .idText = QStringLiteral("Kamu sekarang ikut tantangan ini. Pertahankan!"),
                                           .jaText = QStringLiteral("チャレンジに参加しました。その調子！"),
                                           .koText = QStringLiteral("이제 챌린지에 참여했습니다. 힘내세요!"),
                                           .viText = QStringLiteral("Bạn đã tham gia thử thách. Cố lên nhé!"),
                                           .zhHansText = QStringLiteral("你已加入挑战，继续加油！"),
                                           .zhHantText = QStringLiteral("你已加入挑戰，繼續加油！")});
}

QString ChallengeInvitationStrings::alreadyMemberTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Already a member"),
                                           .esText = QStringLiteral("Ya eres miembro"),
                                           .frText = QStringLiteral("Déjà membre"),
                                           .hiText = QStringLiteral("पहले से सदस्य"),
                                           .idText = QStringLiteral("Sudah menjadi anggota"),
                                           .jaText = QStringLiteral("参加済み"),
                                           .koText = QStringLiteral("이미 참여 중"),
                                           .viText = QStringLiteral("Đã là thành viên"),
                                           .zhHansText = QStringLiteral("已是成员"),
                                           .zhHantText = QStringLiteral("已是成員")});
}

QString ChallengeInvitationStrings::alreadyMemberMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("You have already joined the challenge."),
                                           .esText = QStringLiteral("Ya te has unido a este reto."),
                                           .frText = QStringLiteral("Vous avez déjà rejoint ce défi."),
                                           .hiText = QStringLiteral("आप पहले ही इस चैलेंज में शामिल हो चुके हैं।"),
                                           .idText = QStringLiteral("Kamu sudah bergabung dengan tantangan ini."),
                                           .jaText = QStringLiteral("このチャレンジにはすでに参加しています。"),
                                           .koText = QStringLiteral("이미 이 챌린지에 참여했습니다."),
                                           .viText = QStringLiteral("Bạn đã tham gia thử thách này rồi."),
                                           .zhHansText = QStringLiteral("你已经加入了这个挑战。"),
                                           .zhHantText = QStringLiteral("你已經加入了這個挑戰。")});
}

QString ChallengeInvitationStrings::invalidLinkTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Invalid invitation link"),
                                           .esText = QStringLiteral("Enlace de invitación no válido"),
                                           .frText = QStringLiteral("Lien d'invitation non valide"),
                                           .hiText = QStringLiteral("अमान्य आमंत्रण लिंक"),
                                           .idText = QStringLiteral("Tautan undangan tidak valid"),
                                           .jaText = QStringLiteral("無効な招待リンク"),
                                           .koText = QStringLiteral("유효하지 않은 초대 링크"),
                                           .viText = QStringLiteral("Liên kết mời không hợp lệ"),
                                           .zhHansText = QStringLiteral("邀请链接无效"),
                                           .zhHantText = QStringLiteral("邀請連結無效")});
}

QString ChallengeInvitationStrings::invalidLinkMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your invitation links seems to be invalid or expired. Please request for a new link from "
                                 "the challenge owner."),
        .esText = QStringLiteral("Tu enlace de invitación parece no ser válido o haber caducado. Pide un enlace nuevo a "
                                 "quien creó el reto."),
        .frText = QStringLiteral("Votre lien d'invitation semble non valide ou expiré. Demandez un nouveau lien à la "
                                 "personne qui a créé le défi."),
        .hiText = QStringLiteral("आपका आमंत्रण लिंक अमान्य या समाप्त लगता है। कृपया चैलेंज बनाने वाले से नया लिंक मांगें।"),
        .idText = QStringLiteral("Tautan undanganmu tampaknya tidak valid atau kedaluwarsa. Minta tautan baru dari pembuat "
                                 "tantangan."),
        .jaText = QStringLiteral("招待リンクが無効か期限切れのようです。チャレンジの作成者に新しいリンクを依頼してください。"),
        .koText = QStringLiteral("초대 링크가 유효하지 않거나 만료된 것 같습니다. 챌린지를 만든 사람에게 새 링크를 요청하세요."),
        .viText = QStringLiteral("Liên kết mời của bạn có vẻ không hợp lệ hoặc đã hết hạn. Hãy xin người tạo thử thách "
                                 "một liên kết mới."),
        .zhHansText = QStringLiteral("你的邀请链接似乎无效或已过期。请向挑战创建者索取新链接。"),
        .zhHantText = QStringLiteral("你的邀請連結似乎無效或已過期。請向挑戰建立者索取新連結。")});
}
