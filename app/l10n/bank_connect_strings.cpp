#include "l10n/bank_connect_strings.h"

QString BankConnectStrings::signInSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Sign in once and Dovra adds your transactions by itself — every new one, every day."),
        .esText = QStringLiteral("Inicia sesión una vez y Dovra añade tus transacciones por sí solo: cada una nueva, cada día."),
        .frText = QStringLiteral("Connectez-vous une fois et Dovra ajoute vos transactions tout seul : chaque nouvelle, chaque jour."),
        .hiText = QStringLiteral("एक बार साइन इन करें और Dovra आपके लेनदेन खुद जोड़ता है — हर नया, हर दिन।"),
        .idText = QStringLiteral("Masuk sekali dan Dovra menambahkan transaksi Anda sendiri — setiap yang baru, setiap hari."),
        .jaText = QStringLiteral("一度サインインすれば、Dovraが新しい取引を毎日自動で追加します。"),
        .koText = QStringLiteral("한 번 로그인하면 Dovra가 새 거래를 매일 알아서 추가해요."),
        .viText = QStringLiteral("Đăng nhập một lần và Dovra tự thêm giao dịch của bạn — mọi giao dịch mới, mỗi ngày."),
        .zhHansText = QStringLiteral("登录一次，Dovra 就会每天自动添加你的每笔新交易。"),
        .zhHantText = QStringLiteral("登入一次，Dovra 就會每天自動新增你的每筆新交易。")});
}

QString BankConnectStrings::oneBankSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("One bank per wallet. To connect another account, create a new wallet and connect it there."),
        .esText = QStringLiteral("Un banco por billetera. Para conectar otra cuenta, crea una billetera nueva y conéctala allí."),
        .frText = QStringLiteral("Une banque par portefeuille. Pour connecter un autre compte, créez un nouveau portefeuille et connectez-le là."),
        .hiText = QStringLiteral("हर वॉलेट में एक बैंक। दूसरा खाता जोड़ने के लिए नया वॉलेट बनाएँ और वहाँ जोड़ें।"),
        .idText = QStringLiteral("Satu bank per dompet. Untuk menghubungkan akun lain, buat dompet baru dan hubungkan di sana."),
        .jaText = QStringLiteral("1つのウォレットに1つの銀行。別の口座をつなぐには、新しいウォレットを作成してそこで接続してください。"),
        .koText = QStringLiteral("지갑 하나에 은행 하나. 다른 계좌를 연결하려면 새 지갑을 만들어 연결하세요."),
        .viText = QStringLiteral("Mỗi ví một ngân hàng. Để kết nối tài khoản khác, hãy tạo ví mới và kết nối ở đó."),
        .zhHansText = QStringLiteral("每个钱包一个银行。要连接其他账户，请新建钱包并在那里连接。"),
        .zhHantText = QStringLiteral("每個錢包一個銀行。要連結其他帳戶，請新增錢包並在那裡連結。")});
}

QString BankConnectStrings::importingTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Importing your transactions"),
        .esText = QStringLiteral("Importando tus transacciones"),
        .frText = QStringLiteral("Importation de vos transactions"),
        .hiText = QStringLiteral("आपके लेनदेन आयात हो रहे हैं"),
        .idText = QStringLiteral("Mengimpor transaksi Anda"),
        .jaText = QStringLiteral("取引をインポート中"),
        .koText = QStringLiteral("거래를 가져오는 중"),
        .viText = QStringLiteral("Đang nhập giao dịch của bạn"),
        .zhHansText = QStringLiteral("正在导入你的交易"),
        .zhHantText = QStringLiteral("正在匯入你的交易")});
}

QString BankConnectStrings::importingInBackground(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This runs in the background — we'll notify you when it's done. You can close this and keep using Dovra."),
        .esText = QStringLiteral("Esto se ejecuta en segundo plano: te avisaremos cuando termine. Puedes cerrar esto y seguir usando Dovra."),
        .frText = QStringLiteral("Cela se fait en arrière-plan : nous vous préviendrons à la fin. Vous pouvez fermer ceci et continuer à utiliser Dovra."),
        .hiText = QStringLiteral("यह पृष्ठभूमि में चलता है — पूरा होने पर हम आपको बताएँगे। आप इसे बंद करके Dovra इस्तेमाल करते रह सकते हैं।"),
        .idText = QStringLiteral("Ini berjalan di latar belakang — kami akan memberi tahu saat selesai. Anda bisa menutup ini dan terus memakai Dovra."),
        .jaText = QStringLiteral("バックグラウンドで実行されます。完了したらお知らせします。閉じてDovraを使い続けられます。"),
        .koText = QStringLiteral("백그라운드에서 진행돼요. 끝나면 알려드릴게요. 닫고 Dovra를 계속 사용하셔도 돼요."),
        .viText = QStringLiteral("Việc này chạy nền — chúng tôi sẽ báo khi xong. Bạn có thể đóng và tiếp tục dùng Dovra."),
        .zhHansText = QStringLiteral("此操作在后台运行，完成后会通知你。你可以关闭此页面继续使用 Dovra。"),
        .zhHantText = QStringLiteral("此操作在背景執行，完成後會通知你。你可以關閉此頁面繼續使用 Dovra。")});
}

QString BankConnectStrings::importedSoFar(int count, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 added so far. We'll notify you when it's done — you can close this and keep using Dovra."),
        .esText = QStringLiteral("%1 añadidas hasta ahora. Te avisaremos cuando termine; puedes cerrar esto y seguir usando Dovra."),
        .frText = QStringLiteral("%1 ajoutées jusqu'ici. Nous vous préviendrons à la fin ; vous pouvez fermer ceci et continuer à utiliser Dovra."),
        .hiText = QStringLiteral("अब तक %1 जोड़े गए। पूरा होने पर हम बताएँगे — आप इसे बंद करके Dovra इस्तेमाल करते रह सकते हैं।"),
        .idText = QStringLiteral("%1 ditambahkan sejauh ini. Kami akan memberi tahu saat selesai — Anda bisa menutup ini dan terus memakai Dovra."),
        .jaText = QStringLiteral("これまでに%1件追加。完了したらお知らせします。閉じてDovraを使い続けられます。"),
        .koText = QStringLiteral("지금까지 %1건 추가됐어요. 끝나면 알려드릴게요. 닫고 Dovra를 계속 사용하셔도 돼요."),
        .viText = QStringLiteral("Đã thêm %1 giao dịch. Chúng tôi sẽ báo khi xong — bạn có thể đóng và tiếp tục dùng Dovra."),
        .zhHansText = QStringLiteral("目前已添加 %1 笔。完成后会通知你，你可以关闭此页面继续使用 Dovra。"),
        .zhHantText = QStringLiteral("目前已新增 %1 筆。完成後會通知你，你可以關閉此頁面繼續使用 Dovra。")})
        .arg(count);
}

QString BankConnectStrings::connectFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not connect your bank. Please try again."),
        .esText = QStringLiteral("No se pudo conectar tu banco. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de connecter votre banque. Veuillez réessayer."),
        .hiText = QStringLiteral("आपका बैंक नहीं जुड़ सका। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat menghubungkan bank Anda. Silakan coba lagi."),
        .jaText = QStringLiteral("銀行に接続できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("은행을 연결하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể kết nối ngân hàng. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法连接你的银行，请重试。"),
        .zhHantText = QStringLiteral("無法連結你的銀行，請再試一次。")});
}

QString BankConnectStrings::alreadyConnected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Linking failed — this account is already connected."),
        .esText = QStringLiteral("Falló la vinculación: esta cuenta ya está conectada."),
        .frText = QStringLiteral("Échec de la liaison : ce compte est déjà connecté."),
        .hiText = QStringLiteral("लिंक नहीं हुआ — यह खाता पहले से जुड़ा है।"),
        .idText = QStringLiteral("Gagal menautkan — akun ini sudah terhubung."),
        .jaText = QStringLiteral("連携に失敗しました。この口座はすでに接続されています。"),
        .koText = QStringLiteral("연결 실패 — 이 계좌는 이미 연결되어 있어요."),
        .viText = QStringLiteral("Liên kết thất bại — tài khoản này đã được kết nối."),
        .zhHansText = QStringLiteral("关联失败：此账户已连接。"),
        .zhHantText = QStringLiteral("連結失敗：此帳戶已連結。")});
}

QString BankConnectStrings::linkedElsewhere(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This account is already linked to another wallet. It must be unlinked there first."),
        .esText = QStringLiteral("Esta cuenta ya está vinculada a otra billetera. Primero hay que desvincularla allí."),
        .frText = QStringLiteral("Ce compte est déjà lié à un autre portefeuille. Il doit d'abord y être dissocié."),
        .hiText = QStringLiteral("यह खाता पहले से किसी दूसरे वॉलेट से जुड़ा है। पहले उसे वहाँ से हटाएँ।"),
        .idText = QStringLiteral("Akun ini sudah ditautkan ke dompet lain. Lepaskan tautannya di sana terlebih dahulu."),
        .jaText = QStringLiteral("この口座はすでに別のウォレットに連携されています。先にそちらで連携を解除してください。"),
        .koText = QStringLiteral("이 계좌는 이미 다른 지갑에 연결되어 있어요. 먼저 그곳에서 연결을 해제해야 해요."),
        .viText = QStringLiteral("Tài khoản này đã liên kết với một ví khác. Cần hủy liên kết ở đó trước."),
        .zhHansText = QStringLiteral("此账户已关联到另一个钱包，需先在那里解除关联。"),
        .zhHantText = QStringLiteral("此帳戶已連結到另一個錢包，需先在那裡解除連結。")});
}

QString BankConnectStrings::linkedToWallet(const QString& walletName, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This account is already linked to the wallet \"%1\". Unlink it there first."),
        .esText = QStringLiteral("Esta cuenta ya está vinculada a la billetera «%1». Desvincúlala allí primero."),
        .frText = QStringLiteral("Ce compte est déjà lié au portefeuille « %1 ». Dissociez-le d'abord là-bas."),
        .hiText = QStringLiteral("यह खाता पहले से वॉलेट “%1” से जुड़ा है। पहले उसे वहाँ से हटाएँ।"),
        .idText = QStringLiteral("Akun ini sudah ditautkan ke dompet “%1”. Lepaskan tautannya di sana dulu."),
        .jaText = QStringLiteral("この口座はすでにウォレット「%1」に連携されています。先にそちらで解除してください。"),
        .koText = QStringLiteral("이 계좌는 이미 ‘%1’ 지갑에 연결되어 있어요. 먼저 그곳에서 해제하세요."),
        .viText = QStringLiteral("Tài khoản này đã liên kết với ví “%1”. Hãy hủy liên kết ở đó trước."),
        .zhHansText = QStringLiteral("此账户已关联到钱包“%1”。请先在那里解除关联。"),
        .zhHantText = QStringLiteral("此帳戶已連結到錢包「%1」。請先在那裡解除連結。")})
        .arg(walletName);
}

QString BankConnectStrings::stillConnected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your bank is still connected — nothing to update."),
        .esText = QStringLiteral("Tu banco sigue conectado: no hay nada que actualizar."),
        .frText = QStringLiteral("Votre banque est toujours connectée : rien à mettre à jour."),
        .hiText = QStringLiteral("आपका बैंक अब भी जुड़ा है — अपडेट करने को कुछ नहीं।"),
        .idText = QStringLiteral("Bank Anda masih terhubung — tidak ada yang perlu diperbarui."),
        .jaText = QStringLiteral("銀行はまだ接続されています。更新は不要です。"),
        .koText = QStringLiteral("은행이 아직 연결되어 있어요 — 업데이트할 것이 없어요."),
        .viText = QStringLiteral("Ngân hàng của bạn vẫn đang kết nối — không có gì cần cập nhật."),
        .zhHansText = QStringLiteral("你的银行仍处于连接状态，无需更新。"),
        .zhHantText = QStringLiteral("你的銀行仍保持連結，無需更新。")});
}

QString BankConnectStrings::noAccounts(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No accounts were available to connect."),
        .esText = QStringLiteral("No había cuentas disponibles para conectar."),
        .frText = QStringLiteral("Aucun compte n'était disponible à connecter."),
        .hiText = QStringLiteral("जोड़ने के लिए कोई खाता उपलब्ध नहीं था।"),
        .idText = QStringLiteral("Tidak ada akun yang dapat dihubungkan."),
        .jaText = QStringLiteral("接続できる口座がありませんでした。"),
        .koText = QStringLiteral("연결할 수 있는 계좌가 없었어요."),
        .viText = QStringLiteral("Không có tài khoản nào để kết nối."),
        .zhHansText = QStringLiteral("没有可连接的账户。"),
        .zhHantText = QStringLiteral("沒有可連結的帳戶。")});
}

QString BankConnectStrings::linked(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Account linked successfully."),
        .esText = QStringLiteral("Cuenta vinculada correctamente."),
        .frText = QStringLiteral("Compte lié avec succès."),
        .hiText = QStringLiteral("खाता सफलतापूर्वक जुड़ गया।"),
        .idText = QStringLiteral("Akun berhasil ditautkan."),
        .jaText = QStringLiteral("口座の連携が完了しました。"),
        .koText = QStringLiteral("계좌가 연결되었어요."),
        .viText = QStringLiteral("Đã liên kết tài khoản thành công."),
        .zhHansText = QStringLiteral("账户关联成功。"),
        .zhHantText = QStringLiteral("帳戶連結成功。")});
}

QString BankConnectStrings::reconnected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Reconnected. Your transactions will resume."),
        .esText = QStringLiteral("Reconectado. Tus transacciones se reanudarán."),
        .frText = QStringLiteral("Reconnecté. Vos transactions vont reprendre."),
        .hiText = QStringLiteral("फिर से जुड़ गया। आपके लेनदेन फिर शुरू होंगे।"),
        .idText = QStringLiteral("Terhubung kembali. Transaksi Anda akan berlanjut."),
        .jaText = QStringLiteral("再接続しました。取引の追加が再開されます。"),
        .koText = QStringLiteral("다시 연결됐어요. 거래가 다시 추가될 거예요."),
        .viText = QStringLiteral("Đã kết nối lại. Giao dịch của bạn sẽ tiếp tục."),
        .zhHansText = QStringLiteral("已重新连接，交易将恢复同步。"),
        .zhHantText = QStringLiteral("已重新連結，交易將恢復同步。")});
}

QString BankConnectStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not load your bank connections. Please try again."),
        .esText = QStringLiteral("No se pudieron cargar tus conexiones bancarias. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de charger vos connexions bancaires. Veuillez réessayer."),
        .hiText = QStringLiteral("आपके बैंक कनेक्शन लोड नहीं हो सके। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat memuat koneksi bank Anda. Silakan coba lagi."),
        .jaText = QStringLiteral("銀行の接続を読み込めませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("은행 연결을 불러오지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tải các kết nối ngân hàng. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法加载你的银行连接，请重试。"),
        .zhHantText = QStringLiteral("無法載入你的銀行連結，請再試一次。")});
}

QString BankConnectStrings::pickerTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Which account?"),
        .esText = QStringLiteral("¿Qué cuenta?"),
        .frText = QStringLiteral("Quel compte ?"),
        .hiText = QStringLiteral("कौन सा खाता?"),
        .idText = QStringLiteral("Akun yang mana?"),
        .jaText = QStringLiteral("どの口座ですか？"),
        .koText = QStringLiteral("어느 계좌인가요?"),
        .viText = QStringLiteral("Tài khoản nào?"),
        .zhHansText = QStringLiteral("哪个账户？"),
        .zhHantText = QStringLiteral("哪個帳戶？")});
}

QString BankConnectStrings::pickerExplanation(const QString& walletName, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Pick one account. Its transactions will be added to %1. To connect another, use a different wallet."),
        .esText = QStringLiteral("Elige una cuenta. Sus transacciones se añadirán a %1. Para conectar otra, usa otra billetera."),
        .frText = QStringLiteral("Choisissez un compte. Ses transactions seront ajoutées à %1. Pour en connecter un autre, utilisez un autre portefeuille."),
        .hiText = QStringLiteral("एक खाता चुनें। उसके लेनदेन %1 में जोड़े जाएँगे। दूसरा जोड़ने के लिए अलग वॉलेट इस्तेमाल करें।"),
        .idText = QStringLiteral("Pilih satu akun. Transaksinya akan ditambahkan ke %1. Untuk menghubungkan yang lain, gunakan dompet lain."),
        .jaText = QStringLiteral("口座を1つ選んでください。その取引は%1に追加されます。別の口座は別のウォレットで接続してください。"),
        .koText = QStringLiteral("계좌 하나를 고르세요. 거래가 %1에 추가돼요. 다른 계좌는 다른 지갑에서 연결하세요."),
        .viText = QStringLiteral("Chọn một tài khoản. Giao dịch của nó sẽ được thêm vào %1. Để kết nối tài khoản khác, hãy dùng ví khác."),
        .zhHansText = QStringLiteral("选择一个账户，其交易将添加到%1。要连接其他账户，请使用其他钱包。"),
        .zhHantText = QStringLiteral("選擇一個帳戶，其交易將新增到%1。要連結其他帳戶，請使用其他錢包。")})
        .arg(walletName);
}

QString BankConnectStrings::thisWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("this wallet"),
        .esText = QStringLiteral("esta billetera"),
        .frText = QStringLiteral("ce portefeuille"),
        .hiText = QStringLiteral("इस वॉलेट"),
        .idText = QStringLiteral("dompet ini"),
        .jaText = QStringLiteral("このウォレット"),
        .koText = QStringLiteral("이 지갑"),
        .viText = QStringLiteral("ví này"),
        .zhHansText = QStringLiteral("此钱包"),
        .zhHantText = QStringLiteral("此錢包")});
}

QString BankConnectStrings::historyHeading(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Import past transactions?"),
        .esText = QStringLiteral("¿Importar transacciones anteriores?"),
        .frText = QStringLiteral("Importer les transactions passées ?"),
        .hiText = QStringLiteral("पुराने लेनदेन आयात करें?"),
        .idText = QStringLiteral("Impor transaksi sebelumnya?"),
        .jaText = QStringLiteral("過去の取引をインポートしますか？"),
        .koText = QStringLiteral("지난 거래를 가져올까요?"),
        .viText = QStringLiteral("Nhập các giao dịch trước đây?"),
        .zhHansText = QStringLiteral("导入以往交易？"),
        .zhHantText = QStringLiteral("匯入過往交易？")});
}

QString BankConnectStrings::lastThreeMonths(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Last 3 months"),
        .esText = QStringLiteral("Últimos 3 meses"),
        .frText = QStringLiteral("3 derniers mois"),
        .hiText = QStringLiteral("पिछले 3 महीने"),
        .idText = QStringLiteral("3 bulan terakhir"),
        .jaText = QStringLiteral("過去3か月"),
        .koText = QStringLiteral("최근 3개월"),
        .viText = QStringLiteral("3 tháng gần nhất"),
        .zhHansText = QStringLiteral("最近 3 个月"),
        .zhHantText = QStringLiteral("最近 3 個月")});
}

QString BankConnectStrings::lastThreeMonthsDetail(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your charts and budgets will include this history."),
        .esText = QStringLiteral("Tus gráficos y presupuestos incluirán este historial."),
        .frText = QStringLiteral("Vos graphiques et budgets incluront cet historique."),
        .hiText = QStringLiteral("आपके चार्ट और बजट में यह इतिहास शामिल होगा।"),
        .idText = QStringLiteral("Grafik dan anggaran Anda akan mencakup riwayat ini."),
        .jaText = QStringLiteral("グラフと予算にこの履歴が含まれます。"),
        .koText = QStringLiteral("차트와 예산에 이 기록이 포함돼요."),
        .viText = QStringLiteral("Biểu đồ và ngân sách của bạn sẽ gồm cả lịch sử này."),
        .zhHansText = QStringLiteral("你的图表和预算将包含这段历史。"),
        .zhHantText = QStringLiteral("你的圖表和預算將包含這段歷史。")});
}

QString BankConnectStrings::startFromToday(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Start from today"),
        .esText = QStringLiteral("Empezar desde hoy"),
        .frText = QStringLiteral("Commencer aujourd'hui"),
        .hiText = QStringLiteral("आज से शुरू करें"),
        .idText = QStringLiteral("Mulai dari hari ini"),
        .jaText = QStringLiteral("今日から開始"),
        .koText = QStringLiteral("오늘부터 시작"),
        .viText = QStringLiteral("Bắt đầu từ hôm nay"),
        .zhHansText = QStringLiteral("从今天开始"),
        .zhHantText = QStringLiteral("從今天開始")});
}

QString BankConnectStrings::startFromTodayDetail(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Only new transactions are added from now on."),
        .esText = QStringLiteral("Solo se añadirán transacciones nuevas a partir de ahora."),
        .frText = QStringLiteral("Seules les nouvelles transactions seront ajoutées désormais."),
        .hiText = QStringLiteral("अब से केवल नए लेनदेन जोड़े जाएँगे।"),
        .idText = QStringLiteral("Hanya transaksi baru yang ditambahkan mulai sekarang."),
        .jaText = QStringLiteral("今後は新しい取引のみ追加されます。"),
        .koText = QStringLiteral("이제부터 새 거래만 추가돼요."),
        .viText = QStringLiteral("Từ giờ chỉ thêm các giao dịch mới."),
        .zhHansText = QStringLiteral("从现在起只添加新交易。"),
        .zhHantText = QStringLiteral("從現在起只新增新交易。")});
}

QString BankConnectStrings::paused(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Paused — sign in again"),
        .esText = QStringLiteral("En pausa: vuelve a iniciar sesión"),
        .frText = QStringLiteral("En pause — reconnectez-vous"),
        .hiText = QStringLiteral("रुका हुआ — फिर से साइन इन करें"),
        .idText = QStringLiteral("Dijeda — masuk lagi"),
        .jaText = QStringLiteral("一時停止中 — 再サインインしてください"),
        .koText = QStringLiteral("일시 중지됨 — 다시 로그인하세요"),
        .viText = QStringLiteral("Tạm dừng — hãy đăng nhập lại"),
        .zhHansText = QStringLiteral("已暂停 — 请重新登录"),
        .zhHantText = QStringLiteral("已暫停 — 請重新登入")});
}

QString BankConnectStrings::connected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Connected"),
        .esText = QStringLiteral("Conectado"),
        .frText = QStringLiteral("Connecté"),
        .hiText = QStringLiteral("जुड़ा हुआ"),
        .idText = QStringLiteral("Terhubung"),
        .jaText = QStringLiteral("接続済み"),
        .koText = QStringLiteral("연결됨"),
        .viText = QStringLiteral("Đã kết nối"),
        .zhHansText = QStringLiteral("已连接"),
        .zhHantText = QStringLiteral("已連結")});
}

QString BankConnectStrings::syncingNow(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Syncing now…"),
        .esText = QStringLiteral("Sincronizando…"),
        .frText = QStringLiteral("Synchronisation…"),
        .hiText = QStringLiteral("अभी सिंक हो रहा है…"),
        .idText = QStringLiteral("Sedang menyinkronkan…"),
        .jaText = QStringLiteral("同期中…"),
        .koText = QStringLiteral("동기화 중…"),
        .viText = QStringLiteral("Đang đồng bộ…"),
        .zhHansText = QStringLiteral("正在同步…"),
        .zhHantText = QStringLiteral("正在同步…")});
}

QString BankConnectStrings::updatedAgo(const QString& relativeTime, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Updated %1"),
        .esText = QStringLiteral("Actualizado %1"),
        .frText = QStringLiteral("Mis à jour %1"),
        .hiText = QStringLiteral("%1 अपडेट हुआ"),
        .idText = QStringLiteral("Diperbarui %1"),
        .jaText = QStringLiteral("%1に更新"),
        .koText = QStringLiteral("%1 업데이트됨"),
        .viText = QStringLiteral("Cập nhật %1"),
        .zhHansText = QStringLiteral("%1更新"),
        .zhHantText = QStringLiteral("%1更新")})
        .arg(relativeTime);
}

QString BankConnectStrings::syncNow(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Sync now"),
        .esText = QStringLiteral("Sincronizar ahora"),
        .frText = QStringLiteral("Synchroniser"),
        .hiText = QStringLiteral("अभी सिंक करें"),
        .idText = QStringLiteral("Sinkronkan sekarang"),
        .jaText = QStringLiteral("今すぐ同期"),
        .koText = QStringLiteral("지금 동기화"),
        .viText = QStringLiteral("Đồng bộ ngay"),
        .zhHansText = QStringLiteral("立即同步"),
        .zhHantText = QStringLiteral("立即同步")});
}

QString BankConnectStrings::dailyLimit(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You have reached today's sync limit. Try again tomorrow."),
        .esText = QStringLiteral("Alcanzaste el límite de sincronización de hoy. Inténtalo mañana."),
        .frText = QStringLiteral("Vous avez atteint la limite de synchronisation du jour. Réessayez demain."),
        .hiText = QStringLiteral("आपने आज की सिंक सीमा पूरी कर ली है। कल फिर कोशिश करें।"),
        .idText = QStringLiteral("Anda telah mencapai batas sinkronisasi hari ini. Coba lagi besok."),
        .jaText = QStringLiteral("本日の同期上限に達しました。明日もう一度お試しください。"),
        .koText = QStringLiteral("오늘 동기화 한도에 도달했어요. 내일 다시 시도하세요."),
        .viText = QStringLiteral("Bạn đã đạt giới hạn đồng bộ hôm nay. Hãy thử lại vào ngày mai."),
        .zhHansText = QStringLiteral("你已达到今天的同步上限，请明天再试。"),
        .zhHantText = QStringLiteral("你已達到今天的同步上限，請明天再試。")});
}

QString BankConnectStrings::justSynced(int seconds, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Just synced. Try again in %1s."),
        .esText = QStringLiteral("Recién sincronizado. Inténtalo en %1 s."),
        .frText = QStringLiteral("Synchronisé à l'instant. Réessayez dans %1 s."),
        .hiText = QStringLiteral("अभी सिंक हुआ। %1 सेकंड में फिर कोशिश करें।"),
        .idText = QStringLiteral("Baru saja disinkronkan. Coba lagi dalam %1 dtk."),
        .jaText = QStringLiteral("同期したばかりです。%1秒後にもう一度お試しください。"),
        .koText = QStringLiteral("방금 동기화했어요. %1초 후에 다시 시도하세요."),
        .viText = QStringLiteral("Vừa đồng bộ xong. Hãy thử lại sau %1 giây."),
        .zhHansText = QStringLiteral("刚刚同步过，请在 %1 秒后重试。"),
        .zhHantText = QStringLiteral("剛剛同步過，請在 %1 秒後重試。")})
        .arg(seconds);
}

QString BankConnectStrings::oneAdded(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("1 new transaction added."),
        .esText = QStringLiteral("1 transacción nueva añadida."),
        .frText = QStringLiteral("1 nouvelle transaction ajoutée."),
        .hiText = QStringLiteral("1 नया लेनदेन जोड़ा गया।"),
        .idText = QStringLiteral("1 transaksi baru ditambahkan."),
        .jaText = QStringLiteral("新しい取引を1件追加しました。"),
        .koText = QStringLiteral("새 거래 1건이 추가됐어요."),
        .viText = QStringLiteral("Đã thêm 1 giao dịch mới."),
        .zhHansText = QStringLiteral("已添加 1 笔新交易。"),
        .zhHantText = QStringLiteral("已新增 1 筆新交易。")});
}

QString BankConnectStrings::manyAdded(int count, const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 new transactions added."),
        .esText = QStringLiteral("%1 transacciones nuevas añadidas."),
        .frText = QStringLiteral("%1 nouvelles transactions ajoutées."),
        .hiText = QStringLiteral("%1 नए लेनदेन जोड़े गए।"),
        .idText = QStringLiteral("%1 transaksi baru ditambahkan."),
        .jaText = QStringLiteral("新しい取引を%1件追加しました。"),
        .koText = QStringLiteral("새 거래 %1건이 추가됐어요."),
        .viText = QStringLiteral("Đã thêm %1 giao dịch mới."),
        .zhHansText = QStringLiteral("已添加 %1 笔新交易。"),
        .zhHantText = QStringLiteral("已新增 %1 筆新交易。")})
        .arg(count);
}

QString BankConnectStrings::upToDate(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You're up to date — nothing new at your bank."),
        .esText = QStringLiteral("Estás al día: no hay nada nuevo en tu banco."),
        .frText = QStringLiteral("Vous êtes à jour : rien de nouveau à votre banque."),
        .hiText = QStringLiteral("आप अप-टू-डेट हैं — बैंक में कुछ नया नहीं।"),
        .idText = QStringLiteral("Sudah terbaru — tidak ada yang baru di bank Anda."),
        .jaText = QStringLiteral("最新の状態です。銀行に新しい取引はありません。"),
        .koText = QStringLiteral("최신 상태예요 — 은행에 새 거래가 없어요."),
        .viText = QStringLiteral("Bạn đã cập nhật đầy đủ — không có gì mới ở ngân hàng."),
        .zhHansText = QStringLiteral("已是最新，银行没有新交易。"),
        .zhHantText = QStringLiteral("已是最新，銀行沒有新交易。")});
}

QString BankConnectStrings::couldNotReachBank(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not reach your bank. Please try again."),
        .esText = QStringLiteral("No se pudo contactar con tu banco. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de joindre votre banque. Veuillez réessayer."),
        .hiText = QStringLiteral("आपके बैंक तक नहीं पहुँच सके। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat menghubungi bank Anda. Silakan coba lagi."),
        .jaText = QStringLiteral("銀行に接続できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("은행에 연결할 수 없어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể kết nối tới ngân hàng. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法连接到你的银行，请重试。"),
        .zhHantText = QStringLiteral("無法連線到你的銀行，請再試一次。")});
}

QString BankConnectStrings::signInAgain(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your bank needs you to sign in again. Transactions are paused until you do."),
        .esText = QStringLiteral("Tu banco necesita que vuelvas a iniciar sesión. Las transacciones están en pausa hasta entonces."),
        .frText = QStringLiteral("Votre banque vous demande de vous reconnecter. Les transactions sont en pause d'ici là."),
        .hiText = QStringLiteral("आपके बैंक को फिर से साइन इन चाहिए। तब तक लेनदेन रुके हैं।"),
        .idText = QStringLiteral("Bank Anda meminta Anda masuk lagi. Transaksi dijeda sampai Anda melakukannya."),
        .jaText = QStringLiteral("銀行への再サインインが必要です。それまで取引の追加は停止します。"),
        .koText = QStringLiteral("은행에 다시 로그인해야 해요. 로그인할 때까지 거래가 일시 중지돼요."),
        .viText = QStringLiteral("Ngân hàng cần bạn đăng nhập lại. Giao dịch tạm dừng cho đến khi bạn làm vậy."),
        .zhHansText = QStringLiteral("你的银行需要你重新登录，在此之前交易同步已暂停。"),
        .zhHantText = QStringLiteral("你的銀行需要你重新登入，在此之前交易同步已暫停。")});
}

QString BankConnectStrings::reconnect(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Reconnect"),
        .esText = QStringLiteral("Reconectar"),
        .frText = QStringLiteral("Reconnecter"),
        .hiText = QStringLiteral("फिर से जोड़ें"),
        .idText = QStringLiteral("Hubungkan ulang"),
        .jaText = QStringLiteral("再接続"),
        .koText = QStringLiteral("다시 연결"),
        .viText = QStringLiteral("Kết nối lại"),
        .zhHansText = QStringLiteral("重新连接"),
        .zhHantText = QStringLiteral("重新連結")});
}

QString BankConnectStrings::importOffer(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Only new transactions are being added. You can still bring in the last 3 months."),
        .esText = QStringLiteral("Solo se añaden transacciones nuevas. Aún puedes traer los últimos 3 meses."),
        .frText = QStringLiteral("Seules les nouvelles transactions sont ajoutées. Vous pouvez encore importer les 3 derniers mois."),
        .hiText = QStringLiteral("केवल नए लेनदेन जोड़े जा रहे हैं। आप अब भी पिछले 3 महीने ला सकते हैं।"),
        .idText = QStringLiteral("Hanya transaksi baru yang ditambahkan. Anda masih bisa mengambil 3 bulan terakhir."),
        .jaText = QStringLiteral("新しい取引のみ追加されています。過去3か月分を取り込むこともできます。"),
        .koText = QStringLiteral("새 거래만 추가되고 있어요. 최근 3개월 거래도 가져올 수 있어요."),
        .viText = QStringLiteral("Chỉ các giao dịch mới đang được thêm. Bạn vẫn có thể nhập 3 tháng gần nhất."),
        .zhHansText = QStringLiteral("目前只添加新交易。你仍可导入最近 3 个月的交易。"),
        .zhHantText = QStringLiteral("目前只新增新交易。你仍可匯入最近 3 個月的交易。")});
}

QString BankConnectStrings::importPast(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Import past transactions"),
        .esText = QStringLiteral("Importar transacciones anteriores"),
        .frText = QStringLiteral("Importer les transactions passées"),
        .hiText = QStringLiteral("पुराने लेनदेन आयात करें"),
        .idText = QStringLiteral("Impor transaksi sebelumnya"),
        .jaText = QStringLiteral("過去の取引をインポート"),
        .koText = QStringLiteral("지난 거래 가져오기"),
        .viText = QStringLiteral("Nhập giao dịch trước đây"),
        .zhHansText = QStringLiteral("导入以往交易"),
        .zhHantText = QStringLiteral("匯入過往交易")});
}

QString BankConnectStrings::importFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not start the import. Please try again."),
        .esText = QStringLiteral("No se pudo iniciar la importación. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de lancer l'importation. Veuillez réessayer."),
        .hiText = QStringLiteral("आयात शुरू नहीं हो सका। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat memulai impor. Silakan coba lagi."),
        .jaText = QStringLiteral("インポートを開始できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("가져오기를 시작하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể bắt đầu nhập. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法开始导入，请重试。"),
        .zhHantText = QStringLiteral("無法開始匯入，請再試一次。")});
}

QString BankConnectStrings::disconnect(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Disconnect"),
        .esText = QStringLiteral("Desconectar"),
        .frText = QStringLiteral("Déconnecter"),
        .hiText = QStringLiteral("डिस्कनेक्ट करें"),
        .idText = QStringLiteral("Putuskan"),
        .jaText = QStringLiteral("接続を解除"),
        .koText = QStringLiteral("연결 해제"),
        .viText = QStringLiteral("Ngắt kết nối"),
        .zhHansText = QStringLiteral("断开连接"),
        .zhHantText = QStringLiteral("中斷連結")});
}

QString BankConnectStrings::disconnectTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Disconnect this bank?"),
        .esText = QStringLiteral("¿Desconectar este banco?"),
        .frText = QStringLiteral("Déconnecter cette banque ?"),
        .hiText = QStringLiteral("इस बैंक को डिस्कनेक्ट करें?"),
        .idText = QStringLiteral("Putuskan bank ini?"),
        .jaText = QStringLiteral("この銀行の接続を解除しますか？"),
        .koText = QStringLiteral("이 은행 연결을 해제할까요?"),
        .viText = QStringLiteral("Ngắt kết nối ngân hàng này?"),
        .zhHansText = QStringLiteral("断开此银行？"),
        .zhHantText = QStringLiteral("中斷此銀行的連結？")});
}

QString BankConnectStrings::disconnectMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("New transactions will stop being added. Transactions already saved stay in your wallet."),
        .esText = QStringLiteral("Se dejarán de añadir transacciones nuevas. Las ya guardadas se quedan en tu billetera."),
        .frText = QStringLiteral("Les nouvelles transactions ne seront plus ajoutées. Celles déjà enregistrées restent dans votre portefeuille."),
        .hiText = QStringLiteral("नए लेनदेन जुड़ना बंद हो जाएगा। पहले से सहेजे लेनदेन आपके वॉलेट में रहेंगे।"),
        .idText = QStringLiteral("Transaksi baru tidak akan ditambahkan lagi. Transaksi yang sudah tersimpan tetap di dompet Anda."),
        .jaText = QStringLiteral("新しい取引は追加されなくなります。保存済みの取引はウォレットに残ります。"),
        .koText = QStringLiteral("새 거래가 더 이상 추가되지 않아요. 이미 저장된 거래는 지갑에 남아요."),
        .viText = QStringLiteral("Giao dịch mới sẽ không được thêm nữa. Các giao dịch đã lưu vẫn ở trong ví của bạn."),
        .zhHansText = QStringLiteral("将不再添加新交易。已保存的交易会保留在你的钱包中。"),
        .zhHantText = QStringLiteral("將不再新增新交易。已儲存的交易會保留在你的錢包中。")});
}

QString BankConnectStrings::disconnectCancelled(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Disconnect cancelled — this bank is still connected."),
        .esText = QStringLiteral("Desconexión cancelada: este banco sigue conectado."),
        .frText = QStringLiteral("Déconnexion annulée : cette banque est toujours connectée."),
        .hiText = QStringLiteral("डिस्कनेक्ट रद्द — यह बैंक अब भी जुड़ा है।"),
        .idText = QStringLiteral("Pemutusan dibatalkan — bank ini masih terhubung."),
        .jaText = QStringLiteral("接続解除をキャンセルしました。この銀行はまだ接続されています。"),
        .koText = QStringLiteral("연결 해제가 취소됐어요 — 이 은행은 아직 연결되어 있어요."),
        .viText = QStringLiteral("Đã hủy ngắt kết nối — ngân hàng này vẫn đang kết nối."),
        .zhHansText = QStringLiteral("已取消断开，此银行仍处于连接状态。"),
        .zhHantText = QStringLiteral("已取消中斷，此銀行仍保持連結。")});
}

QString BankConnectStrings::almostDone(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Almost done — this bank will disappear once your bank confirms the removal."),
        .esText = QStringLiteral("Casi listo: este banco desaparecerá cuando tu banco confirme la eliminación."),
        .frText = QStringLiteral("Presque fini : cette banque disparaîtra dès que votre banque aura confirmé la suppression."),
        .hiText = QStringLiteral("लगभग हो गया — बैंक के हटाने की पुष्टि करते ही यह बैंक हट जाएगा।"),
        .idText = QStringLiteral("Hampir selesai — bank ini akan hilang setelah bank Anda mengonfirmasi penghapusan."),
        .jaText = QStringLiteral("もうすぐ完了です。銀行が解除を確認すると、この銀行は表示されなくなります。"),
        .koText = QStringLiteral("거의 다 됐어요 — 은행이 해제를 확인하면 이 은행이 사라져요."),
        .viText = QStringLiteral("Sắp xong — ngân hàng này sẽ biến mất khi ngân hàng của bạn xác nhận việc gỡ bỏ."),
        .zhHansText = QStringLiteral("快完成了，银行确认移除后此银行将消失。"),
        .zhHantText = QStringLiteral("快完成了，銀行確認移除後此銀行將消失。")});
}

QString BankConnectStrings::unlinked(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unlinked successfully."),
        .esText = QStringLiteral("Desvinculado correctamente."),
        .frText = QStringLiteral("Dissocié avec succès."),
        .hiText = QStringLiteral("सफलतापूर्वक हटाया गया।"),
        .idText = QStringLiteral("Berhasil dilepas tautannya."),
        .jaText = QStringLiteral("連携を解除しました。"),
        .koText = QStringLiteral("연결을 해제했어요."),
        .viText = QStringLiteral("Đã hủy liên kết thành công."),
        .zhHansText = QStringLiteral("已成功解除关联。"),
        .zhHantText = QStringLiteral("已成功解除連結。")});
}

QString BankConnectStrings::disconnectFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not disconnect your bank. Please try again."),
        .esText = QStringLiteral("No se pudo desconectar tu banco. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de déconnecter votre banque. Veuillez réessayer."),
        .hiText = QStringLiteral("आपका बैंक डिस्कनेक्ट नहीं हो सका। कृपया फिर कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat memutuskan bank Anda. Silakan coba lagi."),
        .jaText = QStringLiteral("銀行の接続を解除できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("은행 연결을 해제하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể ngắt kết nối ngân hàng. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法断开你的银行，请重试。"),
        .zhHantText = QStringLiteral("無法中斷你的銀行連結，請再試一次。")});
}
