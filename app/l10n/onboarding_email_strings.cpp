/*
 * Supplies the wording for the onboarding step that invites the user to send receipts by email,
 * from the first invitation through the wait for a test mail to its result. Each method passes ten
 * translations to getVariableText of the given FFLocalizations and returns its choice; nothing is
 * stored between calls. Most texts stand alone, but loggedPrefix is only the start of a line, and
 * testSubject and testBody are content for a mail, not labels. French addresses the user formally
 * here, unlike the chat tutorial's texts, so sentences cannot be moved between the two unchanged.
 */
#include "l10n/onboarding_email_strings.h"

// Spoken in the first person, so it needs to appear as the words of a character and not as a
// neutral label. In most languages it opens with "Or", which presumes that another way of adding
// receipts has been shown just before.
QString OnboardingEmailStrings::bubble(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Or just email your receipts to me!"),
        .esText = QStringLiteral("¡O simplemente envíame tus recibos por correo!"),
        .frText = QStringLiteral("Ou envoyez-moi vos reçus par e-mail !"),
        .hiText = QStringLiteral("या बस अपनी रसीदें मुझे ईमेल कर दें!"),
        .idText = QStringLiteral("Atau kirim saja strukmu ke aku lewat email!"),
        .jaText = QStringLiteral("レシートをメールで送るだけでもOK！"),
        .koText = QStringLiteral("영수증을 이메일로 보내기만 해도 돼요!"),
        .viText = QStringLiteral("Hoặc chỉ cần gửi email hóa đơn cho mình!"),
        .zhHansText = QStringLiteral("或者直接把收据发邮件给我！"),
        .zhHantText = QStringLiteral("或者直接把收據寄郵件給我！")});
}

// The English, Spanish, French and Hindi titles say "them" without naming what is meant, so they
// depend on the preceding step having mentioned the mails or receipts. Used alone, the title would
// be unclear in those languages.
QString OnboardingEmailStrings::step2Title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Forward them to your address"),
        .esText = QStringLiteral("Reenvíalos a tu dirección"),
        .frText = QStringLiteral("Transférez-les à votre adresse"),
        .hiText = QStringLiteral("उन्हें अपने पते पर फ़ॉरवर्ड करें"),
        .idText = QStringLiteral("Teruskan ke alamatmu"),
        .jaText = QStringLiteral("専用アドレスに転送"),
        .koText = QStringLiteral("내 주소로 전달하세요"),
        .viText = QStringLiteral("Chuyển tiếp đến địa chỉ của bạn"),
        .zhHansText = QStringLiteral("转发到你的专属地址"),
        .zhHantText = QStringLiteral("轉寄到你的專屬地址")});
}

// Lists what happens to a mail in order: read, categorize, add to the wallet, notify. The subject
// differs by language: English and Hindi say "it", Spanish, Japanese and Korean leave it out, and
// French, Indonesian, Vietnamese and both Chinese texts write the app's name. A change of name
// thus means editing five strings, and the English needs context that tells what "it" is.
QString OnboardingEmailStrings::step3Text(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("It reads each email, categorizes the expense, adds it to your wallet, and notifies you."),
        .esText = QStringLiteral("Lee cada correo, clasifica el gasto, lo añade a tu cartera y te avisa."),
        .frText = QStringLiteral("Dovra lit chaque e-mail, catégorise la dépense, l'ajoute à votre portefeuille et vous prévient."),
        .hiText = QStringLiteral("यह हर ईमेल पढ़कर खर्च को वर्गीकृत करता है, वॉलेट में जोड़ता है और आपको सूचित करता है।"),
        .idText = QStringLiteral("Dovra membaca setiap email, mengategorikan pengeluarannya, menambahkannya ke dompetmu, dan memberitahumu."),
        .jaText = QStringLiteral("各メールを読み取り、支出を分類し、ウォレットに追加して通知します。"),
        .koText = QStringLiteral("각 이메일을 읽고 지출을 분류해 지갑에 추가한 뒤 알려줍니다."),
        .viText = QStringLiteral("Dovra đọc mỗi email, phân loại khoản chi, thêm vào ví và thông báo cho bạn."),
        .zhHansText = QStringLiteral("Dovra 会读取每封邮件、分类支出、记入钱包并通知你。"),
        .zhHantText = QStringLiteral("Dovra 會讀取每封郵件、分類支出、記入錢包並通知你。")});
}

QString OnboardingEmailStrings::tryNow(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Try it now"),
        .esText = QStringLiteral("Pruébalo ahora"),
        .frText = QStringLiteral("Essayer maintenant"),
        .hiText = QStringLiteral("अभी आज़माएं"),
        .idText = QStringLiteral("Coba sekarang"),
        .jaText = QStringLiteral("今すぐ試す"),
        .koText = QStringLiteral("지금 해보기"),
        .viText = QStringLiteral("Thử ngay"),
        .zhHansText = QStringLiteral("立即试试"),
        .zhHantText = QStringLiteral("立即試試")});
}

// Ends with the single ellipsis character, not three full stops. A search or comparison with "..."
// will not match it.
QString OnboardingEmailStrings::waiting(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Waiting for your email to come through…"),
        .esText = QStringLiteral("Esperando a que llegue tu correo…"),
        .frText = QStringLiteral("En attente de votre e-mail…"),
        .hiText = QStringLiteral("आपके ईमेल के आने की प्रतीक्षा है…"),
        .idText = QStringLiteral("Menunggu email-mu masuk…"),
        .jaText = QStringLiteral("メールの到着を待っています…"),
        .koText = QStringLiteral("이메일이 도착하기를 기다리는 중…"),
        .viText = QStringLiteral("Đang chờ email của bạn đến…"),
        .zhHansText = QStringLiteral("正在等待你的邮件送达…"),
        .zhHantText = QStringLiteral("正在等待你的郵件送達…")});
}

// A complete sentence for the case where there is nothing to put after loggedPrefix. Using the
// prefix there instead would leave a line that breaks off after the colon.
QString OnboardingEmailStrings::loggedNoSummary(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Logged! Your email came through."),
        .esText = QStringLiteral("¡Registrado! Tu correo llegó."),
        .frText = QStringLiteral("Enregistré ! Votre e-mail est arrivé."),
        .hiText = QStringLiteral("दर्ज हुआ! आपका ईमेल आ गया।"),
        .idText = QStringLiteral("Tercatat! Email-mu sudah masuk."),
        .jaText = QStringLiteral("記録しました！メールが届きました。"),
        .koText = QStringLiteral("기록됨! 이메일이 도착했어요."),
        .viText = QStringLiteral("Đã ghi! Email của bạn đã đến."),
        .zhHansText = QStringLiteral("已记录！你的邮件已送达。"),
        .zhHantText = QStringLiteral("已記錄！你的郵件已送達。")});
}

// Only the start of a line: the text that follows is to be joined directly, with no space added.
// "Logged: " ends in a space, so joining "Coffee 5" gives "Logged: Coffee 5". Japanese and Chinese
// end in a full-width colon, which brings its own spacing and has no space after it. Trimming the
// string would run the words together in the other languages.
QString OnboardingEmailStrings::loggedPrefix(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Logged: "),
        .esText = QStringLiteral("Registrado: "),
        .frText = QStringLiteral("Enregistré : "),
        .hiText = QStringLiteral("दर्ज हुआ: "),
        .idText = QStringLiteral("Tercatat: "),
        .jaText = QStringLiteral("記録しました："),
        .koText = QStringLiteral("기록됨: "),
        .viText = QStringLiteral("Đã ghi: "),
        .zhHansText = QStringLiteral("已记录："),
        .zhHantText = QStringLiteral("已記錄：")});
}

// States the fact only and offers no other way to send the mail, so whatever shows it has to leave
// the user a way onward.
QString OnboardingEmailStrings::noMailApp(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No email app found on this device."),
        .esText = QStringLiteral("No se encontró una app de correo en este dispositivo."),
        .frText = QStringLiteral("Aucune app de messagerie trouvée sur cet appareil."),
        .hiText = QStringLiteral("डिवाइस पर कोई ईमेल ऐप नहीं मिला।"),
        .idText = QStringLiteral("Tidak ada aplikasi email di perangkat ini."),
        .jaText = QStringLiteral("メールアプリが見つかりませんでした。"),
        .koText = QStringLiteral("기기에서 이메일 앱을 찾을 수 없습니다."),
        .viText = QStringLiteral("Không tìm thấy ứng dụng email trên thiết bị."),
        .zhHansText = QStringLiteral("未在设备上找到邮件应用。"),
        .zhHantText = QStringLiteral("未在裝置上找到郵件應用程式。")});
}

// Promises concrete behaviour: Gmail's confirmation link for automatic forwarding reaches the user
// as a notification. If that delivery changes, all ten texts have to change with it. It is by far
// the longest text here and holds several sentences, so the place that shows it needs room to
// wrap.
QString OnboardingEmailStrings::tip(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tip: set up auto-forwarding in your email and every receipt gets logged automatically — fully hands-free. Gmail sends a confirmation link first, and we pass it straight to you as a notification."),
        .esText = QStringLiteral("Consejo: configura el reenvío automático en tu correo y cada recibo se registrará solo, sin hacer nada. Gmail envía primero un enlace de confirmación y te lo pasamos al instante mediante una notificación."),
        .frText = QStringLiteral("Astuce : configurez le transfert automatique dans votre messagerie et chaque reçu sera enregistré tout seul. Gmail envoie d'abord un lien de confirmation, que nous vous transmettons aussitôt par notification."),
        .hiText = QStringLiteral("सुझाव: अपने ईमेल में ऑटो-फ़ॉरवर्ड सेट करें, हर रसीद अपने आप दर्ज होगी — पूरी तरह स्वचालित। Gmail पहले एक पुष्टि लिंक भेजता है, जिसे हम सूचना के ज़रिए तुरंत आप तक पहुंचा देते हैं।"),
        .idText = QStringLiteral("Tips: atur penerusan otomatis di email-mu dan setiap struk akan tercatat otomatis — sepenuhnya tanpa tangan. Gmail akan mengirim tautan konfirmasi dulu, dan kami meneruskannya langsung ke kamu sebagai notifikasi."),
        .jaText = QStringLiteral("ヒント：メールで自動転送を設定すれば、すべてのレシートが自動で記録されます。完全に手放しでOK。まず Gmail から確認リンクが届き、それを通知でそのままお届けします。"),
        .koText = QStringLiteral("팁: 이메일에 자동 전달을 설정하면 모든 영수증이 자동으로 기록됩니다. 완전 자동이에요. Gmail이 먼저 확인 링크를 보내고, 저희가 알림으로 바로 전달해 드려요."),
        .viText = QStringLiteral("Mẹo: cài đặt tự động chuyển tiếp trong email, mọi hóa đơn sẽ được ghi lại tự động — hoàn toàn rảnh tay. Gmail sẽ gửi link xác nhận trước, và tụi mình chuyển ngay cho bạn qua thông báo."),
        .zhHansText = QStringLiteral("提示：在邮箱中设置自动转发，每张收据都会自动记录——完全无需动手。Gmail 会先发送确认链接，我们会通过通知立刻转给你。"),
        .zhHantText = QStringLiteral("提示：在郵件中設定自動轉寄，每張收據都會自動記錄——完全無需動手。Gmail 會先寄出確認連結，我們會透過通知立刻轉給你。")});
}

// Translated like the labels although it names a mail's subject, so the subject differs with the
// language. Code that wants to recognize the test mail cannot compare it with "Testing" alone.
QString OnboardingEmailStrings::testSubject(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Testing"),
        .esText = QStringLiteral("Prueba"),
        .frText = QStringLiteral("Test"),
        .hiText = QStringLiteral("परीक्षण"),
        .idText = QStringLiteral("Pengujian"),
        .jaText = QStringLiteral("テスト"),
        .koText = QStringLiteral("테스트"),
        .viText = QStringLiteral("Thử nghiệm"),
        .zhHansText = QStringLiteral("测试"),
        .zhHantText = QStringLiteral("測試")});
}

// A sample expense in the short "name amount" form. The amount is chosen per language and is not a
// conversion of one value: 5 in English, 100 in Hindi, 500 in Japanese, 5000 in Korean, 30 in
// Chinese. Vietnamese writes "25k", which a plain integer conversion such as QString::toInt does
// not accept, so nothing should rely on a fixed number or on digits only.
QString OnboardingEmailStrings::testBody(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Coffee 5"),
        .esText = QStringLiteral("Café 5"),
        .frText = QStringLiteral("Café 5"),
        .hiText = QStringLiteral("कॉफ़ी 100"),
        .idText = QStringLiteral("Kopi 5"),
        .jaText = QStringLiteral("コーヒー 500"),
        .koText = QStringLiteral("커피 5000"),
        .viText = QStringLiteral("Cà phê 25k"),
        .zhHansText = QStringLiteral("咖啡 30"),
        .zhHantText = QStringLiteral("咖啡 30")});
}
