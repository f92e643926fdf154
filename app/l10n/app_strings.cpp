/*
 * Holds general labels and messages of a finance app, each in ten languages, and returns the one
 * for the language at hand. A method fills a VariableTexts field by field and gives it to
 * getVariableText of the localizations object; the two dialog buttons, cancel and ok, go to
 * DialogButtonTexts instead. Two messages take a value and put it in place of a marker in braces
 * once the language is chosen. No state is kept, so a caller that holds a returned string has to
 * ask again after a language change.
 */
#include "l10n/app_strings.h"

#include "kivo/presenter/dialog_button_texts.h"

// Designated initialisers have to follow the order in which the struct declares its fields, so the
// order from enText to zhHantText is the same in each method. A field left out is not an error in
// itself in C++: that language would get whatever default the struct gives, so check for ten texts
// after an edit.
QString AppStrings::accountName(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Account name"),
        .esText = QStringLiteral("Nombre de la cuenta"),
        .frText = QStringLiteral("Nom du compte"),
        .hiText = QStringLiteral("खाते का नाम"),
        .idText = QStringLiteral("Nama Akun"),
        .jaText = QStringLiteral("アカウント名"),
        .koText = QStringLiteral("계정 이름"),
        .viText = QStringLiteral("Tên tài khoản"),
        .zhHansText = QStringLiteral("账户名称"),
        .zhHantText = QStringLiteral("帳戶名稱")});
}

// An action, not a state: Spanish and French use the infinitive, as continueAction and unarchive
// do.
QString AppStrings::allow(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Allow"),
        .esText = QStringLiteral("Permitir"),
        .frText = QStringLiteral("Autoriser"),
        .hiText = QStringLiteral("अनुमति दें"),
        .idText = QStringLiteral("Izinkan"),
        .jaText = QStringLiteral("許可する"),
        .koText = QStringLiteral("허용"),
        .viText = QStringLiteral("Cho phép"),
        .zhHansText = QStringLiteral("允许"),
        .zhHantText = QStringLiteral("允許")});
}

// A state in the plural: Spanish “Archivadas” is feminine and French “Archivés” masculine, so each
// text agrees with a noun of its own language. Check gender and number before using it beside a
// single item or another noun.
QString AppStrings::archived(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Archived"),
        .esText = QStringLiteral("Archivadas"),
        .frText = QStringLiteral("Archivés"),
        .hiText = QStringLiteral("संग्रहीत"),
        .idText = QStringLiteral("Terarsip"),
        .jaText = QStringLiteral("アーカイブ済み"),
        .koText = QStringLiteral("보관됨"),
        .viText = QStringLiteral("Đã lưu trữ"),
        .zhHansText = QStringLiteral("已归档"),
        .zhHantText = QStringLiteral("已封存")});
}

// English and French share the spelling “Budget”, as they share “Message” further down. Both
// fields are set all the same, so the French text does not depend on how an unset field is
// handled.
QString AppStrings::budget(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Budget"),
        .esText = QStringLiteral("Presupuesto"),
        .frText = QStringLiteral("Budget"),
        .hiText = QStringLiteral("बजट"),
        .idText = QStringLiteral("Anggaran"),
        .jaText = QStringLiteral("予算"),
        .koText = QStringLiteral("예산"),
        .viText = QStringLiteral("Ngân sách"),
        .zhHansText = QStringLiteral("预算"),
        .zhHantText = QStringLiteral("預算")});
}

// Passes l on so that the button follows the caller's language. The wording lives in
// DialogButtonTexts, so a change there reaches this method without an edit here; a text written
// here could drift apart from it.
QString AppStrings::cancel(const FFLocalizations& l) { return DialogButtonTexts::cancel(l); }

// Built on the same word as wallet and walletName in each language (“Cartera”, “Portefeuille”,
// “Dompet”). Change the term in one of them and the others need it too, as does
// currencyMismatchBody.
QString AppStrings::cashWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Cash Wallet"),
        .esText = QStringLiteral("Cartera de efectivo"),
        .frText = QStringLiteral("Portefeuille espèces"),
        .hiText = QStringLiteral("नकद वॉलेट"),
        .idText = QStringLiteral("Dompet Tunai"),
        .jaText = QStringLiteral("現金ウォレット"),
        .koText = QStringLiteral("현금 지갑"),
        .viText = QStringLiteral("Ví tiền mặt"),
        .zhHansText = QStringLiteral("现金钱包"),
        .zhHantText = QStringLiteral("現金錢包")});
}

// The base term of its group: categoryTitle, subcategories, subcategory and
// autoLearnCategoriesPrompt build on the same word in each language, such as “danh mục” in
// Vietnamese, so a new translation of it touches five methods.
QString AppStrings::category(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Category"),
        .esText = QStringLiteral("Categoría"),
        .frText = QStringLiteral("Catégorie"),
        .hiText = QStringLiteral("श्रेणी"),
        .idText = QStringLiteral("Kategori"),
        .jaText = QStringLiteral("カテゴリ"),
        .koText = QStringLiteral("카테고리"),
        .viText = QStringLiteral("Danh mục"),
        .zhHansText = QStringLiteral("类别"),
        .zhHantText = QStringLiteral("類別")});
}

// English, Spanish and Indonesian say “title” here, while the other seven languages use their word
// for “name”. The text therefore cannot be put together from category and title.
QString AppStrings::categoryTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Category title"),
        .esText = QStringLiteral("Título de la categoría"),
        .frText = QStringLiteral("Nom de la catégorie"),
        .hiText = QStringLiteral("श्रेणी का नाम"),
        .idText = QStringLiteral("Judul kategori"),
        .jaText = QStringLiteral("カテゴリ名"),
        .koText = QStringLiteral("카테고리 이름"),
        .viText = QStringLiteral("Tên danh mục"),
        .zhHansText = QStringLiteral("类别名称"),
        .zhHantText = QStringLiteral("類別名稱")});
}

QString AppStrings::challenge(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Challenge"),
        .esText = QStringLiteral("Desafío"),
        .frText = QStringLiteral("Défi"),
        .hiText = QStringLiteral("चुनौती"),
        .idText = QStringLiteral("Tantangan"),
        .jaText = QStringLiteral("チャレンジ"),
        .koText = QStringLiteral("챌린지"),
        .viText = QStringLiteral("Thử thách"),
        .zhHansText = QStringLiteral("挑战"),
        .zhHantText = QStringLiteral("挑戰")});
}

// The word continue is a C++ keyword and cannot name a method, so the name needs the extra part.
QString AppStrings::continueAction(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Continue"),
        .esText = QStringLiteral("Continuar"),
        .frText = QStringLiteral("Continuer"),
        .hiText = QStringLiteral("जारी रखें"),
        .idText = QStringLiteral("Lanjutkan"),
        .jaText = QStringLiteral("続ける"),
        .koText = QStringLiteral("계속하기"),
        .viText = QStringLiteral("Tiếp tục"),
        .zhHansText = QStringLiteral("继续"),
        .zhHantText = QStringLiteral("繼續")});
}

// Heads the warning whose text is currencyMismatchBody. It names no currency, so it can be shown
// for any pair, for example savings in USD and a wallet in EUR.
QString AppStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Currency not matching"),
        .esText = QStringLiteral("La moneda no coincide"),
        .frText = QStringLiteral("Devise non concordante"),
        .hiText = QStringLiteral("मुद्रा मेल नहीं खाती"),
        .idText = QStringLiteral("Mata Uang Tidak Cocok"),
        .jaText = QStringLiteral("通貨が一致しません"),
        .koText = QStringLiteral("통화가 일치하지 않음"),
        .viText = QStringLiteral("Tiền tệ không khớp"),
        .zhHansText = QStringLiteral("货币不一致"),
        .zhHantText = QStringLiteral("貨幣不一致")});
}

// Singular where the language marks number, as in Spanish “Deuda” and French “Dette”, so it suits
// the label of one entry or of a kind better than the heading of a list.
QString AppStrings::debt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Debt"),
        .esText = QStringLiteral("Deuda"),
        .frText = QStringLiteral("Dette"),
        .hiText = QStringLiteral("कर्ज"),
        .idText = QStringLiteral("Utang"),
        .jaText = QStringLiteral("借金"),
        .koText = QStringLiteral("부채"),
        .viText = QStringLiteral("Khoản nợ"),
        .zhHansText = QStringLiteral("债务"),
        .zhHantText = QStringLiteral("債務")});
}

// The Japanese text says that this will not be displayed from now on, rather than that it will not
// be asked. The choice has to suppress the whole question to be true in all ten languages.
QString AppStrings::dontAskAgain(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Don't ask again"),
        .esText = QStringLiteral("No preguntar de nuevo"),
        .frText = QStringLiteral("Ne plus demander"),
        .hiText = QStringLiteral("दोबारा न पूछें"),
        .idText = QStringLiteral("Jangan tanya lagi"),
        .jaText = QStringLiteral("今後表示しない"),
        .koText = QStringLiteral("다시 묻지 않기"),
        .viText = QStringLiteral("Đừng hỏi lại"),
        .zhHansText = QStringLiteral("不再询问"),
        .zhHantText = QStringLiteral("不再詢問")});
}

// A full request to the user, not the name of a field. It mentions no currency and no allowed
// range, so it holds whatever unit the limit is in, and any bounds have to be explained elsewhere.
QString AppStrings::enterCreditLimit(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Enter your credit limit"),
        .esText = QStringLiteral("Introduce tu límite de crédito"),
        .frText = QStringLiteral("Saisissez votre plafond de crédit"),
        .hiText = QStringLiteral("अपनी क्रेडिट लिमिट दर्ज करें"),
        .idText = QStringLiteral("Masukkan limit kredit Anda"),
        .jaText = QStringLiteral("利用限度額を入力してください"),
        .koText = QStringLiteral("신용 한도를 입력해 주세요"),
        .viText = QStringLiteral("Nhập hạn mức tín dụng của bạn"),
        .zhHansText = QStringLiteral("请输入信用额度"),
        .zhHantText = QStringLiteral("請輸入信用額度")});
}

// Ends in a colon with no space after it, so the caller has to add both the space and the detail:
// “timeout” joined that way gives “Error loading transactions: timeout”. The colon belongs to the
// translation, since French puts a space before it and Chinese uses the full-width “：”. Calling
// code should not add one of its own.
QString AppStrings::errorLoadingTransactions(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Error loading transactions:"),
        .esText = QStringLiteral("Error al cargar las transacciones:"),
        .frText = QStringLiteral("Erreur lors du chargement des transactions :"),
        .hiText = QStringLiteral("लेनदेन लोड करने में त्रुटि:"),
        .idText = QStringLiteral("Gagal memuat transaksi:"),
        .jaText = QStringLiteral("取引の読み込みでエラーが発生しました:"),
        .koText = QStringLiteral("거래를 불러오는 중 오류가 발생했습니다:"),
        .viText = QStringLiteral("Lỗi khi tải giao dịch:"),
        .zhHansText = QStringLiteral("加载交易时出错："),
        .zhHantText = QStringLiteral("載入交易時發生錯誤：")});
}

// Works as errorLoadingTransactions does: the text is only the part before the detail. With
// nothing added it ends in a dangling colon, so have a file name or a reason ready to follow it.
QString AppStrings::invalidFileFormat(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Invalid file format:"),
        .esText = QStringLiteral("Formato de archivo no válido:"),
        .frText = QStringLiteral("Format de fichier non valide :"),
        .hiText = QStringLiteral("अमान्य फ़ाइल स्वरूप:"),
        .idText = QStringLiteral("Format file tidak valid:"),
        .jaText = QStringLiteral("ファイル形式が無効です:"),
        .koText = QStringLiteral("잘못된 파일 형식입니다:"),
        .viText = QStringLiteral("Định dạng tệp không hợp lệ:"),
        .zhHansText = QStringLiteral("文件格式无效："),
        .zhHantText = QStringLiteral("檔案格式無效：")});
}

// The 30 is written into the ten texts and is not a parameter. Code that computes the range has to
// keep to 30 days by itself; nothing ties the two together, so a different range needs a change in
// every text.
QString AppStrings::last30Days(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Last 30 Days"),
        .esText = QStringLiteral("Últimos 30 días"),
        .frText = QStringLiteral("30 derniers jours"),
        .hiText = QStringLiteral("पिछले 30 दिन"),
        .idText = QStringLiteral("30 Hari Terakhir"),
        .jaText = QStringLiteral("過去30日間"),
        .koText = QStringLiteral("최근 30일"),
        .viText = QStringLiteral("30 ngày qua"),
        .zhHansText = QStringLiteral("最近 30 天"),
        .zhHantText = QStringLiteral("最近 30 天")});
}

// Follows the same rule as last30Days, with 90. It is a count of days, not of three calendar
// months: the 90 days ending on 31 March, that day included, start on 1 January in a common year
// but on 2 January in a leap year.
QString AppStrings::last90Days(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Last 90 Days"),
        .esText = QStringLiteral("Últimos 90 días"),
        .frText = QStringLiteral("90 derniers jours"),
        .hiText = QStringLiteral("पिछले 90 दिन"),
        .idText = QStringLiteral("90 Hari Terakhir"),
        .jaText = QStringLiteral("過去90日間"),
        .koText = QStringLiteral("최근 90일"),
        .viText = QStringLiteral("90 ngày qua"),
        .zhHansText = QStringLiteral("最近 90 天"),
        .zhHantText = QStringLiteral("最近 90 天")});
}

// Vietnamese “Tin nhắn” is a message that someone sends, as in a chat, so this label suits text
// written to a person and not a status or error notice.
QString AppStrings::message(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Message"),
        .esText = QStringLiteral("Mensaje"),
        .frText = QStringLiteral("Message"),
        .hiText = QStringLiteral("संदेश"),
        .idText = QStringLiteral("Pesan"),
        .jaText = QStringLiteral("メッセージ"),
        .koText = QStringLiteral("메시지"),
        .viText = QStringLiteral("Tin nhắn"),
        .zhHansText = QStringLiteral("消息"),
        .zhHantText = QStringLiteral("訊息")});
}

// The label only: it has no marker for a figure, so the value has to be placed beside it and
// cannot be replaced into it. The Japanese and both Chinese texts are the same three characters,
// and each still needs its own field.
QString AppStrings::monthlyAverage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Monthly average"),
        .esText = QStringLiteral("Media mensual"),
        .frText = QStringLiteral("Moyenne mensuelle"),
        .hiText = QStringLiteral("मासिक औसत"),
        .idText = QStringLiteral("Rata-rata bulanan"),
        .jaText = QStringLiteral("月平均"),
        .koText = QStringLiteral("월 평균"),
        .viText = QStringLiteral("Trung bình mỗi tháng"),
        .zhHansText = QStringLiteral("月平均"),
        .zhHantText = QStringLiteral("月平均")});
}

// Names a course over several months, so it fits above a series with one value for each month,
// while monthlyAverage fits beside a single number.
QString AppStrings::monthlyTrend(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Monthly trend"),
        .esText = QStringLiteral("Tendencia mensual"),
        .frText = QStringLiteral("Tendance mensuelle"),
        .hiText = QStringLiteral("मासिक रुझान"),
        .idText = QStringLiteral("Tren bulanan"),
        .jaText = QStringLiteral("月別の推移"),
        .koText = QStringLiteral("월별 추이"),
        .viText = QStringLiteral("Xu hướng theo tháng"),
        .zhHansText = QStringLiteral("每月趋势"),
        .zhHantText = QStringLiteral("每月趨勢")});
}

// Does not say whose name is meant; accountName, walletName and categoryTitle are the specific
// forms. Chinese 名称 is used for things and not for people, so the label does not suit a field for
// a person's name.
QString AppStrings::name(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Name"),
        .esText = QStringLiteral("Nombre"),
        .frText = QStringLiteral("Nom"),
        .hiText = QStringLiteral("नाम"),
        .idText = QStringLiteral("Nama"),
        .jaText = QStringLiteral("名前"),
        .koText = QStringLiteral("이름"),
        .viText = QStringLiteral("Tên"),
        .zhHansText = QStringLiteral("名称"),
        .zhHantText = QStringLiteral("名稱")});
}

// Puts off rather than refuses: Korean “나중에” and Vietnamese “Để sau” say “later”. The offer may
// come again after this answer, which sets it apart from dontAskAgain.
QString AppStrings::notNow(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Not now"),
        .esText = QStringLiteral("Ahora no"),
        .frText = QStringLiteral("Pas maintenant"),
        .hiText = QStringLiteral("अभी नहीं"),
        .idText = QStringLiteral("Belum sekarang"),
        .jaText = QStringLiteral("今はしない"),
        .koText = QStringLiteral("나중에"),
        .viText = QStringLiteral("Để sau"),
        .zhHansText = QStringLiteral("暂不"),
        .zhHantText = QStringLiteral("暫不")});
}

// Takes its text from DialogButtonTexts in the same way as cancel, so the two buttons keep to one
// source and, given the same l, one language when they stand together.
QString AppStrings::ok(const FFLocalizations& l) { return DialogButtonTexts::ok(l); }

// Means the rest of a set beside its named items, which differs from uncategorised, where a
// category is missing. Simplified and Traditional Chinese are written alike here.
QString AppStrings::others(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Others"),
        .esText = QStringLiteral("Otros"),
        .frText = QStringLiteral("Autres"),
        .hiText = QStringLiteral("अन्य"),
        .idText = QStringLiteral("Lainnya"),
        .jaText = QStringLiteral("その他"),
        .koText = QStringLiteral("기타"),
        .viText = QStringLiteral("Khác"),
        .zhHansText = QStringLiteral("其他"),
        .zhHantText = QStringLiteral("其他")});
}

// Lower case in the languages that have it, so it can stand inside a sentence. As a heading it
// would need a capital, “Period” for “period”, which the caller would have to make.
QString AppStrings::period(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("period"),
        .esText = QStringLiteral("período"),
        .frText = QStringLiteral("période"),
        .hiText = QStringLiteral("अवधि"),
        .idText = QStringLiteral("periode"),
        .jaText = QStringLiteral("期間"),
        .koText = QStringLiteral("기간"),
        .viText = QStringLiteral("kỳ"),
        .zhHansText = QStringLiteral("期间"),
        .zhHantText = QStringLiteral("期間")});
}

// Hindi, Japanese and Korean spell the app's name in their own script here, while the other seven
// languages keep the Latin letters. A search for the Latin name therefore misses three texts,
// which matters when the name is changed.
QString AppStrings::dovraIsland(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dovra's island"),
        .esText = QStringLiteral("La isla de Dovra"),
        .frText = QStringLiteral("L'île de Dovra"),
        .hiText = QStringLiteral("डोव्रा का द्वीप"),
        .idText = QStringLiteral("Pulau Dovra"),
        .jaText = QStringLiteral("ドヴラの島"),
        .koText = QStringLiteral("도브라의 섬"),
        .viText = QStringLiteral("Đảo của Dovra"),
        .zhHansText = QStringLiteral("Dovra 的小岛"),
        .zhHantText = QStringLiteral("Dovra 的小島")});
}

// Plural in Spanish and French (“Ahorros”, “Économies”), so a verb or adjective joined to it in
// those languages has to be plural as well.
QString AppStrings::savings(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Savings"),
        .esText = QStringLiteral("Ahorros"),
        .frText = QStringLiteral("Économies"),
        .hiText = QStringLiteral("बचत"),
        .idText = QStringLiteral("Tabungan"),
        .jaText = QStringLiteral("貯蓄"),
        .koText = QStringLiteral("저금"),
        .viText = QStringLiteral("Tiết kiệm"),
        .zhHansText = QStringLiteral("储蓄"),
        .zhHantText = QStringLiteral("儲蓄")});
}

// A whole phrase with the digit written in, so no plural rule runs. It cannot serve for other
// counts by swapping the digit: “1 months” would be wrong in English. Japanese and Korean also set
// the unit right after the digit, without a space.
QString AppStrings::sixMonths(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("6 months"),
        .esText = QStringLiteral("6 meses"),
        .frText = QStringLiteral("6 mois"),
        .hiText = QStringLiteral("6 महीने"),
        .idText = QStringLiteral("6 bulan"),
        .jaText = QStringLiteral("6か月"),
        .koText = QStringLiteral("6개월"),
        .viText = QStringLiteral("6 tháng"),
        .zhHansText = QStringLiteral("6 个月"),
        .zhHantText = QStringLiteral("6 個月")});
}

// Indonesian, Japanese, Korean, Vietnamese and both forms of Chinese use the same text here as in
// subcategory, because they do not mark the plural in this word. A correction to one of those six
// has to be made in both methods.
QString AppStrings::subcategories(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Subcategories"),
        .esText = QStringLiteral("Subcategorías"),
        .frText = QStringLiteral("Sous-catégories"),
        .hiText = QStringLiteral("उपश्रेणियाँ"),
        .idText = QStringLiteral("Subkategori"),
        .jaText = QStringLiteral("サブカテゴリ"),
        .koText = QStringLiteral("하위 카테고리"),
        .viText = QStringLiteral("Danh mục phụ"),
        .zhHansText = QStringLiteral("子类别"),
        .zhHantText = QStringLiteral("子類別")});
}

// Kept apart from subcategories for English, Spanish, French and Hindi, where the plural looks
// different. The caller chooses by count: in English one item takes this form, while zero or
// several take the other.
QString AppStrings::subcategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Subcategory"),
        .esText = QStringLiteral("Subcategoría"),
        .frText = QStringLiteral("Sous-catégorie"),
        .hiText = QStringLiteral("उपश्रेणी"),
        .idText = QStringLiteral("Subkategori"),
        .jaText = QStringLiteral("サブカテゴリ"),
        .koText = QStringLiteral("하위 카테고리"),
        .viText = QStringLiteral("Danh mục phụ"),
        .zhHansText = QStringLiteral("子类别"),
        .zhHantText = QStringLiteral("子類別")});
}

// Both English words have capitals, as in last30Days, which suits a button or heading; thisPeriod
// is the lower-case kind. The wording means the calendar month, so the two ranges differ: on 5
// June this month begins on 1 June, while 30 days including that day begin on 7 May.
QString AppStrings::thisMonth(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This Month"),
        .esText = QStringLiteral("Este mes"),
        .frText = QStringLiteral("Ce mois-ci"),
        .hiText = QStringLiteral("इस महीने"),
        .idText = QStringLiteral("Bulan Ini"),
        .jaText = QStringLiteral("今月"),
        .koText = QStringLiteral("이번 달"),
        .viText = QStringLiteral("Tháng này"),
        .zhHansText = QStringLiteral("本月"),
        .zhHantText = QStringLiteral("本月")});
}

// Gives no length, so it holds for a week as well as for a year. The phrase is complete in each
// language and is not made from period at run time: French needs the feminine “cette” before
// “période”, which a fixed word for “this” could not provide.
QString AppStrings::thisPeriod(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("this period"),
        .esText = QStringLiteral("este período"),
        .frText = QStringLiteral("cette période"),
        .hiText = QStringLiteral("इस अवधि"),
        .idText = QStringLiteral("periode ini"),
        .jaText = QStringLiteral("今期"),
        .koText = QStringLiteral("이번 기간"),
        .viText = QStringLiteral("kỳ này"),
        .zhHansText = QStringLiteral("本期"),
        .zhHantText = QStringLiteral("本期")});
}

// The word “Title” itself, as a label. AiConnectStrings::title has the same method name but
// returns the heading of a page, so the two are not interchangeable.
QString AppStrings::title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Title"),
        .esText = QStringLiteral("Título"),
        .frText = QStringLiteral("Titre"),
        .hiText = QStringLiteral("शीर्षक"),
        .idText = QStringLiteral("Judul"),
        .jaText = QStringLiteral("タイトル"),
        .koText = QStringLiteral("제목"),
        .viText = QStringLiteral("Tiêu đề"),
        .zhHansText = QStringLiteral("标题"),
        .zhHantText = QStringLiteral("標題")});
}

// A sentence without a full stop, in contrast to currencyMismatchBody and
// autoLearnCategoriesPrompt, so it reads as a subtitle. A stop added by the caller would have to
// vary with the script: “.”, “。” or “।”.
QString AppStrings::trackFinancialAchievements(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Track your financial achievements"),
        .esText = QStringLiteral("Sigue tus logros financieros"),
        .frText = QStringLiteral("Suivez vos réussites financières"),
        .hiText = QStringLiteral("अपनी वित्तीय उपलब्धियों को ट्रैक करें"),
        .idText = QStringLiteral("Pantau pencapaian keuanganmu"),
        .jaText = QStringLiteral("あなたの金融の達成を記録しましょう"),
        .koText = QStringLiteral("나의 재무 성과를 기록하세요"),
        .viText = QStringLiteral("Theo dõi những cột mốc tài chính của bạn"),
        .zhHansText = QStringLiteral("追踪你的财务成就"),
        .zhHantText = QStringLiteral("追蹤你的財務成就")});
}

// Says months and not a year, in line with sixMonths, so the two can stand side by side as
// choices. As a span, 12 months back from 15 May reach 15 May of the year before, not 1 January.
QString AppStrings::twelveMonths(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("12 months"),
        .esText = QStringLiteral("12 meses"),
        .frText = QStringLiteral("12 mois"),
        .hiText = QStringLiteral("12 महीने"),
        .idText = QStringLiteral("12 bulan"),
        .jaText = QStringLiteral("12か月"),
        .koText = QStringLiteral("12개월"),
        .viText = QStringLiteral("12 tháng"),
        .zhHansText = QStringLiteral("12 个月"),
        .zhHantText = QStringLiteral("12 個月")});
}

// The action that undoes archived, built on the same root in each language. The two Chinese texts
// use different words, 归档 and 封存, and not just different characters, so one cannot be had by
// converting the other character by character.
QString AppStrings::unarchive(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unarchive"),
        .esText = QStringLiteral("Desarchivar"),
        .frText = QStringLiteral("Désarchiver"),
        .hiText = QStringLiteral("संग्रह से हटाएं"),
        .idText = QStringLiteral("Batalkan arsip"),
        .jaText = QStringLiteral("アーカイブ解除"),
        .koText = QStringLiteral("보관 해제"),
        .viText = QStringLiteral("Bỏ lưu trữ"),
        .zhHansText = QStringLiteral("取消归档"),
        .zhHantText = QStringLiteral("取消封存")});
}

// A display text that changes with the language (“Uncategorised”, “Sin clasificar”), so it must
// not be stored or compared as the mark of a missing category: a record saved under one language
// would not match under another.
QString AppStrings::uncategorised(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Uncategorised"),
        .esText = QStringLiteral("Sin clasificar"),
        .frText = QStringLiteral("Non classé"),
        .hiText = QStringLiteral("बिना श्रेणीबद्ध"),
        .idText = QStringLiteral("Tanpa Kategori"),
        .jaText = QStringLiteral("未分類"),
        .koText = QStringLiteral("미분류"),
        .viText = QStringLiteral("Chưa được phân loại"),
        .zhHansText = QStringLiteral("未分类"),
        .zhHantText = QStringLiteral("未分類")});
}

// The general term, with no kind attached. cashWallet is not made from it at run time, since the
// word order differs: English puts “Cash” first, Spanish puts “de efectivo” last.
QString AppStrings::wallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Wallet"),
        .esText = QStringLiteral("Cartera"),
        .frText = QStringLiteral("Portefeuille"),
        .hiText = QStringLiteral("वॉलेट"),
        .idText = QStringLiteral("Dompet"),
        .jaText = QStringLiteral("ウォレット"),
        .koText = QStringLiteral("지갑"),
        .viText = QStringLiteral("Ví"),
        .zhHansText = QStringLiteral("钱包"),
        .zhHantText = QStringLiteral("錢包")});
}

// Differs from accountName in all ten languages, so the two cannot stand in for each other even
// though both label a name.
QString AppStrings::walletName(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Wallet name"),
        .esText = QStringLiteral("Nombre de la cartera"),
        .frText = QStringLiteral("Nom du portefeuille"),
        .hiText = QStringLiteral("वॉलेट का नाम"),
        .idText = QStringLiteral("Nama dompet"),
        .jaText = QStringLiteral("ウォレット名"),
        .koText = QStringLiteral("지갑 이름"),
        .viText = QStringLiteral("Tên ví"),
        .zhHansText = QStringLiteral("钱包名称"),
        .zhHantText = QStringLiteral("錢包名稱")});
}

// Warns without forbidding: it says that the transfer can go on, so the dialog showing it needs a
// way to continue as well as one to stop. It speaks of the savings currency and of this wallet's
// currency, so it would be untrue for a transfer between two wallets. No rate or converted amount
// is promised.
QString AppStrings::currencyMismatchBody(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please note that your savings currency is different with this wallet currency. But you can still continue the transfer if you wish."),
        .esText = QStringLiteral("Ten en cuenta que la moneda de tus ahorros es diferente de la moneda de esta cartera. Aun así, puedes continuar con la transferencia si lo deseas."),
        .frText = QStringLiteral("Notez que la devise de votre épargne diffère de celle de ce portefeuille. Vous pouvez tout de même poursuivre le transfert si vous le souhaitez."),
        .hiText = QStringLiteral("ध्यान दें कि आपकी बचत की मुद्रा इस वॉलेट की मुद्रा से अलग है। फिर भी आप चाहें तो ट्रांसफ़र जारी रख सकते हैं।"),
        .idText = QStringLiteral("Perlu diketahui, mata uang tabunganmu berbeda dengan mata uang dompet ini. Tapi kamu tetap bisa melanjutkan transfernya kalau mau."),
        .jaText = QStringLiteral("貯蓄の通貨とこのウォレットの通貨が異なります。それでもよろしければ、振替を続けられます。"),
        .koText = QStringLiteral("저축 통화와 이 지갑의 통화가 다릅니다. 그래도 괜찮다면 이체를 계속할 수 있어요."),
        .viText = QStringLiteral("Lưu ý rằng tiền tệ của khoản tiết kiệm khác với tiền tệ của ví này. Bạn vẫn có thể tiếp tục chuyển nếu muốn."),
        .zhHansText = QStringLiteral("请注意，你的储蓄货币与此钱包的货币不同。如果你愿意，仍然可以继续转账。"),
        .zhHantText = QStringLiteral("請注意，你的儲蓄貨幣與此錢包的貨幣不同。如果你願意，仍然可以繼續轉帳。")});
}

// Asks for consent to automatic learning from category corrections, so it belongs before the
// learning starts, next to a choice to accept or decline. The app's name stays in Latin letters in
// all ten texts, unlike in dovraIsland.
QString AppStrings::autoLearnCategoriesPrompt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Allow Dovra to automatically learn from your category corrections and get smarter over time."),
        .esText = QStringLiteral("Permite que Dovra aprenda automáticamente de tus correcciones de categoría y mejore con el tiempo."),
        .frText = QStringLiteral("Autorisez Dovra à apprendre automatiquement de vos corrections de catégorie et à s'améliorer avec le temps."),
        .hiText = QStringLiteral("Dovra को आपकी श्रेणी सुधारों से अपने आप सीखने और समय के साथ बेहतर होने की अनुमति दें।"),
        .idText = QStringLiteral("Izinkan Dovra belajar otomatis dari koreksi kategorimu dan makin pintar seiring waktu."),
        .jaText = QStringLiteral("カテゴリの修正内容から Dovra が自動的に学習し、使うほど賢くなります。"),
        .koText = QStringLiteral("Dovra가 카테고리 수정 내용을 자동으로 학습해 갈수록 더 똑똑해지도록 허용합니다."),
        .viText = QStringLiteral("Cho phép Dovra tự động học từ những lần bạn sửa danh mục và thông minh hơn theo thời gian."),
        .zhHansText = QStringLiteral("允许 Dovra 自动从你修改的类别中学习，并随着时间变得更聪明。"),
        .zhHantText = QStringLiteral("允許 Dovra 自動從你修改的類別中學習，並隨著時間變得更聰明。")});
}

// The language is chosen first and the marker filled afterwards, so one replace serves all ten
// texts. QString::replace changes the string in place, matching the marker exactly and with case,
// and returns a reference; returning by value gives the caller its own string. A translation with
// a misspelt marker would show it unfilled. The amount goes in unchanged, so it has to arrive
// formatted: “$12.50” gives “≈ $12.50 (follows the market rate of the day)”. An empty amount
// leaves the sign and the note with nothing between them.
QString AppStrings::recurringRateNote(const QString& amount, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("≈ {amount} (follows the market rate of the day)"),
        .esText = QStringLiteral("≈ {amount} (según el tipo de cambio del día)"),
        .frText = QStringLiteral("≈ {amount} (selon le taux du marché du jour)"),
        .hiText = QStringLiteral("≈ {amount} (उस दिन की बाज़ार दर से)"),
        .idText = QStringLiteral("≈ {amount} (mengikuti kurs pasar hari itu)"),
        .jaText = QStringLiteral("≈ {amount}（その日の市場レートで換算）"),
        .koText = QStringLiteral("≈ {amount} (그날의 시장 환율 적용)"),
        .viText = QStringLiteral("≈ {amount} (theo tỷ giá thị trường trong ngày)"),
        .zhHansText = QStringLiteral("≈ {amount}（按当天市场汇率）"),
        .zhHantText = QStringLiteral("≈ {amount}（按當天市場匯率）")}).replace(QLatin1String("{amount}"), amount);
}

// Fills its marker as recurringRateNote does. The marker opens the sentence in Hindi, Japanese and
// Korean and comes later in the other languages, so the value cannot simply be appended. With
// “CHF” the English text reads “No exchange rate is available for CHF yet.” The wording leaves
// open that a rate may still arrive, so it does not suit a currency that will never have one.
QString AppStrings::noExchangeRateFor(const QString& currency, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No exchange rate is available for {currency} yet."),
        .esText = QStringLiteral("Todavía no hay tipo de cambio disponible para {currency}."),
        .frText = QStringLiteral("Aucun taux de change n'est encore disponible pour {currency}."),
        .hiText = QStringLiteral("{currency} के लिए अभी कोई विनिमय दर उपलब्ध नहीं है।"),
        .idText = QStringLiteral("Kurs untuk {currency} belum tersedia."),
        .jaText = QStringLiteral("{currency} の為替レートはまだありません。"),
        .koText = QStringLiteral("{currency} 환율 정보가 아직 없습니다."),
        .viText = QStringLiteral("Chưa có tỷ giá cho {currency}."),
        .zhHansText = QStringLiteral("暂无 {currency} 的汇率。"),
        .zhHantText = QStringLiteral("暫無 {currency} 的匯率。")}).replace(QLatin1String("{currency}"), currency);
}
