#include "app_pages/goals/challenges/challenge_strings.h"

#include "l10n/count_form.h"

QString ChallengeStrings::daysLeftToEnd(int days, const FFLocalizations& l) {
    const QString d = QString::number(days);
    return l.getVariableText(VariableTexts{
        .enText = d + QStringLiteral(" days left to end date"),
        .esText = QStringLiteral("Quedan ") + d + QStringLiteral(" días para la fecha de fin"),
        .frText = QStringLiteral("Il reste ") + d + QStringLiteral(" jours avant la date de fin"),
        .hiText = QStringLiteral("समाप्ति तिथि तक ") + d + QStringLiteral(" दिन शेष हैं"),
        .idText = d + QStringLiteral(" hari lagi menuju tanggal berakhir"),
        .jaText = QStringLiteral("終了日まであと ") + d + QStringLiteral(" 日"),
        .koText = QStringLiteral("종료일까지 ") + d + QStringLiteral("일 남았습니다"),
        .viText = QStringLiteral("Còn ") + d + QStringLiteral(" ngày đến ngày kết thúc"),
        .zhHansText = QStringLiteral("距离结束日期还有 ") + d + QStringLiteral(" 天"),
        .zhHantText = QStringLiteral("距離結束日期還有 ") + d + QStringLiteral(" 天")});
}

QString ChallengeStrings::daysTo(int days, const QString& dateText, const FFLocalizations& l) {
    const QString d = QString::number(days);
    return l.getVariableText(VariableTexts{
        .enText = d + QStringLiteral(" days to ") + dateText,
        .esText = d + QStringLiteral(" días hasta el ") + dateText,
        .frText = d + QStringLiteral(" jours jusqu'au ") + dateText,
        .hiText = dateText + QStringLiteral(" तक ") + d + QStringLiteral(" दिन"),
        .idText = d + QStringLiteral(" hari menuju ") + dateText,
        .jaText = dateText + QStringLiteral("まで ") + d + QStringLiteral(" 日"),
        .koText = dateText + QStringLiteral("까지 ") + d + QStringLiteral("일"),
        .viText = d + QStringLiteral(" ngày đến ") + dateText,
        .zhHansText = QStringLiteral("距离 ") + dateText + QStringLiteral(" 还有 ") + d + QStringLiteral(" 天"),
        .zhHantText = QStringLiteral("距離 ") + dateText + QStringLiteral(" 還有 ") + d + QStringLiteral(" 天")});
}

QString ChallengeStrings::deleteTitle(int count, const FFLocalizations& l) {
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete challenge") + s + QStringLiteral("?"),
        .esText = QStringLiteral("¿Eliminar reto") + s + QStringLiteral("?"),
        .frText = QStringLiteral("Supprimer ") + countForm(count, QStringLiteral("le défi"), QStringLiteral("les défis")) +
                  QStringLiteral(" ?"),
        .hiText = QStringLiteral("चैलेंज हटाएं?"),
        .idText = QStringLiteral("Hapus tantangan?"),
        .jaText = QStringLiteral("チャレンジを削除しますか？"),
        .koText = QStringLiteral("챌린지를 삭제하시겠습니까?"),
        .viText = QStringLiteral("Xoá thử thách?"),
        .zhHansText = QStringLiteral("删除挑战？"),
        .zhHantText = QStringLiteral("刪除挑戰？")});
}

QString ChallengeStrings::deleteText(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    const QString s = count > 1 ? QStringLiteral("s") : QString();
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete ") + n + QStringLiteral(" challenge") + s +
                  QStringLiteral(". This action cannot be undone."),
        .esText = QStringLiteral("Esto eliminará permanentemente ") + n + QStringLiteral(" reto") + s +
                  QStringLiteral(". Esta acción no se puede deshacer."),
        .frText = QStringLiteral("Cela supprimera définitivement ") + n +
                  frenchCountForm(count, QStringLiteral(" défi"), QStringLiteral(" défis")) +
                  QStringLiteral(". Cette action est irréversible."),
        .hiText = QStringLiteral("यह ") + n +
                  QStringLiteral(" चैलेंज को स्थायी रूप से हटा देगा। यह क्रिया पूर्ववत नहीं की जा सकती।"),
        .idText = QStringLiteral("Ini akan menghapus permanen ") + n +
                  QStringLiteral(" tantangan. Tindakan ini tidak bisa dibatalkan."),
        .jaText = QStringLiteral("これにより ") + n + QStringLiteral(" 件のチャレンジが完全に削除されます。この操作は元に戻せません。"),
        .koText = QStringLiteral("이렇게 하면 챌린지 ") + n +
                  QStringLiteral("개가 영구적으로 삭제됩니다. 이 작업은 취소할 수 없습니다."),
        .viText = QStringLiteral("Thao tác này sẽ xoá vĩnh viễn ") + n + QStringLiteral(" thử thách. Không thể hoàn tác."),
        .zhHansText = QStringLiteral("这将永久删除 ") + n + QStringLiteral(" 个挑战。此操作无法撤消。"),
        .zhHantText = QStringLiteral("這將永久刪除 ") + n + QStringLiteral(" 個挑戰。此操作無法撤消。")});
}

QString ChallengeStrings::leaveLine(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You will leave ") + n +
                  countForm(count, QStringLiteral(" challenge that someone else created."),
                            QStringLiteral(" challenges that others created.")),
        .esText = QStringLiteral("Saldrás de ") + n +
                  countForm(count, QStringLiteral(" reto creado por otra persona."),
                            QStringLiteral(" retos creados por otras personas.")),
        .frText = QStringLiteral("Vous quitterez ") + n +
                  frenchCountForm(count, QStringLiteral(" défi créé par quelqu'un d'autre."),
                                  QStringLiteral(" défis créés par d'autres.")),
        .hiText = QStringLiteral("आप किसी और के बनाए ") + n + QStringLiteral(" चैलेंज छोड़ देंगे।"),
        .idText = QStringLiteral("Kamu akan keluar dari ") + n + QStringLiteral(" tantangan yang dibuat orang lain."),
        .jaText = QStringLiteral("他の人が作成した ") + n + QStringLiteral(" 件のチャレンジから退出します。"),
        .koText = QStringLiteral("다른 사람이 만든 챌린지 ") + n + QStringLiteral("개에서 나가게 됩니다."),
        .viText = QStringLiteral("Bạn sẽ rời ") + n + QStringLiteral(" thử thách do người khác tạo."),
        .zhHansText = QStringLiteral("你将退出他人创建的 ") + n + QStringLiteral(" 个挑战。"),
        .zhHantText = QStringLiteral("你將退出他人建立的 ") + n + QStringLiteral(" 個挑戰。")});
}

QString ChallengeStrings::keptLine(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    return l.getVariableText(VariableTexts{
        .enText = n +
                  countForm(count, QStringLiteral(" challenge that others have joined stays"),
                            QStringLiteral(" challenges that others have joined stay")) +
                  QStringLiteral(": a shared challenge cannot be deleted."),
        .esText = n +
                  countForm(count, QStringLiteral(" reto al que se han unido otros se mantiene"),
                            QStringLiteral(" retos a los que se han unido otros se mantienen")) +
                  QStringLiteral(": un reto compartido no se puede eliminar."),
        .frText = n +
                  frenchCountForm(count, QStringLiteral(" défi rejoint par d'autres reste"),
                                  QStringLiteral(" défis rejoints par d'autres restent")) +
                  QStringLiteral(" : un défi partagé ne peut pas être supprimé."),
        .hiText = QStringLiteral("दूसरों के जुड़े ") + n +
                  QStringLiteral(" चैलेंज बने रहेंगे: साझा चैलेंज हटाया नहीं जा सकता।"),
        .idText = n + QStringLiteral(" tantangan yang sudah diikuti orang lain tetap ada: tantangan bersama tidak bisa dihapus."),
        .jaText = QStringLiteral("他の人が参加した ") + n + QStringLiteral(" 件のチャレンジは残ります。共有チャレンジは削除できません。"),
        .koText = QStringLiteral("다른 사람이 참여한 챌린지 ") + n + QStringLiteral("개는 남습니다. 공유 챌린지는 삭제할 수 없습니다."),
        .viText = n + QStringLiteral(" thử thách đã có người khác tham gia sẽ được giữ lại: không thể xoá thử thách chung."),
        .zhHansText = QStringLiteral("他人已加入的 ") + n + QStringLiteral(" 个挑战将保留：共享的挑战无法删除。"),
        .zhHantText = QStringLiteral("他人已加入的 ") + n + QStringLiteral(" 個挑戰將保留：共享的挑戰無法刪除。")});
}

QString ChallengeStrings::unnamedMember(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Member"),
                                           .esText = QStringLiteral("Miembro"),
                                           .frText = QStringLiteral("Membre"),
                                           .hiText = QStringLiteral("सदस्य"),
                                           .idText = QStringLiteral("Anggota"),
                                           .jaText = QStringLiteral("メンバー"),
                                           .koText = QStringLiteral("멤버"),
                                           .viText = QStringLiteral("Thành viên"),
                                           .zhHansText = QStringLiteral("成员"),
                                           .zhHantText = QStringLiteral("成員")});
}

QString ChallengeStrings::pickEndDate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Pick an end date."),
                                           .esText = QStringLiteral("Elige una fecha de fin."),
                                           .frText = QStringLiteral("Choisissez une date de fin."),
                                           .hiText = QStringLiteral("समाप्ति तिथि चुनें।"),
                                           .idText = QStringLiteral("Pilih tanggal berakhir."),
                                           .jaText = QStringLiteral("終了日を選んでください。"),
                                           .koText = QStringLiteral("종료일을 선택하세요."),
                                           .viText = QStringLiteral("Hãy chọn ngày kết thúc."),
                                           .zhHansText = QStringLiteral("请选择结束日期。"),
                                           .zhHantText = QStringLiteral("請選擇結束日期。")});
}
