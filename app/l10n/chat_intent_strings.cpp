/*
 * Supplies the texts a chat shows while it works and when a request leads to another part of the
 * app, in ten languages. resourceWithArticle turns a resource kind into a phrase that fits the %1
 * marker of createResourceHint and createInMoneyToolsMessage, so the caller gets the phrase first
 * and passes it on as the word. Both steps need the same localisation, or a phrase in one language
 * would end up inside a sentence in another. The remaining texts are fixed and have nothing to
 * fill in.
 */
#include "l10n/chat_intent_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

// Literals with the u prefix are UTF-16 whatever character set the compiler uses for narrow
// strings, so Hindi or Korean text needs no further decoding. fromUtf16 reads up to the
// terminating zero and copies the characters into a new QString.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// Ends in a single ellipsis character, not three full stops, as analysingData does. Keep that in
// new wordings so the two waiting texts look alike when one replaces the other.
QString ChatIntentStrings::thinking(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Thinking…"), .esText = t(u"Pensando…"), .frText = t(u"Réflexion…"),
                              .hiText = t(u"सोच रहा हूँ…"), .idText = t(u"Sedang berpikir…"), .jaText = t(u"考え中…"),
                              .koText = t(u"생각 중…"), .viText = t(u"Đang suy nghĩ…"), .zhHansText = t(u"思考中…"),
                              .zhHantText = t(u"思考中…")});
}

// Addresses the user informally in French ("tes données"), as do the other French texts here that
// speak to the user, while the category texts use "vous". New wordings for the chat should keep to
// this.
QString ChatIntentStrings::analysingData(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Analysing your data…"), .esText = t(u"Analizando tus datos…"),
                              .frText = t(u"Analyse de tes données…"), .hiText = t(u"आपके डेटा का विश्लेषण हो रहा है…"),
                              .idText = t(u"Menganalisis datamu…"), .jaText = t(u"データを分析中…"),
                              .koText = t(u"데이터를 분석하는 중…"), .viText = t(u"Đang phân tích dữ liệu của bạn…"),
                              .zhHansText = t(u"正在分析你的数据…"), .zhHantText = t(u"正在分析你的資料…")});
}

// Compares the kind exactly, including case: "budget" gives "a budget", but "Budget" matches none
// of the branches and falls through to the last return, which uses the kind as its own word.
QString ChatIntentStrings::resourceWithArticle(const QString& resourceType, const FFLocalizations& l) {
    // The article is stored with the noun because it depends on the noun's gender, as in "un
    // presupuesto" but "una deuda". Languages other than English, Spanish and French have the bare
    // noun, so the sentences that receive the phrase must not add an article themselves.
    if (resourceType == u"budget")
        return l.getVariableText({.enText = t(u"a budget"), .esText = t(u"un presupuesto"), .frText = t(u"un budget"),
                                  .hiText = t(u"बजट"), .idText = t(u"anggaran"), .jaText = t(u"予算"),
                                  .koText = t(u"예산"), .viText = t(u"ngân sách"), .zhHansText = t(u"预算"),
                                  .zhHantText = t(u"預算")});
    // The key is the single word "savings", but the phrase names a goal, since that is what the
    // user creates: "a savings goal".
    if (resourceType == u"savings")
        return l.getVariableText({.enText = t(u"a savings goal"), .esText = t(u"una meta de ahorro"),
                                  .frText = t(u"un objectif d'épargne"), .hiText = t(u"बचत लक्ष्य"),
                                  .idText = t(u"target tabungan"), .jaText = t(u"貯金目標"), .koText = t(u"저축 목표"),
                                  .viText = t(u"mục tiêu tiết kiệm"), .zhHansText = t(u"储蓄目标"),
                                  .zhHantText = t(u"儲蓄目標")});
    // Debt and loan are separate kinds with separate words in every language, so neither should be
    // folded into the other.
    if (resourceType == u"debt")
        return l.getVariableText({.enText = t(u"a debt"), .esText = t(u"una deuda"), .frText = t(u"une dette"),
                                  .hiText = t(u"कर्ज़"), .idText = t(u"utang"), .jaText = t(u"借金"),
                                  .koText = t(u"부채"), .viText = t(u"khoản nợ"), .zhHansText = t(u"债务"),
                                  .zhHantText = t(u"債務")});
    if (resourceType == u"loan")
        return l.getVariableText({.enText = t(u"a loan"), .esText = t(u"un préstamo"), .frText = t(u"un prêt"),
                                  .hiText = t(u"ऋण"), .idText = t(u"pinjaman"), .jaText = t(u"ローン"),
                                  .koText = t(u"대출"), .viText = t(u"khoản vay"), .zhHansText = t(u"贷款"),
                                  .zhHantText = t(u"貸款")});
    if (resourceType == u"challenge")
        return l.getVariableText({.enText = t(u"a challenge"), .esText = t(u"un reto"), .frText = t(u"un défi"),
                                  .hiText = t(u"चुनौती"), .idText = t(u"tantangan"), .jaText = t(u"チャレンジ"),
                                  .koText = t(u"챌린지"), .viText = t(u"thử thách"), .zhHansText = t(u"挑战"),
                                  .zhHantText = t(u"挑戰")});
    // A kind the app has no word for stands as it is; English still wants its article.
    return l.getVariableText({.enText = QStringLiteral("a ") + resourceType, .esText = resourceType,
                              .frText = resourceType, .hiText = resourceType, .idText = resourceType,
                              .jaText = resourceType, .koText = resourceType, .viText = resourceType,
                              .zhHansText = resourceType, .zhHantText = resourceType});
}

// Expects a phrase that already has its article where the language needs one. The result of
// resourceWithArticle for "budget" gives "You can create a budget in the Money Tools tab." The
// word may open the sentence, as in Japanese and Korean, so it is inserted as it is, with no
// change of case.
QString ChatIntentStrings::createResourceHint(const QString& word, const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"You can create %1 in the Money Tools tab."),
                              .esText = t(u"Puedes crear %1 en la pestaña Money Tools."),
                              .frText = t(u"Tu peux créer %1 dans l'onglet Money Tools."),
                              .hiText = t(u"आप Money Tools टैब में %1 बना सकते हैं।"),
                              .idText = t(u"Kamu bisa membuat %1 di tab Money Tools."),
                              .jaText = t(u"%1はMoney Toolsタブで作成できます。"),
                              .koText = t(u"%1은(는) Money Tools 탭에서 만들 수 있어요."),
                              .viText = t(u"Bạn có thể tạo %1 trong thẻ Money Tools."),
                              .zhHansText = t(u"你可以在 Money Tools 标签页中创建%1。"),
                              .zhHantText = t(u"你可以在 Money Tools 分頁中建立%1。")})
        .arg(word);
}

// Together with createInMoneyToolsMessage, notNow and takeMeThere this forms one question with its
// two answers. "Money Tools" stays untranslated in all ten languages, here and in the sentences
// that mention the tab.
QString ChatIntentStrings::createInMoneyToolsTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Create in Money Tools?"), .esText = t(u"¿Crear en Money Tools?"),
                              .frText = t(u"Créer dans Money Tools ?"), .hiText = t(u"Money Tools में बनाएँ?"),
                              .idText = t(u"Buat di Money Tools?"), .jaText = t(u"Money Toolsで作成しますか？"),
                              .koText = t(u"Money Tools에서 만들까요?"), .viText = t(u"Tạo trong Money Tools?"),
                              .zhHansText = t(u"在 Money Tools 中创建？"), .zhHantText = t(u"在 Money Tools 中建立？")});
}

// Ends by asking whether to go there now, and the two answers below reply to that. If the question
// is reworded, check that notNow still declines it and takeMeThere still accepts it. An empty word
// would leave a hole in the sentence, as nothing here checks for it.
QString ChatIntentStrings::createInMoneyToolsMessage(const QString& word, const FFLocalizations& l) {
    return l.getVariableText(
               {.enText = t(u"Creating %1 happens in the Money Tools tab. Want to head there now?"),
                .esText = t(u"Crear %1 se hace en la pestaña Money Tools. ¿Quieres ir ahora?"),
                .frText = t(u"Pour créer %1, rends-toi dans l'onglet Money Tools. Tu veux y aller maintenant ?"),
                .hiText = t(u"%1 Money Tools टैब में बनाया जाता है। क्या अभी वहाँ चलें?"),
                .idText = t(u"Membuat %1 dilakukan di tab Money Tools. Mau ke sana sekarang?"),
                .jaText = t(u"%1の作成はMoney Toolsタブで行います。今すぐ移動しますか？"),
                .koText = t(u"%1은(는) Money Tools 탭에서 만들어요. 지금 이동할까요?"),
                .viText = t(u"Việc tạo %1 được thực hiện trong thẻ Money Tools. Chuyển đến đó ngay nhé?"),
                .zhHansText = t(u"创建%1需要在 Money Tools 标签页中进行。现在就去吗？"),
                .zhHantText = t(u"建立%1需要在 Money Tools 分頁中進行。現在就去嗎？")})
        .arg(word);
}

// Postpones instead of refusing: the Korean and Indonesian wordings say "later". It should
// therefore not be used for a choice that is meant to be final.
QString ChatIntentStrings::notNow(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Not now"), .esText = t(u"Ahora no"), .frText = t(u"Pas maintenant"),
                              .hiText = t(u"अभी नहीं"), .idText = t(u"Nanti saja"), .jaText = t(u"今はしない"),
                              .koText = t(u"나중에"), .viText = t(u"Để sau"), .zhHansText = t(u"暂不"),
                              .zhHantText = t(u"暫不")});
}

QString ChatIntentStrings::takeMeThere(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Take me there"), .esText = t(u"Llévame allí"), .frText = t(u"J'y vais"),
                              .hiText = t(u"मुझे वहाँ ले चलें"), .idText = t(u"Bawa aku ke sana"),
                              .jaText = t(u"移動する"), .koText = t(u"이동하기"), .viText = t(u"Đưa tôi đến đó"),
                              .zhHansText = t(u"带我去"), .zhHantText = t(u"帶我去")});
}

// Reports something already done, in the past tense, so it is true only once the popup is open.
// Spanish, French and Indonesian speak in the first person, as the chat itself.
QString ChatIntentStrings::moveFundOpened(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Opened the move-fund popup for you."),
                              .esText = t(u"Te abrí la ventana para mover fondos."),
                              .frText = t(u"J'ai ouvert la fenêtre de transfert de fonds pour toi."),
                              .hiText = t(u"आपके लिए पैसे ट्रांसफ़र करने की विंडो खोल दी है।"),
                              .idText = t(u"Jendela pindah dana sudah kubuka untukmu."),
                              .jaText = t(u"資金移動の画面を開きました。"),
                              .koText = t(u"자금 이동 창을 열어 드렸어요."),
                              .viText = t(u"Đã mở cửa sổ chuyển tiền cho bạn."),
                              .zhHansText = t(u"已为你打开资金转移窗口。"),
                              .zhHantText = t(u"已為你打開資金轉移視窗。")});
}
