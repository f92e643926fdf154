/*
 * Supplies the texts of an example entry and its failure notices, each chosen from ten
 * translations held side by side in a VariableTexts that getVariableText resolves for l. Two
 * methods return the chosen text as it is. The other three treat it as a format and put the
 * caller's string where %1 stands, so word order and punctuation stay with the translation. The
 * class holds no state and the methods may be called in any order, but exampleWords is meant to
 * feed tryPrompt: the caller adds an amount to the words and passes the whole entry on.
 */
#include "l10n/onboarding_entry_strings.h"

// The trailing space is part of the value, since the amount is put straight after it: "dinner "
// and "20" give "dinner 20". The Japanese text has no space on purpose, giving "夕食20". Trimming
// these strings, or adding a separator at the call, would change the example the user is asked to
// type.
QString OnboardingEntryStrings::exampleWords(const FFLocalizations& l) {
    // Designated initializers must follow the order in which VariableTexts declares its fields, so
    // a new language goes in at its declared place. A field that is left out is no compile error;
    // it just stays at its default.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("dinner "),
        .esText = QStringLiteral("cena "),
        .frText = QStringLiteral("dîner "),
        .hiText = QStringLiteral("रात का खाना "),
        .idText = QStringLiteral("makan malam "),
        .jaText = QStringLiteral("夕食"),
        .koText = QStringLiteral("저녁 "),
        .viText = QStringLiteral("bữa tối "),
        .zhHansText = QStringLiteral("晚餐 "),
        .zhHantText = QStringLiteral("晚餐 ")});
}

// The entry is shown exactly as given, so it should be the same text the user is expected to type,
// amount included. The quotation marks belong to the format; an entry that brings its own would be
// quoted twice.
QString OnboardingEntryStrings::tryPrompt(const QString& entry, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Try entering \"%1\""),
        .esText = QStringLiteral("Intenta ingresar \"%1\""),
        .frText = QStringLiteral("Essayez d’entrer \"%1\""),
        .hiText = QStringLiteral("\"%1\" दर्ज करने का प्रयास करें"),
        .idText = QStringLiteral("Coba ketik \"%1\""),
        .jaText = QStringLiteral("「%1」を試しに入力してみてください"),
        .koText = QStringLiteral("\"%1\"을 입력해 보세요"),
        .viText = QStringLiteral("Hãy thử nhập \"%1\""),
        .zhHansText = QStringLiteral("试着输入 “%1”"),
        .zhHantText = QStringLiteral("試著輸入「%1」")});
    // With a single arg call the inserted entry is not searched for markers, so an entry holding a
    // percent sign, such as "tip 10%", comes out unchanged. A second arg chained after this one
    // would also look inside the inserted entry.
    return format.arg(entry);
}

// The text makes a promise about behaviour, that the example goes away on continuing and the
// wallet starts empty. Nothing here carries that out, so a change to the removal needs a change to
// all ten sentences.
QString OnboardingEntryStrings::exampleNote(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This was just an example: it is removed when you continue, so your wallet starts empty."),
        .esText = QStringLiteral("Esto fue solo un ejemplo: se elimina al continuar, así tu billetera empieza vacía."),
        .frText = QStringLiteral("Ce n'était qu'un exemple : il est supprimé quand vous continuez, votre portefeuille "
                                 "démarre donc vide."),
        .hiText = QStringLiteral("यह सिर्फ़ एक उदाहरण था: आगे बढ़ने पर यह हटा दिया जाता है, इसलिए आपका वॉलेट खाली शुरू होता है।"),
        .idText = QStringLiteral("Ini hanya contoh: akan dihapus saat kamu lanjut, jadi dompetmu mulai kosong."),
        .jaText = QStringLiteral("これはお試しの例です。続けると削除され、ウォレットは空の状態から始まります。"),
        .koText = QStringLiteral("이건 예시일 뿐이에요. 계속하면 삭제되어 지갑은 비어 있는 상태로 시작해요."),
        .viText = QStringLiteral("Đây chỉ là ví dụ: nó sẽ bị xóa khi bạn tiếp tục, nên ví của bạn bắt đầu trống."),
        .zhHansText = QStringLiteral("这只是一个示例：继续后会被删除，你的钱包将从空白开始。"),
        .zhHantText = QStringLiteral("這只是一個範例：繼續後會被刪除，你的錢包將從空白開始。")});
}

// The address is neither checked nor formatted here. An empty one leaves a gap in the sentence, as
// arg then replaces %1 with nothing.
QString OnboardingEntryStrings::locationBlocked(const QString& supportEmail, const FFLocalizations& l) {
    // Adjacent literals are joined at compile time with nothing between them, so the space before
    // a line break in the source is the one the user sees. The Japanese and simplified Chinese
    // texts break in the middle of a phrase and rightly have no space there. Each translation
    // needs its own %1, or the address would be missing in that language only.
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unfortunately, our AI is blocked in your location. Please consider using a VPN or email "
                                 "us at %1."),
        .esText = QStringLiteral("Desafortunadamente, nuestra IA está bloqueada en tu ubicación. Considera usar una VPN si "
                                 "deseas acceder a nuestro servicio de IA o envíanos un correo a %1."),
        .frText = QStringLiteral("Malheureusement, notre IA est bloquée dans votre région. Veuillez envisager d'utiliser un "
                                 "VPN pour accéder à notre service d'IA ou envoyez-nous un e-mail à %1."),
        .hiText = QStringLiteral("दुर्भाग्यवश, हमारी एआई आपकी लोकेशन पर ब्लॉक है। कृपया हमारी एआई सेवा का उपयोग करने के लिए VPN "
                                 "का उपयोग करने पर विचार करें या हमें %1 पर ईमेल करें।"),
        .idText = QStringLiteral("Sayangnya, AI kami diblokir di lokasimu. Pertimbangkan memakai VPN atau kirim email ke "
                                 "kami di %1."),
        .jaText = QStringLiteral("申し訳ありませんが、お住まいの地域では当社のAIがブロックされています。AIサービスをご利用になりたい"
                                 "場合は、VPNの使用をご検討いただくか、%1 までご連絡ください。"),
        .koText = QStringLiteral("죄송하지만, 현재 귀하의 지역에서는 저희 AI 서비스가 차단되어 있습니다. AI 서비스를 이용하시려면 "
                                 "VPN을 사용해 보시거나 %1로 이메일을 보내주세요."),
        .viText = QStringLiteral("Rất tiếc, AI của chúng tôi bị chặn tại khu vực của bạn. Vui lòng cân nhắc sử dụng VPN nếu "
                                 "bạn muốn truy cập dịch vụ AI của chúng tôi hoặc gửi email đến %1."),
        .zhHansText = QStringLiteral("很抱歉，我们的 AI 在您所在的位置被屏蔽。如果您想使用我们的 AI 服务，请考虑使用 VPN，或发送"
                                     "邮件至 %1。"),
        .zhHantText = QStringLiteral("很抱歉，我們的 AI 在您所在的位置被封鎖。若您想使用我們的 AI 服務，請考慮使用 VPN，或來信至 "
                                     "%1。")});
    return format.arg(supportEmail);
}

// The wording names no particular cause and asks the user to try again later, which fits a passing
// failure. A lasting refusal is what locationBlocked is worded for, where trying again from the
// same place would not help.
QString OnboardingEntryStrings::serverIssues(const QString& supportEmail, const FFLocalizations& l) {
    const QString format = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("We're currently experiencing some server issues. Please come back later and try again or "
                                 "send us an email at %1 for more information."),
        .esText = QStringLiteral("Actualmente estamos experimentando problemas con el servidor. Por favor, vuelve más tarde "
                                 "e inténtalo de nuevo o envíanos un correo a %1 para más información."),
        .frText = QStringLiteral("Nous rencontrons actuellement des problèmes de serveur. Veuillez réessayer plus tard ou "
                                 "envoyez-nous un email à %1 pour plus d’informations."),
        .hiText = QStringLiteral("हम वर्तमान में सर्वर की कुछ समस्याओं का सामना कर रहे हैं। कृपया बाद में वापस आएं और फिर से प्रयास "
                                 "करें या अधिक जानकारी के लिए हमें %1 पर ईमेल करें।"),
        .idText = QStringLiteral("Saat ini kami sedang mengalami gangguan server. Coba lagi nanti atau kirim email ke kami "
                                 "di %1 untuk informasi lebih lanjut."),
        .jaText = QStringLiteral("現在サーバーに問題が発生しています。しばらくしてから再度お試しいただくか、詳細は %1 までメール"
                                 "でお問い合わせください。"),
        .koText = QStringLiteral("현재 서버에 문제가 발생하고 있습니다. 잠시 후 다시 시도하시거나 자세한 내용은 %1 으로 이메일을 "
                                 "보내주세요."),
        .viText = QStringLiteral("Hiện tại chúng tôi đang gặp sự cố với máy chủ. Vui lòng quay lại sau và thử lại, hoặc gửi "
                                 "email cho chúng tôi tại %1 để biết thêm thông tin."),
        .zhHansText = QStringLiteral("我们目前遇到了一些服务器问题。请稍后再试，或发送邮件至 %1 了解更多信息。"),
        .zhHantText = QStringLiteral("我們目前遇到一些伺服器問題。請稍後再試，或發送電子郵件至 %1 以了解更多資訊。")});
    // The address takes the place of %1 wherever the language has it: near the end in English, but
    // before the closing verb in Hindi, Japanese and Korean. This is why it is not simply
    // appended.
    return format.arg(supportEmail);
}
