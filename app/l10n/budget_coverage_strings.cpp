/*
 * Builds the dialog's texts from wording held here in ten languages: getVariableText picks one
 * language's text, and where that text has numbered markers, arg() then fills them. Title and
 * message belong together, because the message never names the category and leaves that to the
 * title. Nothing is kept between calls, so each call builds its string afresh from the
 * localisations it is given.
 */
#include "l10n/budget_coverage_strings.h"

// The quotation marks are part of each translation and differ between languages, so categoryTitle
// must come without any. Food gives "Food" isn't in every wallet.
QString BudgetCoverageStrings::title(const QString& categoryTitle, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("\"%1\" isn't in every wallet"),
        .esText = QStringLiteral("\"%1\" no está en todas las carteras"),
        .frText = QStringLiteral("« %1 » n'est pas dans tous les portefeuilles"),
        .hiText = QStringLiteral("\"%1\" हर वॉलेट में नहीं है"),
        .idText = QStringLiteral("\"%1\" tidak ada di semua dompet"),
        .jaText = QStringLiteral("「%1」はすべてのウォレットにはありません"),
        .koText = QStringLiteral("'%1'이(가) 모든 지갑에 있지는 않습니다"),
        .viText = QStringLiteral("\"%1\" không có trong mọi ví"),
        .zhHansText = QStringLiteral("“%1”并不在每个钱包中"),
        .zhHantText = QStringLiteral("「%1」並不在每個錢包中")});
    return format.arg(categoryTitle);
}

// With covered A and C and missing B, the English text starts "It exists in A, C, but not in B."
// An empty list joins to an empty string and leaves a gap in the sentence, so both lists need at
// least one name.
QString BudgetCoverageStrings::message(const QStringList& covered, const QStringList& missing, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("It exists in %1, but not in %2. Keep it as-is and spending in %2 won't count toward this budget."),
        .esText = QStringLiteral("Existe en %1, pero no en %2. Si lo dejas así, los gastos en %2 no contarán para este presupuesto."),
        .frText = QStringLiteral("Elle existe dans %1, mais pas dans %2. Si vous la laissez ainsi, les dépenses dans %2 ne compteront pas pour ce budget."),
        .hiText = QStringLiteral("यह %1 में है, पर %2 में नहीं। ऐसे ही रखने पर %2 का खर्च इस बजट में नहीं गिना जाएगा।"),
        .idText = QStringLiteral("Kategori ini ada di %1, tetapi tidak di %2. Jika dibiarkan, pengeluaran di %2 tidak dihitung dalam anggaran ini."),
        .jaText = QStringLiteral("%1 にはありますが、%2 にはありません。このままにすると、%2 の支出はこの予算に含まれません。"),
        .koText = QStringLiteral("%1에는 있지만 %2에는 없습니다. 그대로 두면 %2의 지출은 이 예산에 포함되지 않습니다."),
        .viText = QStringLiteral("Danh mục có trong %1 nhưng không có trong %2. Nếu giữ nguyên, chi tiêu trong %2 sẽ không được tính vào ngân sách này."),
        .zhHansText = QStringLiteral("它存在于 %1，但不在 %2 中。保持现状的话，%2 中的支出不会计入此预算。"),
        .zhHantText = QStringLiteral("它存在於 %1，但不在 %2 中。維持現狀的話，%2 中的支出不會計入此預算。")});
    const QString separator = QStringLiteral(", ");
    // Both values go into one arg() call, which fills the markers in a single pass. A wallet name
    // that itself holds "%2" therefore stays as typed, which two chained arg() calls would not
    // ensure. %2 stands twice in each translation, and both places get the missing wallets.
    return format.arg(covered.join(separator), missing.join(separator));
}

QString BudgetCoverageStrings::addToOtherWallets(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add it to the other wallets"),
        .esText = QStringLiteral("Añadirla a las otras carteras"),
        .frText = QStringLiteral("L'ajouter aux autres portefeuilles"),
        .hiText = QStringLiteral("इसे बाकी वॉलेट में जोड़ें"),
        .idText = QStringLiteral("Tambahkan ke dompet lainnya"),
        .jaText = QStringLiteral("ほかのウォレットにも追加"),
        .koText = QStringLiteral("다른 지갑에도 추가"),
        .viText = QStringLiteral("Thêm vào các ví còn lại"),
        .zhHansText = QStringLiteral("添加到其他钱包"),
        .zhHantText = QStringLiteral("新增至其他錢包")});
}

QString BudgetCoverageStrings::trackOnly(int walletCount, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Track only these %1 wallets"),
        .esText = QStringLiteral("Seguir solo estas %1 carteras"),
        .frText = QStringLiteral("Suivre seulement ces %1 portefeuilles"),
        .hiText = QStringLiteral("सिर्फ़ इन %1 वॉलेट को ट्रैक करें"),
        .idText = QStringLiteral("Lacak hanya %1 dompet ini"),
        .jaText = QStringLiteral("この %1 個のウォレットだけを対象にする"),
        .koText = QStringLiteral("이 지갑 %1개만 추적"),
        .viText = QStringLiteral("Chỉ theo dõi %1 ví này"),
        .zhHansText = QStringLiteral("只跟踪这 %1 个钱包"),
        .zhHantText = QStringLiteral("只追蹤這 %1 個錢包")});
    // The number goes in as plain digits: 2 gives "Track only these 2 wallets".
    return format.arg(walletCount);
}
