/*
 * Words the credit card and budget cards of the home page: what is owed or available, when a
 * payment is due, how much of a budget is left and for how long. Each method hands ten
 * translations to pick, which returns the one for the given localization object. Values are put
 * into the texts before that choice, so each language can have its own word order, at the cost of
 * building all ten strings on each call. Apart from the singular in daysLeft, nothing here chooses
 * between states; the caller does that by the method it calls.
 */
#include "l10n/home_cards_strings.h"

namespace {

// Having VariableTexts as the parameter type lets the callers write a bare braced list, without
// naming the type in each method. The unnamed namespace keeps this short name local, so it can't
// clash with a pick in another source file.
QString pick(const FFLocalizations& l, VariableTexts texts) { return l.getVariableText(texts); }

}  // namespace

// Takes no amount, so the caller has to find out that nothing is owed before it uses this in place
// of owed.
QString HomeCardsStrings::paidOff(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Paid off"),
                    .esText = QStringLiteral("Pagada por completo"),
                    .frText = QStringLiteral("Entièrement payée"),
                    .hiText = QStringLiteral("पूरा भुगतान हो गया"),
                    .idText = QStringLiteral("Sudah lunas"),
                    .jaText = QStringLiteral("完済済み"),
                    .koText = QStringLiteral("모두 결제됨"),
                    .viText = QStringLiteral("Đã trả hết"),
                    .zhHansText = QStringLiteral("已还清"),
                    .zhHantText = QStringLiteral("已還清")});
}

// The amount comes in as finished text, with its currency sign and decimals, and is only appended:
// "$50.00" gives "You owe $50.00". A minus sign would be kept as well, so the debt should be
// passed as a positive figure.
QString HomeCardsStrings::owed(const QString& a, const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("You owe ") + a,
                    .esText = QStringLiteral("Debes ") + a,
                    .frText = QStringLiteral("Vous devez ") + a,
                    .hiText = QStringLiteral("बकाया ") + a,
                    .idText = QStringLiteral("Utang ") + a,
                    .jaText = QStringLiteral("利用残高 ") + a,
                    .koText = QStringLiteral("사용 금액 ") + a,
                    .viText = QStringLiteral("Dư nợ ") + a,
                    .zhHansText = QStringLiteral("欠款 ") + a,
                    .zhHantText = QStringLiteral("欠款 ") + a});
}

// The amount stands first, last or in the middle, depending on the language. Vietnamese wraps it,
// "Còn $50.00 khả dụng"; without the last two words it would read the same as left, which speaks
// of a budget.
QString HomeCardsStrings::available(const QString& a, const FFLocalizations& l) {
    return pick(l, {.enText = a + QStringLiteral(" still available"),
                    .esText = a + QStringLiteral(" disponibles"),
                    .frText = a + QStringLiteral(" encore disponibles"),
                    .hiText = a + QStringLiteral(" अभी उपलब्ध"),
                    .idText = a + QStringLiteral(" masih tersedia"),
                    .jaText = QStringLiteral("利用可能額 ") + a,
                    .koText = a + QStringLiteral(" 사용 가능"),
                    .viText = QStringLiteral("Còn ") + a + QStringLiteral(" khả dụng"),
                    .zhHansText = QStringLiteral("可用额度 ") + a,
                    .zhHantText = QStringLiteral("可用額度 ") + a});
}

// The day arrives already formatted and should be in the same language as l, since it is set
// directly into the sentence. Hindi, Japanese, Korean and both Chinese texts put it first, the
// others last.
QString HomeCardsStrings::paidOn(const QString& d, const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Paid ") + d,
                    .esText = QStringLiteral("Pagado el ") + d,
                    .frText = QStringLiteral("Payé le ") + d,
                    .hiText = d + QStringLiteral(" को भुगतान किया"),
                    .idText = QStringLiteral("Dibayar ") + d,
                    .jaText = d + QStringLiteral("に支払い済み"),
                    .koText = d + QStringLiteral(" 결제 완료"),
                    .viText = QStringLiteral("Đã trả ") + d,
                    .zhHansText = d + QStringLiteral("已还款"),
                    .zhHantText = d + QStringLiteral("已還款")});
}

// Covers a distance of 0 days, for which dueIn has no natural wording.
QString HomeCardsStrings::dueToday(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Due today"),
                    .esText = QStringLiteral("Vence hoy"),
                    .frText = QStringLiteral("À payer aujourd'hui"),
                    .hiText = QStringLiteral("आज देय"),
                    .idText = QStringLiteral("Jatuh tempo hari ini"),
                    .jaText = QStringLiteral("今日が支払期限"),
                    .koText = QStringLiteral("오늘 결제일"),
                    .viText = QStringLiteral("Đến hạn hôm nay"),
                    .zhHansText = QStringLiteral("今天到期"),
                    .zhHantText = QStringLiteral("今天到期")});
}

// Covers a distance of 1 day. With this text and dueToday in use, dueIn needs no singular form.
QString HomeCardsStrings::dueTomorrow(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Due tomorrow"),
                    .esText = QStringLiteral("Vence mañana"),
                    .frText = QStringLiteral("À payer demain"),
                    .hiText = QStringLiteral("कल देय"),
                    .idText = QStringLiteral("Jatuh tempo besok"),
                    .jaText = QStringLiteral("明日が支払期限"),
                    .koText = QStringLiteral("내일 결제일"),
                    .viText = QStringLiteral("Đến hạn ngày mai"),
                    .zhHansText = QStringLiteral("明天到期"),
                    .zhHantText = QStringLiteral("明天到期")});
}

// Meant for 2 days or more, as its wording is plural throughout: 5 gives "Due in 5 days" and
// "Vence en 5 días". The value isn't checked, so a date that has passed must be dealt with before
// the call.
QString HomeCardsStrings::dueIn(int days, const FFLocalizations& l) {
    // QString::number ignores the locale: it writes plain ASCII digits without group separators,
    // in the Hindi text too.
    const QString n = QString::number(days);
    return pick(l, {.enText = QStringLiteral("Due in ") + n + QStringLiteral(" days"),
                    .esText = QStringLiteral("Vence en ") + n + QStringLiteral(" días"),
                    .frText = QStringLiteral("À payer dans ") + n + QStringLiteral(" jours"),
                    .hiText = n + QStringLiteral(" दिनों में देय"),
                    .idText = QStringLiteral("Jatuh tempo dalam ") + n + QStringLiteral(" hari"),
                    .jaText = QStringLiteral("あと") + n + QStringLiteral("日で支払期限"),
                    .koText = n + QStringLiteral("일 후 결제일"),
                    .viText = QStringLiteral("Đến hạn sau ") + n + QStringLiteral(" ngày"),
                    .zhHansText = n + QStringLiteral("天后到期"),
                    .zhHantText = n + QStringLiteral("天後到期")});
}

// Chinese uses 还款, "repay", and not the general word for paying. paidOn, creditCardPayment and
// paymentRecorded use the same term, so the four should be changed together.
QString HomeCardsStrings::pay(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Pay"),
                    .esText = QStringLiteral("Pagar"),
                    .frText = QStringLiteral("Payer"),
                    .hiText = QStringLiteral("भुगतान"),
                    .idText = QStringLiteral("Bayar"),
                    .jaText = QStringLiteral("支払う"),
                    .koText = QStringLiteral("결제"),
                    .viText = QStringLiteral("Trả"),
                    .zhHansText = QStringLiteral("还款"),
                    .zhHantText = QStringLiteral("還款")});
}

// Names the kind of payment in full, so it can stand where no card is in sight to explain it,
// unlike the bare verb of pay.
QString HomeCardsStrings::creditCardPayment(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Credit card payment"),
                    .esText = QStringLiteral("Pago de tarjeta de crédito"),
                    .frText = QStringLiteral("Paiement de carte de crédit"),
                    .hiText = QStringLiteral("क्रेडिट कार्ड भुगतान"),
                    .idText = QStringLiteral("Pembayaran kartu kredit"),
                    .jaText = QStringLiteral("クレジットカードの支払い"),
                    .koText = QStringLiteral("신용카드 대금 결제"),
                    .viText = QStringLiteral("Thanh toán thẻ tín dụng"),
                    .zhHansText = QStringLiteral("信用卡还款"),
                    .zhHantText = QStringLiteral("信用卡還款")});
}

// Says that a payment was recorded, not that money was moved. It belongs after the save has
// succeeded.
QString HomeCardsStrings::paymentRecorded(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Payment recorded"),
                    .esText = QStringLiteral("Pago registrado"),
                    .frText = QStringLiteral("Paiement enregistré"),
                    .hiText = QStringLiteral("भुगतान दर्ज किया गया"),
                    .idText = QStringLiteral("Pembayaran dicatat"),
                    .jaText = QStringLiteral("支払いを記録しました"),
                    .koText = QStringLiteral("결제가 기록되었습니다"),
                    .viText = QStringLiteral("Đã ghi nhận thanh toán"),
                    .zhHansText = QStringLiteral("已记录还款"),
                    .zhHantText = QStringLiteral("已記錄還款")});
}

// English and French happen to share the text "Budgets"; both entries are still filled, so that
// either can change without the other. The word chosen in each language is the one showBudgets
// uses.
QString HomeCardsStrings::budgetsTitle(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Budgets"),
                    .esText = QStringLiteral("Presupuestos"),
                    .frText = QStringLiteral("Budgets"),
                    .hiText = QStringLiteral("बजट"),
                    .idText = QStringLiteral("Anggaran"),
                    .jaText = QStringLiteral("予算"),
                    .koText = QStringLiteral("예산"),
                    .viText = QStringLiteral("Ngân sách"),
                    .zhHansText = QStringLiteral("预算"),
                    .zhHantText = QStringLiteral("預算")});
}

// Used when no number is to be named; seeAllCount is the form with one.
QString HomeCardsStrings::seeAll(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("See all"),
                    .esText = QStringLiteral("Ver todo"),
                    .frText = QStringLiteral("Tout voir"),
                    .hiText = QStringLiteral("सभी देखें"),
                    .idText = QStringLiteral("Lihat semua"),
                    .jaText = QStringLiteral("すべて表示"),
                    .koText = QStringLiteral("모두 보기"),
                    .viText = QStringLiteral("Xem tất cả"),
                    .zhHansText = QStringLiteral("查看全部"),
                    .zhHantText = QStringLiteral("查看全部")});
}

// The number needs a counter word in some languages: 8 gives "See all 8" in English but 8件すべて表示 in
// Japanese and 查看全部 8 个 in Simplified Chinese. The Spanish and French articles are plural, so the
// texts suit a count of 2 or more.
QString HomeCardsStrings::seeAllCount(int count, const FFLocalizations& l) {
    const QString n = QString::number(count);
    return pick(l, {.enText = QStringLiteral("See all ") + n,
                    .esText = QStringLiteral("Ver los ") + n,
                    .frText = QStringLiteral("Voir les ") + n,
                    .hiText = QStringLiteral("सभी ") + n + QStringLiteral(" देखें"),
                    .idText = QStringLiteral("Lihat semua ") + n,
                    .jaText = n + QStringLiteral("件すべて表示"),
                    .koText = n + QStringLiteral("개 모두 보기"),
                    .viText = QStringLiteral("Xem tất cả ") + n,
                    .zhHansText = QStringLiteral("查看全部 ") + n + QStringLiteral(" 个"),
                    .zhHantText = QStringLiteral("查看全部 ") + n + QStringLiteral(" 個")});
}

// For a budget that is exceeded. The amount is the excess itself, without a sign, because the
// wording already tells the direction: 120 spent out of 100 is passed as 20 and reads "20 over".
QString HomeCardsStrings::over(const QString& a, const FFLocalizations& l) {
    return pick(l, {.enText = a + QStringLiteral(" over"),
                    .esText = a + QStringLiteral(" de más"),
                    .frText = a + QStringLiteral(" de dépassement"),
                    .hiText = a + QStringLiteral(" ज़्यादा"),
                    .idText = QStringLiteral("Lebih ") + a,
                    .jaText = a + QStringLiteral("超過"),
                    .koText = a + QStringLiteral(" 초과"),
                    .viText = QStringLiteral("Vượt ") + a,
                    .zhHansText = QStringLiteral("超出 ") + a,
                    .zhHantText = QStringLiteral("超出 ") + a});
}

// The opposite case of over, with what remains: 30 spent out of 100 is passed as 70 and reads "70
// left". Nothing is compared here, so the caller picks between the two by the sign of the
// difference.
QString HomeCardsStrings::left(const QString& a, const FFLocalizations& l) {
    return pick(l, {.enText = a + QStringLiteral(" left"),
                    .esText = QStringLiteral("Quedan ") + a,
                    .frText = QStringLiteral("Reste ") + a,
                    .hiText = a + QStringLiteral(" बाकी"),
                    .idText = QStringLiteral("Sisa ") + a,
                    .jaText = QStringLiteral("残り") + a,
                    .koText = a + QStringLiteral(" 남음"),
                    .viText = QStringLiteral("Còn ") + a,
                    .zhHansText = QStringLiteral("剩余 ") + a,
                    .zhHantText = QStringLiteral("剩餘 ") + a});
}

// s is the part spent and t the whole. Both are plain strings, so swapping them compiles and
// simply shows wrong figures. Hindi and Korean name the whole first: with 30 and 100, English
// reads "30 of 100" and Korean "100 중 30".
QString HomeCardsStrings::spentOf(const QString& s, const QString& t, const FFLocalizations& l) {
    // Japanese, Vietnamese and both Chinese texts share this neutral form, "30 / 100", which needs
    // no grammar around the figures.
    const QString slash = s + QStringLiteral(" / ") + t;
    return pick(l, {.enText = s + QStringLiteral(" of ") + t,
                    .esText = s + QStringLiteral(" de ") + t,
                    .frText = s + QStringLiteral(" sur ") + t,
                    .hiText = t + QStringLiteral(" में से ") + s,
                    .idText = s + QStringLiteral(" dari ") + t,
                    .jaText = slash,
                    .koText = t + QStringLiteral(" 중 ") + s,
                    .viText = slash,
                    .zhHansText = slash,
                    .zhHantText = slash});
}

// Counts down the days a budget still runs. Only English, Spanish and French change with the
// number; the other seven use one form for any value.
QString HomeCardsStrings::daysLeft(int days, const FFLocalizations& l) {
    const QString n = QString::number(days);
    // True for exactly 1. In Spanish the verb changes along with the noun, "Queda 1 día" against
    // "Quedan 3 días", which is why whole phrases are swapped and not just an ending.
    const bool one = days == 1;
    return pick(l, {.enText = one ? QStringLiteral("1 day left") : n + QStringLiteral(" days left"),
                    .esText = one ? QStringLiteral("Queda 1 día") : QStringLiteral("Quedan ") + n + QStringLiteral(" días"),
                    .frText = one ? QStringLiteral("1 jour restant") : n + QStringLiteral(" jours restants"),
                    .hiText = n + QStringLiteral(" दिन बाकी"),
                    .idText = n + QStringLiteral(" hari lagi"),
                    .jaText = QStringLiteral("残り") + n + QStringLiteral("日"),
                    .koText = n + QStringLiteral("일 남음"),
                    .viText = QStringLiteral("Còn ") + n + QStringLiteral(" ngày"),
                    .zhHansText = QStringLiteral("还剩 ") + n + QStringLiteral(" 天"),
                    .zhHantText = QStringLiteral("還剩 ") + n + QStringLiteral(" 天")});
}

// Tells what happens next, where daysLeft only gives a number. It takes no date, so the caller
// must have established that the new period starts the next day.
QString HomeCardsStrings::resetsTomorrow(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Resets tomorrow"),
                    .esText = QStringLiteral("Se reinicia mañana"),
                    .frText = QStringLiteral("Réinitialisé demain"),
                    .hiText = QStringLiteral("कल रीसेट होगा"),
                    .idText = QStringLiteral("Direset besok"),
                    .jaText = QStringLiteral("明日リセット"),
                    .koText = QStringLiteral("내일 초기화"),
                    .viText = QStringLiteral("Đặt lại vào ngày mai"),
                    .zhHansText = QStringLiteral("明天重置"),
                    .zhHantText = QStringLiteral("明天重置")});
}

// Label of a setting, worded as an action so that it reads correctly whether the setting is on or
// off.
QString HomeCardsStrings::showBudgets(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Show budgets"),
                    .esText = QStringLiteral("Mostrar presupuestos"),
                    .frText = QStringLiteral("Afficher les budgets"),
                    .hiText = QStringLiteral("बजट दिखाएँ"),
                    .idText = QStringLiteral("Tampilkan anggaran"),
                    .jaText = QStringLiteral("予算を表示"),
                    .koText = QStringLiteral("예산 표시"),
                    .viText = QStringLiteral("Hiện ngân sách"),
                    .zhHansText = QStringLiteral("显示预算"),
                    .zhHantText = QStringLiteral("顯示預算")});
}

// Explains showBudgets and names the home page as the place affected. If the cards are shown
// elsewhere too, this text has to follow in all ten languages.
QString HomeCardsStrings::showBudgetsSubtitle(const FFLocalizations& l) {
    return pick(l, {.enText = QStringLiteral("Display budget progress on home page"),
                    .esText = QStringLiteral("Mostrar el progreso de los presupuestos en la página de inicio"),
                    .frText = QStringLiteral("Afficher la progression des budgets sur l’accueil"),
                    .hiText = QStringLiteral("होम पेज पर बजट की प्रगति दिखाएँ"),
                    .idText = QStringLiteral("Tampilkan progres anggaran di beranda"),
                    .jaText = QStringLiteral("ホーム画面に予算の進捗を表示"),
                    .koText = QStringLiteral("홈 화면에 예산 진행 상황 표시"),
                    .viText = QStringLiteral("Hiển thị tiến độ ngân sách trên trang chủ"),
                    .zhHansText = QStringLiteral("在首页显示预算进度"),
                    .zhHantText = QStringLiteral("在首頁顯示預算進度")});
}
