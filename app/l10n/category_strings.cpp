/*
 * Supplies the wording of the category screens in ten languages. Most methods build a
 * VariableTexts holding all ten wordings and let the passed FFLocalizations pick one. Methods that
 * take a title, a count or wallet names first get the picked wording as a format with markers such
 * as %1, then fill it with QString::arg, so only the chosen language is formatted. Titles go
 * through the file-local quoted helper with the same localisation, which keeps the quote marks and
 * the sentence around them in one language. Nothing is stored between calls, so a later call with
 * another localisation gives that language.
 */
#include "l10n/category_strings.h"

QString CategoryStrings::copyFromWallet(const FFLocalizations& l) {
    // Designated initialisers must follow the order in which VariableTexts declares its fields, so
    // a new wording keeps the sequence en, es, fr, hi, id, ja, ko, vi, zhHans, zhHant. A language
    // left out would still compile and hold whatever the struct gives that field by default, so
    // check that all ten are there.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Copy from wallet"),
        .esText = QStringLiteral("Copiar de cartera"),
        .frText = QStringLiteral("Copier d'un portefeuille"),
        .hiText = QStringLiteral("वॉलेट से कॉपी करें"),
        .idText = QStringLiteral("Salin dari dompet"),
        .jaText = QStringLiteral("ウォレットからコピー"),
        .koText = QStringLiteral("지갑에서 복사"),
        .viText = QStringLiteral("Sao chép từ ví"),
        .zhHansText = QStringLiteral("从钱包复制"),
        .zhHantText = QStringLiteral("從錢包複製")});
}

// Explains a refusal that depends on ownership, so it names no wallet and has no marker to fill.
// It shares its rule with notAddedToOthersWallets: only the owner changes a wallet's categories.
// If that rule changes, both texts need new wording.
QString CategoryStrings::notOwnerNotice(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You are not allowed to edit this wallet's categories as you are not the owner of the wallet."),
        .esText = QStringLiteral("No tienes permiso para editar las categorías de esta cartera porque no eres el propietario."),
        .frText = QStringLiteral("Vous n’êtes pas autorisé à modifier les catégories de ce portefeuille car vous n’en êtes pas le propriétaire."),
        .hiText = QStringLiteral("आप इस वॉलेट के मालिक नहीं हैं, इसलिए इसकी श्रेणियाँ संपादित नहीं कर सकते।"),
        .idText = QStringLiteral("Kamu tidak boleh mengubah kategori dompet ini karena kamu bukan pemiliknya."),
        .jaText = QStringLiteral("このウォレットの所有者ではないため、そのカテゴリを編集することはできません。"),
        .koText = QStringLiteral("이 지갑의 소유자가 아니므로 카테고리를 수정할 수 없습니다."),
        .viText = QStringLiteral("Bạn không được phép chỉnh sửa danh mục của ví này vì bạn không phải là chủ sở hữu của ví."),
        .zhHansText = QStringLiteral("您无权编辑此钱包的类别，因为您不是该钱包的所有者。"),
        .zhHantText = QStringLiteral("您無權編輯此錢包的分類，因為您不是該錢包的擁有者。")});
}

// The button is translated as well, because the usual word of agreement differs: French has
// "D'accord" and Spanish "Aceptar". Pass the same localisation as for notOwnerNotice, or the
// notice and its button could appear in two languages.
QString CategoryStrings::noticeButton(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("OK"),
        .esText = QStringLiteral("Aceptar"),
        .frText = QStringLiteral("D'accord"),
        .hiText = QStringLiteral("ठीक है"),
        .idText = QStringLiteral("Oke"),
        .jaText = QStringLiteral("はい"),
        .koText = QStringLiteral("확인"),
        .viText = QStringLiteral("Đồng ý"),
        .zhHansText = QStringLiteral("好的"),
        .zhHantText = QStringLiteral("好的")});
}

QString CategoryStrings::editSubcategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Edit subcategory"),
        .esText = QStringLiteral("Editar subcategoría"),
        .frText = QStringLiteral("Modifier la sous-catégorie"),
        .hiText = QStringLiteral("उपश्रेणी संपादित करें"),
        .idText = QStringLiteral("Ubah subkategori"),
        .jaText = QStringLiteral("サブカテゴリを編集"),
        .koText = QStringLiteral("하위 카테고리 편집"),
        .viText = QStringLiteral("Chỉnh sửa danh mục con"),
        .zhHansText = QStringLiteral("编辑子类别"),
        .zhHantText = QStringLiteral("編輯子類別")});
}

// Names the action alone, without the subcategory's title. A wording that showed the title would
// need a %1 marker in all ten languages and a call to arg on the result.
QString CategoryStrings::deleteSubcategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete subcategory"),
        .esText = QStringLiteral("Eliminar subcategoría"),
        .frText = QStringLiteral("Supprimer la sous-catégorie"),
        .hiText = QStringLiteral("उपश्रेणी हटाएं"),
        .idText = QStringLiteral("Hapus subkategori"),
        .jaText = QStringLiteral("サブカテゴリを削除"),
        .koText = QStringLiteral("하위 카테고리 삭제"),
        .viText = QStringLiteral("Xóa danh mục con"),
        .zhHansText = QStringLiteral("删除子类别"),
        .zhHantText = QStringLiteral("刪除子類別")});
}

QString CategoryStrings::chooseIcon(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose an icon"),
        .esText = QStringLiteral("Elige un icono"),
        .frText = QStringLiteral("Choisir une icône"),
        .hiText = QStringLiteral("आइकन चुनें"),
        .idText = QStringLiteral("Pilih ikon"),
        .jaText = QStringLiteral("アイコンを選択"),
        .koText = QStringLiteral("아이콘 선택"),
        .viText = QStringLiteral("Chọn biểu tượng"),
        .zhHansText = QStringLiteral("选择图标"),
        .zhHantText = QStringLiteral("選擇圖示")});
}

QString CategoryStrings::untitledCategory() { return QStringLiteral("title"); }

// Says nothing about what was being saved, so one text serves any failed write. The request to try
// again is part of the sentence here, unlike in loadFailed and categoryMissing, which only state
// the failure.
QString CategoryStrings::writeFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This could not be saved. Please try again."),
        .esText = QStringLiteral("No se pudo guardar. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'enregistrer. Veuillez réessayer."),
        .hiText = QStringLiteral("इसे सहेजा नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat disimpan. Silakan coba lagi."),
        .jaText = QStringLiteral("保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("저장하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存，请重试。"),
        .zhHantText = QStringLiteral("無法儲存，請再試一次。")});
}

// States the failure without inviting another attempt, so a page that shows it should not rely on
// this text to tell the user what to do next.
QString CategoryStrings::categoryMissing(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This category could not be opened."),
        .esText = QStringLiteral("No se pudo abrir esta categoría."),
        .frText = QStringLiteral("Impossible d'ouvrir cette catégorie."),
        .hiText = QStringLiteral("यह श्रेणी खोली नहीं जा सकी।"),
        .idText = QStringLiteral("Kategori ini tidak dapat dibuka."),
        .jaText = QStringLiteral("このカテゴリを開けませんでした。"),
        .koText = QStringLiteral("이 카테고리를 열 수 없습니다."),
        .viText = QStringLiteral("Không thể mở danh mục này."),
        .zhHansText = QStringLiteral("无法打开此类别。"),
        .zhHantText = QStringLiteral("無法開啟此分類。")});
}

namespace {

// A title between the language's quote marks.
QString quoted(const QString& title, const FFLocalizations& l) {
    // The marks are part of the translation because languages quote differently: the title Food
    // becomes « Food » in French, 「Food」 in Japanese and 'Food' in Korean. Sentences that use this
    // helper must not put marks of their own around %1, or the title would be quoted twice.
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("\"%1\""),
        .esText = QStringLiteral("\"%1\""),
        .frText = QStringLiteral("« %1 »"),
        .hiText = QStringLiteral("\"%1\""),
        .idText = QStringLiteral("\"%1\""),
        .jaText = QStringLiteral("「%1」"),
        .koText = QStringLiteral("'%1'"),
        .viText = QStringLiteral("\"%1\""),
        .zhHansText = QStringLiteral("\"%1\""),
        .zhHantText = QStringLiteral("「%1」")});
    // arg replaces the markers of the format and does not look again at the text it inserts, so a
    // title typed as "Plan %1" comes out unchanged between its quotes. An empty title leaves just
    // the pair of marks.
    return format.arg(title);
}

}  // namespace

// Takes the total number of wallets, not the number on a badge: with 3 the English text reads "how
// many of your 3 wallets". There is one wording for every count, and it is plural in English,
// Spanish and French, so it reads naturally from two wallets up.
QString CategoryStrings::coverageHint(int walletCount, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The badge shows how many of your %1 wallets have that category."),
        .esText = QStringLiteral("La insignia indica en cuántas de tus %1 carteras existe esa categoría."),
        .frText = QStringLiteral("Le badge indique dans combien de vos %1 portefeuilles cette catégorie existe."),
        .hiText = QStringLiteral("बैज दिखाता है कि आपके %1 वॉलेट में से कितनों में वह श्रेणी बनी है।"),
        .idText = QStringLiteral("Lencana menunjukkan berapa dari %1 dompetmu yang punya kategori itu."),
        .jaText = QStringLiteral("バッジは、%1 個のウォレットのうち何個にそのカテゴリーがあるかを示します。"),
        .koText = QStringLiteral("배지는 %1개 지갑 중 몇 곳에 그 카테고리가 있는지 보여 줍니다."),
        .viText = QStringLiteral("Huy hiệu cho biết bao nhiêu trong số %1 ví của bạn có danh mục đó."),
        .zhHansText = QStringLiteral("角标显示你的 %1 个钱包中有几个建立了该分类。"),
        .zhHantText = QStringLiteral("角標顯示你的 %1 個錢包中有幾個建立了該分類。")});
    // The marker is a plain %1 and not %L1, so the number is written with ordinary digits and no
    // thousands separators in every language, Hindi included.
    return format.arg(walletCount);
}

// Covers the case where nothing is selected yet. alreadyInEveryWallet speaks of "every selected
// wallet", which tells the user something only when there is at least one.
QString CategoryStrings::selectWalletFirst(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Select a wallet first."),
        .esText = QStringLiteral("Selecciona primero una cartera."),
        .frText = QStringLiteral("Sélectionnez d'abord un portefeuille."),
        .hiText = QStringLiteral("पहले एक वॉलेट चुनें।"),
        .idText = QStringLiteral("Pilih dompet terlebih dahulu."),
        .jaText = QStringLiteral("先にウォレットを選択してください。"),
        .koText = QStringLiteral("먼저 지갑을 선택해 주세요."),
        .viText = QStringLiteral("Hãy chọn một ví trước."),
        .zhHansText = QStringLiteral("请先选择一个钱包。"),
        .zhHantText = QStringLiteral("請先選擇一個錢包。")});
}

// Claims that the category exists in all the selected wallets, so it fits only when none of them
// is left to add to. The method cannot check this, since it receives the title and no wallets.
QString CategoryStrings::alreadyInEveryWallet(const QString& title, const FFLocalizations& l) {
    // Korean writes the particle as 은(는) because the right form depends on the last sound of the
    // title, which is not known here. The %1 stands without quote marks in each language, since
    // quoted adds them.
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 already exists in every selected wallet."),
        .esText = QStringLiteral("%1 ya existe en todas las carteras seleccionadas."),
        .frText = QStringLiteral("%1 existe déjà dans tous les portefeuilles sélectionnés."),
        .hiText = QStringLiteral("%1 पहले से ही हर चुने गए वॉलेट में मौजूद है।"),
        .idText = QStringLiteral("%1 sudah ada di semua dompet yang dipilih."),
        .jaText = QStringLiteral("%1は選択中のすべてのウォレットに既にあります。"),
        .koText = QStringLiteral("%1은(는) 선택한 모든 지갑에 이미 있습니다."),
        .viText = QStringLiteral("%1 đã có trong mọi ví đang chọn."),
        .zhHansText = QStringLiteral("所选的每个钱包中都已有%1。"),
        .zhHantText = QStringLiteral("所選的每個錢包中都已有%1。")});
    // The title is quoted first and inserted second. For Food in English, quoted gives "Food" with
    // its marks, and the sentence becomes: "Food" already exists in every selected wallet.
    return format.arg(quoted(title, l));
}

// Reports wallets that did receive the category, so walletCount is the number of successful
// additions. Wallets passed over for lack of ownership belong in notAddedToOthersWallets instead.
QString CategoryStrings::newCategoryAdded(const QString& title, int walletCount, const FFLocalizations& l) {
    // The singular has the figure 1 written into the sentence and only the title marker. It must
    // stay free of %2, because it is filled with a single argument below and an extra marker would
    // show up as text.
    const QString one = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("New category %1 added to 1 wallet"),
        .esText = QStringLiteral("Nueva categoría %1 añadida a 1 cartera"),
        .frText = QStringLiteral("Nouvelle catégorie %1 ajoutée à 1 portefeuille"),
        .hiText = QStringLiteral("नई श्रेणी %1 1 वॉलेट में जोड़ी गई"),
        .idText = QStringLiteral("Kategori baru %1 ditambahkan ke 1 dompet"),
        .jaText = QStringLiteral("新しいカテゴリー%1を 1 個のウォレットに追加しました"),
        .koText = QStringLiteral("새 카테고리 %1을(를) 지갑 1개에 추가했습니다"),
        .viText = QStringLiteral("Đã thêm danh mục mới %1 vào 1 ví"),
        .zhHansText = QStringLiteral("已将新分类%1添加到 1 个钱包"),
        .zhHantText = QStringLiteral("已將新分類%1新增至 1 個錢包")});
    // English, Spanish and French change the noun here (wallet and wallets, cartera and carteras,
    // portefeuille and portefeuilles). The other languages use the same noun in both sets, but
    // fill both so that either choice has a text for them.
    const QString several = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("New category %1 added to %2 wallets"),
        .esText = QStringLiteral("Nueva categoría %1 añadida a %2 carteras"),
        .frText = QStringLiteral("Nouvelle catégorie %1 ajoutée à %2 portefeuilles"),
        .hiText = QStringLiteral("नई श्रेणी %1 %2 वॉलेट में जोड़ी गई"),
        .idText = QStringLiteral("Kategori baru %1 ditambahkan ke %2 dompet"),
        .jaText = QStringLiteral("新しいカテゴリー%1を %2 個のウォレットに追加しました"),
        .koText = QStringLiteral("새 카테고리 %1을(를) 지갑 %2개에 추가했습니다"),
        .viText = QStringLiteral("Đã thêm danh mục mới %1 vào %2 ví"),
        .zhHansText = QStringLiteral("已将新分类%1添加到 %2 个钱包"),
        .zhHantText = QStringLiteral("已將新分類%1新增至 %2 個錢包")});
    // Exactly 1 takes the singular and everything else the plural, so 0 would read "added to 0
    // wallets". Title and number go into one arg call, which fills %1 and %2 together. With two
    // chained calls, a title such as "Plan %1" would lend its own marker to the second call: the 3
    // would land inside the title and %2 would remain in the sentence.
    return walletCount == 1 ? one.arg(quoted(title, l)) : several.arg(quoted(title, l), QString::number(walletCount));
}

// Needs at least one name, as an empty list would leave a gap after "Not added to". French uses
// the feminine "ajoutée" because the unnamed subject is the category, as in newCategoryAdded.
QString CategoryStrings::notAddedToOthersWallets(const QStringList& walletNames, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Not added to %1: only a wallet's owner can add its categories."),
        .esText = QStringLiteral("No se añadió a %1: solo el propietario de una cartera puede añadir sus categorías."),
        .frText = QStringLiteral("Non ajoutée à %1 : seul le propriétaire d'un portefeuille peut en ajouter les catégories."),
        .hiText = QStringLiteral("%1 में नहीं जोड़ी गई: वॉलेट की श्रेणियाँ सिर्फ़ उसका मालिक जोड़ सकता है।"),
        .idText = QStringLiteral("Tidak ditambahkan ke %1: hanya pemilik dompet yang bisa menambah kategorinya."),
        .jaText = QStringLiteral("%1 には追加されませんでした。ウォレットのカテゴリーを追加できるのは所有者だけです。"),
        .koText = QStringLiteral("%1에는 추가되지 않았습니다. 지갑의 카테고리는 소유자만 추가할 수 있습니다."),
        .viText = QStringLiteral("Chưa thêm vào %1: chỉ chủ sở hữu ví mới có thể thêm danh mục của ví."),
        .zhHansText = QStringLiteral("未添加到 %1：只有钱包的所有者才能添加其分类。"),
        .zhHantText = QStringLiteral("未新增至 %1：只有錢包的擁有者才能新增其分類。")});
    // Names are joined in the order given, with the same comma and space in every language: Trip
    // and Home become "Trip, Home". Unlike category titles they get no quote marks, so a name that
    // itself contains a comma looks like two entries.
    return format.arg(walletNames.join(QStringLiteral(", ")));
}

// Speaks of "this list" without saying which, so different lists can share it. It does not mention
// trying again; the separate retry text supplies that.
QString CategoryStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This list could not be loaded."),
        .esText = QStringLiteral("No se pudo cargar esta lista."),
        .frText = QStringLiteral("Cette liste n'a pas pu être chargée."),
        .hiText = QStringLiteral("यह सूची लोड नहीं हो सकी।"),
        .idText = QStringLiteral("Daftar ini tidak dapat dimuat."),
        .jaText = QStringLiteral("この一覧を読み込めませんでした。"),
        .koText = QStringLiteral("이 목록을 불러오지 못했습니다."),
        .viText = QStringLiteral("Không thể tải danh sách này."),
        .zhHansText = QStringLiteral("无法加载此列表。"),
        .zhHantText = QStringLiteral("無法載入此清單。")});
}

// A short label for an action, kept apart from loadFailed so that the sentence and the control can
// be placed separately.
QString CategoryStrings::retry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Retry"),
        .esText = QStringLiteral("Reintentar"),
        .frText = QStringLiteral("Réessayer"),
        .hiText = QStringLiteral("फिर से कोशिश करें"),
        .idText = QStringLiteral("Coba lagi"),
        .jaText = QStringLiteral("再試行"),
        .koText = QStringLiteral("다시 시도"),
        .viText = QStringLiteral("Thử lại"),
        .zhHansText = QStringLiteral("重试"),
        .zhHantText = QStringLiteral("重試")});
}
