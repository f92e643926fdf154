/*
 * Holds the wording that explains how to record transactions by forwarding bank emails to a
 * wallet's own address. The texts form a sequence: a title, three steps with a heading and a
 * sentence each, the address with its states, and a tip. Several refer to what stands before or
 * below them, so their order on screen is part of their meaning. Each function hands ten complete
 * literals to the FFLocalizations object and keeps no state; creating, loading and copying the
 * address happen elsewhere.
 */
#include "l10n/wallet_email_strings.h"

// The designators have to stay in the declaration order of VariableTexts, here and in each
// function below. Being named, a misplaced translation is easier to spot than in a plain argument
// list.
QString WalletEmailStrings::title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add transactions by email"),
        .esText = QStringLiteral("Añadir transacciones por correo"),
        .frText = QStringLiteral("Ajouter des transactions par e-mail"),
        .hiText = QStringLiteral("ईमेल से लेनदेन जोड़ें"),
        .idText = QStringLiteral("Tambah transaksi lewat email"),
        .jaText = QStringLiteral("メールで取引を追加"),
        .koText = QStringLiteral("이메일로 거래 추가"),
        .viText = QStringLiteral("Thêm giao dịch qua email"),
        .zhHansText = QStringLiteral("通过邮件添加交易"),
        .zhHantText = QStringLiteral("透過郵件新增交易")});
}

// English, Indonesian and Vietnamese mention receipts here, while the other languages say only
// that the bank sends emails. step1Text names receipts in all ten, so the heading should not be
// shown without it.
QString WalletEmailStrings::step1Title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your bank emails you receipts"),
        .esText = QStringLiteral("Tu banco te envía correos"),
        .frText = QStringLiteral("Votre banque vous envoie des e-mails"),
        .hiText = QStringLiteral("आपका बैंक आपको ईमेल भेजता है"),
        .idText = QStringLiteral("Bankmu mengirimi kamu struk lewat email"),
        .jaText = QStringLiteral("銀行からメールが届きます"),
        .koText = QStringLiteral("은행이 이메일을 보냅니다"),
        .viText = QStringLiteral("Ngân hàng gửi email hóa đơn cho bạn"),
        .zhHansText = QStringLiteral("银行会给你发送邮件"),
        .zhHantText = QStringLiteral("銀行會寄郵件給你")});
}

// Lists what can be forwarded and stresses that it has already arrived, which prepares the
// instruction in the second step. No step text contains its number, so any numbering has to come
// from the page.
QString WalletEmailStrings::step1Text(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Receipts, payment alerts and subscription charges are already in your inbox."),
        .esText = QStringLiteral("Recibos, avisos de pago y cargos de suscripción ya están en tu bandeja de entrada."),
        .frText = QStringLiteral("Reçus, alertes de paiement et abonnements sont déjà dans votre boîte de réception."),
        .hiText = QStringLiteral("रसीदें, भुगतान अलर्ट और सब्सक्रिप्शन शुल्क पहले से आपके इनबॉक्स में हैं।"),
        .idText = QStringLiteral("Struk, notifikasi pembayaran, dan tagihan langganan sudah ada di kotak masukmu."),
        .jaText = QStringLiteral("レシート、支払い通知、サブスクの請求はすでに受信トレイにあります。"),
        .koText = QStringLiteral("영수증, 결제 알림, 구독 청구서가 이미 받은편지함에 있습니다."),
        .viText = QStringLiteral("Hóa đơn, thông báo thanh toán và phí đăng ký đã có sẵn trong hộp thư của bạn."),
        .zhHansText = QStringLiteral("收据、付款提醒和订阅扣款已经在你的收件箱里。"),
        .zhHantText = QStringLiteral("收據、付款通知和訂閱扣款已經在你的收件匣裡。")});
}

// In English, Spanish, French and Hindi "them" points back to the emails of the first step. Moved
// to the front or shown alone, the heading would lose what it refers to.
QString WalletEmailStrings::step2Title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Forward them to this wallet"),
        .esText = QStringLiteral("Reenvíalos a esta cartera"),
        .frText = QStringLiteral("Transférez-les à ce portefeuille"),
        .hiText = QStringLiteral("उन्हें इस वॉलेट पर फ़ॉरवर्ड करें"),
        .idText = QStringLiteral("Teruskan ke dompet ini"),
        .jaText = QStringLiteral("このウォレットに転送"),
        .koText = QStringLiteral("이 지갑으로 전달"),
        .viText = QStringLiteral("Chuyển tiếp đến ví này"),
        .zhHansText = QStringLiteral("转发到这个钱包"),
        .zhHantText = QStringLiteral("轉寄到這個錢包")});
}

// All ten translations say the address is below. If the layout puts the address above or beside
// this sentence, each of them has to be reworded.
QString WalletEmailStrings::step2Text(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Send any receipt to the address below — you choose what to forward."),
        .esText = QStringLiteral("Envía cualquier recibo a la dirección de abajo: tú eliges qué reenviar."),
        .frText = QStringLiteral("Envoyez n'importe quel reçu à l'adresse ci-dessous — vous choisissez quoi transférer."),
        .hiText = QStringLiteral("कोई भी रसीद नीचे दिए पते पर भेजें — क्या फ़ॉरवर्ड करना है, यह आप तय करते हैं।"),
        .idText = QStringLiteral("Kirim struk apa pun ke alamat di bawah — kamu yang menentukan apa yang diteruskan."),
        .jaText = QStringLiteral("どんなレシートも下のアドレスに送るだけ。転送する内容はあなたが選べます。"),
        .koText = QStringLiteral("어떤 영수증이든 아래 주소로 보내세요. 무엇을 전달할지는 직접 정합니다."),
        .viText = QStringLiteral("Gửi bất kỳ hóa đơn nào đến địa chỉ bên dưới — bạn tự chọn nội dung chuyển tiếp."),
        .zhHansText = QStringLiteral("把任意收据发送到下面的地址——你自己决定转发什么。"),
        .zhHantText = QStringLiteral("把任何收據寄到下面的地址——你自己決定要轉寄什麼。")});
}

// The product name stays in Latin letters in all ten languages. Korean attaches the particle 가
// directly to it, the form used after a vowel sound; a name ending in a consonant would need 이
// instead, so a rename is more than a search and replace.
QString WalletEmailStrings::step3Title(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dovra logs them automatically"),
        .esText = QStringLiteral("Dovra los registra automáticamente"),
        .frText = QStringLiteral("Dovra les enregistre automatiquement"),
        .hiText = QStringLiteral("Dovra अपने आप दर्ज करता है"),
        .idText = QStringLiteral("Dovra mencatatnya otomatis"),
        .jaText = QStringLiteral("Dovra が自動で記録"),
        .koText = QStringLiteral("Dovra가 자동으로 기록"),
        .viText = QStringLiteral("Dovra tự động ghi lại"),
        .zhHansText = QStringLiteral("Dovra 自动记录"),
        .zhHantText = QStringLiteral("Dovra 自動記錄")});
}

// English and Hindi begin with a pronoun that stands for the product named in step3Title, so
// heading and sentence have to stay together. The sentence promises four actions in order: read,
// categorize, add to the wallet, notify. If that processing changes, all ten texts have to change
// with it.
QString WalletEmailStrings::step3Text(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("It reads each email, categorizes the expense, adds it to this wallet, and notifies you."),
        .esText = QStringLiteral("Lee cada correo, clasifica el gasto, lo añade a esta cartera y te avisa."),
        .frText = QStringLiteral("Dovra lit chaque e-mail, catégorise la dépense, l'ajoute à ce portefeuille et vous prévient."),
        .hiText = QStringLiteral("यह हर ईमेल पढ़कर खर्च को वर्गीकृत करता है, इस वॉलेट में जोड़ता है और आपको सूचित करता है।"),
        .idText = QStringLiteral("Dovra membaca setiap email, mengategorikan pengeluarannya, menambahkannya ke dompet ini, dan memberitahumu."),
        .jaText = QStringLiteral("各メールを読み取り、支出を分類し、このウォレットに追加して通知します。"),
        .koText = QStringLiteral("각 이메일을 읽고 지출을 분류해 이 지갑에 추가한 뒤 알려줍니다."),
        .viText = QStringLiteral("Dovra đọc mỗi email, phân loại khoản chi, thêm vào ví này và thông báo cho bạn."),
        .zhHansText = QStringLiteral("Dovra 会读取每封邮件、分类支出、记入这个钱包并通知你。"),
        .zhHantText = QStringLiteral("Dovra 會讀取每封郵件、分類支出、記入這個錢包並通知你。")});
}

// Only the caption; the address itself is not part of the text and is not inserted into it. No
// colon is included, so the caption can stand on a line of its own.
QString WalletEmailStrings::addressLabel(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your address for this wallet"),
        .esText = QStringLiteral("Tu dirección para esta cartera"),
        .frText = QStringLiteral("Votre adresse pour ce portefeuille"),
        .hiText = QStringLiteral("इस वॉलेट के लिए आपका पता"),
        .idText = QStringLiteral("Alamatmu untuk dompet ini"),
        .jaText = QStringLiteral("このウォレット用のアドレス"),
        .koText = QStringLiteral("이 지갑의 주소"),
        .viText = QStringLiteral("Địa chỉ của bạn cho ví này"),
        .zhHansText = QStringLiteral("这个钱包的专属地址"),
        .zhHantText = QStringLiteral("這個錢包的專屬地址")});
}

// The trailing space is deliberate content, not a slip to trim: seven languages end with one, so
// that text placed directly after the tip does not touch its last full stop. Japanese and both
// Chinese texts have none, because their full-width full stop brings its own spacing. Edits to a
// translation should keep this difference.
QString WalletEmailStrings::tip(const FFLocalizations& l) {
    // The tip tells the user to expect the Gmail confirmation link as a notification. That promise
    // depends on notifications being allowed, which is what the text of allowNotifications asks
    // for.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tip: set an auto-forward rule in your email app to capture every receipt automatically. Gmail sends a confirmation link first, and we pass it straight to you as a notification. "),
        .esText = QStringLiteral("Consejo: crea una regla de reenvío automático en tu correo para capturar cada recibo. Gmail envía primero un enlace de confirmación y te lo pasamos al instante mediante una notificación. "),
        .frText = QStringLiteral("Astuce : créez une règle de transfert automatique dans votre messagerie pour capturer chaque reçu. Gmail envoie d'abord un lien de confirmation, que nous vous transmettons aussitôt par notification. "),
        .hiText = QStringLiteral("सुझाव: अपने ईमेल ऐप में ऑटो-फ़ॉरवर्ड नियम सेट करें ताकि हर रसीद अपने आप दर्ज हो। Gmail पहले एक पुष्टि लिंक भेजता है, जिसे हम सूचना के ज़रिए तुरंत आप तक पहुंचा देते हैं। "),
        .idText = QStringLiteral("Tips: atur aturan penerusan otomatis di aplikasi email-mu supaya setiap struk tertangkap otomatis. Gmail akan mengirim tautan konfirmasi dulu, dan kami meneruskannya langsung ke kamu sebagai notifikasi. "),
        .jaText = QStringLiteral("ヒント：メールアプリで自動転送ルールを設定すると、すべてのレシートを自動で記録できます。まず Gmail から確認リンクが届き、それを通知でそのままお届けします。"),
        .koText = QStringLiteral("팁: 이메일 앱에 자동 전달 규칙을 설정하면 모든 영수증이 자동으로 기록됩니다. Gmail이 먼저 확인 링크를 보내고, 저희가 알림으로 바로 전달해 드려요. "),
        .viText = QStringLiteral("Mẹo: tạo quy tắc tự động chuyển tiếp trong ứng dụng email để ghi lại mọi hóa đơn tự động. Gmail sẽ gửi link xác nhận trước, và tụi mình chuyển ngay cho bạn qua thông báo. "),
        .zhHansText = QStringLiteral("提示：在邮箱中设置自动转发规则，即可自动记录每一张收据。Gmail 会先发送确认链接，我们会通过通知立刻转给你。"),
        .zhHantText = QStringLiteral("提示：在郵件應用程式中設定自動轉寄規則，即可自動記錄每一張收據。Gmail 會先寄出確認連結，我們會透過通知立刻轉給你。")});
}

// Hindi and Vietnamese say "turn on" instead of "allow". The function returns the words only;
// asking the system for permission is the caller's task.
QString WalletEmailStrings::allowNotifications(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Allow notifications"),
        .esText = QStringLiteral("Permitir notificaciones"),
        .frText = QStringLiteral("Autoriser les notifications"),
        .hiText = QStringLiteral("सूचनाएं चालू करें"),
        .idText = QStringLiteral("Izinkan notifikasi"),
        .jaText = QStringLiteral("通知を許可する"),
        .koText = QStringLiteral("알림 허용하기"),
        .viText = QStringLiteral("Bật thông báo"),
        .zhHansText = QStringLiteral("允许通知"),
        .zhHantText = QStringLiteral("允許通知")});
}

// For the time before the address is known. It closes with the single ellipsis character in all
// ten languages, which marks it as a passing state, in contrast to loadFailed.
QString WalletEmailStrings::preparing(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Preparing your address…"),
        .esText = QStringLiteral("Preparando tu dirección…"),
        .frText = QStringLiteral("Préparation de votre adresse…"),
        .hiText = QStringLiteral("आपका पता तैयार हो रहा है…"),
        .idText = QStringLiteral("Menyiapkan alamatmu…"),
        .jaText = QStringLiteral("アドレスを準備中…"),
        .koText = QStringLiteral("주소를 준비하는 중…"),
        .viText = QStringLiteral("Đang chuẩn bị địa chỉ…"),
        .zhHansText = QStringLiteral("正在准备地址…"),
        .zhHantText = QStringLiteral("正在準備地址…")});
}

// Nine of the ten texts tell the user to tap, and Hindi just says to try again. The place that
// shows this therefore has to react to a tap by loading once more, or the instruction leads
// nowhere. It gives no reason for the failure.
QString WalletEmailStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't load. Tap to retry."),
        .esText = QStringLiteral("No se pudo cargar. Toca para reintentar."),
        .frText = QStringLiteral("Échec du chargement. Touchez pour réessayer."),
        .hiText = QStringLiteral("लोड नहीं हुआ। पुनः प्रयास करें।"),
        .idText = QStringLiteral("Gagal memuat. Ketuk untuk mencoba lagi."),
        .jaText = QStringLiteral("読み込めませんでした。タップして再試行。"),
        .koText = QStringLiteral("불러오지 못했습니다. 눌러서 다시 시도하세요."),
        .viText = QStringLiteral("Không tải được. Nhấn để thử lại."),
        .zhHansText = QStringLiteral("加载失败，点击重试。"),
        .zhHantText = QStringLiteral("載入失敗，點擊重試。")});
}

// Confirms something already done, so it belongs after the address has reached the clipboard. The
// address is not repeated in the text, which keeps the message the same length whatever was
// copied.
QString WalletEmailStrings::addressCopied(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Email address copied"),
        .esText = QStringLiteral("Dirección de correo copiada"),
        .frText = QStringLiteral("Adresse e-mail copiée"),
        .hiText = QStringLiteral("ईमेल पता कॉपी हो गया"),
        .idText = QStringLiteral("Alamat email disalin"),
        .jaText = QStringLiteral("メールアドレスをコピーしました"),
        .koText = QStringLiteral("이메일 주소가 복사되었습니다"),
        .viText = QStringLiteral("Đã sao chép địa chỉ email"),
        .zhHansText = QStringLiteral("邮箱地址已复制"),
        .zhHantText = QStringLiteral("電子郵件地址已複製")});
}
