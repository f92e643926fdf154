/*
 * Supplies the fixed wording for ordering, archiving and setting up wallets in ten languages. Each
 * function fills a VariableTexts with the translations and hands it to getVariableText of the
 * localizations it was given, which returns the text to show. Nothing is kept between calls, so
 * the functions can be called in any order, and a text already on screen changes language only
 * when its function is called again. The message about a currency change is the one that takes
 * values; they go in after the translation has been picked.
 */
#include "l10n/wallet_settings_strings.h"

// Names the order as the thing that was not saved, where saveFailed speaks of a change in general.
// Both end by asking the user to try again, so they fit a failure that a second attempt may get
// past.
QString WalletSettingsStrings::orderSaveFailed(const FFLocalizations& l) {
    // The initializers name their fields, and C++20 wants them in the order VariableTexts declares
    // them, so a translation moved out of order does not compile under the standard. One left out
    // does compile: its field just takes its default, so a gap has to be found by reading.
    // QStringLiteral stores its characters at compile time, which keeps building ten texts for one
    // result cheap.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't save the new order. Please try again."),
        .esText = QStringLiteral("No se pudo guardar el nuevo orden. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'enregistrer le nouvel ordre. Réessayez."),
        .hiText = QStringLiteral("नया क्रम सहेजा नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat menyimpan urutan baru. Silakan coba lagi."),
        .jaText = QStringLiteral("新しい順序を保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("새 순서를 저장하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu thứ tự mới. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存新顺序，请重试。"),
        .zhHantText = QStringLiteral("無法儲存新順序，請重試。")});
}

// Stands without a noun but agrees with one: Spanish "Archivadas" is feminine plural for
// "carteras", French "Archivés" masculine plural for "portefeuilles". Used for a single wallet or
// for other things, it would be ungrammatical in those languages even though the English still
// reads well.
QString WalletSettingsStrings::archived(const FFLocalizations& l) {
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
        .zhHantText = QStringLiteral("已歸檔")});
}

// Spells out the noun that archived() leaves to the context, so it can stand as a heading by
// itself. The two share their word for "archived" in most languages, and a new wording in one
// should be carried to the other.
QString WalletSettingsStrings::archivedWalletsTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Archived wallets"),
        .esText = QStringLiteral("Carteras archivadas"),
        .frText = QStringLiteral("Portefeuilles archivés"),
        .hiText = QStringLiteral("संग्रहीत वॉलेट"),
        .idText = QStringLiteral("Dompet Terarsip"),
        .jaText = QStringLiteral("アーカイブされたウォレット"),
        .koText = QStringLiteral("보관된 지갑"),
        .viText = QStringLiteral("Ví đã lưu trữ"),
        .zhHansText = QStringLiteral("已归档钱包"),
        .zhHantText = QStringLiteral("已歸檔錢包")});
}

// A full sentence with its closing mark, unlike the title above it. It speaks of one wallet
// whatever the number in the list, so it needs no plural forms and no count from the caller.
QString WalletSettingsStrings::archivedWalletsSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Restore a wallet you've archived."),
        .esText = QStringLiteral("Restaura una cartera que archivaste."),
        .frText = QStringLiteral("Restaurez un portefeuille que vous avez archivé."),
        .hiText = QStringLiteral("अपने संग्रहीत वॉलेट को पुनर्स्थापित करें।"),
        .idText = QStringLiteral("Pulihkan dompet yang sudah kamu arsipkan."),
        .jaText = QStringLiteral("アーカイブしたウォレットを復元します。"),
        .koText = QStringLiteral("보관한 지갑을 복원하세요."),
        .viText = QStringLiteral("Khôi phục ví bạn đã lưu trữ."),
        .zhHansText = QStringLiteral("恢复您已归档的钱包。"),
        .zhHantText = QStringLiteral("恢復您已歸檔的錢包。")});
}

// The counterpart of archive(), and mostly built from the same word: "Archivar" and "Desarchivar",
// or 归档 and 取消归档. Changing the verb in one without the other would hide from the user that the
// second action undoes the first.
QString WalletSettingsStrings::unarchive(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unarchive"),
        .esText = QStringLiteral("Desarchivar"),
        .frText = QStringLiteral("Désarchiver"),
        .hiText = QStringLiteral("अनआर्काइव"),
        .idText = QStringLiteral("Batalkan arsip"),
        .jaText = QStringLiteral("アーカイブ解除"),
        .koText = QStringLiteral("보관 해제"),
        .viText = QStringLiteral("Bỏ lưu trữ"),
        .zhHansText = QStringLiteral("取消归档"),
        .zhHantText = QStringLiteral("取消歸檔")});
}

// English "Archive" could be a noun or a verb; the Spanish "Archivar" and French "Archiver" settle
// that the action is meant. It therefore suits a command, while a heading for the place where such
// wallets are kept has archivedWalletsTitle(). When the action is refused, needOneActiveWallet()
// gives the reason.
QString WalletSettingsStrings::archive(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Archive"),
        .esText = QStringLiteral("Archivar"),
        .frText = QStringLiteral("Archiver"),
        .hiText = QStringLiteral("संग्रहित करें"),
        .idText = QStringLiteral("Arsipkan"),
        .jaText = QStringLiteral("アーカイブ"),
        .koText = QStringLiteral("보관"),
        .viText = QStringLiteral("Lưu trữ"),
        .zhHansText = QStringLiteral("归档"),
        .zhHantText = QStringLiteral("歸檔")});
}

// Holds no wallet name, so the same label serves whichever wallet is open and does not need
// refreshing when that wallet is renamed.
QString WalletSettingsStrings::walletDetails(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Wallet details"),
        .esText = QStringLiteral("Detalles de la cartera"),
        .frText = QStringLiteral("Détails du portefeuille"),
        .hiText = QStringLiteral("वॉलेट विवरण"),
        .idText = QStringLiteral("Detail dompet"),
        .jaText = QStringLiteral("ウォレットの詳細"),
        .koText = QStringLiteral("지갑 세부 정보"),
        .viText = QStringLiteral("Chi tiết ví"),
        .zhHansText = QStringLiteral("钱包详情"),
        .zhHantText = QStringLiteral("錢包詳情")});
}

// The three items are written into the sentence and not derived from the fields of the details
// page. If that page gains or loses one of them, this text has to be edited by hand in the ten
// languages.
QString WalletSettingsStrings::walletDetailsSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Name, currency and balance"),
        .esText = QStringLiteral("Nombre, moneda y saldo"),
        .frText = QStringLiteral("Nom, devise et solde"),
        .hiText = QStringLiteral("नाम, मुद्रा और शेष राशि"),
        .idText = QStringLiteral("Nama, mata uang, dan saldo"),
        .jaText = QStringLiteral("名前、通貨、残高"),
        .koText = QStringLiteral("이름, 통화 및 잔액"),
        .viText = QStringLiteral("Tên, tiền tệ và số dư"),
        .zhHansText = QStringLiteral("名称、货币和余额"),
        .zhHantText = QStringLiteral("名稱、貨幣和餘額")});
}

// Leaves open what is added and where from; the rows emailReceipts() and connectBank() under it
// say that. Another automatic source can therefore join them without a new heading.
QString WalletSettingsStrings::addAutomatically(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add automatically"),
        .esText = QStringLiteral("Añadir automáticamente"),
        .frText = QStringLiteral("Ajouter automatiquement"),
        .hiText = QStringLiteral("स्वचालित रूप से जोड़ें"),
        .idText = QStringLiteral("Tambah otomatis"),
        .jaText = QStringLiteral("自動で追加"),
        .koText = QStringLiteral("자동으로 추가"),
        .viText = QStringLiteral("Tự động thêm"),
        .zhHansText = QStringLiteral("自动添加"),
        .zhHantText = QStringLiteral("自動新增")});
}

// A noun phrase that names the feature, while its subtitle explains the steps. Keeping the
// explanation out of here lets the row title stay short in the longer languages.
QString WalletSettingsStrings::emailReceipts(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Email receipts"),
        .esText = QStringLiteral("Recibos por correo"),
        .frText = QStringLiteral("Reçus par e-mail"),
        .hiText = QStringLiteral("ईमेल रसीदें"),
        .idText = QStringLiteral("Struk email"),
        .jaText = QStringLiteral("メールのレシート"),
        .koText = QStringLiteral("이메일 영수증"),
        .viText = QStringLiteral("Biên lai qua email"),
        .zhHansText = QStringLiteral("电子邮件收据"),
        .zhHantText = QStringLiteral("電子郵件收據")});
}

// The product name is part of every translation, in Latin letters, and is not a placeholder.
// Renaming means editing ten literals, and Korean needs more care: the particle 가 right after the
// name fits a word ending in a vowel, and a name ending in a consonant would take 이. The text says
// "this wallet", so it belongs where one wallet is already chosen.
QString WalletSettingsStrings::emailReceiptsSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Forward a receipt and Dovra adds it to this wallet"),
        .esText = QStringLiteral("Reenvía un recibo y Dovra lo añade a esta cartera"),
        .frText = QStringLiteral("Transférez un reçu et Dovra l'ajoute à ce portefeuille"),
        .hiText = QStringLiteral("रसीद फ़ॉरवर्ड करें और Dovra उसे इस वॉलेट में जोड़ देगा"),
        .idText = QStringLiteral("Teruskan struk dan Dovra menambahkannya ke dompet ini"),
        .jaText = QStringLiteral("レシートを転送すると、Dovraがこのウォレットに追加します"),
        .koText = QStringLiteral("영수증을 전달하면 Dovra가 이 지갑에 추가합니다"),
        .viText = QStringLiteral("Chuyển tiếp biên lai và Dovra sẽ thêm vào ví này"),
        .zhHansText = QStringLiteral("转发收据，Dovra 会将其添加到此钱包"),
        .zhHantText = QStringLiteral("轉寄收據，Dovra 會將其新增到此錢包")});
}

// Worded as a request to the user, not as a state, so it does not tell whether a bank is already
// connected. Japanese, Korean and Vietnamese leave out "your", which is implied there; a
// translation need not mirror the English word for word.
QString WalletSettingsStrings::connectBank(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Connect your bank"),
        .esText = QStringLiteral("Conecta tu banco"),
        .frText = QStringLiteral("Connectez votre banque"),
        .hiText = QStringLiteral("अपना बैंक कनेक्ट करें"),
        .idText = QStringLiteral("Hubungkan bank kamu"),
        .jaText = QStringLiteral("銀行を連携"),
        .koText = QStringLiteral("은행 연결"),
        .viText = QStringLiteral("Kết nối ngân hàng"),
        .zhHansText = QStringLiteral("连接您的银行"),
        .zhHantText = QStringLiteral("連結您的銀行")});
}

// Tells the user that one sign-in is enough and that transactions then arrive without further
// steps. A change to how the connection works that asks for more than this would make the text
// untrue in ten places.
QString WalletSettingsStrings::connectBankSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Sign in once and your transactions add themselves"),
        .esText = QStringLiteral("Inicia sesión una vez y tus transacciones se añaden solas"),
        .frText = QStringLiteral("Connectez-vous une fois et vos transactions s'ajoutent d'elles-mêmes"),
        .hiText = QStringLiteral("एक बार साइन इन करें और आपके लेनदेन अपने आप जुड़ जाएंगे"),
        .idText = QStringLiteral("Masuk sekali dan transaksimu bertambah sendiri"),
        .jaText = QStringLiteral("一度サインインすれば、取引が自動で追加されます"),
        .koText = QStringLiteral("한 번 로그인하면 거래가 자동으로 추가됩니다"),
        .viText = QStringLiteral("Đăng nhập một lần và giao dịch sẽ tự được thêm"),
        .zhHansText = QStringLiteral("登录一次，您的交易就会自动添加"),
        .zhHantText = QStringLiteral("登入一次，您的交易就會自動新增")});
}

// Gives the rule and not the outcome of a check; counting the active wallets is up to the caller.
// With two active wallets, archiving one still leaves one and the rule holds; with a single one,
// archiving it would leave zero, and this text explains the refusal.
QString WalletSettingsStrings::needOneActiveWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You need at least one active wallet."),
        .esText = QStringLiteral("Necesitas al menos una cartera activa."),
        .frText = QStringLiteral("Vous devez avoir au moins un portefeuille actif."),
        .hiText = QStringLiteral("आपके पास कम से कम एक सक्रिय वॉलेट होना चाहिए।"),
        .idText = QStringLiteral("Kamu memerlukan setidaknya satu dompet aktif."),
        .jaText = QStringLiteral("少なくとも1つのアクティブなウォレットが必要です。"),
        .koText = QStringLiteral("활성 지갑이 하나 이상 필요합니다."),
        .viText = QStringLiteral("Bạn cần ít nhất một ví đang hoạt động."),
        .zhHansText = QStringLiteral("您至少需要一个活跃钱包。"),
        .zhHantText = QStringLiteral("您至少需要一個使用中的錢包。")});
}

// States a condition without telling the user what to do next, and has no closing full stop,
// unlike the failure texts, which are whole sentences with a request to retry.
QString WalletSettingsStrings::noWalletSelected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No wallet selected"),
        .esText = QStringLiteral("No hay ninguna cartera seleccionada"),
        .frText = QStringLiteral("Aucun portefeuille sélectionné"),
        .hiText = QStringLiteral("कोई वॉलेट चयनित नहीं है"),
        .idText = QStringLiteral("Tidak ada dompet yang dipilih"),
        .jaText = QStringLiteral("ウォレットが選択されていません"),
        .koText = QStringLiteral("선택된 지갑이 없습니다"),
        .viText = QStringLiteral("Chưa chọn ví"),
        .zhHansText = QStringLiteral("未选择钱包"),
        .zhHantText = QStringLiteral("未選擇錢包")});
}

// Does not say which change was lost, which is what lets one text cover both the wallet and the
// user's membership. Where the user could be unsure what failed, a text of its own is clearer, as
// orderSaveFailed() shows.
QString WalletSettingsStrings::saveFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't save the change. Please try again."),
        .esText = QStringLiteral("No se pudo guardar el cambio. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'enregistrer la modification. Réessayez."),
        .hiText = QStringLiteral("बदलाव सहेजा नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat menyimpan perubahan. Silakan coba lagi."),
        .jaText = QStringLiteral("変更を保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("변경 사항을 저장하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu thay đổi. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存更改，请重试。"),
        .zhHantText = QStringLiteral("無法儲存變更，請重試。")});
}

// Speaks of switching the lock off, not of opening a locked wallet. Reusing it for a prompt that
// merely opens one would tell the user that the protection is being removed when it is not.
QString WalletSettingsStrings::unlockReason(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Authenticate to turn off the wallet lock."),
        .esText = QStringLiteral("Autentícate para desactivar el bloqueo de la cartera."),
        .frText = QStringLiteral("Authentifiez-vous pour désactiver le verrouillage du portefeuille."),
        .hiText = QStringLiteral("वॉलेट लॉक बंद करने के लिए प्रमाणीकरण करें।"),
        .idText = QStringLiteral("Autentikasi untuk mematikan kunci dompet."),
        .jaText = QStringLiteral("ウォレットのロックを解除するには認証してください。"),
        .koText = QStringLiteral("지갑 잠금을 해제하려면 인증하세요."),
        .viText = QStringLiteral("Xác thực để tắt khóa ví."),
        .zhHansText = QStringLiteral("请验证身份以关闭钱包锁。"),
        .zhHantText = QStringLiteral("請驗證身分以關閉錢包鎖。")});
}

// Calls the amount a debt, so it fits a credit card and would mislead on a wallet that starts with
// money in it. The literals carry no colon, currency or number; whatever shows the label adds
// those.
QString WalletSettingsStrings::initialAmountOwed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Initial amount owed"),
        .esText = QStringLiteral("Monto inicial adeudado"),
        .frText = QStringLiteral("Montant initial dû"),
        .hiText = QStringLiteral("प्रारंभिक बकाया राशि"),
        .idText = QStringLiteral("Jumlah utang awal"),
        .jaText = QStringLiteral("当初の未払い額"),
        .koText = QStringLiteral("초기 미결제 금액"),
        .viText = QStringLiteral("Số tiền nợ ban đầu"),
        .zhHansText = QStringLiteral("初始欠款金额"),
        .zhHantText = QStringLiteral("初始欠款金額")});
}

// Asks a question that currencyChangeMessage() explains and currencyChangeConfirm() answers, so
// the three have to stay in agreement. The question mark is part of each translation, since its
// form differs: Spanish opens with "¿", French puts a space before the mark, Japanese and Chinese
// use the full-width one. Callers add no punctuation.
QString WalletSettingsStrings::currencyChangeTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Change the wallet's currency?"),
        .esText = QStringLiteral("¿Cambiar la moneda de la cartera?"),
        .frText = QStringLiteral("Changer la devise du portefeuille ?"),
        .hiText = QStringLiteral("वॉलेट की मुद्रा बदलें?"),
        .idText = QStringLiteral("Ubah mata uang dompet?"),
        .jaText = QStringLiteral("ウォレットの通貨を変更しますか？"),
        .koText = QStringLiteral("지갑 통화를 변경할까요?"),
        .viText = QStringLiteral("Đổi tiền tệ của ví?"),
        .zhHansText = QStringLiteral("要更改钱包的货币吗？"),
        .zhHantText = QStringLiteral("要變更錢包的貨幣嗎？")});
}

// Warns that the currency is relabelled and nothing is recalculated: an amount of 100 kept in USD
// reads as 100 in EUR after the change. The first argument is the old currency and the second the
// new one. Both are plain strings, so swapping them compiles and would describe the change
// backwards.
QString WalletSettingsStrings::currencyChangeMessage(const QString& from, const QString& to, const FFLocalizations& l) {
    // The language is picked first and the markers are filled in the one text that came back, so
    // every translation must contain both %1 and %2. The numbers tie them to the arguments, which
    // leaves a translator free to reorder them. The two-argument arg() replaces both in a single
    // pass; chained calls would search the first value for markers again. With USD and EUR the
    // English reads "an amount in USD is shown in EUR from now on".
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Transactions keep their amounts: an amount in %1 is shown in %2 from now on, without conversion."),
        .esText = QStringLiteral("Las transacciones conservan sus importes: un importe en %1 se mostrará en %2 a partir de ahora, sin conversión."),
        .frText = QStringLiteral("Les transactions gardent leurs montants : un montant en %1 sera désormais affiché en %2, sans conversion."),
        .hiText = QStringLiteral("लेनदेन की राशि वही रहेगी: %1 में दर्ज राशि अब से बिना रूपांतरण के %2 में दिखाई जाएगी।"),
        .idText = QStringLiteral("Transaksi tetap dengan jumlahnya: jumlah dalam %1 akan ditampilkan dalam %2 mulai sekarang, tanpa konversi."),
        .jaText = QStringLiteral("取引の金額はそのままです。%1 の金額は今後、換算されずに %2 で表示されます。"),
        .koText = QStringLiteral("거래 금액은 그대로 유지됩니다. %1 금액이 이제부터 환산 없이 %2(으)로 표시됩니다."),
        .viText = QStringLiteral("Giao dịch giữ nguyên số tiền: số tiền bằng %1 từ nay sẽ hiển thị bằng %2, không quy đổi."),
        .zhHansText = QStringLiteral("交易金额保持不变：以 %1 记录的金额今后将以 %2 显示，不做换算。"),
        .zhHantText = QStringLiteral("交易金額保持不變：以 %1 記錄的金額今後將以 %2 顯示，不做換算。")})
        .arg(from, to);
}

// Repeats the action instead of saying "OK", so the button can be understood without reading the
// message, which matters for a change that alters how existing amounts are shown.
QString WalletSettingsStrings::currencyChangeConfirm(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Change currency"),
        .esText = QStringLiteral("Cambiar moneda"),
        .frText = QStringLiteral("Changer de devise"),
        .hiText = QStringLiteral("मुद्रा बदलें"),
        .idText = QStringLiteral("Ubah mata uang"),
        .jaText = QStringLiteral("通貨を変更"),
        .koText = QStringLiteral("통화 변경"),
        .viText = QStringLiteral("Đổi tiền tệ"),
        .zhHansText = QStringLiteral("更改货币"),
        .zhHantText = QStringLiteral("變更貨幣")});
}
