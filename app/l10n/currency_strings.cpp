/*
 * Picks one of ten translations for each currency text, all of them written in place. A method
 * fills a VariableTexts and hands it to getVariableText on the localization object it was given,
 * which returns the text to show. No state is kept between calls, so the order of calls doesn't
 * matter, and a caller that names no object gets the one FFLocalizations::of() returns at that
 * call. Texts that carry a runtime value are joined here from translated pieces around it. Some
 * wordings refer to each other, so changing a button label can mean changing a message too.
 */
#include "l10n/currency_strings.h"

// The sentence is cut in two at the currency code, because its place in the sentence differs by
// language. Hindi, Japanese, Korean and both Chinese texts name today's rate before the code, the
// others after it, so the two halves of a language have to be read and edited together.
QString CurrencyStrings::mixedWalletMessage(const QString& code, const FFLocalizations& l) {
    const QString before = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Totals are shown in "),
        .esText = QStringLiteral("Los totales se muestran en "),
        .frText = QStringLiteral("Les totaux sont affichés en "),
        .hiText = QStringLiteral("कुल राशि आज की विनिमय दर पर "),
        .idText = QStringLiteral("Total ditampilkan dalam "),
        .jaText = QStringLiteral("合計は今日の為替レートで "),
        .koText = QStringLiteral("합계는 오늘 환율 기준 "),
        .viText = QStringLiteral("Tổng được hiển thị bằng "),
        .zhHansText = QStringLiteral("合计按今日汇率以 "),
        .zhHantText = QStringLiteral("合計按今日匯率以 "),
    });
    // The halves carry the spaces around the code, as the join adds none. Korean starts without
    // one because its particle attaches straight to the code: EUR gives "EUR(으)로". The bracketed
    // syllable covers codes read with or without a final consonant.
    const QString after = l.getVariableText(VariableTexts{
        .enText = QStringLiteral(" at today's exchange rate. Change it in Account settings."),
        .esText = QStringLiteral(" con el tipo de cambio de hoy. Puedes cambiarlo en Configuraciones de la cuenta."),
        .frText = QStringLiteral(" au taux du jour. Modifiable dans les Paramètres du compte."),
        .hiText = QStringLiteral(" में दिखाई जाती है। इसे अकाउंट सेटिंग में बदलें।"),
        .idText = QStringLiteral(" dengan kurs hari ini. Ubah di Pengaturan Akun."),
        .jaText = QStringLiteral(" 表示です。アカウント設定で変更できます。"),
        .koText = QStringLiteral("(으)로 표시됩니다. 계정 설정에서 바꿀 수 있어요."),
        .viText = QStringLiteral(" theo tỷ giá hôm nay. Bạn có thể đổi trong Cài đặt tài khoản."),
        .zhHansText = QStringLiteral(" 显示，可在帐户设置中更改。"),
        .zhHantText = QStringLiteral(" 顯示，可在帳戶設定中更改。"),
    });
    // Both halves were picked through the same l, which keeps them in one language. The code goes
    // in untouched, neither translated nor compared with a list of known currencies.
    return before + code + after;
}

// noRateAvailable quotes this label word for word in each of the ten languages. The two have to
// change together, or the message would tell the user to tap a button that has another name.
QString CurrencyStrings::changeRate(const FFLocalizations& l) {
    // Designated initializers must keep the order in which VariableTexts declares its members, so
    // a new language goes in at the same position in each list.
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

// Tells the user what to tap by the visible label of changeRate. Japanese and both Chinese texts
// put that label in quotation marks, since their scripts have no capitals or word spaces to set it
// off from the sentence.
QString CurrencyStrings::noRateAvailable(const FFLocalizations& l) {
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

// Takes no flag: whether this label or yourRate applies has to be decided by the caller before it
// asks for a text.
QString CurrencyStrings::marketRate(const FFLocalizations& l) {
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

// Counterpart of marketRate for a rate the user entered. The translations follow usage and not the
// English wording: Korean literally says "my rate", so a correction in one language doesn't carry
// over to the others.
QString CurrencyStrings::yourRate(const FFLocalizations& l) {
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

// Doesn't say where the rate came from, so it holds for a market rate as well as for one the user
// set.
QString CurrencyStrings::rateUsed(const FFLocalizations& l) {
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

// The shortest form, but not equally short everywhere: Spanish needs the full "Tipo de cambio"
// where English has four letters, so a layout sized for "Rate" is too narrow.
QString CurrencyStrings::rate(const FFLocalizations& l) {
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

// An action, where marketRate is a label. English "instead" and Chinese 改用 ("switch to") both
// imply that another rate is in use at the moment, so the text fits only where the user has a rate
// to give up.
QString CurrencyStrings::useMarketRate(const FFLocalizations& l) {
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

// The two Chinese texts use different words, 保存 and 儲存, so the Traditional one can't be made by
// converting the characters of the Simplified one. The same goes for search, with 搜索 and 搜尋.
QString CurrencyStrings::save(const FFLocalizations& l) {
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

// A prompt without a full stop, unlike searchHint and noCurrencyMatch, which are whole sentences
// and end with one in each language.
QString CurrencyStrings::selectCurrency(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Select a currency"),
        .esText = QStringLiteral("Selecciona una moneda"),
        .frText = QStringLiteral("Choisir une devise"),
        .hiText = QStringLiteral("मुद्रा चुनें"),
        .idText = QStringLiteral("Pilih mata uang"),
        .jaText = QStringLiteral("通貨を選択"),
        .koText = QStringLiteral("통화 선택"),
        .viText = QStringLiteral("Chọn tiền tệ"),
        .zhHansText = QStringLiteral("选择货币"),
        .zhHantText = QStringLiteral("選擇貨幣")});
}

// Promises three ways to find a currency: for the euro, its name, EUR or €. The hint holds only
// while the filter behind it matches on all three, and a further way would have to be added to all
// ten texts.
QString CurrencyStrings::searchHint(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Search by name, code or symbol."),
        .esText = QStringLiteral("Busca por nombre, código o símbolo."),
        .frText = QStringLiteral("Recherchez par nom, code ou symbole."),
        .hiText = QStringLiteral("नाम, कोड या चिह्न से खोजें।"),
        .idText = QStringLiteral("Cari berdasarkan nama, kode, atau simbol."),
        .jaText = QStringLiteral("通貨名・コード・記号で検索できます。"),
        .koText = QStringLiteral("이름, 코드 또는 기호로 검색하세요."),
        .viText = QStringLiteral("Tìm theo tên, mã hoặc ký hiệu."),
        .zhHansText = QStringLiteral("按名称、代码或符号搜索。"),
        .zhHantText = QStringLiteral("可用名稱、代碼或符號搜尋。")});
}

// Names the action only, so a change in what can be searched touches searchHint and leaves this
// text alone.
QString CurrencyStrings::search(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Search"),
        .esText = QStringLiteral("Buscar"),
        .frText = QStringLiteral("Rechercher"),
        .hiText = QStringLiteral("खोजें"),
        .idText = QStringLiteral("Cari"),
        .jaText = QStringLiteral("検索"),
        .koText = QStringLiteral("검색"),
        .viText = QStringLiteral("Tìm kiếm"),
        .zhHansText = QStringLiteral("搜索"),
        .zhHantText = QStringLiteral("搜尋")});
}

// Blames the search and not the list, so it suits a filter that left nothing over; for a list that
// is empty before anything was typed it would be misleading. The typed text isn't repeated, which
// is why no value is passed in.
QString CurrencyStrings::noCurrencyMatch(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No currency matches that search."),
        .esText = QStringLiteral("Ninguna moneda coincide con esa búsqueda."),
        .frText = QStringLiteral("Aucune devise ne correspond à cette recherche."),
        .hiText = QStringLiteral("इस खोज से मेल खाती कोई मुद्रा नहीं मिली।"),
        .idText = QStringLiteral("Tidak ada mata uang yang cocok dengan pencarian itu."),
        .jaText = QStringLiteral("該当する通貨が見つかりません。"),
        .koText = QStringLiteral("검색과 일치하는 통화가 없습니다."),
        .viText = QStringLiteral("Không có tiền tệ nào khớp với tìm kiếm."),
        .zhHansText = QStringLiteral("没有符合搜索条件的货币。"),
        .zhHantText = QStringLiteral("沒有符合搜尋條件的貨幣。")});
}

// Joins an opening label, the code and a closing bracket from two lookups through the same l. EUR
// gives 引き落とし額（EUR） in Japanese.
QString CurrencyStrings::amountCharged(const QString& code, const FFLocalizations& l) {
    // The closing bracket is translated too, because Japanese and Chinese use full-width brackets
    // and the other languages ASCII ones. A bracket changed in the first list needs its partner
    // changed in the second, or the pair no longer matches.
    return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("Amount charged ("),
            .esText = QStringLiteral("Importe cobrado ("),
            .frText = QStringLiteral("Montant débité ("),
            .hiText = QStringLiteral("काटी गई राशि ("),
            .idText = QStringLiteral("Jumlah ditagih ("),
            .jaText = QStringLiteral("引き落とし額（"),
            .koText = QStringLiteral("청구 금액 ("),
            .viText = QStringLiteral("Số tiền bị trừ ("),
            .zhHansText = QStringLiteral("实际扣款（"),
            .zhHantText = QStringLiteral("實際扣款（")}) +
           code + l.getVariableText(VariableTexts{
            .enText = QStringLiteral(")"),
            .esText = QStringLiteral(")"),
            .frText = QStringLiteral(")"),
            .hiText = QStringLiteral(")"),
            .idText = QStringLiteral(")"),
            .jaText = QStringLiteral("）"),
            .koText = QStringLiteral(")"),
            .viText = QStringLiteral(")"),
            .zhHansText = QStringLiteral("）"),
            .zhHantText = QStringLiteral("）")});
}

// The amount arrives as one finished string, number and code together, and isn't formatted here.
// The full stop belongs to the second piece because not each language ends its sentence at the
// amount: with "20 USD", English reads "You spent 20 USD. Set ...", while Hindi still needs its
// verb, "20 USD खर्च किए।". The closing sentence says that changing one value updates the other,
// so the text fits only where both fields are kept in step.
QString CurrencyStrings::rateExplanation(const QString& amountWithCode, const FFLocalizations& l) {
    // Japanese and Korean start with the amount.
    return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("You spent "),
            .esText = QStringLiteral("Gastaste "),
            .frText = QStringLiteral("Vous avez dépensé "),
            .hiText = QStringLiteral("आपने "),
            .idText = QStringLiteral("Kamu menghabiskan "),
            .jaText = QStringLiteral(""),
            .koText = QStringLiteral(""),
            .viText = QStringLiteral("Bạn đã chi "),
            .zhHansText = QStringLiteral("你花了 "),
            .zhHantText = QStringLiteral("你花了 ")}) +
           amountWithCode + l.getVariableText(VariableTexts{
            .enText = QStringLiteral(". Set your own rate, or the amount your bank actually took. Changing one updates the other."),
            .esText = QStringLiteral(". Indica tu propio tipo de cambio o el importe que tu banco cobró realmente. Al cambiar uno, se actualiza el otro."),
            .frText = QStringLiteral(". Indiquez votre taux, ou le montant réellement débité par votre banque. Modifier l'un met à jour l'autre."),
            .hiText = QStringLiteral(" खर्च किए। अपनी दर डालें, या बैंक ने असल में जितनी राशि काटी वह डालें। एक बदलने पर दूसरा अपने आप बदल जाएगा।"),
            .idText = QStringLiteral(". Masukkan kursmu sendiri, atau jumlah yang benar-benar dipotong bank. Mengubah satu akan memperbarui yang lain."),
            .jaText = QStringLiteral("を使いました。自分のレート、または銀行が実際に引き落とした金額を入力してください。片方を変えるともう片方も更新されます。"),
            .koText = QStringLiteral("를 썼어요. 직접 환율을 입력하거나 은행에서 실제로 빠져나간 금액을 입력하세요. 하나를 바꾸면 다른 하나도 바뀝니다."),
            .viText = QStringLiteral(". Nhập tỷ giá của bạn hoặc số tiền ngân hàng thực sự đã trừ. Đổi một ô thì ô kia tự cập nhật."),
            .zhHansText = QStringLiteral("。输入你自己的汇率，或银行实际扣除的金额。改其中一个，另一个会自动更新。"),
            .zhHantText = QStringLiteral("。輸入你自己的匯率，或銀行實際扣除的金額。改其中一個，另一個會自動更新。")});
}

// Warns that a total mixes units: 50 EUR and 100 JPY without a rate are counted as 150. Nothing is
// passed in, so the caller has to find out whether an amount lacked a rate and show this only
// then, close to the total it qualifies.
QString CurrencyStrings::totalsIncomplete(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Some amounts have no exchange rate and are added unconverted."),
        .esText = QStringLiteral("Algunos importes no tienen tipo de cambio y se suman sin convertir."),
        .frText = QStringLiteral("Certains montants n'ont pas de taux de change et sont ajoutés sans conversion."),
        .hiText = QStringLiteral("कुछ राशियों की विनिमय दर नहीं है, वे बिना बदले जोड़ी गई हैं।"),
        .idText = QStringLiteral("Beberapa jumlah belum punya kurs dan dijumlahkan tanpa dikonversi."),
        .jaText = QStringLiteral("一部の金額は為替レートがないため、換算せずに合計しています。"),
        .koText = QStringLiteral("일부 금액은 환율이 없어 환산하지 않고 더했습니다."),
        .viText = QStringLiteral("Một số khoản chưa có tỷ giá nên được cộng mà không quy đổi."),
        .zhHansText = QStringLiteral("部分金额没有汇率，未经换算计入合计。"),
        .zhHantText = QStringLiteral("部分金額沒有匯率，未經換算計入合計。")});
}
