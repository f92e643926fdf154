/*
 * Supplies the validation and confirmation texts of the budget forms from wording written here in
 * ten languages. Most are fixed sentences that getVariableText returns as they are; the currency
 * text and the delete question fetch a template first and then put the caller's value in place of
 * %1. The wrong-type title and message form a pair, with the title saying what is wrong and the
 * message what to do about it. No check is made here: the caller decides which text applies.
 */
#include "l10n/budget_form_strings.h"

// The wording rules out zero itself, so it fits a check that refuses amounts of 0 and below, not
// just negative ones.
QString BudgetFormStrings::amountGreaterThanZero(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Enter an amount greater than zero."),
        .esText = QStringLiteral("Introduce un importe mayor que cero."),
        .frText = QStringLiteral("Saisissez un montant supérieur à zéro."),
        .hiText = QStringLiteral("शून्य से बड़ी राशि दर्ज करें।"),
        .idText = QStringLiteral("Masukkan jumlah lebih dari nol."),
        .jaText = QStringLiteral("0より大きい金額を入力してください。"),
        .koText = QStringLiteral("0보다 큰 금액을 입력하세요."),
        .viText = QStringLiteral("Nhập số tiền lớn hơn 0."),
        .zhHansText = QStringLiteral("请输入大于零的金额。"),
        .zhHantText = QStringLiteral("請輸入大於零的金額。")});
}

// The code is inserted exactly as passed, so USD gives "Only USD wallets can share a budget." The
// marker sits at a different point in each sentence, which is why the whole sentence is a template
// and not a prefix joined to the code.
QString BudgetFormStrings::onlySameCurrency(const QString& currencyCode, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Only %1 wallets can share a budget."),
        .esText = QStringLiteral("Solo las carteras en %1 pueden compartir un presupuesto."),
        .frText = QStringLiteral("Seuls les portefeuilles en %1 peuvent partager un budget."),
        .hiText = QStringLiteral("केवल %1 वॉलेट ही एक बजट साझा कर सकते हैं।"),
        .idText = QStringLiteral("Hanya dompet %1 yang bisa berbagi anggaran."),
        .jaText = QStringLiteral("予算を共有できるのは %1 のウォレットだけです。"),
        .koText = QStringLiteral("%1 지갑끼리만 예산을 공유할 수 있습니다."),
        .viText = QStringLiteral("Chỉ các ví %1 mới có thể dùng chung một ngân sách."),
        .zhHansText = QStringLiteral("只有 %1 钱包可以共用一个预算。"),
        .zhHantText = QStringLiteral("只有 %1 錢包可以共用一個預算。")});
    return format.arg(currencyCode);
}

// One wallet is enough to satisfy this text; it fits an empty selection, while onlySameCurrency
// speaks about wallets that do not go together.
QString BudgetFormStrings::selectWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please select at least one wallet."),
        .esText = QStringLiteral("Selecciona al menos una cartera."),
        .frText = QStringLiteral("Veuillez sélectionner au moins un portefeuille."),
        .hiText = QStringLiteral("कृपया कम से कम एक वॉलेट चुनें।"),
        .idText = QStringLiteral("Pilih setidaknya satu dompet."),
        .jaText = QStringLiteral("ウォレットを1つ以上選択してください。"),
        .koText = QStringLiteral("지갑을 하나 이상 선택하세요."),
        .viText = QStringLiteral("Vui lòng chọn ít nhất một ví."),
        .zhHansText = QStringLiteral("请至少选择一个钱包。"),
        .zhHantText = QStringLiteral("請至少選擇一個錢包。")});
}

// The counterpart of selectWallet for categories; the two are separate sentences because the noun
// changes the grammar around it, as in Spanish "una cartera" and "una categoría".
QString BudgetFormStrings::selectCategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please select at least one category."),
        .esText = QStringLiteral("Selecciona al menos una categoría."),
        .frText = QStringLiteral("Veuillez sélectionner au moins une catégorie."),
        .hiText = QStringLiteral("कृपया कम से कम एक श्रेणी चुनें।"),
        .idText = QStringLiteral("Pilih setidaknya satu kategori."),
        .jaText = QStringLiteral("カテゴリを1つ以上選択してください。"),
        .koText = QStringLiteral("카테고리를 하나 이상 선택하세요."),
        .viText = QStringLiteral("Vui lòng chọn ít nhất một danh mục."),
        .zhHansText = QStringLiteral("请至少选择一个类别。"),
        .zhHantText = QStringLiteral("請至少選擇一個類別。")});
}

// Asks for a choice that has not been made yet, so unlike the wallet and category texts it speaks
// of a single period and not of "at least one".
QString BudgetFormStrings::selectRecurrence(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please select a recurrence period for your budget."),
        .esText = QStringLiteral("Selecciona un periodo de repetición para tu presupuesto."),
        .frText = QStringLiteral("Veuillez choisir une périodicité pour votre budget."),
        .hiText = QStringLiteral("कृपया अपने बजट के लिए दोहराव की अवधि चुनें।"),
        .idText = QStringLiteral("Pilih periode pengulangan untuk anggaranmu."),
        .jaText = QStringLiteral("予算の繰り返し期間を選択してください。"),
        .koText = QStringLiteral("예산의 반복 주기를 선택하세요."),
        .viText = QStringLiteral("Vui lòng chọn chu kỳ lặp lại cho ngân sách."),
        .zhHansText = QStringLiteral("请为预算选择重复周期。"),
        .zhHantText = QStringLiteral("請為預算選擇重複週期。")});
}

// expense is the type the budget requires, not the type of the category that was picked: true says
// the category isn't an Expense category, false that it isn't an Income one.
QString BudgetFormStrings::wrongTypeTitle(bool expense, const FFLocalizations& l) {
    if (expense) {
        // Each type has its own full set of sentences instead of a shared one with the type's name
        // inserted, so a change of wording has to be made in both sets.
        return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("That category isn't an Expense category"),
            .esText = QStringLiteral("Esa categoría no es de gastos"),
            .frText = QStringLiteral("Cette catégorie n'est pas une catégorie de dépenses"),
            .hiText = QStringLiteral("यह श्रेणी खर्च की श्रेणी नहीं है"),
            .idText = QStringLiteral("Kategori itu bukan kategori pengeluaran"),
            .jaText = QStringLiteral("そのカテゴリは支出カテゴリではありません"),
            .koText = QStringLiteral("이 카테고리는 지출 카테고리가 아닙니다"),
            .viText = QStringLiteral("Danh mục đó không phải danh mục chi tiêu"),
            .zhHansText = QStringLiteral("该类别不是支出类别"),
            .zhHantText = QStringLiteral("該類別不是支出類別")});
    }
    // Reached only when expense is false, because the branch above returns.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("That category isn't an Income category"),
        .esText = QStringLiteral("Esa categoría no es de ingresos"),
        .frText = QStringLiteral("Cette catégorie n'est pas une catégorie de revenus"),
        .hiText = QStringLiteral("यह श्रेणी आय की श्रेणी नहीं है"),
        .idText = QStringLiteral("Kategori itu bukan kategori pemasukan"),
        .jaText = QStringLiteral("そのカテゴリは収入カテゴリではありません"),
        .koText = QStringLiteral("이 카테고리는 수입 카테고리가 아닙니다"),
        .viText = QStringLiteral("Danh mục đó không phải danh mục thu nhập"),
        .zhHansText = QStringLiteral("该类别不是收入类别"),
        .zhHantText = QStringLiteral("該類別不是收入類別")});
}

// Names neither type, so the same message serves both forms of wrongTypeTitle. It speaks of the
// category as "it", in Spanish and French with a feminine pronoun, and so needs that title above
// it to make sense.
QString BudgetFormStrings::wrongTypeMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Remove it and pick a category that matches this budget."),
        .esText = QStringLiteral("Quítala y elige una categoría que coincida con este presupuesto."),
        .frText = QStringLiteral("Retirez-la et choisissez une catégorie qui correspond à ce budget."),
        .hiText = QStringLiteral("इसे हटाएँ और इस बजट से मेल खाने वाली श्रेणी चुनें।"),
        .idText = QStringLiteral("Hapus dan pilih kategori yang sesuai dengan anggaran ini."),
        .jaText = QStringLiteral("削除して、この予算に合うカテゴリを選んでください。"),
        .koText = QStringLiteral("삭제하고 이 예산에 맞는 카테고리를 선택하세요."),
        .viText = QStringLiteral("Hãy bỏ nó và chọn danh mục phù hợp với ngân sách này."),
        .zhHansText = QStringLiteral("请移除它，并选择与此预算相符的类别。"),
        .zhHantText = QStringLiteral("請移除它，並選擇與此預算相符的類別。")});
}



// The title is inserted without quotation marks: Food gives "Are you sure you want to remove
// Food?" The Korean text writes its particle in both forms, 을(를), because the right one depends on
// how the inserted title ends.
QString BudgetFormStrings::deleteQuestion(const QString& budgetTitle, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Are you sure you want to remove %1?"),
        .esText = QStringLiteral("¿Seguro que quieres eliminar %1?"),
        .frText = QStringLiteral("Voulez-vous vraiment supprimer %1 ?"),
        .hiText = QStringLiteral("क्या आप वाकई %1 हटाना चाहते हैं?"),
        .idText = QStringLiteral("Yakin ingin menghapus %1?"),
        .jaText = QStringLiteral("%1 を削除してもよろしいですか？"),
        .koText = QStringLiteral("%1을(를) 삭제하시겠습니까?"),
        .viText = QStringLiteral("Bạn có chắc muốn xoá %1?"),
        .zhHansText = QStringLiteral("确定要删除 %1 吗？"),
        .zhHantText = QStringLiteral("確定要刪除 %1 嗎？")});
    // An empty template has no %1 to fill, and arg() would return it empty, leaving the dialog
    // without a question. The test therefore comes before arg(), and the fallback is a general
    // English sentence that needs no title.
    if (format.isEmpty()) return QStringLiteral("Are you sure you want to remove budget?");
    return format.arg(budgetTitle);
}

