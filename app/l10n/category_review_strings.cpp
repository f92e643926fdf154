/*
 * Supplies the fixed wording of the category check made around an import: headings, the empty and
 * failure messages, the texts about rules and the button labels. Each function fills a temporary
 * table with one literal per language and lets the localizations object passed in pick the one to
 * return. The functions keep no state and don't call each other, so they can be called in any
 * order. They only return text: showing a message, retrying or starting an import is up to the
 * caller.
 */
#include "l10n/category_review_strings.h"

// The tone set here runs through the other texts and should be kept in new ones: Spanish uses the
// informal "tú" form (Revisa, Dile, Inténtalo), while French uses the formal "vous" form
// (Vérifiez, Dites, Veuillez).
QString CategoryReviewStrings::title(const FFLocalizations& l) {
    // Designated initializers must follow the order in which the fields are declared, so a new
    // language has to go in its matching place in each table. A field left out still compiles and
    // is merely default-initialized, so a forgotten translation raises no error here. The table
    // lives only until the end of this statement, but the QString is returned by value and
    // outlives it.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Check your categories"),
        .esText = QStringLiteral("Revisa tus categorías"),
        .frText = QStringLiteral("Vérifiez vos catégories"),
        .hiText = QStringLiteral("अपनी श्रेणियाँ जाँचें"),
        .idText = QStringLiteral("Periksa kategori Anda"),
        .jaText = QStringLiteral("カテゴリを確認"),
        .koText = QStringLiteral("카테고리를 확인하세요"),
        .viText = QStringLiteral("Kiểm tra danh mục của bạn"),
        .zhHansText = QStringLiteral("检查你的分类"),
        .zhHantText = QStringLiteral("檢查你的分類")});
}

// Makes two promises to the user: imported transactions are sorted into the listed categories, and
// those that can't be placed land in the uncategorised group. If that behaviour changes, all ten
// texts must change with it.
QString CategoryReviewStrings::subtitle(const FFLocalizations& l) {
    // The app's name is typed into each literal rather than inserted, here and in
    // rulesExplanation, so a rename touches twenty literals. Korean attaches a particle straight
    // to the name (가 here, 에게 there), and 가 depends on the name ending in a vowel, so plain search
    // and replace may not be enough.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your imported transactions are sorted into these. Anything Dovra can't place goes to Uncategorised."),
        .esText = QStringLiteral("Tus transacciones importadas se clasifican en estas. Lo que Dovra no pueda ubicar va a Sin categoría."),
        .frText = QStringLiteral("Vos transactions importées sont classées dans celles-ci. Ce que Dovra ne peut pas placer va dans Non classé."),
        .hiText = QStringLiteral("आयात किए गए लेनदेन इन्हीं में बाँटे जाते हैं। जो Dovra तय न कर सके वह बिना श्रेणी में जाता है।"),
        .idText = QStringLiteral("Transaksi yang diimpor dikelompokkan ke sini. Yang tidak bisa ditempatkan Dovra masuk ke Tanpa kategori."),
        .jaText = QStringLiteral("インポートした取引はここに分類されます。Dovraが分類できないものは「未分類」に入ります。"),
        .koText = QStringLiteral("가져온 거래는 여기로 분류돼요. Dovra가 분류하지 못한 거래는 미분류로 가요."),
        .viText = QStringLiteral("Giao dịch được nhập sẽ được xếp vào các danh mục này. Những gì Dovra không xếp được sẽ vào Chưa phân loại."),
        .zhHansText = QStringLiteral("导入的交易会归入这些分类。Dovra 无法归类的会进入“未分类”。"),
        .zhHantText = QStringLiteral("匯入的交易會歸入這些分類。Dovra 無法歸類的會進入「未分類」。")});
}

// Japanese and both Chinese fields hold the same word, 支出, yet each must be filled, because the
// table has a separate field for each and none borrows from another.
QString CategoryReviewStrings::expense(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Expense"),
        .esText = QStringLiteral("Gasto"),
        .frText = QStringLiteral("Dépense"),
        .hiText = QStringLiteral("खर्च"),
        .idText = QStringLiteral("Pengeluaran"),
        .jaText = QStringLiteral("支出"),
        .koText = QStringLiteral("지출"),
        .viText = QStringLiteral("Chi tiêu"),
        .zhHansText = QStringLiteral("支出"),
        .zhHantText = QStringLiteral("支出")});
}

// Shows why equal-looking entries can't be merged: Japanese writes 収入 with a different first
// character from the Chinese 收入, though the three agree in expense.
QString CategoryReviewStrings::income(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Income"),
        .esText = QStringLiteral("Ingreso"),
        .frText = QStringLiteral("Revenu"),
        .hiText = QStringLiteral("आय"),
        .idText = QStringLiteral("Pemasukan"),
        .jaText = QStringLiteral("収入"),
        .koText = QStringLiteral("수입"),
        .viText = QStringLiteral("Thu nhập"),
        .zhHansText = QStringLiteral("收入"),
        .zhHantText = QStringLiteral("收入")});
}

// Names neither expense nor income, so the one text fits an empty list of either kind.
QString CategoryReviewStrings::noneYet(const FFLocalizations& l) {
    // The name of the uncategorised group must match the one in subtitle, for example 미분류 in
    // Korean and Chưa phân loại in Vietnamese. Spanish "Ninguna" and French "Aucune" are feminine
    // to agree with the word for category, so the text can't be reused for a masculine noun.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("None yet — anything here would arrive Uncategorised."),
        .esText = QStringLiteral("Ninguna todavía: todo lo de aquí llegaría sin categoría."),
        .frText = QStringLiteral("Aucune pour l'instant — tout ce qui arrive ici serait non classé."),
        .hiText = QStringLiteral("अभी कोई नहीं — यहाँ का सब कुछ बिना श्रेणी के आएगा।"),
        .idText = QStringLiteral("Belum ada — semua di sini akan masuk tanpa kategori."),
        .jaText = QStringLiteral("まだありません。ここに入る取引は未分類になります。"),
        .koText = QStringLiteral("아직 없어요 — 여기 들어오는 거래는 미분류가 돼요."),
        .viText = QStringLiteral("Chưa có — mọi giao dịch ở đây sẽ vào Chưa phân loại."),
        .zhHansText = QStringLiteral("暂无，这里的交易都会进入未分类。"),
        .zhHantText = QStringLiteral("暫無，這裡的交易都會進入未分類。")});
}

// States the failure only and gives no advice to try again, unlike addFailed; the wording for that
// is the separate label in retry.
QString CategoryReviewStrings::lookupFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not load your categories."),
        .esText = QStringLiteral("No se pudieron cargar tus categorías."),
        .frText = QStringLiteral("Impossible de charger vos catégories."),
        .hiText = QStringLiteral("आपकी श्रेणियाँ लोड नहीं हो सकीं।"),
        .idText = QStringLiteral("Tidak dapat memuat kategori Anda."),
        .jaText = QStringLiteral("カテゴリを読み込めませんでした。"),
        .koText = QStringLiteral("카테고리를 불러오지 못했어요."),
        .viText = QStringLiteral("Không thể tải danh mục của bạn."),
        .zhHansText = QStringLiteral("无法加载你的分类。"),
        .zhHantText = QStringLiteral("無法載入你的分類。")});
}

QString CategoryReviewStrings::retry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Try again"),
        .esText = QStringLiteral("Reintentar"),
        .frText = QStringLiteral("Réessayer"),
        .hiText = QStringLiteral("फिर कोशिश करें"),
        .idText = QStringLiteral("Coba lagi"),
        .jaText = QStringLiteral("再試行"),
        .koText = QStringLiteral("다시 시도"),
        .viText = QStringLiteral("Thử lại"),
        .zhHansText = QStringLiteral("重试"),
        .zhHantText = QStringLiteral("重試")});
}

// Names no object, so the label can stand beside any list. Spanish and French use the bare verb,
// which avoids an adjective that would have to agree in gender with the thing added.
QString CategoryReviewStrings::addNew(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add new"),
        .esText = QStringLiteral("Añadir"),
        .frText = QStringLiteral("Ajouter"),
        .hiText = QStringLiteral("नया जोड़ें"),
        .idText = QStringLiteral("Tambah baru"),
        .jaText = QStringLiteral("新規追加"),
        .koText = QStringLiteral("새로 추가"),
        .viText = QStringLiteral("Thêm mới"),
        .zhHansText = QStringLiteral("新增"),
        .zhHantText = QStringLiteral("新增")});
}

// The noun used here returns in addRule and editRules, so a changed translation should be changed
// in all three.
QString CategoryReviewStrings::rules(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Rules"),
        .esText = QStringLiteral("Reglas"),
        .frText = QStringLiteral("Règles"),
        .hiText = QStringLiteral("नियम"),
        .idText = QStringLiteral("Aturan"),
        .jaText = QStringLiteral("ルール"),
        .koText = QStringLiteral("규칙"),
        .viText = QStringLiteral("Quy tắc"),
        .zhHansText = QStringLiteral("规则"),
        .zhHantText = QStringLiteral("規則")});
}

// The shop and category in the example are plain text inside each sentence. They aren't looked up,
// so the category named may be missing from the user's own list.
QString CategoryReviewStrings::rulesExplanation(const FFLocalizations& l) {
    // Each language uses its own quotation marks, such as «» in Spanish and 「」 in Japanese. Only
    // the English text uses the plain double quote, which must be escaped or it would end the
    // literal.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tell Dovra where a shop belongs — \"Grab should be Transportation\" — and every matching transaction is filed that way."),
        .esText = QStringLiteral("Dile a Dovra dónde va una tienda —«Grab debería ser Transporte»— y cada transacción que coincida se clasificará así."),
        .frText = QStringLiteral("Dites à Dovra où va une boutique — « Grab doit être Transport » — et chaque transaction correspondante sera classée ainsi."),
        .hiText = QStringLiteral("Dovra को बताएँ कि दुकान कहाँ जाए — “Grab को परिवहन होना चाहिए” — और हर मिलता लेनदेन वैसे ही दर्ज होगा।"),
        .idText = QStringLiteral("Beri tahu Dovra tempat sebuah toko — “Grab harus Transportasi” — dan setiap transaksi yang cocok dicatat begitu."),
        .jaText = QStringLiteral("お店の分類をDovraに教えてください（「Grabは交通費」など）。一致する取引はすべてそのように分類されます。"),
        .koText = QStringLiteral("가게가 어디에 속하는지 Dovra에게 알려주세요 — “Grab은 교통” — 일치하는 거래는 모두 그렇게 분류돼요."),
        .viText = QStringLiteral("Cho Dovra biết một cửa hàng thuộc đâu — “Grab là Di chuyển” — và mọi giao dịch khớp sẽ được xếp như vậy."),
        .zhHansText = QStringLiteral("告诉 Dovra 商家的归类，例如“Grab 应归为交通”，所有匹配的交易都会这样归类。"),
        .zhHantText = QStringLiteral("告訴 Dovra 商家的歸類，例如「Grab 應歸為交通」，所有符合的交易都會這樣歸類。")});
}

// The two Chinese texts differ in wording as well as script: Simplified has 添加 for "add",
// Traditional has 新增. Converting one into the other character by character would lose that.
QString CategoryReviewStrings::addRule(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add a rule"),
        .esText = QStringLiteral("Añadir una regla"),
        .frText = QStringLiteral("Ajouter une règle"),
        .hiText = QStringLiteral("नियम जोड़ें"),
        .idText = QStringLiteral("Tambah aturan"),
        .jaText = QStringLiteral("ルールを追加"),
        .koText = QStringLiteral("규칙 추가"),
        .viText = QStringLiteral("Thêm quy tắc"),
        .zhHansText = QStringLiteral("添加规则"),
        .zhHantText = QStringLiteral("新增規則")});
}

QString CategoryReviewStrings::editRules(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Edit rules"),
        .esText = QStringLiteral("Editar reglas"),
        .frText = QStringLiteral("Modifier les règles"),
        .hiText = QStringLiteral("नियम बदलें"),
        .idText = QStringLiteral("Ubah aturan"),
        .jaText = QStringLiteral("ルールを編集"),
        .koText = QStringLiteral("규칙 편집"),
        .viText = QStringLiteral("Sửa quy tắc"),
        .zhHansText = QStringLiteral("编辑规则"),
        .zhHantText = QStringLiteral("編輯規則")});
}

// The word for import should stay the same as in subtitle, for example 导入 in Simplified and 匯入 in
// Traditional Chinese.
QString CategoryReviewStrings::startImport(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Start import"),
        .esText = QStringLiteral("Iniciar importación"),
        .frText = QStringLiteral("Lancer l'importation"),
        .hiText = QStringLiteral("आयात शुरू करें"),
        .idText = QStringLiteral("Mulai impor"),
        .jaText = QStringLiteral("インポート開始"),
        .koText = QStringLiteral("가져오기 시작"),
        .viText = QStringLiteral("Bắt đầu nhập"),
        .zhHansText = QStringLiteral("开始导入"),
        .zhHantText = QStringLiteral("開始匯入")});
}

// Compares nothing itself; the caller must already have found the clash. The text says "that
// category" and takes no name, so it reads correctly whichever one was entered.
QString CategoryReviewStrings::duplicate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You already have that category."),
        .esText = QStringLiteral("Ya tienes esa categoría."),
        .frText = QStringLiteral("Vous avez déjà cette catégorie."),
        .hiText = QStringLiteral("यह श्रेणी आपके पास पहले से है।"),
        .idText = QStringLiteral("Anda sudah punya kategori itu."),
        .jaText = QStringLiteral("そのカテゴリはすでにあります。"),
        .koText = QStringLiteral("이미 있는 카테고리예요."),
        .viText = QStringLiteral("Bạn đã có danh mục đó."),
        .zhHansText = QStringLiteral("你已有该分类。"),
        .zhHantText = QStringLiteral("你已有該分類。")});
}

// For an add that failed for a reason other than a duplicate. Each translation ends by asking the
// user to try again, advice that wouldn't help when the category already exists, so the two
// messages shouldn't be swapped.
QString CategoryReviewStrings::addFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not add that category. Please try again."),
        .esText = QStringLiteral("No se pudo añadir esa categoría. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'ajouter cette catégorie. Veuillez réessayer."),
        .hiText = QStringLiteral("वह श्रेणी नहीं जोड़ी जा सकी। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat menambahkan kategori itu. Silakan coba lagi."),
        .jaText = QStringLiteral("そのカテゴリを追加できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("카테고리를 추가하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể thêm danh mục đó. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法添加该分类，请重试。"),
        .zhHantText = QStringLiteral("無法新增該分類，請再試一次。")});
}
