/*
 * Supplies the texts for copying categories from one wallet to another, from choosing the source
 * to the result. Fixed texts go straight through getVariableText; those with a wallet name or a
 * count go through filled(), which picks the language and then swaps named markers such as {n} for
 * values. In the texts, "this wallet" is the one that receives categories and "that wallet" the
 * one they come from. No state is kept, and the caller decides which text fits the situation,
 * including when a count is zero.
 */
#include "l10n/category_copy_strings.h"

namespace {

// The language's text with each "{name}" replaced by its value, wherever the
// language puts it.
QString filled(const FFLocalizations& l, const VariableTexts& texts, std::initializer_list<std::pair<const char*, QString>> values) {
    // The language is chosen before any value goes in, so the replacements run on one text and not
    // on all ten. The result is a local copy, which leaves the templates untouched.
    QString text = l.getVariableText(texts);
    // The name is wrapped in braces to form the marker, so "wallet" looks for {wallet}, and
    // replace() swaps each place where it occurs. A marker with no matching name stays visible in
    // the text, and a name with no marker does nothing. Pairs are applied one after another to the
    // same string, so a later pair also sees what an earlier one put in. The only call with two
    // pairs inserts plain digits, which cannot contain a marker.
    for (const auto& [name, value] : values) text.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), value);
    return text;
}

}  // namespace

// copyFailed repeats this title word for word in each language when it tells the user what to open
// again. If the wording changes here, change it there too.
QString CategoryCopyStrings::title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Copy categories"),
        .esText = QStringLiteral("Copiar categorías"),
        .frText = QStringLiteral("Copier des catégories"),
        .hiText = QStringLiteral("श्रेणियाँ कॉपी करें"),
        .idText = QStringLiteral("Salin kategori"),
        .jaText = QStringLiteral("カテゴリをコピー"),
        .koText = QStringLiteral("카테고리 복사"),
        .viText = QStringLiteral("Sao chép danh mục"),
        .zhHansText = QStringLiteral("复制类别"),
        .zhHantText = QStringLiteral("複製分類")});
}

// Asks for the source wallet; pickWhatToAdd is the matching text for the receiving one.
QString CategoryCopyStrings::chooseSource(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose the wallet to copy from."),
        .esText = QStringLiteral("Elige la cartera desde la que copiar."),
        .frText = QStringLiteral("Choisissez le portefeuille source."),
        .hiText = QStringLiteral("वह वॉलेट चुनें जिससे कॉपी करना है।"),
        .idText = QStringLiteral("Pilih dompet sumbernya."),
        .jaText = QStringLiteral("コピー元のウォレットを選んでください。"),
        .koText = QStringLiteral("복사해 올 지갑을 선택하세요."),
        .viText = QStringLiteral("Chọn ví bạn muốn sao chép từ đó."),
        .zhHansText = QStringLiteral("选择要从中复制的钱包。"),
        .zhHantText = QStringLiteral("選擇要從中複製的錢包。")});
}

// walletName is the wallet that receives the categories, not the source: Travel gives "Pick what
// to add to Travel." Hindi, Japanese and Korean start the sentence with the name, which is why it
// is a marker and not appended at the end. The name goes in as it is, and an empty one leaves a
// gap.
QString CategoryCopyStrings::pickWhatToAdd(const QString& walletName, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("Pick what to add to {wallet}."),
                                .esText = QStringLiteral("Elige qué añadir a {wallet}."),
                                .frText = QStringLiteral("Choisissez ce qu'il faut ajouter à {wallet}."),
                                .hiText = QStringLiteral("{wallet} में जोड़ने के लिए चुनें।"),
                                .idText = QStringLiteral("Pilih yang mau ditambahkan ke {wallet}."),
                                .jaText = QStringLiteral("{wallet} に追加する項目を選んでください。"),
                                .koText = QStringLiteral("{wallet}에 추가할 항목을 고르세요."),
                                .viText = QStringLiteral("Chọn mục cần thêm vào {wallet}."),
                                .zhHansText = QStringLiteral("选择要添加到 {wallet} 的类别。"),
                                .zhHantText = QStringLiteral("選擇要加入 {wallet} 的分類。")},
                  {{"wallet", walletName}});
}

// The Spanish "Todas" is feminine because it agrees with categorías, so this label does not suit a
// list of just any items.
QString CategoryCopyStrings::selectAll(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Select all"),
        .esText = QStringLiteral("Todas"),
        .frText = QStringLiteral("Tout"),
        .hiText = QStringLiteral("सभी चुनें"),
        .idText = QStringLiteral("Pilih semua"),
        .jaText = QStringLiteral("すべて選択"),
        .koText = QStringLiteral("전체 선택"),
        .viText = QStringLiteral("Chọn tất cả"),
        .zhHansText = QStringLiteral("全选"),
        .zhHantText = QStringLiteral("全選")});
}

// Counterpart of selectAll. The Spanish "Ninguna" and French "Aucune" say "none", in the feminine
// that goes with categories, so in those languages the pair reads as all and none.
QString CategoryCopyStrings::clear(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Clear"),
        .esText = QStringLiteral("Ninguna"),
        .frText = QStringLiteral("Aucune"),
        .hiText = QStringLiteral("हटाएँ"),
        .idText = QStringLiteral("Hapus"),
        .jaText = QStringLiteral("解除"),
        .koText = QStringLiteral("해제"),
        .viText = QStringLiteral("Bỏ chọn"),
        .zhHansText = QStringLiteral("清除"),
        .zhHantText = QStringLiteral("清除")});
}

// Marks something the receiving wallet already has, not something that was copied a moment ago:
// the Spanish, French, Indonesian and Vietnamese texts say that it is already there. The message
// after a copy is copied() or copiedWithSubcategories().
QString CategoryCopyStrings::added(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Added"),
        .esText = QStringLiteral("Ya está"),
        .frText = QStringLiteral("Déjà là"),
        .hiText = QStringLiteral("जुड़ा है"),
        .idText = QStringLiteral("Sudah ada"),
        .jaText = QStringLiteral("追加済み"),
        .koText = QStringLiteral("추가됨"),
        .viText = QStringLiteral("Đã có"),
        .zhHansText = QStringLiteral("已添加"),
        .zhHantText = QStringLiteral("已加入")});
}

// For a user who has no second wallet at all. A source wallet that exists but is empty has its own
// text in planEmpty.
QString CategoryCopyStrings::noOtherWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You don't have another wallet to copy from yet."),
        .esText = QStringLiteral("Aún no tienes otra cartera desde la que copiar."),
        .frText = QStringLiteral("Vous n'avez pas encore d'autre portefeuille à copier."),
        .hiText = QStringLiteral("कॉपी करने के लिए अभी कोई दूसरा वॉलेट नहीं है।"),
        .idText = QStringLiteral("Belum ada dompet lain untuk disalin."),
        .jaText = QStringLiteral("コピー元にできる他のウォレットがまだありません。"),
        .koText = QStringLiteral("아직 복사해 올 다른 지갑이 없습니다."),
        .viText = QStringLiteral("Bạn chưa có ví nào khác để sao chép."),
        .zhHansText = QStringLiteral("您还没有其他可复制的钱包。"),
        .zhHantText = QStringLiteral("您還沒有其他可複製的錢包。")});
}

// Speaks of the wallets and of a failure to load them, so it must not stand in for noOtherWallet:
// here it is unknown whether there are other wallets, and trying again may help.
QString CategoryCopyStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't load your wallets. Please try again."),
        .esText = QStringLiteral("No se pudieron cargar tus carteras. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de charger vos portefeuilles. Veuillez réessayer."),
        .hiText = QStringLiteral("आपके वॉलेट लोड नहीं हो सके। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Dompet gagal dimuat. Coba lagi ya."),
        .jaText = QStringLiteral("ウォレットを読み込めませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("지갑을 불러오지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tải danh sách ví. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法加载您的钱包。请重试。"),
        .zhHantText = QStringLiteral("無法載入您的錢包。請再試一次。")});
}

// The rule concerns the receiving wallet only; the text says nothing about who owns the source.
QString CategoryCopyStrings::notOwner(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Only the wallet owner can add categories to this wallet."),
        .esText = QStringLiteral("Solo el propietario de la cartera puede añadirle categorías."),
        .frText = QStringLiteral("Seul le propriétaire du portefeuille peut y ajouter des catégories."),
        .hiText = QStringLiteral("इस वॉलेट में केवल उसका मालिक ही श्रेणियाँ जोड़ सकता है।"),
        .idText = QStringLiteral("Hanya pemilik dompet yang bisa menambah kategori ke dompet ini."),
        .jaText = QStringLiteral("このウォレットにカテゴリを追加できるのは所有者だけです。"),
        .koText = QStringLiteral("이 지갑에는 지갑 소유자만 카테고리를 추가할 수 있습니다."),
        .viText = QStringLiteral("Chỉ chủ sở hữu ví mới có thể thêm danh mục vào ví này."),
        .zhHansText = QStringLiteral("只有钱包所有者才能向此钱包添加类别。"),
        .zhHantText = QStringLiteral("只有錢包擁有者才能為此錢包新增分類。")});
}

// Says that the source itself has no categories. When the source has some but the receiving wallet
// lacks none of them, nothingToAdd is the right text.
QString CategoryCopyStrings::planEmpty(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("That wallet has no categories to copy."),
        .esText = QStringLiteral("Esa cartera no tiene categorías para copiar."),
        .frText = QStringLiteral("Ce portefeuille n'a aucune catégorie à copier."),
        .hiText = QStringLiteral("उस वॉलेट में कॉपी करने योग्य कोई श्रेणी नहीं है।"),
        .idText = QStringLiteral("Dompet itu tidak punya kategori untuk disalin."),
        .jaText = QStringLiteral("そのウォレットにコピーできるカテゴリはありません。"),
        .koText = QStringLiteral("그 지갑에는 복사할 카테고리가 없습니다."),
        .viText = QStringLiteral("Ví đó không có danh mục nào để sao chép."),
        .zhHansText = QStringLiteral("该钱包没有可复制的类别。"),
        .zhHantText = QStringLiteral("該錢包沒有可複製的分類。")});
}

// Claims that both categories and subcategories are complete, so it holds only when no subcategory
// is missing either. If a category is present but lacks some of its subcategories,
// addsMissingSubcategories describes it.
QString CategoryCopyStrings::nothingToAdd(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This wallet already has every category and subcategory from that one."),
        .esText = QStringLiteral("Esta cartera ya tiene todas las categorías y subcategorías de aquella."),
        .frText = QStringLiteral("Ce portefeuille possède déjà toutes ces catégories et sous-catégories."),
        .hiText = QStringLiteral("इस वॉलेट में उसकी सभी श्रेणियाँ और उप-श्रेणियाँ पहले से हैं।"),
        .idText = QStringLiteral("Dompet ini sudah punya semua kategori dan subkategori dari dompet itu."),
        .jaText = QStringLiteral("このウォレットには、そのすべてのカテゴリとサブカテゴリがすでにあります。"),
        .koText = QStringLiteral("이 지갑에는 그 지갑의 모든 카테고리와 하위 카테고리가 이미 있습니다."),
        .viText = QStringLiteral("Ví này đã có tất cả danh mục và danh mục con của ví đó."),
        .zhHansText = QStringLiteral("此钱包已拥有该钱包的所有类别和子类别。"),
        .zhHantText = QStringLiteral("此錢包已擁有該錢包的所有分類和子分類。")});
}

// The dots are a single ellipsis character and part of the text, so callers should not add their
// own.
QString CategoryCopyStrings::copying(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Copying…"),
        .esText = QStringLiteral("Copiando…"),
        .frText = QStringLiteral("Copie en cours…"),
        .hiText = QStringLiteral("कॉपी हो रहा है…"),
        .idText = QStringLiteral("Menyalin…"),
        .jaText = QStringLiteral("コピー中…"),
        .koText = QStringLiteral("복사 중…"),
        .viText = QStringLiteral("Đang sao chép…"),
        .zhHansText = QStringLiteral("正在复制…"),
        .zhHantText = QStringLiteral("正在複製…")});
}

// Carries no number, which makes it the wording for a moment when there is no count to show;
// copyCount(0) would read "Copy 0 categories".
QString CategoryCopyStrings::selectCategories(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Select categories"),
        .esText = QStringLiteral("Elige categorías"),
        .frText = QStringLiteral("Choisir des catégories"),
        .hiText = QStringLiteral("श्रेणियाँ चुनें"),
        .idText = QStringLiteral("Pilih kategori"),
        .jaText = QStringLiteral("カテゴリを選択"),
        .koText = QStringLiteral("카테고리 선택"),
        .viText = QStringLiteral("Chọn danh mục"),
        .zhHansText = QStringLiteral("选择类别"),
        .zhHantText = QStringLiteral("選擇分類")});
}

// The count is turned into plain digits with no grouping, so 3 gives "Copy 3 categories" and 1200
// gives "Copy 1200 categories". The marker lets Hindi and Japanese open with the number while
// English puts the verb first.
QString CategoryCopyStrings::copyCount(int count, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("Copy {n} categories"),
                                .esText = QStringLiteral("Copiar {n} categorías"),
                                .frText = QStringLiteral("Copier {n} catégories"),
                                .hiText = QStringLiteral("{n} श्रेणियाँ कॉपी करें"),
                                .idText = QStringLiteral("Salin {n} kategori"),
                                .jaText = QStringLiteral("{n} 件のカテゴリをコピー"),
                                .koText = QStringLiteral("카테고리 {n}개 복사"),
                                .viText = QStringLiteral("Sao chép {n} danh mục"),
                                .zhHansText = QStringLiteral("复制 {n} 个类别"),
                                .zhHantText = QStringLiteral("複製 {n} 個分類")},
                  {{"n", QString::number(count)}});
}

// The same count as a bare description without the verb, so 12 gives "12 categories". It states
// how many there are and does not offer an action, which is why it is kept apart from copyCount.
QString CategoryCopyStrings::walletCategoryCount(int count, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("{n} categories"),
                                .esText = QStringLiteral("{n} categorías"),
                                .frText = QStringLiteral("{n} catégories"),
                                .hiText = QStringLiteral("{n} श्रेणियाँ"),
                                .idText = QStringLiteral("{n} kategori"),
                                .jaText = QStringLiteral("{n} 件のカテゴリ"),
                                .koText = QStringLiteral("카테고리 {n}개"),
                                .viText = QStringLiteral("{n} danh mục"),
                                .zhHansText = QStringLiteral("{n} 个类别"),
                                .zhHantText = QStringLiteral("{n} 個分類")},
                  {{"n", QString::number(count)}});
}

// Describes a category together with what comes along with it: 5 gives "With 5 subcategories". For
// a category the receiving wallet already has, use addsMissingSubcategories, which says so.
QString CategoryCopyStrings::withSubcategories(int count, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("With {n} subcategories"),
                                .esText = QStringLiteral("Con {n} subcategorías"),
                                .frText = QStringLiteral("Avec {n} sous-catégories"),
                                .hiText = QStringLiteral("{n} उप-श्रेणियों के साथ"),
                                .idText = QStringLiteral("Beserta {n} subkategori"),
                                .jaText = QStringLiteral("サブカテゴリ {n} 件を含む"),
                                .koText = QStringLiteral("하위 카테고리 {n}개 포함"),
                                .viText = QStringLiteral("Kèm {n} danh mục con"),
                                .zhHansText = QStringLiteral("含 {n} 个子类别"),
                                .zhHantText = QStringLiteral("含 {n} 個子分類")},
                  {{"n", QString::number(count)}});
}

// count is the number of subcategories still missing, not the number the source has. If the source
// category has 5 and the receiving wallet already holds 3 of them, pass 2 to get "Already here ·
// adds 2 missing subcategories". In French, Indonesian, Japanese and Vietnamese the part before
// the dot is the same wording as added(), so keep the two in step.
QString CategoryCopyStrings::addsMissingSubcategories(int count, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("Already here · adds {n} missing subcategories"),
                                .esText = QStringLiteral("Ya existe · añade {n} subcategorías que faltan"),
                                .frText = QStringLiteral("Déjà là · ajoute {n} sous-catégories manquantes"),
                                .hiText = QStringLiteral("पहले से है · {n} छूटी उप-श्रेणियाँ जोड़ेगा"),
                                .idText = QStringLiteral("Sudah ada · tambah {n} subkategori yang kurang"),
                                .jaText = QStringLiteral("追加済み · 不足しているサブカテゴリ {n} 件を追加"),
                                .koText = QStringLiteral("이미 있음 · 없는 하위 카테고리 {n}개 추가"),
                                .viText = QStringLiteral("Đã có · thêm {n} danh mục con còn thiếu"),
                                .zhHansText = QStringLiteral("已存在 · 添加 {n} 个缺少的子类别"),
                                .zhHantText = QStringLiteral("已存在 · 新增 {n} 個缺少的子分類")},
                  {{"n", QString::number(count)}});
}

// Reports a finished copy, so the number should be what was really copied and not what was
// selected. It says nothing about subcategories; when those were copied too,
// copiedWithSubcategories gives both numbers.
QString CategoryCopyStrings::copied(int categories, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("Copied {c} categories."),
                                .esText = QStringLiteral("Se copiaron {c} categorías."),
                                .frText = QStringLiteral("{c} catégories copiées."),
                                .hiText = QStringLiteral("{c} श्रेणियाँ कॉपी की गईं।"),
                                .idText = QStringLiteral("{c} kategori berhasil disalin."),
                                .jaText = QStringLiteral("{c} 件のカテゴリをコピーしました。"),
                                .koText = QStringLiteral("카테고리 {c}개를 복사했습니다."),
                                .viText = QStringLiteral("Đã sao chép {c} danh mục."),
                                .zhHansText = QStringLiteral("已复制 {c} 个类别。"),
                                .zhHantText = QStringLiteral("已複製 {c} 個分類。")},
                  {{"c", QString::number(categories)}});
}

// The two numbers are matched by name, c for categories and s for subcategories, so a translation
// is free to put them in either order. With 4 and 9 the text reads "Copied 4 categories and 9
// subcategories." Both parameters are int, so the compiler will not notice if a caller swaps them.
QString CategoryCopyStrings::copiedWithSubcategories(int categories, int subcategories, const FFLocalizations& l) {
    return filled(l,
                  VariableTexts{.enText = QStringLiteral("Copied {c} categories and {s} subcategories."),
                                .esText = QStringLiteral("Se copiaron {c} categorías y {s} subcategorías."),
                                .frText = QStringLiteral("{c} catégories et {s} sous-catégories copiées."),
                                .hiText = QStringLiteral("{c} श्रेणियाँ और {s} उप-श्रेणियाँ कॉपी की गईं।"),
                                .idText = QStringLiteral("{c} kategori dan {s} subkategori berhasil disalin."),
                                .jaText = QStringLiteral("{c} 件のカテゴリと {s} 件のサブカテゴリをコピーしました。"),
                                .koText = QStringLiteral("카테고리 {c}개와 하위 카테고리 {s}개를 복사했습니다."),
                                .viText = QStringLiteral("Đã sao chép {c} danh mục và {s} danh mục con."),
                                .zhHansText = QStringLiteral("已复制 {c} 个类别和 {s} 个子类别。"),
                                .zhHantText = QStringLiteral("已複製 {c} 個分類和 {s} 個子分類。")},
                  {{"c", QString::number(categories)}, {"s", QString::number(subcategories)}});
}

// For a copy that stopped part of the way, where some categories may already be in place. It
// promises that a second run duplicates nothing, so it stays true only while the copying skips
// what the wallet already has. The command it names is the wording of title() in the same
// language.
QString CategoryCopyStrings::copyFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't copy everything. Open Copy categories again to finish — nothing will be duplicated."),
        .esText = QStringLiteral("No se pudo copiar todo. Vuelve a abrir Copiar categorías para terminar; no se duplicará nada."),
        .frText = QStringLiteral("Tout n'a pas pu être copié. Rouvrez Copier des catégories pour terminer — rien ne sera dupliqué."),
        .hiText = QStringLiteral("सब कुछ कॉपी नहीं हो सका। पूरा करने के लिए श्रेणियाँ कॉपी करें फिर से खोलें — कुछ भी दोहराया नहीं जाएगा।"),
        .idText = QStringLiteral("Belum semua tersalin. Buka lagi Salin kategori untuk menyelesaikannya — tidak akan ada duplikat."),
        .jaText = QStringLiteral("すべてをコピーできませんでした。もう一度「カテゴリをコピー」を開いて完了してください。重複はしません。"),
        .koText = QStringLiteral("전부 복사하지 못했습니다. 카테고리 복사를 다시 열어 마무리하세요. 중복되지 않습니다."),
        .viText = QStringLiteral("Chưa sao chép được hết. Hãy mở lại Sao chép danh mục để hoàn tất — sẽ không bị trùng lặp."),
        .zhHansText = QStringLiteral("未能全部复制。请再次打开“复制类别”完成操作——不会产生重复。"),
        .zhHantText = QStringLiteral("未能全部複製。請再次開啟「複製分類」完成操作——不會產生重複。")});
}

// States a condition and asks for nothing, unlike BudgetFormStrings::selectWallet, which tells the
// user to choose. It has no full stop, so it reads as a label and not as a sentence.
QString CategoryCopyStrings::noWalletSelected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No wallet selected"),
        .esText = QStringLiteral("Ninguna cartera seleccionada"),
        .frText = QStringLiteral("Aucun portefeuille sélectionné"),
        .hiText = QStringLiteral("कोई वॉलेट चयनित नहीं है"),
        .idText = QStringLiteral("Belum ada dompet yang dipilih"),
        .jaText = QStringLiteral("ウォレットが選択されていません"),
        .koText = QStringLiteral("지갑이 선택되지 않았습니다"),
        .viText = QStringLiteral("Chưa chọn ví"),
        .zhHansText = QStringLiteral("未选择钱包"),
        .zhHantText = QStringLiteral("未選擇錢包")});
}

// Close in meaning to noOtherWallet, but it also says that categories are what would be copied, so
// it can be understood away from the copy screens. The two are separate texts, and an edit to one
// does not reach the other.
QString CategoryCopyStrings::noWalletToCopyFrom(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You have no other wallet to copy categories from yet."),
        .esText = QStringLiteral("Todavía no tienes otra cartera de la que copiar categorías."),
        .frText = QStringLiteral("Vous n’avez pas encore d’autre portefeuille d’où copier des catégories."),
        .hiText = QStringLiteral("अभी आपके पास कोई दूसरा वॉलेट नहीं है जिससे श्रेणियाँ कॉपी की जा सकें।"),
        .idText = QStringLiteral("Kamu belum punya dompet lain untuk menyalin kategori."),
        .jaText = QStringLiteral("カテゴリをコピーできる他のウォレットがまだありません。"),
        .koText = QStringLiteral("카테고리를 복사할 다른 지갑이 아직 없어요."),
        .viText = QStringLiteral("Bạn chưa có ví nào khác để sao chép danh mục."),
        .zhHansText = QStringLiteral("你还没有其他可以复制类别的钱包。"),
        .zhHantText = QStringLiteral("你還沒有其他可以複製分類的錢包。")});
}
