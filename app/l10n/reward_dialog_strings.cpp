/*
 * Provides celebration texts in ten languages, each chosen through getVariableText from the
 * localizations passed in. The two badge methods hold two complete sets of sentences and use the
 * again flag to pick one: the first award names the badge, a repeat praises the habit or trend
 * without naming it. Nothing is remembered between calls, so the caller must know whether the
 * badge was earned before. The island text has one set and no flag.
 */
#include "l10n/reward_dialog_strings.h"

// The emoji is part of each string, so a caller should not add its own. It lies outside the 16-bit
// range and takes two QString units; cutting the text after the first unit would split it.
QString RewardDialogStrings::recurringSavingsBadge(bool again, const FFLocalizations& l) {
    // A repeat says "another period" because the length of the period is not passed in; week or
    // month would be a guess. This branch returns, so the texts after it serve only again ==
    // false.
    if (again)
        return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("🐷 Another period on target! Your saving habit keeps getting stronger."),
            .esText = QStringLiteral("🐷 ¡Otro periodo cumplido! Tu hábito de ahorro es cada vez más fuerte."),
            .frText = QStringLiteral("🐷 Encore une période dans l’objectif ! Votre habitude d’épargne se renforce."),
            .hiText = QStringLiteral("🐷 एक और अवधि लक्ष्य पर! आपकी बचत की आदत और मज़बूत हो रही है।"),
            .idText = QStringLiteral("🐷 Satu periode lagi sesuai target! Kebiasaan menabungmu makin kuat."),
            .jaText = QStringLiteral("🐷 今期も目標達成！貯金の習慣がどんどん強くなっています。"),
            .koText = QStringLiteral("🐷 이번 기간도 목표 달성! 저축 습관이 점점 더 단단해지고 있어요."),
            .viText = QStringLiteral("🐷 Thêm một kỳ đạt mục tiêu! Thói quen tiết kiệm của bạn ngày càng vững."),
            .zhHansText = QStringLiteral("🐷 又一个周期达标！你的储蓄习惯越来越牢固。"),
            .zhHantText = QStringLiteral("🐷 又一個週期達標！你的儲蓄習慣越來越穩固。")});
    // The badge name is translated inside each sentence, for example "Steady Saver" and "Ahorrador
    // Constante". If the same badge is named elsewhere, the names have to be changed together.
    // Simplified Chinese sets it in “ ” and Traditional Chinese in 「 」, which are ordinary
    // characters of the text.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("🐷 You hit your recurring savings target! Dovra’s giving you the Steady Saver badge for building the habit."),
        .esText = QStringLiteral("🐷 ¡Alcanzaste tu meta de ahorro periódico! Dovra te da la insignia Ahorrador Constante por crear el hábito."),
        .frText = QStringLiteral("🐷 Objectif d’épargne régulière atteint ! Dovra vous remet le badge Épargnant Régulier pour cette habitude."),
        .hiText = QStringLiteral("🐷 आपने अपना नियमित बचत लक्ष्य पा लिया! आदत बनाने के लिए Dovra आपको स्थिर बचतकर्ता बैज दे रहा है।"),
        .idText = QStringLiteral("🐷 Target tabungan rutinmu tercapai! Dovra memberimu lencana Penabung Tekun karena membangun kebiasaan."),
        .jaText = QStringLiteral("🐷 定期貯金の目標を達成！習慣づくりをたたえて、Dovraからコツコツ貯金家バッジです。"),
        .koText = QStringLiteral("🐷 정기 저축 목표를 달성했어요! 습관을 만든 당신에게 Dovra가 꾸준한 저축가 배지를 드려요."),
        .viText = QStringLiteral("🐷 Bạn đã đạt mục tiêu tiết kiệm định kỳ! Dovra tặng bạn huy hiệu Người Tiết Kiệm Bền Bỉ."),
        .zhHansText = QStringLiteral("🐷 你达成了定期储蓄目标！Dovra 为你养成的习惯颁发“稳健储蓄者”徽章。"),
        .zhHantText = QStringLiteral("🐷 你達成了定期儲蓄目標！Dovra 為你養成的習慣頒發「穩健儲蓄者」徽章。")});
}

// Works like recurringSavingsBadge(), with its own emoji and badge. The method compares no
// amounts: the claim that spending fell must already be true when it is called.
QString RewardDialogStrings::spentLessBadge(bool again, const FFLocalizations& l) {
    if (again)
        return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("📉 You spent less than the month before, again! Dovra loves this trend."),
            .esText = QStringLiteral("📉 ¡Otra vez gastaste menos que el mes anterior! A Dovra le encanta esta tendencia."),
            .frText = QStringLiteral("📉 Encore moins de dépenses que le mois précédent ! Dovra adore cette tendance."),
            .hiText = QStringLiteral("📉 आपने फिर से पिछले महीने से कम खर्च किया! Dovra को यह रुझान बहुत पसंद है।"),
            .idText = QStringLiteral("📉 Pengeluaranmu lebih kecil dari bulan sebelumnya, lagi! Dovra suka tren ini."),
            .jaText = QStringLiteral("📉 また先月より支出が減りました！Dovraはこの流れが大好きです。"),
            .koText = QStringLiteral("📉 이번에도 지난달보다 덜 썼어요! Dovra는 이 흐름이 정말 좋아요."),
            .viText = QStringLiteral("📉 Bạn lại chi tiêu ít hơn tháng trước! Dovra rất thích xu hướng này."),
            .zhHansText = QStringLiteral("📉 你又比上个月花得少了！Dovra 很喜欢这个趋势。"),
            .zhHantText = QStringLiteral("📉 你又比上個月花得少了！Dovra 很喜歡這個趨勢。")});
    // The first award speaks of last month against the month before it, two finished months. Shown
    // for a month still running, the sentence would be wrong. For example, in March it tells the
    // user that February cost less than January.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("📉 You spent less last month than the month before! Dovra’s so proud, here’s the Smart Spender badge."),
        .esText = QStringLiteral("📉 ¡El mes pasado gastaste menos que el anterior! Dovra está orgulloso: aquí tienes la insignia Gasto Inteligente."),
        .frText = QStringLiteral("📉 Le mois dernier, vous avez moins dépensé que le précédent ! Dovra est fier : voici le badge Dépensier Malin."),
        .hiText = QStringLiteral("📉 पिछले महीने आपने उससे पहले वाले महीने से कम खर्च किया! Dovra को गर्व है, यह रहा समझदार खर्च बैज।"),
        .idText = QStringLiteral("📉 Bulan lalu pengeluaranmu lebih kecil dari bulan sebelumnya! Dovra bangga, ini lencana Pembelanja Cerdas."),
        .jaText = QStringLiteral("📉 先月はその前の月より支出が減りました！Dovraからかしこい支出バッジを贈ります。"),
        .koText = QStringLiteral("📉 지난달에 그 전달보다 덜 썼어요! 자랑스러운 Dovra가 똑똑한 소비자 배지를 드려요."),
        .viText = QStringLiteral("📉 Tháng trước bạn chi ít hơn tháng trước đó! Dovra rất tự hào, đây là huy hiệu Chi Tiêu Thông Minh."),
        .zhHansText = QStringLiteral("📉 你上个月比前一个月花得少！Dovra 为你骄傲，送上“聪明消费者”徽章。"),
        .zhHantText = QStringLiteral("📉 你上個月比前一個月花得少！Dovra 為你驕傲，送上「聰明消費者」徽章。")});
}

// "Dovra" stays in Latin letters in all ten languages, while the words around it change order and
// take particles, as in "Dovraの島". That is why whole phrases are stored instead of a name joined
// to a translated word.
QString RewardDialogStrings::checkOutIsland(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Check out Dovra's island"),
        .esText = QStringLiteral("Visita la isla de Dovra"),
        .frText = QStringLiteral("Découvrez l’île de Dovra"),
        .hiText = QStringLiteral("Dovra का द्वीप देखें"),
        .idText = QStringLiteral("Lihat pulau Dovra"),
        .jaText = QStringLiteral("Dovraの島を見てみよう"),
        .koText = QStringLiteral("Dovra의 섬 둘러보기"),
        .viText = QStringLiteral("Ghé thăm hòn đảo của Dovra"),
        .zhHansText = QStringLiteral("去看看 Dovra 的小岛"),
        .zhHantText = QStringLiteral("去看看 Dovra 的小島")});
}
