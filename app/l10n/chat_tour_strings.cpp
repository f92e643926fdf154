/*
 * Builds ten fixed translations on a call and lets the given localizations choose the one to
 * return. The methods share no state and never call one another, so they can be called in whatever
 * order the page needs. The texts still belong together: titles introduce their bodies, the later
 * titles read on from the first, and the example entries follow one pattern. The result is a plain
 * string in the language chosen at the time of the call. A caller that keeps it has to ask again
 * after a language change.
 */
#include "l10n/chat_tour_strings.h"

#include "kivo/internationalization/variable_texts.h"

// The default for l stands only in the class declaration, since repeating it here would not
// compile. It is evaluated anew at a call that omits the argument, so such a call uses whatever
// FFLocalizations::of() gives at that moment.
QString ChatTourStrings::typeTitle(const FFLocalizations& l) {
    // Designated initializers have to follow the order in which VariableTexts declares its
    // members, so a new language goes at the matching place here, not simply at the end. Leaving
    // one out still compiles and gives that member its default value, so a forgotten translation
    // isn't necessarily reported when building.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Just type it naturally"),
                                           .esText = QStringLiteral("Escríbelo con naturalidad"),
                                           .frText = QStringLiteral("Écris-le naturellement"),
                                           .hiText = QStringLiteral("बस सहज रूप से लिखें"),
                                           .idText = QStringLiteral("Ketik saja dengan santai"),
                                           .jaText = QStringLiteral("いつもの言葉で入力するだけ"),
                                           .koText = QStringLiteral("평소 말하듯 입력하세요"),
                                           .viText = QStringLiteral("Cứ gõ tự nhiên thôi"),
                                           .zhHansText = QStringLiteral("像平常说话一样输入"),
                                           .zhHantText = QStringLiteral("像平常說話一樣輸入")});
}

// This body makes two promises, no forms and no category to pick. If entry by message ever asks
// for either, the wording has to change in ten places, because no language is derived from
// another.
QString ChatTourStrings::typeText(const FFLocalizations& l) {
    // The translations carry the same meaning but not the same punctuation: English joins its
    // halves with a dash, Spanish with a colon, and Japanese and Korean use two sentences. Edit
    // them one by one instead of replacing a character throughout.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tell Dovra what happened — no forms, no categories to pick."),
        .esText = QStringLiteral("Cuéntale a Dovra qué pasó: sin formularios ni categorías que elegir."),
        .frText = QStringLiteral("Dis à Dovra ce qui s'est passé — pas de formulaire, pas de catégorie à choisir."),
        .hiText = QStringLiteral("Dovra को बताएँ क्या हुआ — न फ़ॉर्म, न श्रेणी चुनने की ज़रूरत।"),
        .idText = QStringLiteral("Ceritakan ke Dovra apa yang terjadi — tanpa formulir, tanpa memilih kategori."),
        .jaText = QStringLiteral("何があったかDovraに伝えるだけ。フォームもカテゴリ選びも不要です。"),
        .koText = QStringLiteral("무슨 일이 있었는지 Dovra에게 말해 주세요. 양식도, 카테고리 선택도 필요 없어요."),
        .viText = QStringLiteral("Kể cho Dovra chuyện gì đã xảy ra — không biểu mẫu, không cần chọn danh mục."),
        .zhHansText = QStringLiteral("告诉 Dovra 发生了什么——无需填表，也不用选分类。"),
        .zhHantText = QStringLiteral("告訴 Dovra 發生了什麼——無需填表，也不用選分類。")});
}

// The shortest of the three examples: a word, a space and a bare amount, with no currency sign and
// no date. For English the result is exactly "coffee 5".
QString ChatTourStrings::exampleCoffee(const FFLocalizations& l) {
    // Two languages may share a text: Spanish and French both give "café 5", and the two Chinese
    // variants are equal too. The returned string therefore can't be used to tell which language
    // is active.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("coffee 5"),
                                           .esText = QStringLiteral("café 5"),
                                           .frText = QStringLiteral("café 5"),
                                           .hiText = QStringLiteral("कॉफ़ी 5"),
                                           .idText = QStringLiteral("kopi 5"),
                                           .jaText = QStringLiteral("コーヒー 5"),
                                           .koText = QStringLiteral("커피 5"),
                                           .viText = QStringLiteral("cà phê 5"),
                                           .zhHansText = QStringLiteral("咖啡 5"),
                                           .zhHantText = QStringLiteral("咖啡 5")});
}

// Adds a day to the pattern of exampleCoffee. The order is what was bought, the amount, then the
// day, and it is the same in the ten languages, as in "shopping 200 yesterday" and "compras 200
// ayer".
QString ChatTourStrings::exampleShopping(const FFLocalizations& l) {
    // The day is a relative word and not a formatted date, so the example never goes out of date
    // and needs no date formatting for the language.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("shopping 200 yesterday"),
                                           .esText = QStringLiteral("compras 200 ayer"),
                                           .frText = QStringLiteral("courses 200 hier"),
                                           .hiText = QStringLiteral("खरीदारी 200 कल"),
                                           .idText = QStringLiteral("belanja 200 kemarin"),
                                           .jaText = QStringLiteral("買い物 200 昨日"),
                                           .koText = QStringLiteral("쇼핑 200 어제"),
                                           .viText = QStringLiteral("mua sắm 200 hôm qua"),
                                           .zhHansText = QStringLiteral("购物 200 昨天"),
                                           .zhHantText = QStringLiteral("購物 200 昨天")});
}

// Shows income in the same form as spending: the amount has no plus sign, and only the word in
// front tells the two apart.
QString ChatTourStrings::exampleSalary(const FFLocalizations& l) {
    // 3000 is written without a thousands separator, whose form differs between languages, and
    // with the same digits in Hindi as elsewhere. The Chinese variants use different words here,
    // so Traditional can't be produced by converting the characters of the Simplified text.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("salary 3000"),
                                           .esText = QStringLiteral("salario 3000"),
                                           .frText = QStringLiteral("salaire 3000"),
                                           .hiText = QStringLiteral("वेतन 3000"),
                                           .idText = QStringLiteral("gaji 3000"),
                                           .jaText = QStringLiteral("給料 3000"),
                                           .koText = QStringLiteral("월급 3000"),
                                           .viText = QStringLiteral("lương 3000"),
                                           .zhHansText = QStringLiteral("工资 3000"),
                                           .zhHantText = QStringLiteral("薪水 3000")});
}

// Opens with "Or" because it reads on from typeTitle. If this step were shown first or alone, the
// word would have nothing to refer to, so a change in the order of the steps needs a look at this
// title as well.
QString ChatTourStrings::sayTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Or just say it"),
                                           .esText = QStringLiteral("O simplemente dilo"),
                                           .frText = QStringLiteral("Ou dis-le simplement"),
                                           .hiText = QStringLiteral("या बस बोल दें"),
                                           .idText = QStringLiteral("Atau ucapkan saja"),
                                           .jaText = QStringLiteral("話すだけでもOK"),
                                           .koText = QStringLiteral("아니면 말로 하세요"),
                                           .viText = QStringLiteral("Hoặc chỉ cần nói"),
                                           .zhHansText = QStringLiteral("或者直接说出来"),
                                           .zhHantText = QStringLiteral("或者直接說出來")});
}

// The text tells the user to tap the microphone, so it only makes sense while that button is in
// view and a tap is what starts recording. A change to press and hold would need new wording here.
QString ChatTourStrings::sayText(const FFLocalizations& l) {
    // French addresses the user as "tu" here and in the other tour texts, and Spanish likewise
    // uses the familiar form. A new text should keep to that, or the tone will change between one
    // step and the next.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tap the mic and say your transaction out loud."),
        .esText = QStringLiteral("Toca el micrófono y di tu transacción en voz alta."),
        .frText = QStringLiteral("Touche le micro et dis ta transaction à voix haute."),
        .hiText = QStringLiteral("माइक पर टैप करें और अपना लेनदेन बोलकर बताएँ।"),
        .idText = QStringLiteral("Ketuk mikrofon dan ucapkan transaksimu."),
        .jaText = QStringLiteral("マイクをタップして、取引を声で伝えましょう。"),
        .koText = QStringLiteral("마이크를 탭하고 거래 내용을 소리 내어 말해 보세요."),
        .viText = QStringLiteral("Chạm vào micro và nói to giao dịch của bạn."),
        .zhHansText = QStringLiteral("点按麦克风，大声说出你的交易。"),
        .zhHantText = QStringLiteral("點按麥克風，大聲說出你的交易。")});
}

// The third way in, again opening with "Or", so it belongs after the other two. The Japanese title
// repeats the ending of sayTitle on purpose of parallel wording, so change the two together.
QString ChatTourStrings::snapTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Or snap a receipt"),
                                           .esText = QStringLiteral("O fotografía un recibo"),
                                           .frText = QStringLiteral("Ou photographie un reçu"),
                                           .hiText = QStringLiteral("या रसीद की फ़ोटो लें"),
                                           .idText = QStringLiteral("Atau foto struknya"),
                                           .jaText = QStringLiteral("レシートを撮るだけでもOK"),
                                           .koText = QStringLiteral("아니면 영수증을 찍으세요"),
                                           .viText = QStringLiteral("Hoặc chụp hóa đơn"),
                                           .zhHansText = QStringLiteral("或者拍一张收据"),
                                           .zhHantText = QStringLiteral("或者拍一張收據")});
}

// Describes the result as well as the action: the photo is taken by the user, the details are read
// for them. It names receipts only and makes no promise about other pictures.
QString ChatTourStrings::snapText(const FFLocalizations& l) {
    // In Korean the particle after the name depends on its last sound: 가 follows a vowel, while a
    // name ending in a consonant would take 이. Replacing the name therefore means checking the
    // grammar around it, not just swapping the word.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Snap a photo of a receipt and Dovra reads the details."),
        .esText = QStringLiteral("Haz una foto de un recibo y Dovra leerá los detalles."),
        .frText = QStringLiteral("Prends un reçu en photo et Dovra en lit les détails."),
        .hiText = QStringLiteral("रसीद की फ़ोटो लें और Dovra विवरण पढ़ लेगा।"),
        .idText = QStringLiteral("Foto struk dan Dovra akan membaca detailnya."),
        .jaText = QStringLiteral("レシートを撮影すると、Dovraが内容を読み取ります。"),
        .koText = QStringLiteral("영수증 사진을 찍으면 Dovra가 내용을 읽어요."),
        .viText = QStringLiteral("Chụp ảnh hóa đơn và Dovra sẽ đọc các chi tiết."),
        .zhHansText = QStringLiteral("拍下收据，Dovra 会读取其中的细节。"),
        .zhHantText = QStringLiteral("拍下收據，Dovra 會讀取其中的細節。")});
}

// Unlike sayTitle and snapTitle, this title doesn't begin with "Or", so it can stand without an
// earlier step before it.
QString ChatTourStrings::askTitle(const FFLocalizations& l) {
    // The name stays in Latin letters in all ten texts. Chinese sets it off from the neighbouring
    // characters with spaces, while Japanese and Korean attach their particles directly, so the
    // spacing differs deliberately between the languages.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Ask Dovra anything"),
                                           .esText = QStringLiteral("Pregúntale lo que quieras a Dovra"),
                                           .frText = QStringLiteral("Demande tout à Dovra"),
                                           .hiText = QStringLiteral("Dovra से कुछ भी पूछें"),
                                           .idText = QStringLiteral("Tanyakan apa saja ke Dovra"),
                                           .jaText = QStringLiteral("Dovraに何でも聞いてみよう"),
                                           .koText = QStringLiteral("Dovra에게 무엇이든 물어보세요"),
                                           .viText = QStringLiteral("Hỏi Dovra bất cứ điều gì"),
                                           .zhHansText = QStringLiteral("向 Dovra 提任何问题"),
                                           .zhHantText = QStringLiteral("向 Dovra 提任何問題")});
}

// "Tap one" means one of the questions, which the text itself doesn't list, so it has to appear
// beside them. It also says that a tap puts the question into the box, not that it sends it; the
// chips have to behave that way for the text to hold.
QString ChatTourStrings::askText(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This box answers questions too. Tap one to drop it in or type your own question."),
        .esText = QStringLiteral("Este cuadro también responde preguntas. Toca una para añadirla o escribe la tuya."),
        .frText = QStringLiteral("Ce champ répond aussi aux questions. Touche-en une pour l'insérer ou écris la tienne."),
        .hiText = QStringLiteral("यह बॉक्स सवालों के जवाब भी देता है। किसी एक पर टैप करें या अपना सवाल लिखें।"),
        .idText = QStringLiteral("Kotak ini juga menjawab pertanyaan. Ketuk salah satu atau ketik pertanyaanmu sendiri."),
        .jaText = QStringLiteral("この欄は質問にも答えます。タップして入れるか、自分で質問を入力してください。"),
        .koText = QStringLiteral("이 입력창은 질문에도 답해요. 하나를 탭해 넣거나 직접 질문을 입력하세요."),
        .viText = QStringLiteral("Ô này cũng trả lời câu hỏi. Chạm vào một câu để thêm hoặc tự nhập câu hỏi."),
        .zhHansText = QStringLiteral("这个输入框也能回答问题。点一个问题填入，或输入你自己的问题。"),
        .zhHantText = QStringLiteral("這個輸入框也能回答問題。點一個問題填入，或輸入你自己的問題。")});
}

// A short acknowledgement without a full stop, fit for a button. It names no step, so the same
// label would suit another hint.
QString ChatTourStrings::gotIt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Got it"),
                                           .esText = QStringLiteral("Entendido"),
                                           .frText = QStringLiteral("Compris"),
                                           .hiText = QStringLiteral("समझ गया"),
                                           .idText = QStringLiteral("Mengerti"),
                                           .jaText = QStringLiteral("わかった"),
                                           .koText = QStringLiteral("알겠어요"),
                                           .viText = QStringLiteral("Đã hiểu"),
                                           .zhHansText = QStringLiteral("知道了"),
                                           .zhHantText = QStringLiteral("知道了")});
}

// Written in the first person, because here the user is speaking. The tour's instructions address
// the user instead, so the two kinds of text shouldn't be brought to one form.
QString ChatTourStrings::recurringQuestion(const FFLocalizations& l) {
    // By the wording of askText a tapped question lands in the message box, so each translation is
    // a complete question that can be sent unchanged. Spanish keeps its opening mark and French
    // its space before the question mark.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("What recurring payments do I have each month?"),
        .esText = QStringLiteral("¿Qué pagos recurrentes tengo cada mes?"),
        .frText = QStringLiteral("Quels paiements récurrents ai-je chaque mois ?"),
        .hiText = QStringLiteral("हर महीने मेरे कौन-कौन से आवर्ती भुगतान हैं?"),
        .idText = QStringLiteral("Pembayaran rutin apa saja yang kumiliki setiap bulan?"),
        .jaText = QStringLiteral("毎月の定期的な支払いは何がありますか？"),
        .koText = QStringLiteral("매달 나가는 정기 결제는 무엇이 있나요?"),
        .viText = QStringLiteral("Mỗi tháng tôi có những khoản thanh toán định kỳ nào?"),
        .zhHansText = QStringLiteral("我每个月有哪些定期付款？"),
        .zhHantText = QStringLiteral("我每個月有哪些定期付款？")});
}

// Also the user's own words, but about the app and not about their entries: it names no month,
// wallet or amount, so it makes sense even before anything has been logged.
QString ChatTourStrings::capabilityQuestion(const FFLocalizations& l) {
    // The name is part of the question in every language, with the particle or preposition that
    // its grammar needs, such as 로 in Korean. For that reason it is written out in the ten texts
    // and not inserted through a placeholder.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("What can I do with Dovra?"),
                                           .esText = QStringLiteral("¿Qué puedo hacer con Dovra?"),
                                           .frText = QStringLiteral("Que puis-je faire avec Dovra ?"),
                                           .hiText = QStringLiteral("मैं Dovra के साथ क्या कर सकता हूँ?"),
                                           .idText = QStringLiteral("Apa yang bisa kulakukan dengan Dovra?"),
                                           .jaText = QStringLiteral("Dovraで何ができますか？"),
                                           .koText = QStringLiteral("Dovra로 무엇을 할 수 있나요?"),
                                           .viText = QStringLiteral("Tôi có thể làm gì với Dovra?"),
                                           .zhHansText = QStringLiteral("我可以用 Dovra 做什么？"),
                                           .zhHantText = QStringLiteral("我可以用 Dovra 做什麼？")});
}
