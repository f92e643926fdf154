/*
 * Supplies the picker titles for a day, week, month or year, each picked from ten translations
 * through l. The four methods are independent and share no state. The default argument is
 * evaluated on each call, so a title asked for again is resolved against what
 * FFLocalizations::of() gives at that moment, while a QString kept from before does not change by
 * itself.
 */
#include "l10n/period_picker_strings.h"

// Korean and Chinese use their word for a date here, not the bare word for a day, since that is
// what the user picks.
QString PeriodPickerStrings::selectDay(const FFLocalizations& l) {
    // The field names tie each text to its language, so a wrong pairing shows when reading. The
    // order still has to match the declaration of VariableTexts, as C++ rejects designated
    // initializers that are out of order.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Select day"),
                                           .esText = QStringLiteral("Seleccionar día"),
                                           .frText = QStringLiteral("Choisir le jour"),
                                           .hiText = QStringLiteral("दिन चुनें"),
                                           .idText = QStringLiteral("Pilih hari"),
                                           .jaText = QStringLiteral("日を選択"),
                                           .koText = QStringLiteral("날짜 선택"),
                                           .viText = QStringLiteral("Chọn ngày"),
                                           .zhHansText = QStringLiteral("选择日期"),
                                           .zhHantText = QStringLiteral("選擇日期")});
}

// Whole phrases are stored instead of a shared "Select" joined to a noun. The verb comes first in
// English and last in Hindi, Japanese and Korean, and Spanish and French differ on the article, so
// joined parts would not read well.
QString PeriodPickerStrings::selectMonth(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Select month"),
                                           .esText = QStringLiteral("Seleccionar mes"),
                                           .frText = QStringLiteral("Choisir le mois"),
                                           .hiText = QStringLiteral("महीना चुनें"),
                                           .idText = QStringLiteral("Pilih bulan"),
                                           .jaText = QStringLiteral("月を選択"),
                                           .koText = QStringLiteral("월 선택"),
                                           .viText = QStringLiteral("Chọn tháng"),
                                           .zhHansText = QStringLiteral("选择月份"),
                                           .zhHantText = QStringLiteral("選擇月份")});
}

// The Indonesian "minggu" is lower case on purpose: written with a capital it is the name of
// Sunday. The Chinese texts differ in the character for week, 周 in simplified and 週 in
// traditional.
QString PeriodPickerStrings::selectWeek(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Select week"),
                                           .esText = QStringLiteral("Seleccionar semana"),
                                           .frText = QStringLiteral("Choisir la semaine"),
                                           .hiText = QStringLiteral("सप्ताह चुनें"),
                                           .idText = QStringLiteral("Pilih minggu"),
                                           .jaText = QStringLiteral("週を選択"),
                                           .koText = QStringLiteral("주 선택"),
                                           .viText = QStringLiteral("Chọn tuần"),
                                           .zhHansText = QStringLiteral("选择周"),
                                           .zhHantText = QStringLiteral("選擇週")});
}

// The title is complete as it stands and has no marker, so a chosen year cannot be inserted with
// arg; it would have to be shown beside the title.
QString PeriodPickerStrings::selectYear(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Select year"),
                                           .esText = QStringLiteral("Seleccionar año"),
                                           .frText = QStringLiteral("Choisir l'année"),
                                           .hiText = QStringLiteral("वर्ष चुनें"),
                                           .idText = QStringLiteral("Pilih tahun"),
                                           .jaText = QStringLiteral("年を選択"),
                                           .koText = QStringLiteral("연도 선택"),
                                           .viText = QStringLiteral("Chọn năm"),
                                           .zhHansText = QStringLiteral("选择年份"),
                                           .zhHantText = QStringLiteral("選擇年份")});
}
