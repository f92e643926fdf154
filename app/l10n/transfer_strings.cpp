/*
 * Builds the translated wording for moving money between wallets and paying into savings, debts,
 * loans and challenges. Most functions pass ten literals to the local helper ten(), which packs
 * them for FFLocalizations to choose from. Two functions first pick a text by mode name, and two
 * others join currency codes to a translated fragment. Nothing is cached or shared: a new QString
 * is built on each call from the localizations object passed in, so a text obtained earlier does
 * not change when the language does. The functions only supply words; checking wallets, dates or
 * rates is left to the caller.
 */
#include "l10n/transfer_strings.h"

namespace {

// The ten languages in the catalogue's order: en, es, fr, hi, id, ja, ko, vi, zh_Hans, zh_Hant.
QString ten(const FFLocalizations& l, const char* en, const char* es, const char* fr, const char* hi, const char* id,
            const char* ja, const char* ko, const char* vi, const char* zhHans, const char* zhHant) {
    // The ten parameters share one type, so two swapped translations still compile and show up
    // only as the wrong language on screen; count the positions when editing a call. The
    // designators must follow the declaration order of VariableTexts, or the compiler rejects
    // them. fromUtf8 is needed because QStringLiteral accepts only a literal, not a pointer
    // parameter. It copies the bytes up to the terminating zero, and the literals must reach the
    // program as UTF-8 or the accented and Asian texts come out garbled.
    return l.getVariableText(VariableTexts{.enText = QString::fromUtf8(en),
                                           .esText = QString::fromUtf8(es),
                                           .frText = QString::fromUtf8(fr),
                                           .hiText = QString::fromUtf8(hi),
                                           .idText = QString::fromUtf8(id),
                                           .jaText = QString::fromUtf8(ja),
                                           .koText = QString::fromUtf8(ko),
                                           .viText = QString::fromUtf8(vi),
                                           .zhHansText = QString::fromUtf8(zhHans),
                                           .zhHantText = QString::fromUtf8(zhHant)});
}

}  // namespace

// Chooses by exact, case-sensitive comparison with four mode names and treats whatever is left as
// a wallet-to-wallet transfer. An unknown name raises no error: "savings" in lower case or an
// empty string gets the wallet sentence. A new mode therefore needs its own branch both here and
// in goalHeading.
QString TransferStrings::modeSubtitle(const QString& mode, const FFLocalizations& l) {
    // The name compared is an internal key, not a shown text, so it stays in English whatever the
    // language of l.
    if (mode == u"Savings")
        return ten(l, "Transfer money into a savings goal", "Transfiere dinero a una meta de ahorro",
                   "Transférer de l'argent vers un objectif d'épargne", "बचत लक्ष्य में पैसे ट्रांसफ़र करें",
                   "Transfer uang ke target tabungan", "貯金目標にお金を移動", "저축 목표로 돈 이체",
                   "Chuyển tiền vào mục tiêu tiết kiệm", "将钱转入储蓄目标", "將錢轉入儲蓄目標");
    // Debt and LendBorrow are separate modes with separate vocabulary: this one speaks of paying
    // off a debt, the next one of repaying a loan.
    if (mode == u"Debt")
        return ten(l, "Record a payment towards a debt", "Registra un pago de una deuda",
                   "Enregistrer un paiement sur une dette", "कर्ज़ के भुगतान को दर्ज करें", "Catat pembayaran utang",
                   "借金の返済を記録", "부채 상환 기록", "Ghi lại khoản trả nợ", "记录一笔还债", "記錄一筆還債");
    // The mode name covers lending and borrowing alike, and the sentence fits both because it says
    // only that a repayment is recorded, not who pays whom.
    if (mode == u"LendBorrow")
        return ten(l, "Record a loan repayment", "Registra el pago de un préstamo",
                   "Enregistrer un remboursement de prêt", "ऋण चुकौती दर्ज करें", "Catat pelunasan pinjaman",
                   "ローンの返済を記録", "대출 상환 기록", "Ghi lại khoản trả vay", "记录一笔借贷还款", "記錄一筆借貸還款");
    // Worded as a contribution, while the savings and wallet sentences speak of a transfer.
    if (mode == u"Challenge")
        return ten(l, "Contribute money to a challenge", "Aporta dinero a un reto", "Contribuer à un défi",
                   "चैलेंज में पैसे जोड़ें", "Setor uang ke tantangan", "チャレンジにお金を入れる", "챌린지에 돈 넣기",
                   "Góp tiền vào thử thách", "为挑战存入资金", "為挑戰存入資金");
    // Reached by the plain wallet mode and by each name not matched above, so the result is never
    // an empty line.
    return ten(l, "Transfer money to other wallet", "Transfiere dinero a otra cartera",
               "Transférer de l'argent vers un autre portefeuille", "दूसरे वॉलेट में पैसे ट्रांसफ़र करें",
               "Transfer uang ke dompet lain", "別のウォレットにお金を移動", "다른 지갑으로 돈 이체",
               "Chuyển tiền sang ví khác", "将钱转到其他钱包", "將錢轉到其他錢包");
}

// Tests the same four names as modeSubtitle, so that a mode's subtitle and heading agree. For
// example, "Debt" gives "Select debt" here and "Record a payment towards a debt" there.
QString TransferStrings::goalHeading(const QString& mode, const FFLocalizations& l) {
    if (mode == u"Savings")
        return ten(l, "Select savings", "Selecciona un ahorro", "Choisir une épargne", "बचत चुनें", "Pilih tabungan",
                   "貯金を選択", "저축 선택", "Chọn khoản tiết kiệm", "选择储蓄", "選擇儲蓄");
    if (mode == u"Debt")
        return ten(l, "Select debt", "Selecciona una deuda", "Choisir une dette", "कर्ज़ चुनें", "Pilih utang",
                   "借金を選択", "부채 선택", "Chọn khoản nợ", "选择债务", "選擇債務");
    // The heading names both directions, lend and borrow, where the notice for a missing choice in
    // noLoanTitle speaks simply of a loan record.
    if (mode == u"LendBorrow")
        return ten(l, "Select lend/borrow", "Selecciona préstamo", "Choisir un prêt/emprunt", "उधार/ऋण चुनें",
                   "Pilih pinjaman", "貸し借りを選択", "빌려준/빌린 돈 선택", "Chọn khoản cho vay/đi vay",
                   "选择借出/借入", "選擇借出/借入");
    if (mode == u"Challenge")
        return ten(l, "Select challenge", "Selecciona un reto", "Choisir un défi", "चैलेंज चुनें", "Pilih tantangan",
                   "チャレンジを選択", "챌린지 선택", "Chọn thử thách", "选择挑战", "選擇挑戰");
    // The fallback reuses selectWallet, so the wallet heading has one set of translations. Passing
    // l on matters: without it the default argument would take over and could answer in another
    // language than the one the caller asked for.
    return selectWallet(l);
}

// Also serves as the heading that goalHeading returns for a mode it does not match, so a change of
// wording here shows in both uses.
QString TransferStrings::selectWallet(const FFLocalizations& l) {
    return ten(l, "Select wallet", "Selecciona una cartera", "Choisir un portefeuille", "वॉलेट चुनें", "Pilih dompet",
               "ウォレットを選択", "지갑 선택", "Chọn ví", "选择钱包", "選擇錢包");
}

// Both Chinese slots hold the same text because these characters are written alike in the
// simplified and traditional scripts. The slot is still filled, since ten() takes exactly ten
// texts.
QString TransferStrings::lendBorrow(const FFLocalizations& l) {
    return ten(l, "Lend/Borrow", "Prestar/Pedir", "Prêt/Emprunt", "उधार/ऋण", "Pinjam/Meminjam", "貸し借り", "대출/차입",
               "Cho vay/Đi vay", "借出/借入", "借出/借入");
}

// A bare label without a colon; punctuation after it is up to the place that shows it.
QString TransferStrings::details(const FFLocalizations& l) {
    return ten(l, "Details", "Detalles", "Détails", "विवरण", "Detail", "詳細", "세부 정보", "Chi tiết", "详情", "詳情");
}

// Ends in the single ellipsis character in all ten languages, not in three full stops; keep that
// when adding or changing a translation.
QString TransferStrings::loading(const FFLocalizations& l) {
    return ten(l, "Loading…", "Cargando…", "Chargement…", "लोड हो रहा है…", "Memuat…", "読み込み中…", "불러오는 중…",
               "Đang tải…", "加载中…", "載入中…");
}

// The currency code goes inside the parentheses exactly as given, with no check or change of case.
// "VND" gives "Amount received (VND)" in English and "到账金额（VND）" in simplified Chinese; an empty
// code leaves an empty pair of parentheses.
QString TransferStrings::amountReceived(const QString& code, const FFLocalizations& l) {
    // Read from l and not from a global setting, so the bracket style and the wording come from
    // the same object.
    const QString lang = l.languageCode();
    // Chinese and Japanese wrap the code in full-width parentheses.
    if (lang == u"ja") return QStringLiteral("受取金額（") + code + QStringLiteral("）");
    // The script is part of the code compared, so simplified and traditional Chinese each need
    // their own test; a plain "zh" would match neither and would go on to the general case.
    if (lang == u"zh_Hans") return QStringLiteral("到账金额（") + code + QStringLiteral("）");
    if (lang == u"zh_Hant") return QStringLiteral("到帳金額（") + code + QStringLiteral("）");
    // The other seven languages open an ASCII parenthesis at the end of the fragment, and the code
    // and closing parenthesis are added after it. The Japanese and two Chinese slots are only
    // placeholders that keep the later arguments in position, as those languages have already
    // returned. Changing one of the language codes tested above would send that language to its
    // placeholder.
    return ten(l, "Amount received (", "Monto recibido (", "Montant reçu (", "प्राप्त राशि (", "Jumlah diterima (", "",
               "받은 금액 (", "Số tiền nhận được (", "", "") +
           code + QStringLiteral(")");
}

// Two sentences, the second asking for the received amount by hand. It suits only a place where
// that amount can be typed; noGoalRateMessage states a missing rate without offering this way out.
QString TransferStrings::noRateEnterReceived(const FFLocalizations& l) {
    return ten(l, "No exchange rate available. Enter the amount that arrived.",
               "No hay tipo de cambio disponible. Introduce el monto que llegó.",
               "Aucun taux de change disponible. Saisissez le montant arrivé.",
               "कोई विनिमय दर उपलब्ध नहीं है। पहुँची हुई राशि दर्ज करें।",
               "Kurs tidak tersedia. Masukkan jumlah yang diterima.", "為替レートがありません。届いた金額を入力してください。",
               "환율 정보가 없습니다. 도착한 금액을 입력하세요.", "Không có tỷ giá. Hãy nhập số tiền đã nhận.",
               "暂无汇率。请输入到账金额。", "暫無匯率。請輸入到帳金額。");
}

// Titles of the notices carry no closing full stop, while their messages do. Each title is paired
// with the message function that follows it, and the two should be changed together.
QString TransferStrings::sameWalletTitle(const FFLocalizations& l) {
    return ten(l, "Transfer should not be done within the same wallet",
               "La transferencia no debe hacerse dentro de la misma cartera",
               "Un transfert ne peut pas se faire dans le même portefeuille",
               "एक ही वॉलेट के भीतर ट्रांसफ़र नहीं किया जा सकता", "Transfer tidak boleh dalam dompet yang sama",
               "同じウォレット内では振替できません", "같은 지갑 안에서는 이체할 수 없습니다",
               "Không thể chuyển tiền trong cùng một ví", "不能在同一个钱包内转账", "不能在同一個錢包內轉帳");
}

// Speaks of the wallets in general, not of the sending or receiving one, because either choice can
// be changed to resolve the clash.
QString TransferStrings::sameWalletMessage(const FFLocalizations& l) {
    return ten(l, "Please re-select the wallets for this transfer.",
               "Vuelve a seleccionar las carteras de esta transferencia.",
               "Veuillez choisir à nouveau les portefeuilles de ce transfert.",
               "कृपया इस ट्रांसफ़र के लिए वॉलेट फिर से चुनें।", "Silakan pilih ulang dompet untuk transfer ini.",
               "この振替のウォレットを選び直してください。", "이 이체의 지갑을 다시 선택해 주세요.",
               "Vui lòng chọn lại ví cho giao dịch chuyển này.", "请重新选择此次转账的钱包。", "請重新選擇此次轉帳的錢包。");
}

// Concerns the destination only; the wallet the money leaves is not mentioned in this title or in
// its message.
QString TransferStrings::noReceivingWalletTitle(const FFLocalizations& l) {
    return ten(l, "No receiving wallet selected", "No se seleccionó cartera de destino",
               "Aucun portefeuille de destination choisi", "कोई प्राप्तकर्ता वॉलेट नहीं चुना गया",
               "Dompet tujuan belum dipilih", "振替先ウォレットが選択されていません", "받는 지갑이 선택되지 않았습니다",
               "Chưa chọn ví nhận", "未选择收款钱包", "未選擇收款錢包");
}

// Describes the wallet by the direction of the money, which keeps it apart from the paying wallet
// when both are on screen.
QString TransferStrings::noReceivingWalletMessage(const FFLocalizations& l) {
    return ten(l, "Please select the wallet the money goes to.", "Selecciona la cartera a la que va el dinero.",
               "Veuillez choisir le portefeuille qui reçoit l'argent.", "कृपया वह वॉलेट चुनें जिसमें पैसा जाएगा।",
               "Silakan pilih dompet tujuan uang.", "お金の振替先ウォレットを選択してください。",
               "돈을 받을 지갑을 선택해 주세요.", "Vui lòng chọn ví nhận tiền.", "请选择收款的钱包。", "請選擇收款的錢包。");
}

// The savings, challenge, loan and debt notices are separate full sentences instead of one
// template with a noun filled in. Gender and word order differ by language: Spanish needs "ningún
// ahorro" but "ninguna deuda", and French "choisie" for savings but "choisi" for a challenge.
QString TransferStrings::noSavingsTitle(const FFLocalizations& l) {
    return ten(l, "No savings selected", "No se seleccionó ningún ahorro", "Aucune épargne choisie", "कोई बचत नहीं चुनी गई",
               "Tabungan belum dipilih", "貯金が選択されていません", "저축이 선택되지 않았습니다", "Chưa chọn khoản tiết kiệm",
               "未选择储蓄", "未選擇儲蓄");
}

// Asks for the savings to pay into, so it belongs to a save attempted with no goal chosen, not to
// an empty list of goals.
QString TransferStrings::noSavingsMessage(const FFLocalizations& l) {
    return ten(l, "Please select a savings you want to transfer to.", "Selecciona el ahorro al que quieres transferir.",
               "Veuillez choisir l'épargne vers laquelle transférer.", "कृपया वह बचत चुनें जिसमें ट्रांसफ़र करना है।",
               "Silakan pilih tabungan tujuan transfer.", "振替先の貯金を選択してください。",
               "이체할 저축을 선택해 주세요.", "Vui lòng chọn khoản tiết kiệm muốn chuyển vào.", "请选择要转入的储蓄。",
               "請選擇要轉入的儲蓄。");
}

// For a challenge that was not chosen at all; one that was chosen but is over has its own pair,
// challengeEndedTitle and challengeEndedMessage.
QString TransferStrings::noChallengeTitle(const FFLocalizations& l) {
    return ten(l, "No challenge selected", "No se seleccionó ningún reto", "Aucun défi choisi", "कोई चैलेंज नहीं चुना गया",
               "Tantangan belum dipilih", "チャレンジが選択されていません", "챌린지가 선택되지 않았습니다",
               "Chưa chọn thử thách", "未选择挑战", "未選擇挑戰");
}

QString TransferStrings::noChallengeMessage(const FFLocalizations& l) {
    return ten(l, "Please select a challenge you want to transfer to.", "Selecciona el reto al que quieres transferir.",
               "Veuillez choisir le défi vers lequel transférer.", "कृपया वह चैलेंज चुनें जिसमें ट्रांसफ़र करना है।",
               "Silakan pilih tantangan tujuan transfer.", "振替先のチャレンジを選択してください。",
               "이체할 챌린지를 선택해 주세요.", "Vui lòng chọn thử thách muốn chuyển vào.", "请选择要转入的挑战。",
               "請選擇要轉入的挑戰。");
}

// Only the wording is here. No end date is read, so the caller has to establish that the challenge
// is over before showing it.
QString TransferStrings::challengeEndedTitle(const FFLocalizations& l) {
    return ten(l, "Challenge ended", "El reto terminó", "Défi terminé", "चैलेंज समाप्त हो गया", "Tantangan telah berakhir",
               "チャレンジは終了しました", "챌린지가 종료되었습니다", "Thử thách đã kết thúc", "挑战已结束", "挑戰已結束");
}

// Gives the reason for the refusal and, unlike the notices for a missing choice, asks for no new
// selection.
QString TransferStrings::challengeEndedMessage(const FFLocalizations& l) {
    return ten(l, "You won't be able to transfer into this challenge after the challenge end.",
               "No puedes transferir a este reto después de que termine.",
               "Vous ne pouvez plus transférer vers ce défi après sa fin.",
               "चैलेंज खत्म होने के बाद आप इसमें ट्रांसफ़र नहीं कर सकते।",
               "Anda tidak dapat transfer ke tantangan ini setelah berakhir.",
               "チャレンジ終了後はこのチャレンジに振替できません。", "챌린지가 끝난 후에는 이 챌린지로 이체할 수 없습니다.",
               "Bạn không thể chuyển vào thử thách này sau khi nó kết thúc.", "挑战结束后无法再转入此挑战。",
               "挑戰結束後無法再轉入此挑戰。");
}

// Keeps to the loan words of the LendBorrow subtitle, such as ローン in Japanese, where the debt
// notices use 借金. Mixing the two would blur which list the user has to choose from.
QString TransferStrings::noLoanTitle(const FFLocalizations& l) {
    return ten(l, "No loan record selected", "No se seleccionó ningún préstamo", "Aucun prêt choisi",
               "कोई ऋण रिकॉर्ड नहीं चुना गया", "Catatan pinjaman belum dipilih", "ローンが選択されていません",
               "대출 기록이 선택되지 않았습니다", "Chưa chọn khoản vay", "未选择借贷记录", "未選擇借貸記錄");
}

// Speaks of recording a repayment, where the savings, challenge and debt messages speak of
// transferring to the goal.
QString TransferStrings::noLoanMessage(const FFLocalizations& l) {
    return ten(l, "Please select a loan record to record the repayment.",
               "Selecciona un préstamo para registrar el pago.", "Veuillez choisir un prêt pour enregistrer le remboursement.",
               "चुकौती दर्ज करने के लिए कृपया एक ऋण रिकॉर्ड चुनें।", "Silakan pilih pinjaman untuk mencatat pelunasan.",
               "返済を記録するローンを選択してください。", "상환을 기록할 대출을 선택해 주세요.",
               "Vui lòng chọn khoản vay để ghi lại khoản trả.", "请选择要记录还款的借贷记录。", "請選擇要記錄還款的借貸記錄。");
}

// The debt counterpart of noLoanTitle; the mode decides which of the two fits.
QString TransferStrings::noDebtTitle(const FFLocalizations& l) {
    return ten(l, "No debt selected", "No se seleccionó ninguna deuda", "Aucune dette choisie", "कोई कर्ज़ नहीं चुना गया",
               "Utang belum dipilih", "借金が選択されていません", "부채가 선택되지 않았습니다", "Chưa chọn khoản nợ",
               "未选择债务", "未選擇債務");
}

// Its verb is the same "transfer to" as in the savings and challenge messages, so the three read
// alike when the user switches mode.
QString TransferStrings::noDebtMessage(const FFLocalizations& l) {
    return ten(l, "Please select a debt you want to transfer to.", "Selecciona la deuda a la que quieres transferir.",
               "Veuillez choisir la dette vers laquelle transférer.", "कृपया वह कर्ज़ चुनें जिसमें ट्रांसफ़र करना है।",
               "Silakan pilih utang tujuan transfer.", "振替先の借金を選択してください。", "이체할 부채를 선택해 주세요.",
               "Vui lòng chọn khoản nợ muốn chuyển vào.", "请选择要转入的债务。", "請選擇要轉入的債務。");
}

// The order of the codes matters: from "USD" and to "EUR" the English text reads "No exchange rate
// available for USD → EUR". Swapped arguments still compile and name the opposite direction.
QString TransferStrings::noGoalRateMessage(const QString& from, const QString& to, const FFLocalizations& l) {
    const QString pair = from + QStringLiteral(" → ") + to;
    // The pair is appended last in all ten languages, so each translation has to be phrased to end
    // where the codes belong. Hindi does this by closing with a colon. Japanese and Chinese use a
    // full-width colon with no space after it, while the other languages need their trailing space
    // to keep the codes apart from the words.
    return ten(l, "No exchange rate available for ", "No hay tipo de cambio disponible para ",
               "Aucun taux de change disponible pour ", "इसके लिए कोई विनिमय दर उपलब्ध नहीं है: ",
               "Kurs tidak tersedia untuk ", "為替レートがありません：", "환율 정보가 없습니다: ", "Không có tỷ giá cho ",
               "暂无汇率：", "暫無匯率：") +
           pair;
}

// Returns finished text, not a key, so a copy that is saved keeps the language it was created in
// and is not translated again later.
QString TransferStrings::transferToSavings(const FFLocalizations& l) {
    return ten(l, "Transfer to savings", "Transferencia a ahorros", "Transfert vers l'épargne", "बचत में ट्रांसफ़र",
               "Transfer ke tabungan", "貯金への振替", "저축으로 이체", "Chuyển vào tiết kiệm", "转入储蓄", "轉入儲蓄");
}

// Like the savings label, it names neither the goal nor the amount, so records of different debts
// carry the same words.
QString TransferStrings::transferToDebt(const FFLocalizations& l) {
    return ten(l, "Transfer to debt", "Transferencia a deuda", "Transfert vers la dette", "कर्ज़ में ट्रांसफ़र",
               "Transfer ke utang", "借金への振替", "부채로 이체", "Chuyển vào khoản nợ", "转入债务", "轉入債務");
}

// States that the savings have already grown, so it is true only once the payment has succeeded.
// In this class only savings and debts have such a text; loans and challenges have none.
QString TransferStrings::savingsCongratulation(const FFLocalizations& l) {
    return ten(l, "Great job! You have now added to your savings!", "¡Buen trabajo! ¡Has aumentado tus ahorros!",
               "Bravo ! Vous avez ajouté à votre épargne !", "बहुत बढ़िया! आपने अपनी बचत में जोड़ दिया!",
               "Kerja bagus! Anda telah menambah tabungan Anda!", "すばらしい！貯金が増えました！",
               "잘했어요! 저축에 추가했어요!", "Tuyệt vời! Bạn đã thêm vào khoản tiết kiệm!", "干得好！你的储蓄增加了！",
               "做得好！你的儲蓄增加了！");
}

// Reports a completed transfer, so it too belongs after success and not beside a pending save.
QString TransferStrings::debtCongratulation(const FFLocalizations& l) {
    return ten(l, "Great job! You have successfully transferred to debt!", "¡Buen trabajo! ¡Has abonado a tu deuda!",
               "Bravo ! Vous avez bien versé sur votre dette !", "बहुत बढ़िया! आपने कर्ज़ में सफलतापूर्वक ट्रांसफ़र किया!",
               "Kerja bagus! Anda berhasil membayar utang!", "すばらしい！借金への振替ができました！",
               "잘했어요! 부채 상환 이체를 완료했어요!", "Tuyệt vời! Bạn đã chuyển trả nợ thành công!",
               "干得好！你已成功转入债务！", "做得好！你已成功轉入債務！");
}

// A question that needs an answer; onlyUpdateCurrent and updateBoth hold the wording of the two
// choices.
QString TransferStrings::updateBothTitle(const FFLocalizations& l) {
    return ten(l, "Update amount in connected transfer?", "¿Actualizar el monto en la transferencia vinculada?",
               "Mettre à jour le montant du transfert lié ?", "जुड़े हुए ट्रांसफ़र की राशि भी अपडेट करें?",
               "Perbarui jumlah di transfer terkait?", "連結した振替の金額も更新しますか？", "연결된 이체의 금액도 업데이트할까요?",
               "Cập nhật số tiền ở giao dịch chuyển liên kết?", "更新关联转账的金额？", "更新關聯轉帳的金額？");
}

// The counts are fixed words and not parameters, and Chinese even spells them out as 两 and 兩. The
// sentence holds only for a transfer made of exactly two transactions in two wallets.
QString TransferStrings::updateBothMessage(const FFLocalizations& l) {
    return ten(l, "A transfer consists of 2 transactions from 2 wallets. Would you like to update the amount of both?",
               "Una transferencia tiene 2 transacciones en 2 carteras. ¿Quieres actualizar el monto de ambas?",
               "Un transfert comprend 2 transactions dans 2 portefeuilles. Voulez-vous mettre à jour le montant des deux ?",
               "एक ट्रांसफ़र में 2 वॉलेट के 2 लेनदेन होते हैं। क्या आप दोनों की राशि अपडेट करना चाहेंगे?",
               "Transfer terdiri dari 2 transaksi di 2 dompet. Perbarui jumlah keduanya?",
               "振替は2つのウォレットの2件の取引でできています。両方の金額を更新しますか？",
               "이체는 2개 지갑의 거래 2건으로 이루어집니다. 두 금액을 모두 업데이트할까요?",
               "Một giao dịch chuyển gồm 2 giao dịch ở 2 ví. Bạn có muốn cập nhật số tiền của cả hai?",
               "一笔转账包含两个钱包中的两笔交易。要同时更新两笔的金额吗？",
               "一筆轉帳包含兩個錢包中的兩筆交易。要同時更新兩筆的金額嗎？");
}

// Some languages shorten this to fit the question before it. Spanish "la actual" and French
// "celle-ci" are feminine to agree with the word for transaction, so a different noun in
// updateBothMessage would mean revisiting them.
QString TransferStrings::onlyUpdateCurrent(const FFLocalizations& l) {
    return ten(l, "Only update current", "Solo la actual", "Seulement celle-ci", "सिर्फ़ यही अपडेट करें", "Hanya yang ini",
               "この取引のみ更新", "현재 것만 업데이트", "Chỉ cập nhật giao dịch này", "仅更新当前", "僅更新目前");
}

// Spanish "ambas" likewise agrees with "transacciones" in the question. The label makes sense only
// beside that question, because it does not say what both refers to.
QString TransferStrings::updateBoth(const FFLocalizations& l) {
    return ten(l, "Update both", "Actualizar ambas", "Mettre à jour les deux", "दोनों अपडेट करें", "Perbarui keduanya",
               "両方を更新", "둘 다 업데이트", "Cập nhật cả hai", "同时更新", "同時更新");
}
