/*
 * Supplies what the assistant says in the chat: the greeting, its short answers, and the notices
 * about entries that failed or wait for a connection. Each method fills a table with ten wordings
 * and lets getVariableText on the given localizations pick the one to return. No method takes a
 * count or a name, so the wordings are fixed and can be shown as they come. The choice of text
 * lies entirely with the caller, and several look alike while promising different things: that an
 * entry will be added, that it will be retried, or that it was not kept.
 */
#include "l10n/chat_strings.h"

#include "kivo/internationalization/variable_texts.h"

// First words of the assistant, which lead straight to adding a transaction. Nothing in the
// wording depends on the user or the time of day.
QString ChatStrings::greeting(const FFLocalizations& l) {
    // The waving hand lies outside the basic Unicode plane, so it takes two QChar units in a
    // QString. Code that cuts or counts this text by index can split it in half; the same goes for
    // the camera and microphone signs further down.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Hello!👋 Let's start adding your transaction here!"),
        .esText = QStringLiteral("¡Hola!👋 ¡Empecemos a añadir tus transacciones aquí!"),
        .frText = QStringLiteral("Bonjour !👋 Commençons à ajouter tes transactions ici !"),
        .hiText = QStringLiteral("नमस्ते!👋 आइए यहाँ अपना लेनदेन जोड़ना शुरू करें!"),
        .idText = QStringLiteral("Halo!👋 Yuk mulai tambahkan transaksimu di sini!"),
        .jaText = QStringLiteral("こんにちは！👋 ここで取引を追加していきましょう！"),
        .koText = QStringLiteral("안녕하세요!👋 여기에서 거래를 추가해 보세요!"),
        .viText = QStringLiteral("Xin chào!👋 Hãy bắt đầu thêm giao dịch của bạn tại đây!"),
        .zhHansText = QStringLiteral("你好！👋 从这里开始添加你的交易吧！"),
        .zhHantText = QStringLiteral("你好！👋 從這裡開始新增你的交易吧！")});
}

// Written as something already done ("Opened the ..."), so it is true only once the page has
// really been opened. Shown before that, or when opening did not succeed, it would tell the user
// something false.
QString ChatStrings::recurringPageOpened(const FFLocalizations& l) {
    // Spanish, French and Indonesian name the assistant as the one who opened the page ("Te abrí",
    // "J'ai ouvert", "kubuka"), while English leaves the subject out.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Opened the recurring transaction page for you."),
        .esText = QStringLiteral("Te abrí la página de transacciones recurrentes."),
        .frText = QStringLiteral("J'ai ouvert la page des transactions récurrentes pour toi."),
        .hiText = QStringLiteral("आपके लिए आवर्ती लेनदेन का पेज खोल दिया है।"),
        .idText = QStringLiteral("Halaman transaksi berulang sudah kubuka untukmu."),
        .jaText = QStringLiteral("定期取引のページを開きました。"),
        .koText = QStringLiteral("반복 거래 페이지를 열어 드렸어요."),
        .viText = QStringLiteral("Đã mở trang giao dịch định kỳ cho bạn."),
        .zhHansText = QStringLiteral("已为你打开定期交易页面。"),
        .zhHantText = QStringLiteral("已為你打開定期交易頁面。")});
}

// Puts the trouble down to the input and offers two ways on: manual input now, and the support
// team if it keeps happening. ChatMediaStrings::serverIssues also points to manual input but
// blames the server and does not mention support, so the two should not be exchanged.
QString ChatStrings::manualEntryPrompt(const FFLocalizations& l) {
    // Where a wording is split, the space before the break is part of the text: "in " and "the
    // meantime" join to "in the meantime". The two halves of the Japanese text meet at a full stop
    // without a space, as Japanese is written.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("There seems to be an issue with the input. You can use the manual input feature in "
                                 "the meantime. Please contact our support team if the problem persists."),
        .esText = QStringLiteral("Parece que hay un problema con la entrada. Mientras tanto puedes usar la entrada "
                                 "manual. Contacta con nuestro equipo de soporte si el problema continúa."),
        .frText = QStringLiteral("Il semble y avoir un problème avec la saisie. Tu peux utiliser la saisie manuelle "
                                 "en attendant. Contacte notre support si le problème persiste."),
        .hiText = QStringLiteral("इनपुट में कोई समस्या लगती है। तब तक आप मैन्युअल इनपुट का उपयोग कर सकते हैं। "
                                 "समस्या बनी रहे तो हमारी सहायता टीम से संपर्क करें।"),
        .idText = QStringLiteral("Sepertinya ada masalah dengan input. Sementara itu kamu bisa memakai input manual. "
                                 "Hubungi tim dukungan kami jika masalah berlanjut."),
        .jaText = QStringLiteral("入力に問題があるようです。その間は手動入力をご利用ください。"
                                 "問題が続く場合はサポートチームにご連絡ください。"),
        .koText = QStringLiteral("입력에 문제가 있는 것 같아요. 그동안 수동 입력을 사용할 수 있어요. "
                                 "문제가 계속되면 지원팀에 문의해 주세요."),
        .viText = QStringLiteral("Có vẻ đã xảy ra sự cố với dữ liệu nhập. Trong lúc này bạn có thể nhập thủ công. "
                                 "Hãy liên hệ đội hỗ trợ nếu sự cố vẫn tiếp diễn."),
        .zhHansText = QStringLiteral("输入似乎出了点问题。你可以先使用手动输入。如果问题持续，请联系我们的支持团队。"),
        .zhHantText = QStringLiteral("輸入似乎出了點問題。你可以先使用手動輸入。如果問題持續，請聯絡我們的支援團隊。")});
}

// Short label for the feature that manualEntryPrompt describes in a sentence. Several languages
// use the same words in both, such as "Saisie manuelle" in French and 手动输入 in Simplified Chinese,
// so a new name has to be carried over to the prompt.
QString ChatStrings::manualEntry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Manual entry"),
                                           .esText = QStringLiteral("Entrada manual"),
                                           .frText = QStringLiteral("Saisie manuelle"),
                                           .hiText = QStringLiteral("मैन्युअल प्रविष्टि"),
                                           .idText = QStringLiteral("Input manual"),
                                           .jaText = QStringLiteral("手動入力"),
                                           .koText = QStringLiteral("수동 입력"),
                                           .viText = QStringLiteral("Nhập thủ công"),
                                           .zhHansText = QStringLiteral("手动输入"),
                                           .zhHantText = QStringLiteral("手動輸入")});
}

// Says plainly that the transaction was not saved and asks for another try. It should be shown
// only when that is certain: if the entry was stored after all, a user who follows the advice ends
// up with it twice.
QString ChatStrings::transactionSaveFailed(const FFLocalizations& l) {
    // The Vietnamese text is split inside the pronoun "chúng tôi", so the space after "chúng" has
    // to survive any rewrapping of these lines.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Something went wrong and this transaction was not saved. Please try again, and "
                                 "contact us if it keeps happening."),
        .esText = QStringLiteral("Algo salió mal y esta transacción no se guardó. Inténtalo de nuevo y contáctanos si "
                                 "vuelve a pasar."),
        .frText = QStringLiteral("Un problème est survenu et cette transaction n'a pas été enregistrée. Réessaie, et "
                                 "contacte-nous si cela se reproduit."),
        .hiText = QStringLiteral("कुछ गड़बड़ हो गई और यह लेनदेन सहेजा नहीं गया। कृपया फिर से कोशिश करें, और बार-बार "
                                 "होने पर हमसे संपर्क करें।"),
        .idText = QStringLiteral("Terjadi kesalahan dan transaksi ini tidak tersimpan. Coba lagi, dan hubungi kami "
                                 "jika terus terjadi."),
        .jaText = QStringLiteral("問題が発生したため、この取引は保存されませんでした。もう一度お試しください。"
                                 "繰り返し起こる場合はご連絡ください。"),
        .koText = QStringLiteral("문제가 생겨 이 거래가 저장되지 않았어요. 다시 시도해 주시고, 계속되면 저희에게 "
                                 "문의해 주세요."),
        .viText = QStringLiteral("Đã xảy ra lỗi và giao dịch này chưa được lưu. Vui lòng thử lại và liên hệ với chúng "
                                 "tôi nếu lỗi vẫn tiếp diễn."),
        .zhHansText = QStringLiteral("出了点问题，这笔交易没有保存。请再试一次，如果反复出现请联系我们。"),
        .zhHantText = QStringLiteral("出了點問題，這筆交易沒有儲存。請再試一次，如果反覆出現請聯絡我們。")});
}

// Says that the request took too long and nothing about whether a transaction was saved, because
// running out of time does not by itself show what became of the work. transactionSaveFailed makes
// that stronger statement, so it is no replacement here.
QString ChatStrings::aiTimeout(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("That took too long to go through. Please try again."),
        .esText = QStringLiteral("Eso tardó demasiado. Inténtalo de nuevo."),
        .frText = QStringLiteral("Cela a pris trop de temps. Réessaie."),
        .hiText = QStringLiteral("इसमें बहुत समय लग गया। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Prosesnya terlalu lama. Coba lagi."),
        .jaText = QStringLiteral("処理に時間がかかりすぎました。もう一度お試しください。"),
        .koText = QStringLiteral("처리 시간이 너무 오래 걸렸어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Việc này mất quá nhiều thời gian. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("处理时间太长了，请再试一次。"),
        .zhHantText = QStringLiteral("處理時間太長了，請再試一次。")});
}

// Admits that the search found nothing, without claiming that the entry was deleted. It speaks of
// an entry and not of a transaction, and gives no hint for a next step, so the user has to
// describe the entry anew.
QString ChatStrings::entryNotFound(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("I couldn't find that entry."),
                                           .esText = QStringLiteral("No encontré esa entrada."),
                                           .frText = QStringLiteral("Je n'ai pas trouvé cette entrée."),
                                           .hiText = QStringLiteral("मुझे वह प्रविष्टि नहीं मिली।"),
                                           .idText = QStringLiteral("Aku tidak menemukan entri itu."),
                                           .jaText = QStringLiteral("その記録が見つかりませんでした。"),
                                           .koText = QStringLiteral("해당 항목을 찾지 못했어요."),
                                           .viText = QStringLiteral("Mình không tìm thấy mục đó."),
                                           .zhHansText = QStringLiteral("我找不到那条记录。"),
                                           .zhHantText = QStringLiteral("我找不到那筆記錄。")});
}

// First of three texts about messages sent without a connection. It covers the normal case: the
// message is kept and will be added later, so the user need not do anything. It gives no time,
// just the return of the connection as the condition.
QString ChatStrings::pendingWaitingReply(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("I'll add this once you're back online."),
        .esText = QStringLiteral("Lo añadiré cuando vuelvas a tener conexión."),
        .frText = QStringLiteral("Je l’ajouterai dès que vous serez de nouveau en ligne."),
        .hiText = QStringLiteral("जब आप फिर से ऑनलाइन होंगे, मैं इसे जोड़ दूँगा।"),
        .idText = QStringLiteral("Aku akan menambahkannya begitu kamu online lagi."),
        .jaText = QStringLiteral("オンラインに戻ったら追加します。"),
        .koText = QStringLiteral("다시 온라인이 되면 추가할게요."),
        .viText = QStringLiteral("Mình sẽ thêm khoản này khi bạn có mạng trở lại."),
        .zhHansText = QStringLiteral("等你重新联网后，我会添加这条记录。"),
        .zhHantText = QStringLiteral("等你重新連線後，我會新增這筆記錄。")});
}

// For an entry that could not be added but is still to be retried. It promises another attempt on
// reconnecting, so it would mislead for an entry that has been given up. Compared with
// pendingWaitingReply it reports a failure, which is why it opens with a warning sign.
QString ChatStrings::pendingFailedReply(const FFLocalizations& l) {
    // The sign at the start is two characters, the warning symbol and a variation selector that
    // asks for its coloured emoji form. With the space behind it, the words begin at index 3 in
    // all ten texts. An editor that drops the invisible selector may turn the sign into a plain
    // black and white one.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("⚠️ Couldn't add this offline. It will retry when you're back online."),
        .esText = QStringLiteral("⚠️ No se pudo añadir sin conexión. Se reintentará al reconectar."),
        .frText = QStringLiteral("⚠️ Impossible d'ajouter hors ligne. Réessai à la reconnexion."),
        .hiText = QStringLiteral("⚠️ ऑफ़लाइन में नहीं जोड़ा जा सका। ऑनलाइन होने पर पुनः प्रयास होगा।"),
        .idText = QStringLiteral("⚠️ Tidak bisa menambahkan ini saat offline. Akan dicoba lagi begitu kamu online."),
        .jaText = QStringLiteral("⚠️ オフラインでは追加できません。オンライン復帰後に再試行します。"),
        .koText = QStringLiteral("⚠️ 오프라인에서 추가할 수 없습니다. 온라인이 되면 다시 시도합니다."),
        .viText = QStringLiteral("⚠️ Không thể thêm khi ngoại tuyến. Sẽ thử lại khi bạn có mạng."),
        .zhHansText = QStringLiteral("⚠️ 离线时无法添加，联网后将重试。"),
        .zhHantText = QStringLiteral("⚠️ 離線時無法新增，連線後將重試。")});
}

// A label and not a sentence, so it has no full stop. It says that there is a photo but nothing
// about its content or state.
QString ChatStrings::pendingPhoto(const FFLocalizations& l) {
    // The camera sign and the space are repeated in each wording and not added by code, so a
    // different sign means ten edits. The sign counts as two units, which makes "📷 Photo" eight
    // units long and not seven.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("📷 Photo"),
        .esText = QStringLiteral("📷 Foto"),
        .frText = QStringLiteral("📷 Photo"),
        .hiText = QStringLiteral("📷 फ़ोटो"),
        .idText = QStringLiteral("📷 Foto"),
        .jaText = QStringLiteral("📷 写真"),
        .koText = QStringLiteral("📷 사진"),
        .viText = QStringLiteral("📷 Ảnh"),
        .zhHansText = QStringLiteral("📷 照片"),
        .zhHantText = QStringLiteral("📷 照片")});
}

// Counterpart of pendingPhoto for recordings, built the same way with a sign, a space and a noun.
// The two should keep the same pattern so that they look alike side by side.
QString ChatStrings::pendingVoiceNote(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("🎤 Voice note"),
        .esText = QStringLiteral("🎤 Nota de voz"),
        .frText = QStringLiteral("🎤 Note vocale"),
        .hiText = QStringLiteral("🎤 वॉइस नोट"),
        .idText = QStringLiteral("🎤 Catatan suara"),
        .jaText = QStringLiteral("🎤 音声メモ"),
        .koText = QStringLiteral("🎤 음성 메모"),
        .viText = QStringLiteral("🎤 Ghi âm"),
        .zhHansText = QStringLiteral("🎤 语音"),
        .zhHantText = QStringLiteral("🎤 語音")});
}

// The opposite of pendingWaitingReply: the message could not be kept, so nothing will be sent
// later on its own and the user has to try again. Showing one of the pending texts in this case
// would lead the user to wait for an entry that does not arrive.
QString ChatStrings::notQueued(const FFLocalizations& l) {
    // The wordings speak of a message and not of a transaction, so they fit typed text as well as
    // a photo or a voice note. The Japanese and both Chinese texts add that it was to be kept for
    // sending later, which the English leaves implied.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't keep this message for later. Please try again."),
        .esText = QStringLiteral("No se pudo guardar este mensaje para más tarde. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de garder ce message pour plus tard. Réessaie."),
        .hiText = QStringLiteral("यह संदेश बाद के लिए सहेजा नहीं जा सका। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Pesan ini tidak bisa disimpan untuk nanti. Coba lagi ya."),
        .jaText = QStringLiteral("このメッセージを後で送るために保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("이 메시지를 나중을 위해 저장하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu tin nhắn này để gửi sau. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存这条消息以便稍后发送，请重试。"),
        .zhHantText = QStringLiteral("無法保存這則訊息以便稍後傳送，請再試一次。")});
}
