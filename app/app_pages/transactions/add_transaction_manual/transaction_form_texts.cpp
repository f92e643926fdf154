/*
 * Supplies the wording of the transaction form in ten languages: refusal texts for a save, the
 * labels around an exchange rate, and the Save label. Each function builds a VariableTexts with
 * one literal per language and lets the caller's FFLocalizations pick the text to return. Nothing
 * is cached or shared here, so the functions can be called in any order, and a returned QString
 * keeps its language until the caller asks again. The literals hold accented, Devanagari and East
 * Asian characters, so the file has to stay in the encoding the build reads.
 */
#include "transaction_form_texts.h"

namespace TransactionFormTexts {

// States the problem only; categoryMismatchMessage carries the remedy, and the two fit the title
// and message parameters of TransactionFormState::refuse. A mismatch can arise without the user
// touching the category: pick an expense category, then press the Income chip, and
// setTransactionType leaves that category selected.
QString categoryMismatchTitle(const FFLocalizations& l) {
    // C++ wants designated initialisers in the order the struct declares its fields, so a new
    // language goes at the position its field has in VariableTexts. Leaving a field out is not an
    // error in itself: it takes its default, and the gap shows up only when that language is
    // displayed.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Category not matched with transaction type!"),
        .esText = QStringLiteral("¡La categoría no coincide con el tipo de transacción!"),
        .frText = QStringLiteral("La catégorie ne correspond pas au type de transaction !"),
        .hiText = QStringLiteral("श्रेणी लेनदेन के प्रकार से मेल नहीं खाती!"),
        .idText = QStringLiteral("Kategori tidak sesuai dengan jenis transaksi!"),
        .jaText = QStringLiteral("カテゴリが取引の種類と一致しません！"),
        .koText = QStringLiteral("카테고리가 거래 유형과 일치하지 않습니다!"),
        .viText = QStringLiteral("Danh mục không khớp với loại giao dịch!"),
        .zhHansText = QStringLiteral("类别与交易类型不符！"),
        .zhHantText = QStringLiteral("類別與交易類型不符！")});
}

// Asks for a new choice of category, not of type, so it reads correctly only below a title that
// has already named the conflict. Change the two together.
QString categoryMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please re-select the category for this transaction."),
        .esText = QStringLiteral("Vuelve a seleccionar la categoría de esta transacción."),
        .frText = QStringLiteral("Veuillez choisir à nouveau la catégorie de cette transaction."),
        .hiText = QStringLiteral("कृपया इस लेनदेन की श्रेणी फिर से चुनें।"),
        .idText = QStringLiteral("Silakan pilih ulang kategori untuk transaksi ini."),
        .jaText = QStringLiteral("この取引のカテゴリを選び直してください。"),
        .koText = QStringLiteral("이 거래의 카테고리를 다시 선택해 주세요."),
        .viText = QStringLiteral("Vui lòng chọn lại danh mục cho giao dịch này."),
        .zhHansText = QStringLiteral("请重新选择此交易的类别。"),
        .zhHantText = QStringLiteral("請重新選擇此交易的類別。")});
}

// The wording is strict in every language: 0 does not satisfy it, while 0.01 does. A check that
// reports this text should therefore refuse zero as well as negative amounts. The form's typed
// amount starts as "0", so an untouched amount falls under it too.
QString amountAboveZero(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Enter an amount above zero."),
        .esText = QStringLiteral("Introduce un importe mayor que cero."),
        .frText = QStringLiteral("Saisissez un montant supérieur à zéro."),
        .hiText = QStringLiteral("शून्य से अधिक राशि डालें।"),
        .idText = QStringLiteral("Masukkan jumlah lebih dari nol."),
        .jaText = QStringLiteral("0より大きい金額を入力してください。"),
        .koText = QStringLiteral("0보다 큰 금액을 입력하세요."),
        .viText = QStringLiteral("Nhập số tiền lớn hơn 0."),
        .zhHansText = QStringLiteral("请输入大于零的金额。"),
        .zhHantText = QStringLiteral("請輸入大於零的金額。")});
}

// The two type names are translated here for reading only. The form's transactionType holds the
// English "Expense" or "Income" whatever the display language, so don't compare that value with
// words from this text.
QString chooseType(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose Expense or Income for this transaction."),
        .esText = QStringLiteral("Elige Gasto o Ingreso para esta transacción."),
        .frText = QStringLiteral("Choisissez Dépense ou Revenu pour cette transaction."),
        .hiText = QStringLiteral("इस लेनदेन के लिए खर्च या आय चुनें।"),
        .idText = QStringLiteral("Pilih Pengeluaran atau Pemasukan untuk transaksi ini."),
        .jaText = QStringLiteral("この取引の支出か収入を選んでください。"),
        .koText = QStringLiteral("이 거래의 지출 또는 수입을 선택하세요."),
        .viText = QStringLiteral("Chọn Chi tiêu hoặc Thu nhập cho giao dịch này."),
        .zhHansText = QStringLiteral("请为此交易选择支出或收入。"),
        .zhHantText = QStringLiteral("請為此交易選擇支出或收入。")});
}

// Covers a category that is absent, as opposed to one of the wrong type, which has the mismatch
// pair above. In the form that is an empty selectedCategory_, for which categoryId() gives 0.
QString chooseCategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose a category for this transaction."),
        .esText = QStringLiteral("Elige una categoría para esta transacción."),
        .frText = QStringLiteral("Choisissez une catégorie pour cette transaction."),
        .hiText = QStringLiteral("इस लेनदेन के लिए एक श्रेणी चुनें।"),
        .idText = QStringLiteral("Pilih kategori untuk transaksi ini."),
        .jaText = QStringLiteral("この取引のカテゴリを選んでください。"),
        .koText = QStringLiteral("이 거래의 카테고리를 선택하세요."),
        .viText = QStringLiteral("Chọn một danh mục cho giao dịch này."),
        .zhHansText = QStringLiteral("请为此交易选择一个类别。"),
        .zhHantText = QStringLiteral("請為此交易選擇一個類別。")});
}

// A complete sentence that needs no second line, so it can stand as a title alone; refuse defaults
// its message to empty for such cases.
QString chooseWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose a wallet for this transaction."),
        .esText = QStringLiteral("Elige una cartera para esta transacción."),
        .frText = QStringLiteral("Choisissez un portefeuille pour cette transaction."),
        .hiText = QStringLiteral("इस लेनदेन के लिए एक वॉलेट चुनें।"),
        .idText = QStringLiteral("Pilih dompet untuk transaksi ini."),
        .jaText = QStringLiteral("この取引のウォレットを選んでください。"),
        .koText = QStringLiteral("이 거래의 지갑을 선택하세요."),
        .viText = QStringLiteral("Chọn một ví cho giao dịch này."),
        .zhHansText = QStringLiteral("请为此交易选择一个钱包。"),
        .zhHantText = QStringLiteral("請為此交易選擇一個錢包。")});
}

// noRateAvailable quotes this label word for word in all ten languages, so a new wording here has
// to be repeated there. TransactionFormState has a member of the same name that asks for the rate
// sheet; inside that class the label needs its namespace in front.
QString changeRate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Change rate"),
        .esText = QStringLiteral("Cambiar tipo de cambio"),
        .frText = QStringLiteral("Modifier le taux"),
        .hiText = QStringLiteral("दर बदलें"),
        .idText = QStringLiteral("Ubah kurs"),
        .jaText = QStringLiteral("レートを変更"),
        .koText = QStringLiteral("환율 변경"),
        .viText = QStringLiteral("Đổi tỷ giá"),
        .zhHansText = QStringLiteral("更改汇率"),
        .zhHantText = QStringLiteral("更改匯率")});
}

// Tells the user which control to press by its label, so each translation must contain the
// matching text of changeRate: "Ubah kurs" in Indonesian, "Đổi tỷ giá" in Vietnamese.
QString noRateAvailable(const FFLocalizations& l) {
    // The quotation marks inside the Japanese and Chinese texts are typographic characters and
    // need no escaping. Plain ASCII double quotes in their place would end the literal early.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No exchange rate available. Tap Change rate to enter one."),
        .esText = QStringLiteral("No hay tipo de cambio disponible. Toca Cambiar tipo de cambio para introducirlo."),
        .frText = QStringLiteral("Aucun taux disponible. Appuyez sur Modifier le taux pour en saisir un."),
        .hiText = QStringLiteral("विनिमय दर उपलब्ध नहीं है। दर डालने के लिए दर बदलें दबाएँ।"),
        .idText = QStringLiteral("Kurs belum tersedia. Ketuk Ubah kurs untuk memasukkannya."),
        .jaText = QStringLiteral("為替レートがありません。「レートを変更」から入力してください。"),
        .koText = QStringLiteral("환율 정보가 없습니다. 환율 변경을 눌러 입력하세요."),
        .viText = QStringLiteral("Chưa có tỷ giá. Bấm Đổi tỷ giá để nhập."),
        .zhHansText = QStringLiteral("暂无汇率，点按“更改汇率”输入。"),
        .zhHantText = QStringLiteral("暫無匯率，點按「更改匯率」輸入。")});
}

// A label, not a number: TransactionFormState::marketRate() shares the name but returns an
// optional double, and hides this function inside the class unless the namespace is written out.
QString marketRate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Market rate"),
        .esText = QStringLiteral("Tipo de cambio de mercado"),
        .frText = QStringLiteral("Taux du marché"),
        .hiText = QStringLiteral("बाज़ार दर"),
        .idText = QStringLiteral("Kurs pasar"),
        .jaText = QStringLiteral("市場レート"),
        .koText = QStringLiteral("시장 환율"),
        .viText = QStringLiteral("Tỷ giá thị trường"),
        .zhHansText = QStringLiteral("市场汇率"),
        .zhHantText = QStringLiteral("市場匯率")});
}

// The counterpart of marketRate, for a rate the user entered. The form draws the same line in
// rateSource(), which by default gives user when customRate_ is set and market otherwise.
QString yourRate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your rate"),
        .esText = QStringLiteral("Tu tipo de cambio"),
        .frText = QStringLiteral("Votre taux"),
        .hiText = QStringLiteral("आपकी दर"),
        .idText = QStringLiteral("Kurs Anda"),
        .jaText = QStringLiteral("あなたのレート"),
        .koText = QStringLiteral("내 환율"),
        .viText = QStringLiteral("Tỷ giá của bạn"),
        .zhHansText = QStringLiteral("你的汇率"),
        .zhHantText = QStringLiteral("你的匯率")});
}

// Says that a rate was applied without saying where it came from, so it stays true for a market
// rate and for a typed one.
QString rateUsed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Rate used"),
        .esText = QStringLiteral("Tipo de cambio usado"),
        .frText = QStringLiteral("Taux appliqué"),
        .hiText = QStringLiteral("लागू दर"),
        .idText = QStringLiteral("Kurs yang dipakai"),
        .jaText = QStringLiteral("適用レート"),
        .koText = QStringLiteral("적용 환율"),
        .viText = QStringLiteral("Tỷ giá đã dùng"),
        .zhHansText = QStringLiteral("所用汇率"),
        .zhHantText = QStringLiteral("所用匯率")});
}

// The bare noun, with no claim about source or use. A parameter or local variable called rate, as
// in the form's storedAmount, hides this function unless it is qualified.
QString rate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Rate"),
        .esText = QStringLiteral("Tipo de cambio"),
        .frText = QStringLiteral("Taux"),
        .hiText = QStringLiteral("दर"),
        .idText = QStringLiteral("Kurs"),
        .jaText = QStringLiteral("レート"),
        .koText = QStringLiteral("환율"),
        .viText = QStringLiteral("Tỷ giá"),
        .zhHansText = QStringLiteral("汇率"),
        .zhHantText = QStringLiteral("匯率")});
}

// Words an action, where marketRate names a value. It is translated as a whole instead of being
// built around that label: Spanish shortens "Tipo de cambio de mercado" to "tipo de mercado" here.
QString useMarketRate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Use market rate instead"),
        .esText = QStringLiteral("Usar el tipo de mercado"),
        .frText = QStringLiteral("Utiliser le taux du marché"),
        .hiText = QStringLiteral("बाज़ार दर इस्तेमाल करें"),
        .idText = QStringLiteral("Pakai kurs pasar"),
        .jaText = QStringLiteral("市場レートを使う"),
        .koText = QStringLiteral("시장 환율 사용"),
        .viText = QStringLiteral("Dùng tỷ giá thị trường"),
        .zhHansText = QStringLiteral("改用市场汇率"),
        .zhHantText = QStringLiteral("改用市場匯率")});
}

// Simplified and Traditional Chinese use different words here, 保存 and 儲存, so one can't be produced
// from the other by converting characters. Keep both entries written out.
QString save(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Save"),
        .esText = QStringLiteral("Guardar"),
        .frText = QStringLiteral("Enregistrer"),
        .hiText = QStringLiteral("सेव करें"),
        .idText = QStringLiteral("Simpan"),
        .jaText = QStringLiteral("保存"),
        .koText = QStringLiteral("저장"),
        .viText = QStringLiteral("Lưu"),
        .zhHansText = QStringLiteral("保存"),
        .zhHantText = QStringLiteral("儲存")});
}

}  // namespace TransactionFormTexts
