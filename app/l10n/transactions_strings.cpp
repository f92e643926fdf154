/*
 * Supplies the texts for selecting, searching, entering and deleting transactions, each as ten
 * translations from which getVariableText picks one. Most methods return a fixed sentence; those
 * that take a count put the number into the translations before the pick, because plural forms and
 * word order differ by language. The methods only word a message: whether an amount is valid, a
 * category fits or a record still exists is decided by the caller. Nothing is stored between
 * calls, so a new language shows once the caller fetches the text again.
 */
#include "l10n/transactions_strings.h"

#include "l10n/count_form.h"

// Joins the number and the words for each language separately. Spanish and French need a singular
// and a plural form, while the English word "selected" stays the same for 1 and for 3. The Spanish
// and French words are feminine because they agree with "transacción" and "transaction", so they
// do not suit a list of masculine things.
QString TransactionStrings::selectedCount(int count, const FFLocalizations& l) {
    // Converted once and reused in all ten texts, as plain digits without grouping.
    const QString n = QString::number(count);
    // The space belongs to the word and not to the number, so both forms passed to a count helper
    // must begin with one, as in "3" plus " seleccionadas". Japanese and Korean attach their
    // counter without a space. French has its own helper because it treats zero as singular, where
    // Spanish uses the plural.
    return l.getVariableText(VariableTexts{
        .enText = n + QStringLiteral(" selected"),
        .esText = n + countForm(count, QStringLiteral(" seleccionada"), QStringLiteral(" seleccionadas")),
        .frText = n + frenchCountForm(count, QStringLiteral(" sélectionnée"), QStringLiteral(" sélectionnées")),
        .hiText = n + QStringLiteral(" चयनित"),
        .idText = n + QStringLiteral(" dipilih"),
        .jaText = n + QStringLiteral("件選択中"),
        .koText = n + QStringLiteral("개 선택됨"),
        .viText = QStringLiteral("Đã chọn ") + n,
        .zhHansText = QStringLiteral("已选择 ") + n + QStringLiteral(" 项"),
        .zhHantText = QStringLiteral("已選擇 ") + n + QStringLiteral(" 項")});
}

// The number stands inside the sentence, so most translations are built from a part before it and
// a part after it. For 3 the English pieces "Viewing ", "3" and " wallets" give "Viewing 3
// wallets".
QString TransactionStrings::viewingWallets(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    // Only English, Spanish and French choose between two noun forms here. The other seven use one
    // form for every count, so they need no helper. The spaces at the inner edges of the pieces
    // are the only thing that keeps number and words apart.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Viewing ") + n + countForm(count, QStringLiteral(" wallet"), QStringLiteral(" wallets")),
        .esText = QStringLiteral("Viendo ") + n + countForm(count, QStringLiteral(" cartera"), QStringLiteral(" carteras")),
        .frText = QStringLiteral("Affichage de ") + n +
                  frenchCountForm(count, QStringLiteral(" portefeuille"), QStringLiteral(" portefeuilles")),
        .hiText = n + QStringLiteral(" वॉलेट देख रहे हैं"),
        .idText = QStringLiteral("Melihat ") + n + QStringLiteral(" dompet"),
        .jaText = n + QStringLiteral("つのウォレットを表示中"),
        .koText = QStringLiteral("지갑 ") + n + QStringLiteral("개 보는 중"),
        .viText = QStringLiteral("Đang xem ") + n + QStringLiteral(" ví"),
        .zhHansText = QStringLiteral("正在查看 ") + n + QStringLiteral(" 个钱包"),
        .zhHantText = QStringLiteral("正在檢視 ") + n + QStringLiteral(" 個錢包")});
}

// Mentions both the search and the period, so the user can see that a match may lie outside the
// dates shown. It suits a search that found nothing, not a period that has no transactions at all.
QString TransactionStrings::noSearchMatch(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No transactions match your search in this period."),
        .esText = QStringLiteral("Ninguna transacción coincide con tu búsqueda en este período."),
        .frText = QStringLiteral("Aucune transaction ne correspond à votre recherche sur cette période."),
        .hiText = QStringLiteral("इस अवधि में आपकी खोज से कोई लेनदेन मेल नहीं खाता।"),
        .idText = QStringLiteral("Tidak ada transaksi yang cocok dengan pencarian Anda pada periode ini."),
        .jaText = QStringLiteral("この期間に検索に一致する取引はありません。"),
        .koText = QStringLiteral("이 기간에 검색과 일치하는 거래가 없습니다."),
        .viText = QStringLiteral("Không có giao dịch nào khớp với tìm kiếm của bạn trong kỳ này."),
        .zhHansText = QStringLiteral("此期间没有与搜索匹配的交易。"),
        .zhHantText = QStringLiteral("此期間沒有符合搜尋的交易。")});
}

// Long enough to explain the problem and offer the way round it in one text, although the name
// says title. Leave room for several lines where it is shown.
QString TransactionStrings::aiInputDownTitle(const FFLocalizations& l) {
    // The compiler joins neighbouring literals with nothing in between, so each piece that is
    // continued ends with a space. Without it the English text would read "manual inputfeature".
    // Keep that space when moving a line break.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("There seems to be an issue with the AI input currently. You can use the manual input "
                                 "feature in the meantime while we are trying to fix it."),
        .esText = QStringLiteral("Parece que hay un problema con la entrada por IA en este momento. Mientras lo "
                                 "solucionamos, puedes usar la entrada manual."),
        .frText = QStringLiteral("La saisie par IA semble rencontrer un problème pour le moment. En attendant que nous "
                                 "le corrigions, vous pouvez utiliser la saisie manuelle."),
        .hiText = QStringLiteral("अभी AI इनपुट में कोई समस्या लगती है। जब तक हम इसे ठीक कर रहे हैं, आप मैनुअल इनपुट "
                                 "का उपयोग कर सकते हैं।"),
        .idText = QStringLiteral("Sepertinya input AI sedang bermasalah. Sementara kami memperbaikinya, Anda bisa "
                                 "menggunakan input manual."),
        .jaText = QStringLiteral("現在、AI入力に問題が発生しているようです。修正するまでの間、手動入力をご利用ください。"),
        .koText = QStringLiteral("현재 AI 입력에 문제가 있는 것 같습니다. 문제를 해결하는 동안 수동 입력을 이용해 주세요."),
        .viText = QStringLiteral("Hiện tính năng nhập bằng AI đang gặp sự cố. Trong lúc chúng tôi khắc phục, bạn có thể "
                                 "dùng tính năng nhập thủ công."),
        .zhHansText = QStringLiteral("AI 输入目前似乎出现了问题。在我们修复期间，您可以使用手动输入功能。"),
        .zhHantText = QStringLiteral("AI 輸入目前似乎出現問題。在我們修復期間，您可以使用手動輸入功能。")});
}

// In eight of the ten languages this label repeats the phrase that aiInputDownTitle uses for
// typing by hand, such as "saisie manuelle" in French. English and Hindi use another word in each.
// Keep the matching ones together, so that a user who reads the notice recognises the label.
QString TransactionStrings::manualEntry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Manual entry"),
        .esText = QStringLiteral("Entrada manual"),
        .frText = QStringLiteral("Saisie manuelle"),
        .hiText = QStringLiteral("मैनुअल प्रविष्टि"),
        .idText = QStringLiteral("Input manual"),
        .jaText = QStringLiteral("手動入力"),
        .koText = QStringLiteral("수동 입력"),
        .viText = QStringLiteral("Nhập thủ công"),
        .zhHansText = QStringLiteral("手动输入"),
        .zhHantText = QStringLiteral("手動輸入")});
}

// Most translations say "close" and not a literal "dismiss", so the label fits a control that
// shuts a message without doing anything else.
QString TransactionStrings::dismiss(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dismiss"),
        .esText = QStringLiteral("Cerrar"),
        .frText = QStringLiteral("Fermer"),
        .hiText = QStringLiteral("बंद करें"),
        .idText = QStringLiteral("Tutup"),
        .jaText = QStringLiteral("閉じる"),
        .koText = QStringLiteral("닫기"),
        .viText = QStringLiteral("Bỏ qua"),
        .zhHansText = QStringLiteral("关闭"),
        .zhHantText = QStringLiteral("關閉")});
}

// States the problem only; categoryMismatchMessage tells the user what to do about it. The two are
// meant to be read together.
QString TransactionStrings::categoryMismatchTitle(const FFLocalizations& l) {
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

// Does not say why the category has to be chosen again, so on its own, without
// categoryMismatchTitle, it would leave the user guessing.
QString TransactionStrings::categoryMismatchMessage(const FFLocalizations& l) {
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

// For an amount that is there but is zero or less. enterAmount is the wording for an amount that
// has not been entered.
QString TransactionStrings::amountAboveZero(const FFLocalizations& l) {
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

// Expense and Income are written as names of choices, with a capital in English, Spanish, French,
// Indonesian and Vietnamese. If the labels of those choices change, these words have to follow, or
// the message will point to something the user cannot find.
QString TransactionStrings::chooseType(const FFLocalizations& l) {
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

// Worded like chooseWallet, with only the missing item changed, so the messages read as one set
// when a form shows them in turn.
QString TransactionStrings::chooseCategory(const FFLocalizations& l) {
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

// The word for wallet is the one viewingWallets uses in each language, for example "cartera" in
// Spanish and "dompet" in Indonesian. A new term has to be put in both places.
QString TransactionStrings::chooseWallet(const FFLocalizations& l) {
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

// Takes no count. The number of transactions appears in deleteTransactionsDescription, which is
// where the user learns how much will be lost.
QString TransactionStrings::deleteTransactionsTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete transactions?"),
        .esText = QStringLiteral("¿Eliminar transacciones?"),
        .frText = QStringLiteral("Supprimer les transactions ?"),
        .hiText = QStringLiteral("लेनदेन हटाएँ?"),
        .idText = QStringLiteral("Hapus transaksi?"),
        .jaText = QStringLiteral("取引を削除しますか？"),
        .koText = QStringLiteral("거래를 삭제할까요?"),
        .viText = QStringLiteral("Xóa giao dịch?"),
        .zhHansText = QStringLiteral("删除交易？"),
        .zhHantText = QStringLiteral("刪除交易？")});
}

// Fills whole-sentence templates instead of joining pieces. For a count of 3 the English text says
// "3 transactions" and the Spanish one "3 transacciones"; for 1 they say "1 transaction" and "1
// transacción".
QString TransactionStrings::deleteTransactionsDescription(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    // One flag serves the four languages that change a word here: English, Spanish, French and
    // Hindi. From 2 upwards they take the plural, and a count of 1 takes the singular.
    const bool plural = count >= 2;
    // What "%2" stands for differs by language: the ending "s" in English and French, the whole
    // noun in Spanish and the verb in Hindi, where the noun stays the same. arg gives its first
    // value to "%1" and its second to "%2" by number, not by position. QString() adds nothing,
    // which leaves "transaction" in the singular. The other six texts have no "%2" and so pass
    // only the number.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This will permanently delete %1 transaction%2. This action cannot be undone.")
                      .arg(n, plural ? QStringLiteral("s") : QString()),
        // Spanish drops the accent in the plural ("transacciones").
        .esText = QStringLiteral("Esto eliminará permanentemente %1 %2. Esta acción no se puede deshacer.")
                      .arg(n, plural ? QStringLiteral("transacciones") : QStringLiteral("transacción")),
        .frText = QStringLiteral("Cela supprimera définitivement %1 transaction%2. Cette action est irréversible.")
                      .arg(n, plural ? QStringLiteral("s") : QString()),
        .hiText = QStringLiteral("इससे %1 लेनदेन स्थायी रूप से %2। यह कार्रवाई पूर्ववत नहीं की जा सकती।")
                      .arg(n, plural ? QStringLiteral("हट जाएँगे") : QStringLiteral("हट जाएगा")),
        .idText = QStringLiteral("Ini akan menghapus %1 transaksi secara permanen. Tindakan ini tidak dapat dibatalkan.").arg(n),
        .jaText = QStringLiteral("%1件の取引が完全に削除されます。この操作は元に戻せません。").arg(n),
        .koText = QStringLiteral("거래 %1건이 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.").arg(n),
        .viText = QStringLiteral("Thao tác này sẽ xóa vĩnh viễn %1 giao dịch. Không thể hoàn tác hành động này.").arg(n),
        .zhHansText = QStringLiteral("这将永久删除 %1 笔交易。此操作无法撤销。").arg(n),
        .zhHantText = QStringLiteral("這將永久刪除 %1 筆交易。此操作無法復原。").arg(n)});
}

// English has the general "Confirm", while the other nine name the deletion itself, like
// "Eliminar" in Spanish. Do not translate a further language from the English word alone, and do
// not reuse this label for a question that is not about deleting.
QString TransactionStrings::deleteTransactionsConfirm(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Confirm"),
        .esText = QStringLiteral("Eliminar"),
        .frText = QStringLiteral("Supprimer"),
        .hiText = QStringLiteral("हटाएँ"),
        .idText = QStringLiteral("Hapus"),
        .jaText = QStringLiteral("削除"),
        .koText = QStringLiteral("삭제"),
        .viText = QStringLiteral("Xóa"),
        .zhHansText = QStringLiteral("删除"),
        .zhHantText = QStringLiteral("刪除")});
}

// For a missing amount, so it does not mention the limit that amountAboveZero states. The comma
// after the last member is allowed in an initializer list and changes nothing.
QString TransactionStrings::enterAmount(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Enter an amount."),
        .esText = QStringLiteral("Introduce un importe."),
        .frText = QStringLiteral("Saisissez un montant."),
        .hiText = QStringLiteral("राशि दर्ज करें।"),
        .idText = QStringLiteral("Masukkan jumlah."),
        .jaText = QStringLiteral("金額を入力してください。"),
        .koText = QStringLiteral("금액을 입력해 주세요."),
        .viText = QStringLiteral("Hãy nhập số tiền."),
        .zhHansText = QStringLiteral("请输入金额。"),
        .zhHantText = QStringLiteral("請輸入金額。"),
    });
}

// One sentence names goal, debt and challenge together, so the caller need not know which of them
// the entry belonged to. A further kind of linked record would have to be added to the list in all
// ten translations.
QString TransactionStrings::rowRecordGone(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This entry's goal, debt or challenge no longer exists."),
        .esText = QStringLiteral("La meta, deuda o reto de esta entrada ya no existe."),
        .frText = QStringLiteral("L’objectif, la dette ou le défi de cette entrée n’existe plus."),
        .hiText = QStringLiteral("इस प्रविष्टि का लक्ष्य, कर्ज़ या चैलेंज अब मौजूद नहीं है।"),
        .idText = QStringLiteral("Target, utang, atau tantangan entri ini sudah tidak ada."),
        .jaText = QStringLiteral("この記録の目標、借金、またはチャレンジはもう存在しません。"),
        .koText = QStringLiteral("이 항목의 목표, 부채 또는 챌린지가 더 이상 존재하지 않아요."),
        .viText = QStringLiteral("Mục tiêu, khoản nợ hoặc thử thách của mục này không còn tồn tại."),
        .zhHansText = QStringLiteral("此记录的目标、债务或挑战已不存在。"),
        .zhHantText = QStringLiteral("此紀錄的目標、債務或挑戰已不存在。"),
    });
}
