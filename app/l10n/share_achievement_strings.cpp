/*
 * Turns a card's kind, completion state and values into one text in the reader's language.
 * File-local functions such as savingsDone return a VariableTexts with ten translations; the
 * public methods choose one of these sets or build their own, let getVariableText pick a
 * translation, and fill a "%1" through withValue. headline and shareText test the kind in the same
 * order, with debt as the fallback, so both treat a given kind alike. The code here keeps no
 * state: a call builds its texts afresh and returns a QString, so a text already on screen changes
 * language only when the caller asks again.
 */
#include "l10n/share_achievement_strings.h"

namespace {

// One text with a "%1" placeholder, in the ten languages.
QString withValue(const VariableTexts& texts, const QString& value, const FFLocalizations& l) {
    // The translation is picked first and filled afterwards, so arg runs once and not ten times.
    // arg does not scan the inserted value again, so a goal title that itself contains "%1" comes
    // out as the user typed it.
    return l.getVariableText(texts).arg(value);
}

// The designators have to follow the order in which VariableTexts declares its members, as C++20
// demands. A translation left out would still compile and leave that member at its default, so
// count all ten after an edit. The space before the French exclamation mark is normal French
// spelling and should stay.
VariableTexts savingsDone() {
    return {.enText = QStringLiteral("🎉 Savings completed!"), .esText = QStringLiteral("🎉 ¡Ahorro completado!"),
            .frText = QStringLiteral("🎉 Épargne atteinte !"), .hiText = QStringLiteral("🎉 बचत पूरी हुई!"),
            .idText = QStringLiteral("🎉 Tabungan tercapai!"), .jaText = QStringLiteral("🎉 貯金達成！"),
            .koText = QStringLiteral("🎉 저축 완료!"), .viText = QStringLiteral("🎉 Hoàn thành tiết kiệm!"),
            .zhHansText = QStringLiteral("🎉 储蓄完成！"), .zhHantText = QStringLiteral("🎉 儲蓄完成！")};
}
// Covers the whole time before completion. headline knows only a completed flag, so a goal with
// nothing saved and one that is nearly reached show this same text.
VariableTexts savingsGoing() {
    return {.enText = QStringLiteral("💰 Savings in progress"), .esText = QStringLiteral("💰 Ahorro en curso"),
            .frText = QStringLiteral("💰 Épargne en cours"), .hiText = QStringLiteral("💰 बचत जारी है"),
            .idText = QStringLiteral("💰 Tabungan berjalan"), .jaText = QStringLiteral("💰 貯金中"),
            .koText = QStringLiteral("💰 저축 진행 중"), .viText = QStringLiteral("💰 Đang tiết kiệm"),
            .zhHansText = QStringLiteral("💰 储蓄进行中"), .zhHantText = QStringLiteral("💰 儲蓄進行中")};
}
// The 🎉 is part of the string, and the four completed headlines share it. A caller that put its
// own icon in front would show two.
VariableTexts challengeDone() {
    return {.enText = QStringLiteral("🎉 Challenge complete!"), .esText = QStringLiteral("🎉 ¡Reto completado!"),
            .frText = QStringLiteral("🎉 Défi relevé !"), .hiText = QStringLiteral("🎉 चुनौती पूरी हुई!"),
            .idText = QStringLiteral("🎉 Tantangan selesai!"), .jaText = QStringLiteral("🎉 チャレンジ達成！"),
            .koText = QStringLiteral("🎉 챌린지 완료!"), .viText = QStringLiteral("🎉 Hoàn thành thử thách!"),
            .zhHansText = QStringLiteral("🎉 挑战完成！"), .zhHantText = QStringLiteral("🎉 挑戰完成！")};
}
// Before completion the emoji differs by kind: 💰 for savings, 🏁 for a challenge and 💸 for both
// loans and debts.
VariableTexts challengeGoing() {
    return {.enText = QStringLiteral("🏁 Challenge in progress"), .esText = QStringLiteral("🏁 Reto en curso"),
            .frText = QStringLiteral("🏁 Défi en cours"), .hiText = QStringLiteral("🏁 चुनौती जारी है"),
            .idText = QStringLiteral("🏁 Tantangan berjalan"), .jaText = QStringLiteral("🏁 チャレンジ中"),
            .koText = QStringLiteral("🏁 챌린지 진행 중"), .viText = QStringLiteral("🏁 Đang thử thách"),
            .zhHansText = QStringLiteral("🏁 挑战进行中"), .zhHantText = QStringLiteral("🏁 挑戰進行中")};
}
// One wording serves money lent and money borrowed, because isLoan joins the two kinds. It says
// that the loan is repaid but not by whom; a text such as "You repaid your loan" would be wrong
// for "loan_lent".
VariableTexts loanDone() {
    return {.enText = QStringLiteral("🎉 Loan fully repaid!"), .esText = QStringLiteral("🎉 ¡Préstamo saldado!"),
            .frText = QStringLiteral("🎉 Prêt entièrement remboursé !"), .hiText = QStringLiteral("🎉 ऋण पूरा चुका दिया!"),
            .idText = QStringLiteral("🎉 Pinjaman lunas!"), .jaText = QStringLiteral("🎉 ローン完済！"),
            .koText = QStringLiteral("🎉 대출 상환 완료!"), .viText = QStringLiteral("🎉 Đã trả hết khoản vay!"),
            .zhHansText = QStringLiteral("🎉 贷款已还清！"), .zhHantText = QStringLiteral("🎉 貸款已還清！")};
}
// Names no payer, for the same reason as loanDone: the person repaying may be the user or the
// other side.
VariableTexts loanGoing() {
    return {.enText = QStringLiteral("💸 Loan repayment in progress"), .esText = QStringLiteral("💸 Devolución del préstamo en curso"),
            .frText = QStringLiteral("💸 Remboursement du prêt en cours"), .hiText = QStringLiteral("💸 ऋण की अदायगी जारी है"),
            .idText = QStringLiteral("💸 Pelunasan pinjaman berjalan"), .jaText = QStringLiteral("💸 ローン返済中"),
            .koText = QStringLiteral("💸 대출 상환 진행 중"), .viText = QStringLiteral("💸 Đang trả khoản vay"),
            .zhHansText = QStringLiteral("💸 贷款还款进行中"), .zhHantText = QStringLiteral("💸 貸款還款進行中")};
}
// Also the completed headline for a kind that headline does not recognise, since debt is its last
// case and has no test of its own.
VariableTexts debtDone() {
    return {.enText = QStringLiteral("🎉 Debt paid off!"), .esText = QStringLiteral("🎉 ¡Deuda saldada!"),
            .frText = QStringLiteral("🎉 Dette remboursée !"), .hiText = QStringLiteral("🎉 कर्ज़ चुका दिया!"),
            .idText = QStringLiteral("🎉 Utang lunas!"), .jaText = QStringLiteral("🎉 借金完済！"),
            .koText = QStringLiteral("🎉 빚 청산 완료!"), .viText = QStringLiteral("🎉 Đã trả hết nợ!"),
            .zhHansText = QStringLiteral("🎉 债务已还清！"), .zhHantText = QStringLiteral("🎉 債務已還清！")};
}
// Shares the 💸 with loanGoing, so only the words separate a debt from a loan, as in 借金返済中 here and
// ローン返済中 there.
VariableTexts debtGoing() {
    return {.enText = QStringLiteral("💸 Debt clearance in progress"), .esText = QStringLiteral("💸 Pago de la deuda en curso"),
            .frText = QStringLiteral("💸 Remboursement de la dette en cours"), .hiText = QStringLiteral("💸 कर्ज़ चुकाना जारी है"),
            .idText = QStringLiteral("💸 Pelunasan utang berjalan"), .jaText = QStringLiteral("💸 借金返済中"),
            .koText = QStringLiteral("💸 빚 갚는 중"), .viText = QStringLiteral("💸 Đang trả nợ"),
            .zhHansText = QStringLiteral("💸 债务清偿进行中"), .zhHantText = QStringLiteral("💸 債務清償進行中")};
}

// The title's place depends on the language: Hindi, Japanese and Korean begin with it, English
// ends with it and Chinese has it in the middle. That is why each translation is a whole sentence
// with a marker; a fixed beginning with the title appended would not work for all ten.
VariableTexts savingsShare() {
    return {.enText = QStringLiteral("Check out my savings progress for %1!"),
            .esText = QStringLiteral("¡Mira mi progreso de ahorro para %1!"),
            .frText = QStringLiteral("Découvrez ma progression d’épargne pour %1 !"),
            .hiText = QStringLiteral("%1 के लिए मेरी बचत की प्रगति देखें!"),
            .idText = QStringLiteral("Lihat progres tabunganku untuk %1!"),
            .jaText = QStringLiteral("%1の貯金の進み具合を見てね！"),
            .koText = QStringLiteral("%1 저축 진행 상황을 확인해 보세요!"),
            .viText = QStringLiteral("Xem tiến độ tiết kiệm của tôi cho %1!"),
            .zhHansText = QStringLiteral("来看看我为%1储蓄的进度！"),
            .zhHantText = QStringLiteral("來看看我為%1儲蓄的進度！")};
}
// Spanish and French attach the title directly to the noun, as in "el reto %1", where English says
// "for %1". A title "No coffee" therefore gives "¡Mira mi progreso en el reto No coffee!".
VariableTexts challengeShare() {
    return {.enText = QStringLiteral("Check out my challenge progress for %1!"),
            .esText = QStringLiteral("¡Mira mi progreso en el reto %1!"),
            .frText = QStringLiteral("Découvrez ma progression dans le défi %1 !"),
            .hiText = QStringLiteral("%1 चुनौती में मेरी प्रगति देखें!"),
            .idText = QStringLiteral("Lihat progres tantanganku untuk %1!"),
            .jaText = QStringLiteral("%1のチャレンジの進み具合を見てね！"),
            .koText = QStringLiteral("%1 챌린지 진행 상황을 확인해 보세요!"),
            .viText = QStringLiteral("Xem tiến độ thử thách của tôi cho %1!"),
            .zhHansText = QStringLiteral("来看看我在%1挑战中的进度！"),
            .zhHantText = QStringLiteral("來看看我在%1挑戰中的進度！")};
}
// Each translation needs its "%1". Without the marker arg would have nothing to replace, and the
// message in that language would lose the loan's title while the other nine still looked right.
VariableTexts loanShare() {
    return {.enText = QStringLiteral("Check out my loan repayment progress for %1!"),
            .esText = QStringLiteral("¡Mira cómo avanza la devolución del préstamo %1!"),
            .frText = QStringLiteral("Découvrez où en est le remboursement du prêt %1 !"),
            .hiText = QStringLiteral("%1 ऋण की अदायगी में मेरी प्रगति देखें!"),
            .idText = QStringLiteral("Lihat progres pelunasan pinjamanku untuk %1!"),
            .jaText = QStringLiteral("%1のローン返済の進み具合を見てね！"),
            .koText = QStringLiteral("%1 대출 상환 진행 상황을 확인해 보세요!"),
            .viText = QStringLiteral("Xem tiến độ trả khoản vay %1 của tôi!"),
            .zhHansText = QStringLiteral("来看看我%1贷款的还款进度！"),
            .zhHantText = QStringLiteral("來看看我%1貸款的還款進度！")};
}
// Used for "debt" and for an unrecognised kind, as the last case of shareText. The title is
// inserted unchanged, so a debt called "Car" gives "Check out my debt clearance progress for
// Car!".
VariableTexts debtShare() {
    return {.enText = QStringLiteral("Check out my debt clearance progress for %1!"),
            .esText = QStringLiteral("¡Mira cómo avanzo en saldar la deuda %1!"),
            .frText = QStringLiteral("Découvrez où en est le remboursement de ma dette %1 !"),
            .hiText = QStringLiteral("%1 कर्ज़ चुकाने में मेरी प्रगति देखें!"),
            .idText = QStringLiteral("Lihat progres pelunasan utangku untuk %1!"),
            .jaText = QStringLiteral("%1の借金返済の進み具合を見てね！"),
            .koText = QStringLiteral("%1 빚 갚기 진행 상황을 확인해 보세요!"),
            .viText = QStringLiteral("Xem tiến độ trả nợ %1 của tôi!"),
            .zhHansText = QStringLiteral("来看看我清偿%1债务的进度！"),
            .zhHantText = QStringLiteral("來看看我清償%1債務的進度！")};
}

// Keeps the two loan kinds in one place, so that headline and shareText cannot disagree on them.
// The comparison is exact and case-sensitive: "Loan_lent" or plain "loan" is not a loan here and
// ends up with the debt texts.
bool isLoan(const QString& kind) { return kind == u"loan_lent" || kind == u"loan_borrowed"; }

}  // namespace

// Picks the set by kind first and by completed second. For example, "loan_borrowed" with completed
// false passes the savings and challenge tests, matches isLoan and yields "💸 Loan repayment in
// progress" in English.
QString ShareAchievementStrings::headline(const QString& kind, bool completed, const FFLocalizations& l) {
    // The conditional operator evaluates just the chosen side, so only one set of ten texts is
    // built for a headline.
    if (kind == u"savings") return l.getVariableText(completed ? savingsDone() : savingsGoing());
    if (kind == u"challenge") return l.getVariableText(completed ? challengeDone() : challengeGoing());
    if (isLoan(kind)) return l.getVariableText(completed ? loanDone() : loanGoing());
    // No test for "debt": an empty or unknown kind lands here as well. A new kind needs its own
    // line above this one, and another in shareText, or it will be presented as a debt.
    return l.getVariableText(completed ? debtDone() : debtGoing());
}

// Inserts goalTitle as it is and does not replace an empty one, which would leave a gap in the
// sentence. A caller whose goal has no title can pass the result of myGoal, taken with the same
// `l` so that both parts are in one language.
QString ShareAchievementStrings::shareText(const QString& kind, const QString& goalTitle, const FFLocalizations& l) {
    if (kind == u"savings") return withValue(savingsShare(), goalTitle, l);
    if (kind == u"challenge") return withValue(challengeShare(), goalTitle, l);
    if (isLoan(kind)) return withValue(loanShare(), goalTitle, l);
    // The same fallback as in headline, which keeps the message and the card's headline on the
    // same subject for an unknown kind.
    return withValue(debtShare(), goalTitle, l);
}

// Starts in lower case in the languages written in Latin letters, because the phrase is meant to
// fit inside a sentence: "Check out my savings progress for my goal!".
QString ShareAchievementStrings::myGoal(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("my goal"), .esText = QStringLiteral("mi meta"), .frText = QStringLiteral("mon objectif"),
        .hiText = QStringLiteral("मेरा लक्ष्य"), .idText = QStringLiteral("targetku"), .jaText = QStringLiteral("私の目標"),
        .koText = QStringLiteral("내 목표"), .viText = QStringLiteral("mục tiêu của tôi"),
        .zhHansText = QStringLiteral("我的目标"), .zhHantText = QStringLiteral("我的目標")});
}

// Takes the amount as finished text, so currency sign, separators and decimals are the caller's
// work: "$500" becomes "of $500". Japanese, Korean and both Chinese texts say "target" before the
// amount instead of "of", so the result also reads well on a line of its own there.
QString ShareAchievementStrings::ofTarget(const QString& amountText, const FFLocalizations& l) {
    return withValue(VariableTexts{.enText = QStringLiteral("of %1"), .esText = QStringLiteral("de %1"),
                                   .frText = QStringLiteral("sur %1"), .hiText = QStringLiteral("%1 में से"),
                                   .idText = QStringLiteral("dari %1"), .jaText = QStringLiteral("目標 %1"),
                                   .koText = QStringLiteral("목표 %1"), .viText = QStringLiteral("trên %1"),
                                   .zhHansText = QStringLiteral("目标 %1"), .zhHantText = QStringLiteral("目標 %1")},
                     amountText, l);
}

// withValue takes a QString, so the count is converted first. QString::number writes plain digits
// without grouping: 12 gives "Completed in 12 days" and 1200 would show as "1200".
QString ShareAchievementStrings::completedIn(int days, const FFLocalizations& l) {
    return withValue(VariableTexts{.enText = QStringLiteral("Completed in %1 days"),
                                   .esText = QStringLiteral("Completado en %1 días"),
                                   .frText = QStringLiteral("Atteint en %1 jours"),
                                   .hiText = QStringLiteral("%1 दिनों में पूरा हुआ"),
                                   .idText = QStringLiteral("Selesai dalam %1 hari"),
                                   .jaText = QStringLiteral("%1日で達成"),
                                   .koText = QStringLiteral("%1일 만에 달성"),
                                   .viText = QStringLiteral("Hoàn thành trong %1 ngày"),
                                   .zhHansText = QStringLiteral("%1 天完成"),
                                   .zhHantText = QStringLiteral("%1 天完成")},
                     QString::number(days), l);
}

// Shows the number as given, a minus sign included, so the caller has to pass the days that remain
// and decide what to show once the date is past. With 5 the Spanish text is "Faltan 5 días".
QString ShareAchievementStrings::daysToGo(int days, const FFLocalizations& l) {
    return withValue(VariableTexts{.enText = QStringLiteral("%1 days to go"),
                                   .esText = QStringLiteral("Faltan %1 días"),
                                   .frText = QStringLiteral("Encore %1 jours"),
                                   .hiText = QStringLiteral("%1 दिन बाकी"),
                                   .idText = QStringLiteral("%1 hari lagi"),
                                   .jaText = QStringLiteral("あと%1日"),
                                   .koText = QStringLiteral("%1일 남음"),
                                   .viText = QStringLiteral("Còn %1 ngày"),
                                   .zhHansText = QStringLiteral("还剩 %1 天"),
                                   .zhHantText = QStringLiteral("還剩 %1 天")},
                     QString::number(days), l);
}

// For the step before saving, when no picture exists yet. It suggests trying again, since another
// place to save would not help at that point.
QString ShareAchievementStrings::pictureFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The card could not be turned into a picture. Please try again."),
        .esText = QStringLiteral("No se pudo convertir la tarjeta en imagen. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de transformer la carte en image. Veuillez réessayer."),
        .hiText = QStringLiteral("कार्ड को चित्र में नहीं बदला जा सका। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Kartu tidak dapat dijadikan gambar. Silakan coba lagi."),
        .jaText = QStringLiteral("カードを画像にできませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("카드를 이미지로 만들지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tạo ảnh từ thẻ. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法将卡片生成图片，请重试。"),
        .zhHantText = QStringLiteral("無法將卡片製成圖片，請再試一次。")});
}

// The verb on this button returns in saveFailed in all ten languages, for example "Guardar" and
// "guardar" in Spanish. Change the two together so that the error still names the action the user
// chose.
QString ShareAchievementStrings::savePicture(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Save picture"), .esText = QStringLiteral("Guardar imagen"),
        .frText = QStringLiteral("Enregistrer l’image"), .hiText = QStringLiteral("चित्र सहेजें"),
        .idText = QStringLiteral("Simpan gambar"), .jaText = QStringLiteral("画像を保存"),
        .koText = QStringLiteral("이미지 저장"), .viText = QStringLiteral("Lưu ảnh"),
        .zhHansText = QStringLiteral("保存图片"), .zhHantText = QStringLiteral("儲存圖片")});
}

// For a picture that exists but could not be written, which is why the advice is another location
// and not another attempt. The Chinese texts differ in vocabulary as well as script (保存 and 儲存),
// so one cannot be produced from the other by converting characters.
QString ShareAchievementStrings::saveFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The picture could not be saved. Please choose another place."),
        .esText = QStringLiteral("No se pudo guardar la imagen. Elige otra ubicación."),
        .frText = QStringLiteral("Impossible d’enregistrer l’image. Choisissez un autre emplacement."),
        .hiText = QStringLiteral("चित्र सहेजा नहीं जा सका। कृपया कोई दूसरी जगह चुनें।"),
        .idText = QStringLiteral("Gambar tidak dapat disimpan. Silakan pilih tempat lain."),
        .jaText = QStringLiteral("画像を保存できませんでした。別の場所を選んでください。"),
        .koText = QStringLiteral("이미지를 저장하지 못했어요. 다른 위치를 선택해 주세요."),
        .viText = QStringLiteral("Không thể lưu ảnh. Vui lòng chọn vị trí khác."),
        .zhHansText = QStringLiteral("无法保存图片，请选择其他位置。"),
        .zhHantText = QStringLiteral("無法儲存圖片，請選擇其他位置。")});
}
