/*
 * Supplies the finished sentences the chat shows around recording a voice note and sending a
 * receipt photo. Each method builds a VariableTexts table with its ten wordings and hands it to
 * getVariableText on the given localizations, which yields the one string that is returned. The
 * methods share no state and do not call one another, so they need no particular order. The
 * wordings stand in the code as plain characters, so it has to stay saved as UTF-8. Another
 * language would need a further field in each of these tables, since no text is loaded from
 * elsewhere.
 */
#include "l10n/chat_media_strings.h"

#include "kivo/internationalization/variable_texts.h"

// States that access is needed without saying whether it was refused. recordPermissionMissing is
// the text that says the user has not given it, so the two are not interchangeable.
QString ChatMediaStrings::microphonePermissionRequired(const FFLocalizations& l) {
    // The fields are designated initializers, which standard C++20 accepts only in the order
    // VariableTexts declares them, so a further wording goes in at its declared place. A field
    // left out still compiles and holds just its default, so such a gap shows up only when the app
    // runs in that language.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Microphone permission is required to record audio."),
        .esText = QStringLiteral("Se necesita permiso del micrófono para grabar audio."),
        .frText = QStringLiteral("L'autorisation du micro est nécessaire pour enregistrer de l'audio."),
        .hiText = QStringLiteral("ऑडियो रिकॉर्ड करने के लिए माइक्रोफ़ोन की अनुमति ज़रूरी है।"),
        .idText = QStringLiteral("Izin mikrofon diperlukan untuk merekam audio."),
        .jaText = QStringLiteral("音声を録音するにはマイクの許可が必要です。"),
        .koText = QStringLiteral("오디오를 녹음하려면 마이크 권한이 필요해요."),
        .viText = QStringLiteral("Cần quyền truy cập micrô để ghi âm."),
        .zhHansText = QStringLiteral("录音需要麦克风权限。"),
        .zhHantText = QStringLiteral("錄音需要麥克風權限。")});
}

// Speaks to the user directly in English, Spanish and French, and there in the familiar form ("No
// has dado", "Tu n'as pas"). The other Spanish and French texts of this class that address the
// user keep to the same form, and a new one should too. The Japanese wording is passive and names
// nobody.
QString ChatMediaStrings::recordPermissionMissing(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You have not provided permission to record audio."),
        .esText = QStringLiteral("No has dado permiso para grabar audio."),
        .frText = QStringLiteral("Tu n'as pas autorisé l'enregistrement audio."),
        .hiText = QStringLiteral("आपने ऑडियो रिकॉर्ड करने की अनुमति नहीं दी है।"),
        .idText = QStringLiteral("Kamu belum memberi izin untuk merekam audio."),
        .jaText = QStringLiteral("音声の録音が許可されていません。"),
        .koText = QStringLiteral("오디오 녹음 권한을 허용하지 않았어요."),
        .viText = QStringLiteral("Bạn chưa cấp quyền ghi âm."),
        .zhHansText = QStringLiteral("你尚未授予录音权限。"),
        .zhHantText = QStringLiteral("你尚未授予錄音權限。")});
}

// Concerns the device and not the permission: granting access would change nothing here, so the
// text asks for no action and suggests no second try.
QString ChatMediaStrings::noMicrophone(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No microphone found on this device."),
        .esText = QStringLiteral("No se encontró ningún micrófono en este dispositivo."),
        .frText = QStringLiteral("Aucun micro trouvé sur cet appareil."),
        .hiText = QStringLiteral("इस डिवाइस पर कोई माइक्रोफ़ोन नहीं मिला।"),
        .idText = QStringLiteral("Tidak ada mikrofon di perangkat ini."),
        .jaText = QStringLiteral("このデバイスにはマイクがありません。"),
        .koText = QStringLiteral("이 기기에서 마이크를 찾을 수 없어요."),
        .viText = QStringLiteral("Không tìm thấy micrô trên thiết bị này."),
        .zhHansText = QStringLiteral("此设备上没有找到麦克风。"),
        .zhHantText = QStringLiteral("此裝置上找不到麥克風。")});
}

// Heading that belongs with audioTooLongMessage. It carries no number and no advice, because both
// are in the message.
QString ChatMediaStrings::audioTooLongTitle(const FFLocalizations& l) {
    // Headings, not sentences, hence no full stop in any of the ten.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Audio duration too long"),
                                           .esText = QStringLiteral("Audio demasiado largo"),
                                           .frText = QStringLiteral("Audio trop long"),
                                           .hiText = QStringLiteral("ऑडियो बहुत लंबा है"),
                                           .idText = QStringLiteral("Durasi audio terlalu panjang"),
                                           .jaText = QStringLiteral("音声が長すぎます"),
                                           .koText = QStringLiteral("오디오가 너무 길어요"),
                                           .viText = QStringLiteral("Âm thanh quá dài"),
                                           .zhHansText = QStringLiteral("音频时间过长"),
                                           .zhHantText = QStringLiteral("音訊時間過長")});
}

// The limit of 60 seconds is typed into each of the ten wordings and is not taken from a constant.
// If the recorder's limit changes, all ten have to be edited by hand, or the user is told a length
// that does not match.
QString ChatMediaStrings::audioTooLongMessage(const FFLocalizations& l) {
    // Long wordings are split into adjacent literals, which the compiler joins with nothing in
    // between. The space before a break therefore has to stay inside the quotes: "60 seconds and "
    // followed by "try again." gives "and try again.", and without it the words would run
    // together.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The audio recording is too long. Please ensure the recording is within 60 seconds and "
                                 "try again."),
        .esText = QStringLiteral("La grabación es demasiado larga. Asegúrate de que dure menos de 60 segundos e "
                                 "inténtalo de nuevo."),
        .frText = QStringLiteral("L'enregistrement est trop long. Veille à ce qu'il dure moins de 60 secondes et "
                                 "réessaie."),
        .hiText = QStringLiteral("ऑडियो रिकॉर्डिंग बहुत लंबी है। कृपया रिकॉर्डिंग 60 सेकंड के भीतर रखें और फिर से "
                                 "कोशिश करें।"),
        .idText = QStringLiteral("Rekaman audio terlalu panjang. Pastikan rekaman tidak lebih dari 60 detik lalu coba "
                                 "lagi."),
        .jaText = QStringLiteral("録音が長すぎます。60秒以内で録音してもう一度お試しください。"),
        .koText = QStringLiteral("녹음이 너무 길어요. 60초 이내로 녹음한 뒤 다시 시도해 주세요."),
        .viText = QStringLiteral("Bản ghi âm quá dài. Hãy ghi âm trong vòng 60 giây rồi thử lại."),
        .zhHansText = QStringLiteral("录音太长。请确保录音在 60 秒以内，然后重试。"),
        .zhHantText = QStringLiteral("錄音太長。請確保錄音在 60 秒以內，然後再試一次。")});
}

QString ChatMediaStrings::nothingHeard(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("I couldn't hear that. Please try again."),
                                           .esText = QStringLiteral("No pude oír eso. Inténtalo de nuevo."),
                                           .frText = QStringLiteral("Je n'ai pas pu entendre. Réessaie."),
                                           .hiText = QStringLiteral("मैं वह सुन नहीं पाया। कृपया फिर से कोशिश करें।"),
                                           .idText = QStringLiteral("Aku tidak bisa mendengarnya. Coba lagi."),
                                           .jaText = QStringLiteral("うまく聞き取れませんでした。もう一度お試しください。"),
                                           .koText = QStringLiteral("잘 들리지 않았어요. 다시 시도해 주세요."),
                                           .viText = QStringLiteral("Mình không nghe rõ. Hãy thử lại."),
                                           .zhHansText = QStringLiteral("我没听清。请再试一次。"),
                                           .zhHantText = QStringLiteral("我沒聽清楚。請再試一次。")});
}

// Suggests another way to reach the service instead of a second try, because repeating the request
// from the same place would meet the same refusal. That sets it apart from nothingHeard and
// photoUploadFailed, which do ask for a repeat.
QString ChatMediaStrings::aiBlockedInLocation(const FFLocalizations& l) {
    // The Japanese text is split without a space at the break, since Japanese puts none between
    // words; a space added there would show in the sentence. The Korean text does need its space
    // before the break.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unfortunately, our AI is blocked in your location. Please consider using a VPN if you "
                                 "would like to access our AI service."),
        .esText = QStringLiteral("Lamentablemente, nuestra IA está bloqueada en tu ubicación. Considera usar una VPN si "
                                 "quieres acceder a nuestro servicio de IA."),
        .frText = QStringLiteral("Malheureusement, notre IA est bloquée dans ta région. Pense à utiliser un VPN si tu "
                                 "veux accéder à notre service d'IA."),
        .hiText = QStringLiteral("दुर्भाग्य से, आपके स्थान पर हमारा AI अवरुद्ध है। अगर आप हमारी AI सेवा इस्तेमाल करना "
                                 "चाहते हैं तो VPN का उपयोग करने पर विचार करें।"),
        .idText = QStringLiteral("Sayangnya, AI kami diblokir di lokasimu. Pertimbangkan memakai VPN jika ingin "
                                 "mengakses layanan AI kami."),
        .jaText = QStringLiteral("申し訳ありませんが、お住まいの地域ではAIがブロックされています。AIサービスを"
                                 "ご利用になる場合はVPNのご利用をご検討ください。"),
        .koText = QStringLiteral("안타깝게도 현재 위치에서는 AI가 차단되어 있어요. AI 서비스를 이용하려면 VPN 사용을 "
                                 "고려해 주세요."),
        .viText = QStringLiteral("Rất tiếc, AI của chúng tôi bị chặn tại khu vực của bạn. Hãy cân nhắc dùng VPN nếu "
                                 "bạn muốn sử dụng dịch vụ AI."),
        .zhHansText = QStringLiteral("很抱歉，我们的 AI 在你所在的地区被屏蔽。如需使用 AI 服务，请考虑使用 VPN。"),
        .zhHantText = QStringLiteral("很抱歉，我們的 AI 在你所在的地區被封鎖。如需使用 AI 服務，請考慮使用 VPN。")});
}

// Points to manual input as the way to go on while the service is down, so it makes sense only
// where the user can reach that feature. It reads as a general outage and gives no cause, which
// lets it cover failures of different kinds.
QString ChatMediaStrings::serverIssues(const FFLocalizations& l) {
    // The phrase for manual input is the one ChatStrings::manualEntry uses as a label in several
    // languages, such as "entrada manual" in Spanish and 手動入力 in Japanese. Renaming the label
    // means changing it here as well, or the user looks for words that are not on the screen.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("We're currently experiencing some server issues. You can use the manual input feature "
                                 "while we work to fix this as soon as possible. Thank you for your patience."),
        .esText = QStringLiteral("Estamos teniendo algunos problemas con el servidor. Puedes usar la entrada manual "
                                 "mientras lo solucionamos lo antes posible. Gracias por tu paciencia."),
        .frText = QStringLiteral("Nous rencontrons actuellement des problèmes de serveur. Tu peux utiliser la saisie "
                                 "manuelle pendant que nous corrigeons cela au plus vite. Merci de ta patience."),
        .hiText = QStringLiteral("हमें अभी सर्वर में कुछ समस्याएँ आ रही हैं। जब तक हम इसे जल्द से जल्द ठीक करते हैं, आप "
                                 "मैन्युअल इनपुट का उपयोग कर सकते हैं। धैर्य रखने के लिए धन्यवाद।"),
        .idText = QStringLiteral("Saat ini kami mengalami masalah server. Kamu bisa memakai input manual selama kami "
                                 "memperbaikinya secepat mungkin. Terima kasih atas kesabaranmu."),
        .jaText = QStringLiteral("現在サーバーに問題が発生しています。できるだけ早く修正しますので、その間は手動入力を"
                                 "ご利用ください。ご不便をおかけします。"),
        .koText = QStringLiteral("현재 서버에 문제가 있어요. 최대한 빨리 해결하는 동안 수동 입력을 이용해 주세요. "
                                 "기다려 주셔서 감사해요."),
        .viText = QStringLiteral("Hiện máy chủ đang gặp sự cố. Bạn có thể nhập thủ công trong lúc chúng tôi khắc phục "
                                 "sớm nhất có thể. Cảm ơn bạn đã kiên nhẫn."),
        .zhHansText = QStringLiteral("我们的服务器目前出现了一些问题。在我们尽快修复期间，你可以使用手动输入。感谢你的耐心。"),
        .zhHantText = QStringLiteral("我們的伺服器目前出現了一些問題。在我們盡快修復期間，你可以使用手動輸入。感謝你的耐心。")});
}

// Asks for a different image, since the one sent cannot be used. For a usable photo that did not
// get through, photoUploadFailed is the text.
QString ChatMediaStrings::invalidReceiptImage(const FFLocalizations& l) {
    // The assistant's name stays in Latin letters in all ten wordings, and the grammar around it
    // depends on its sound. The Korean particle 가 follows a vowel and would be 이 after a
    // consonant; French "que" would become "qu'" before a vowel. A new name therefore needs more
    // than search and replace.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please upload a valid image for Dovra to add transaction"),
        .esText = QStringLiteral("Sube una imagen válida para que Dovra añada la transacción"),
        .frText = QStringLiteral("Envoie une image valide pour que Dovra ajoute la transaction"),
        .hiText = QStringLiteral("Dovra से लेनदेन जोड़ने के लिए कृपया एक मान्य छवि अपलोड करें"),
        .idText = QStringLiteral("Unggah gambar yang valid agar Dovra bisa menambahkan transaksi"),
        .jaText = QStringLiteral("Dovraが取引を追加できるよう、有効な画像をアップロードしてください"),
        .koText = QStringLiteral("Dovra가 거래를 추가할 수 있도록 올바른 이미지를 올려 주세요"),
        .viText = QStringLiteral("Hãy tải lên một hình ảnh hợp lệ để Dovra thêm giao dịch"),
        .zhHansText = QStringLiteral("请上传有效的图片，以便 Dovra 添加交易"),
        .zhHantText = QStringLiteral("請上傳有效的圖片，讓 Dovra 新增交易")});
}

// Blames the upload and not the picture, so the user can send the same photo again.
QString ChatMediaStrings::photoUploadFailed(const FFLocalizations& l) {
    // These are full sentences and end in a full stop, unlike the wordings of invalidReceiptImage,
    // which have none.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("The photo could not be uploaded. Please try again."),
                                           .esText = QStringLiteral("No se pudo subir la foto. Inténtalo de nuevo."),
                                           .frText = QStringLiteral("La photo n'a pas pu être envoyée. Réessaie."),
                                           .hiText = QStringLiteral("फ़ोटो अपलोड नहीं हो सकी। कृपया फिर से कोशिश करें।"),
                                           .idText = QStringLiteral("Foto tidak bisa diunggah. Coba lagi."),
                                           .jaText = QStringLiteral("写真をアップロードできませんでした。もう一度お試しください。"),
                                           .koText = QStringLiteral("사진을 올리지 못했어요. 다시 시도해 주세요."),
                                           .viText = QStringLiteral("Không thể tải ảnh lên. Hãy thử lại."),
                                           .zhHansText = QStringLiteral("照片上传失败。请重试。"),
                                           .zhHantText = QStringLiteral("照片上傳失敗。請再試一次。")});
}
