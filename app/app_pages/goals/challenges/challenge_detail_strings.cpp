#include "app_pages/goals/challenges/challenge_detail_strings.h"

QString ChallengeDetailStrings::transferredFrom(const QString& walletName, const FFLocalizations& l) {
    const QString& w = walletName;
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Transferred from ") + w,
                                           .esText = QStringLiteral("Transferido desde ") + w,
                                           .frText = QStringLiteral("Transféré depuis ") + w,
                                           .hiText = w + QStringLiteral(" से ट्रांसफर किया गया"),
                                           .idText = QStringLiteral("Ditransfer dari ") + w,
                                           .jaText = w + QStringLiteral("から振替"),
                                           .koText = w + QStringLiteral("에서 이체됨"),
                                           .viText = QStringLiteral("Chuyển từ ") + w,
                                           .zhHansText = QStringLiteral("从 ") + w + QStringLiteral(" 转入"),
                                           .zhHantText = QStringLiteral("從 ") + w + QStringLiteral(" 轉入")});
}

QString ChallengeDetailStrings::endedTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Challenge ended"),
                                           .esText = QStringLiteral("Reto finalizado"),
                                           .frText = QStringLiteral("Défi terminé"),
                                           .hiText = QStringLiteral("चैलेंज समाप्त"),
                                           .idText = QStringLiteral("Tantangan berakhir"),
                                           .jaText = QStringLiteral("チャレンジ終了"),
                                           .koText = QStringLiteral("챌린지 종료"),
                                           .viText = QStringLiteral("Thử thách đã kết thúc"),
                                           .zhHansText = QStringLiteral("挑战已结束"),
                                           .zhHantText = QStringLiteral("挑戰已結束")});
}

QString ChallengeDetailStrings::endedMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You won't be able to transfer into this challenge after the challenge end."),
        .esText = QStringLiteral("No podrás transferir a este reto después de que termine."),
        .frText = QStringLiteral("Vous ne pourrez plus transférer vers ce défi après sa fin."),
        .hiText = QStringLiteral("चैलेंज समाप्त होने के बाद आप इसमें ट्रांसफर नहीं कर पाएंगे।"),
        .idText = QStringLiteral("Kamu tidak bisa mentransfer ke tantangan ini setelah tantangan berakhir."),
        .jaText = QStringLiteral("チャレンジ終了後は、このチャレンジに振り替えることはできません。"),
        .koText = QStringLiteral("챌린지가 끝난 후에는 이 챌린지로 이체할 수 없습니다."),
        .viText = QStringLiteral("Bạn sẽ không thể chuyển tiền vào thử thách này sau khi thử thách kết thúc."),
        .zhHansText = QStringLiteral("挑战结束后，你将无法再向此挑战转入。"),
        .zhHantText = QStringLiteral("挑戰結束後，你將無法再向此挑戰轉入。")});
}

QString ChallengeDetailStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Couldn't load this challenge."),
                                           .esText = QStringLiteral("No se pudo cargar este reto."),
                                           .frText = QStringLiteral("Impossible de charger ce défi."),
                                           .hiText = QStringLiteral("यह चैलेंज लोड नहीं हो सका।"),
                                           .idText = QStringLiteral("Tantangan ini tidak dapat dimuat."),
                                           .jaText = QStringLiteral("このチャレンジを読み込めませんでした。"),
                                           .koText = QStringLiteral("이 챌린지를 불러올 수 없습니다."),
                                           .viText = QStringLiteral("Không thể tải thử thách này."),
                                           .zhHansText = QStringLiteral("无法加载此挑战。"),
                                           .zhHantText = QStringLiteral("無法載入此挑戰。")});
}

QString ChallengeDetailStrings::notFound(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This challenge can't be shown: its goal or end date is missing."),
        .esText = QStringLiteral("No se puede mostrar este reto: falta su meta o su fecha de fin."),
        .frText = QStringLiteral("Ce défi ne peut pas être affiché : son objectif ou sa date de fin manque."),
        .hiText = QStringLiteral("यह चैलेंज नहीं दिखाया जा सकता: इसका लक्ष्य या समाप्ति तिथि नहीं है।"),
        .idText = QStringLiteral("Tantangan ini tidak dapat ditampilkan: target atau tanggal berakhirnya tidak ada."),
        .jaText = QStringLiteral("このチャレンジは表示できません：目標額または終了日がありません。"),
        .koText = QStringLiteral("이 챌린지를 표시할 수 없습니다: 목표 금액 또는 종료일이 없습니다."),
        .viText = QStringLiteral("Không thể hiển thị thử thách này: thiếu mục tiêu hoặc ngày kết thúc."),
        .zhHansText = QStringLiteral("无法显示此挑战：缺少目标金额或结束日期。"),
        .zhHantText = QStringLiteral("無法顯示此挑戰：缺少目標金額或結束日期。")});
}
