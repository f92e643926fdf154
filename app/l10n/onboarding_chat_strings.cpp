/*
 * Supplies the fixed wording of the onboarding chat tutorial. Each method fills one VariableTexts
 * with ten translations and returns what getVariableText of the given FFLocalizations picks from
 * it, so the choice of language is left wholly to that object. The methods share no state and can
 * be called in any order, but their wording forms one run: a greeting, an example to type, a reply
 * that announces the next step, an example for that step, and so on to the closing line. The
 * examples quoted in the prompts repeat the hint texts at the end, so the two have to be edited
 * together.
 */
#include "l10n/onboarding_chat_strings.h"

#include "kivo/internationalization/variable_texts.h"

// Opens the conversation and leaves the concrete example to greetingTryFirst. The header gives l
// the default FFLocalizations::of(), which C++ evaluates anew at each call that omits the
// argument, so no language is remembered here between calls. The returned QString is finished
// text: a message already built does not change when the language is switched later.
QString OnboardingChatStrings::greetingHello(const FFLocalizations& l) {
    // The designated initializers have to follow the order in which VariableTexts declares its
    // fields, as C++ rejects them out of order. A field left out is still legal and simply gets
    // its default, so a forgotten translation need not stop the build. QStringLiteral turns the
    // text into UTF-16 at compile time, so the compiler must read this source as UTF-8 or accents,
    // scripts and emoji come out garbled.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Hello!👋 Let's add your first transaction here!"),
        .esText = QStringLiteral("¡Hola!👋 ¡Agreguemos aquí tu primera transacción!"),
        .frText = QStringLiteral("Bonjour !👋 Ajoutons ici ta première transaction !"),
        .hiText = QStringLiteral("नमस्ते!👋 आइए यहाँ अपना पहला लेनदेन जोड़ें!"),
        .idText = QStringLiteral("Halo!👋 Yuk, tambahkan transaksi pertamamu di sini!"),
        .jaText = QStringLiteral("こんにちは！👋 ここで最初の取引を追加しましょう！"),
        .koText = QStringLiteral("안녕하세요!👋 여기에서 첫 거래를 추가해 봐요!"),
        .viText = QStringLiteral("Xin chào!👋 Hãy thêm giao dịch đầu tiên của bạn tại đây!"),
        .zhHansText = QStringLiteral("你好！👋 让我们在这里添加你的第一笔交易吧！"),
        .zhHantText = QStringLiteral("你好！👋 讓我們在這裡新增你的第一筆交易吧！")});
}

// Quotes the same example that hintFirst returns, language by language: the Spanish prompt says
// 'cena 20' and the Spanish hint is "cena 20". If one is changed alone, the message tells the user
// to type something other than what the hint shows.
QString OnboardingChatStrings::greetingTryFirst(const FFLocalizations& l) {
    // The quotation marks belong to each translation: straight single quotes in most, corner
    // brackets in Japanese and Traditional Chinese, curly double quotes in Simplified Chinese. The
    // curly ones are ordinary characters to C++, whereas a straight double quote would end the
    // literal unless escaped with a backslash.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Try entering 'dinner 20'"),
                                           .esText = QStringLiteral("Prueba escribir 'cena 20'"),
                                           .frText = QStringLiteral("Essaie de saisir 'dîner 20'"),
                                           .hiText = QStringLiteral("'रात का खाना 20' लिखकर देखें"),
                                           .idText = QStringLiteral("Coba ketik 'makan malam 20'"),
                                           .jaText = QStringLiteral("「夕食 20」と入力してみて"),
                                           .koText = QStringLiteral("'저녁 20'을 입력해 보세요"),
                                           .viText = QStringLiteral("Thử nhập 'bữa tối 20'"),
                                           .zhHansText = QStringLiteral("试着输入“晚餐 20”"),
                                           .zhHantText = QStringLiteral("試著輸入「晚餐 20」")});
}

// Does two jobs in one message: it confirms the first entry and announces that several can be
// added at once, which tryMultiple then shows by example. The flag changes the tone only, so both
// wordings have to keep leading to the same next step.
QString OnboardingChatStrings::firstEntryDone(bool stern, const FFLocalizations& l) {
    // The stern case returns from inside the block, so the friendly text further down is reached
    // only when stern is false. Each tone has its own full set of ten strings; a change of meaning
    // therefore touches twenty.
    if (stern) {
        // Where a text is split over two lines, the compiler joins the adjacent literals with
        // nothing between them. The space before the closing quote of the first piece is what
        // separates the words: without it, "adding " and "multiple" would join as
        // "addingmultiple". The Japanese and Chinese texts fit on one line and need no such space.
        return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("Finally! You added your first transaction. Took you long enough! 😤 Now try adding "
                                     "multiple transaction at once."),
            .esText = QStringLiteral("¡Por fin! Agregaste tu primera transacción. ¡Te tomó bastante! 😤 Ahora intenta "
                                     "agregar varias transacciones a la vez."),
            .frText = QStringLiteral("Enfin ! Tu as ajouté ta première transaction. Il était temps ! 😤 Essaie maintenant "
                                     "d'ajouter plusieurs transactions à la fois."),
            .hiText = QStringLiteral("आख़िरकार! आपने अपना पहला लेनदेन जोड़ दिया। बहुत देर लगा दी! 😤 अब एक साथ कई लेनदेन "
                                     "जोड़कर देखें।"),
            .idText = QStringLiteral("Akhirnya! Kamu menambahkan transaksi pertamamu. Lama sekali! 😤 Sekarang coba tambahkan "
                                     "beberapa transaksi sekaligus."),
            .jaText = QStringLiteral("やっと！最初の取引を追加したね。時間かかりすぎ！😤 次は複数の取引を一度に追加してみて。"),
            .koText = QStringLiteral("드디어! 첫 거래를 추가했네요. 정말 오래 걸렸어요! 😤 이제 여러 거래를 한 번에 추가해 "
                                     "보세요."),
            .viText = QStringLiteral("Cuối cùng! Bạn đã thêm giao dịch đầu tiên. Lâu quá đấy! 😤 Giờ hãy thử thêm nhiều "
                                     "giao dịch cùng lúc."),
            .zhHansText = QStringLiteral("终于！你添加了第一笔交易。花了这么久！😤 现在试试一次添加多笔交易。"),
            .zhHantText = QStringLiteral("終於！你新增了第一筆交易。花了這麼久！😤 現在試試一次新增多筆交易。")});
    }
    // These texts begin with the clapping emoji, which lies outside the 16-bit range and takes two
    // QChar units in a QString. Code that shortens or takes apart the message must not cut after
    // index 1, since that would split the pair and leave an invalid character.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("👏You've successfully added your first transaction! Now let's try adding multiple "
                                 "transaction at once!"),
        .esText = QStringLiteral("👏¡Agregaste tu primera transacción con éxito! ¡Ahora intentemos agregar varias "
                                 "transacciones a la vez!"),
        .frText = QStringLiteral("👏Tu as ajouté ta première transaction ! Essayons maintenant d'en ajouter plusieurs à "
                                 "la fois !"),
        .hiText = QStringLiteral("👏आपने अपना पहला लेनदेन सफलतापूर्वक जोड़ दिया! अब एक साथ कई लेनदेन जोड़कर देखते हैं!"),
        .idText = QStringLiteral("👏Kamu berhasil menambahkan transaksi pertamamu! Sekarang coba tambahkan beberapa "
                                 "transaksi sekaligus!"),
        .jaText = QStringLiteral("👏最初の取引を追加できました！次は複数の取引を一度に追加してみましょう！"),
        .koText = QStringLiteral("👏첫 거래를 추가했어요! 이제 여러 거래를 한 번에 추가해 봐요!"),
        .viText = QStringLiteral("👏Bạn đã thêm giao dịch đầu tiên thành công! Giờ hãy thử thêm nhiều giao dịch cùng lúc!"),
        .zhHansText = QStringLiteral("👏你已成功添加第一笔交易！现在试试一次添加多笔交易吧！"),
        .zhHantText = QStringLiteral("👏你已成功新增第一筆交易！現在試試一次新增多筆交易吧！")});
}

// Gives the example for the step that firstEntryDone announces. The quoted part is the text of
// hintMultiple in the same language, so an edit to one has to be made in the other as well.
QString OnboardingChatStrings::tryMultiple(const FFLocalizations& l) {
    // The example shows two things at once: several entries in one message, and a day given in
    // words. In "coffee 6, shopping 200 yesterday" the comma parts the entries 6 and 200, and the
    // day word closes the message. A shorter example would have to keep both to teach the same.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Try something like: ‘coffee 6, shopping 200 yesterday'"),
        .esText = QStringLiteral("Prueba algo como: ‘café 6, compras 200 ayer'"),
        .frText = QStringLiteral("Essaie par exemple : ‘café 6, shopping 200 hier'"),
        .hiText = QStringLiteral("कुछ ऐसा लिखकर देखें: ‘कॉफ़ी 6, शॉपिंग 200 कल'"),
        .idText = QStringLiteral("Coba sesuatu seperti: ‘kopi 6, belanja 200 kemarin'"),
        .jaText = QStringLiteral("例えば「コーヒー 6、買い物 200 昨日」のように入力してみて"),
        .koText = QStringLiteral("이렇게 입력해 보세요: ‘커피 6, 쇼핑 200 어제'"),
        .viText = QStringLiteral("Thử nhập kiểu như: ‘cà phê 6, mua sắm 200 hôm qua'"),
        .zhHansText = QStringLiteral("试试这样输入：“咖啡 6，购物 200 昨天”"),
        .zhHantText = QStringLiteral("試試這樣輸入：「咖啡 6，購物 200 昨天」")});
}

// Follows the same pattern as firstEntryDone: praise for the step just finished, then the
// announcement of the next one, here voice input. How to start it is left to tryVoice, so this
// text stays free of instructions in either tone.
QString OnboardingChatStrings::multipleDone(bool stern, const FFLocalizations& l) {
    if (stern) {
        // The long dash stands without spaces around it inside the sentence, and the text is again
        // split into adjacent literals in the longer languages. When rewrapping a line, keep the
        // space at the end of the first piece, as in "Don’t make me " before "repeat myself!".
        return l.getVariableText(VariableTexts{
            .enText = QStringLiteral("Nice work, finally! 😤 Now try using voice input—yes, your voice. Don’t make me "
                                     "repeat myself!"),
            .esText = QStringLiteral("¡Buen trabajo, por fin! 😤 Ahora prueba la entrada por voz—sí, tu voz. ¡No me hagas "
                                     "repetirlo!"),
            .frText = QStringLiteral("Bien joué, enfin ! 😤 Essaie maintenant la saisie vocale—oui, ta voix. Ne me fais pas "
                                     "répéter !"),
            .hiText = QStringLiteral("बढ़िया, आख़िरकार! 😤 अब वॉइस इनपुट आज़माएँ—हाँ, अपनी आवाज़। मुझे दोबारा मत कहलवाइए!"),
            .idText = QStringLiteral("Kerja bagus, akhirnya! 😤 Sekarang coba input suara—ya, suaramu. Jangan buat aku "
                                     "mengulanginya!"),
            .jaText = QStringLiteral("やっとよくできたね！😤 次は音声入力を使ってみて—そう、あなたの声で。二度言わせないで！"),
            .koText = QStringLiteral("드디어 잘했어요! 😤 이제 음성 입력을 써 보세요—네, 당신의 목소리로요. 두 번 말하게 하지 "
                                     "마세요!"),
            .viText = QStringLiteral("Làm tốt lắm, cuối cùng! 😤 Giờ hãy thử nhập bằng giọng nói—đúng, giọng của bạn. Đừng "
                                     "bắt tôi nhắc lại!"),
            .zhHansText = QStringLiteral("终于做得不错！😤 现在试试语音输入——对，用你的声音。别让我再说一遍！"),
            .zhHantText = QStringLiteral("終於做得不錯！😤 現在試試語音輸入——對，用你的聲音。別讓我再說一遍！")});
    }
    // Reached only for the friendly tone. The texts are short enough for one literal each, so
    // there are no joins to watch here.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Nice work! Now let's try using voice input!"),
                                           .esText = QStringLiteral("¡Buen trabajo! ¡Ahora probemos la entrada por voz!"),
                                           .frText = QStringLiteral("Bien joué ! Essayons maintenant la saisie vocale !"),
                                           .hiText = QStringLiteral("बढ़िया! अब वॉइस इनपुट आज़माते हैं!"),
                                           .idText = QStringLiteral("Kerja bagus! Sekarang coba input suara!"),
                                           .jaText = QStringLiteral("よくできました！次は音声入力を使ってみましょう！"),
                                           .koText = QStringLiteral("잘했어요! 이제 음성 입력을 써 봐요!"),
                                           .viText = QStringLiteral("Làm tốt lắm! Giờ hãy thử nhập bằng giọng nói!"),
                                           .zhHansText = QStringLiteral("做得好！现在试试语音输入吧！"),
                                           .zhHantText = QStringLiteral("做得好！現在試試語音輸入吧！")});
}

// Tells the user how to start voice input and gives a sentence to say. Unlike the two typed steps
// it has no matching hint method, because the example is spoken and not entered in the message
// field; it can be reworded without touching another text.
QString OnboardingChatStrings::tryVoice(const FFLocalizations& l) {
    // The example is a natural sentence, not the "name amount" form of the typed ones, and the
    // place of the amount follows each language's grammar. English ends with 200, Hindi begins
    // with it, and Japanese has it between the shoes and the verb. The amount itself is 200 in all
    // ten, without a currency.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tap on the mic icon and start speaking, like 'bought a shoes for 200'"),
        .esText = QStringLiteral("Toca el icono del micrófono y empieza a hablar, como 'compré unos zapatos por 200'"),
        .frText = QStringLiteral("Touche l'icône du micro et commence à parler, par exemple 'acheté des chaussures pour 200'"),
        .hiText = QStringLiteral("माइक आइकन पर टैप करें और बोलना शुरू करें, जैसे '200 में जूते खरीदे'"),
        .idText = QStringLiteral("Ketuk ikon mikrofon dan mulai bicara, seperti 'beli sepatu 200'"),
        .jaText = QStringLiteral("マイクのアイコンをタップして話してみて。例：「靴を200で買った」"),
        .koText = QStringLiteral("마이크 아이콘을 누르고 말해 보세요. 예: '신발 200에 샀어'"),
        .viText = QStringLiteral("Chạm vào biểu tượng micrô và bắt đầu nói, như 'mua đôi giày 200'"),
        .zhHansText = QStringLiteral("点击麦克风图标开始说话，比如“买了一双鞋 200”"),
        .zhHantText = QStringLiteral("點擊麥克風圖示開始說話，例如「買了一雙鞋 200」")});
}

// Makes no mention of how the voice step went, so the same text reads properly both after a spoken
// entry and after voiceLater has answered a skip. Adding praise for the voice entry would make it
// wrong in the second case.
QString OnboardingChatStrings::tryReceipt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Now, why not try uploading a receipt image to add your transactions?"),
        .esText = QStringLiteral("Ahora, ¿por qué no intentas subir la imagen de un recibo para agregar tus transacciones?"),
        .frText = QStringLiteral("Et maintenant, pourquoi ne pas envoyer la photo d'un reçu pour ajouter tes transactions ?"),
        .hiText = QStringLiteral("अब, अपने लेनदेन जोड़ने के लिए रसीद की तस्वीर अपलोड करके क्यों न देखें?"),
        .idText = QStringLiteral("Sekarang, bagaimana kalau coba unggah foto struk untuk menambahkan transaksimu?"),
        .jaText = QStringLiteral("次は、レシートの画像をアップロードして取引を追加してみませんか？"),
        .koText = QStringLiteral("이제 영수증 이미지를 올려서 거래를 추가해 보는 건 어때요?"),
        .viText = QStringLiteral("Giờ, sao không thử tải lên ảnh hóa đơn để thêm giao dịch của bạn?"),
        .zhHansText = QStringLiteral("现在，何不试试上传收据图片来添加你的交易？"),
        .zhHantText = QStringLiteral("現在，何不試試上傳收據圖片來新增你的交易？")});
}

// Closes the run. Like tryReceipt it says nothing about the step before, so it fits whether a
// receipt was uploaded or the image step was skipped and answered by imageLater.
QString OnboardingChatStrings::keepGoing(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Alright, now let's keep going on your journey!"),
        .esText = QStringLiteral("¡Muy bien, ahora sigamos con tu recorrido!"),
        .frText = QStringLiteral("Très bien, continuons maintenant ton parcours !"),
        .hiText = QStringLiteral("ठीक है, अब अपनी यात्रा आगे बढ़ाते हैं!"),
        .idText = QStringLiteral("Baiklah, sekarang ayo lanjutkan perjalananmu!"),
        .jaText = QStringLiteral("よし、それでは先へ進みましょう！"),
        .koText = QStringLiteral("좋아요, 이제 계속 나아가 봐요!"),
        .viText = QStringLiteral("Được rồi, giờ hãy tiếp tục hành trình của bạn!"),
        .zhHansText = QStringLiteral("好了，现在让我们继续你的旅程吧！"),
        .zhHantText = QStringLiteral("好了，現在讓我們繼續你的旅程吧！")});
}

// Worded as the user's own line, not the assistant's, and answered by voiceLater. The "for now"
// matters: the answer takes it up by saying that voice input stays available later, so the two
// should be reworded as a pair.
QString OnboardingChatStrings::skipVoice(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Skip voice input for now"),
                                           .esText = QStringLiteral("Omitir la entrada por voz por ahora"),
                                           .frText = QStringLiteral("Passer la saisie vocale pour l'instant"),
                                           .hiText = QStringLiteral("अभी के लिए वॉइस इनपुट छोड़ें"),
                                           .idText = QStringLiteral("Lewati input suara untuk sekarang"),
                                           .jaText = QStringLiteral("今は音声入力をスキップ"),
                                           .koText = QStringLiteral("지금은 음성 입력 건너뛰기"),
                                           .viText = QStringLiteral("Bỏ qua nhập bằng giọng nói lúc này"),
                                           .zhHansText = QStringLiteral("暂时跳过语音输入"),
                                           .zhHantText = QStringLiteral("暫時跳過語音輸入")});
}

// The assistant's answer to skipVoice. It names the microphone as the way back to voice input, the
// same control that tryVoice points to, so a change of that control in the interface affects both
// texts.
QString OnboardingChatStrings::voiceLater(const FFLocalizations& l) {
    // The microphone emoji is part of each sentence and not a suffix that could be added in code.
    // English has it at the very end, while Hindi, Japanese, Korean and both Chinese texts place
    // it right after the word for microphone, in the middle of the sentence.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No worries! You can use voice input anytime later by tapping the mic 🎤"),
        .esText = QStringLiteral("¡No te preocupes! Puedes usar la entrada por voz cuando quieras tocando el micrófono 🎤"),
        .frText = QStringLiteral("Pas de souci ! Tu peux utiliser la saisie vocale à tout moment en touchant le micro 🎤"),
        .hiText = QStringLiteral("कोई बात नहीं! आप कभी भी माइक 🎤 पर टैप करके वॉइस इनपुट इस्तेमाल कर सकते हैं"),
        .idText = QStringLiteral("Tidak masalah! Kamu bisa memakai input suara kapan saja dengan mengetuk mikrofon 🎤"),
        .jaText = QStringLiteral("大丈夫！マイク 🎤 をタップすれば、いつでも音声入力を使えます"),
        .koText = QStringLiteral("괜찮아요! 언제든 마이크 🎤를 눌러 음성 입력을 쓸 수 있어요"),
        .viText = QStringLiteral("Không sao! Bạn có thể dùng nhập bằng giọng nói bất cứ lúc nào bằng cách chạm vào micrô 🎤"),
        .zhHansText = QStringLiteral("没关系！之后随时点击麦克风 🎤 就能使用语音输入"),
        .zhHantText = QStringLiteral("沒關係！之後隨時點擊麥克風 🎤 就能使用語音輸入")});
}

// The image counterpart of skipVoice, built on the same sentence with only the kind of input
// exchanged. Keeping the two parallel lets the skip lines read alike in the chat; imageLater is
// the answer to this one.
QString OnboardingChatStrings::skipImage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Skip image input for now"),
                                           .esText = QStringLiteral("Omitir la entrada por imagen por ahora"),
                                           .frText = QStringLiteral("Passer la saisie par image pour l'instant"),
                                           .hiText = QStringLiteral("अभी के लिए इमेज इनपुट छोड़ें"),
                                           .idText = QStringLiteral("Lewati input gambar untuk sekarang"),
                                           .jaText = QStringLiteral("今は画像入力をスキップ"),
                                           .koText = QStringLiteral("지금은 이미지 입력 건너뛰기"),
                                           .viText = QStringLiteral("Bỏ qua nhập bằng hình ảnh lúc này"),
                                           .zhHansText = QStringLiteral("暂时跳过图片输入"),
                                           .zhHantText = QStringLiteral("暫時跳過圖片輸入")});
}

// Answers skipImage as voiceLater answers skipVoice: it accepts the skip and names the control to
// tap later, here the image button.
QString OnboardingChatStrings::imageLater(const FFLocalizations& l) {
    // The camera emoji stands next to the word for image in each translation, so its position
    // shifts with the word order and has to be moved together with that word.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("All good! Just tap the image 📷 whenever you like to use image input next time!"),
        .esText = QStringLiteral("¡Todo bien! ¡Toca la imagen 📷 cuando quieras usar la entrada por imagen la próxima vez!"),
        .frText = QStringLiteral("Pas de problème ! Touche l'image 📷 quand tu voudras utiliser la saisie par image !"),
        .hiText = QStringLiteral("सब ठीक है! अगली बार इमेज इनपुट के लिए जब चाहें इमेज 📷 पर टैप करें!"),
        .idText = QStringLiteral("Oke! Ketuk gambar 📷 kapan saja kalau ingin memakai input gambar lain kali!"),
        .jaText = QStringLiteral("大丈夫！次に画像入力を使いたいときは、いつでも画像 📷 をタップしてね！"),
        .koText = QStringLiteral("좋아요! 다음에 이미지 입력을 쓰고 싶을 때 언제든 이미지 📷를 눌러 주세요!"),
        .viText = QStringLiteral("Không sao! Lần sau chỉ cần chạm vào hình ảnh 📷 bất cứ khi nào bạn muốn nhập bằng hình ảnh!"),
        .zhHansText = QStringLiteral("没问题！下次想用图片输入时，随时点击图片 📷 即可！"),
        .zhHantText = QStringLiteral("沒問題！下次想用圖片輸入時，隨時點擊圖片 📷 即可！")});
}

// Holds the bare example without quotation marks, because a hint in the field should look just
// like the text a user would type. It must match the quoted part of greetingTryFirst in all ten
// languages.
QString OnboardingChatStrings::hintFirst(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("dinner 20"),
                                           .esText = QStringLiteral("cena 20"),
                                           .frText = QStringLiteral("dîner 20"),
                                           .hiText = QStringLiteral("रात का खाना 20"),
                                           .idText = QStringLiteral("makan malam 20"),
                                           .jaText = QStringLiteral("夕食 20"),
                                           .koText = QStringLiteral("저녁 20"),
                                           .viText = QStringLiteral("bữa tối 20"),
                                           .zhHansText = QStringLiteral("晚餐 20"),
                                           .zhHantText = QStringLiteral("晚餐 20")});
}

// The bare form of the example quoted by tryMultiple, to be kept equal to it. Both entries and the
// day word belong to it, since the message refers to the whole line.
QString OnboardingChatStrings::hintMultiple(const FFLocalizations& l) {
    // The separator between the two entries follows the script: a plain comma in most languages,
    // "、" in Japanese and "，" in Chinese. A user who copies the hint thus sends "コーヒー 6、買い物 200
    // 昨日", so splitting on the plain comma alone would not part these entries.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("coffee 6, shopping 200 yesterday"),
                                           .esText = QStringLiteral("café 6, compras 200 ayer"),
                                           .frText = QStringLiteral("café 6, shopping 200 hier"),
                                           .hiText = QStringLiteral("कॉफ़ी 6, शॉपिंग 200 कल"),
                                           .idText = QStringLiteral("kopi 6, belanja 200 kemarin"),
                                           .jaText = QStringLiteral("コーヒー 6、買い物 200 昨日"),
                                           .koText = QStringLiteral("커피 6, 쇼핑 200 어제"),
                                           .viText = QStringLiteral("cà phê 6, mua sắm 200 hôm qua"),
                                           .zhHansText = QStringLiteral("咖啡 6，购物 200 昨天"),
                                           .zhHantText = QStringLiteral("咖啡 6，購物 200 昨天")});
}
