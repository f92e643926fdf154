/*
 * Turns fixed wordings into one string in the language of the FFLocalizations passed in. Each
 * method fills a VariableTexts with all ten languages and leaves the pick to getVariableText, so
 * nothing is kept between calls and the methods can be called in any order. Only the wallet count
 * puts a value into its text; the others are constant wordings. The result is a QString by value,
 * so text already handed out does not follow a later change of language: the caller has to ask
 * again.
 */
#include "l10n/home_strings.h"

#include "l10n/count_form.h"

// Three languages change the noun with the count: English, Spanish and French. The other seven
// have one wording for every number and need no helper. French has a helper of its own because its
// grammar treats zero as singular, where English and Spanish take the plural. The count is not
// checked, so zero or a negative number is written out as it stands.
QString HomeStrings::viewingWallets(int count, const FFLocalizations& l) {
    // QString::number gives plain digits without a thousands separator, so 1200 reads "1200" in
    // every language. It is converted once and shared by the ten texts.
    const QString n = QString::number(count);
    // The pieces are simply joined, so each space must sit inside a literal: "Viewing " + "3" + "
    // wallets". That is why both noun forms start with a space. Korean has none before its counter
    // word, giving "3개 지갑 보기". Hindi, Japanese and Korean put the number first, so no prefix can
    // be shared between languages.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Viewing ") + n + countForm(count, QStringLiteral(" wallet"), QStringLiteral(" wallets")),
        .esText = QStringLiteral("Viendo ") + n + countForm(count, QStringLiteral(" cartera"), QStringLiteral(" carteras")),
        .frText = QStringLiteral("Affichage de ") + n +
                  frenchCountForm(count, QStringLiteral(" portefeuille"), QStringLiteral(" portefeuilles")),
        .hiText = n + QStringLiteral(" वॉलेट देख रहे हैं"),
        .idText = QStringLiteral("Menampilkan ") + n + QStringLiteral(" dompet"),
        .jaText = n + QStringLiteral(" 個のウォレットを表示中"),
        .koText = n + QStringLiteral("개 지갑 보기"),
        .viText = QStringLiteral("Đang xem ") + n + QStringLiteral(" ví"),
        .zhHansText = QStringLiteral("正在查看 ") + n + QStringLiteral(" 个钱包"),
        .zhHantText = QStringLiteral("正在查看 ") + n + QStringLiteral(" 個錢包")});
}

QString HomeStrings::walkthroughSkip(const FFLocalizations& l) {
    // Designated initialisers must follow the order in which VariableTexts declares its members,
    // so a new language goes in at its declared place, here and in the other methods. A language
    // left out would still compile, but without a text of its own.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Skip"),
                                           .esText = QStringLiteral("Omitir"),
                                           .frText = QStringLiteral("Passer"),
                                           .hiText = QStringLiteral("छोड़ें"),
                                           .idText = QStringLiteral("Lewati"),
                                           .jaText = QStringLiteral("スキップ"),
                                           .koText = QStringLiteral("건너뛰기"),
                                           .viText = QStringLiteral("Bỏ qua"),
                                           .zhHansText = QStringLiteral("跳过"),
                                           .zhHantText = QStringLiteral("跳過")});
}

// The sentence names the button by its symbol, so a new icon there means rewording all ten texts.
// Japanese writes the full-width ＋ to match its other characters, while the rest use the plain +;
// a search for one sign misses the other.
QString HomeStrings::walkthroughCard(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Tap the + button to log what you spent or earned."),
        .esText = QStringLiteral("Toca el botón + para registrar lo que gastaste o ganaste."),
        .frText = QStringLiteral("Appuyez sur le bouton + pour enregistrer vos dépenses ou revenus."),
        .hiText = QStringLiteral("आपने जो खर्च या कमाया उसे दर्ज करने के लिए + बटन दबाएँ।"),
        .idText = QStringLiteral("Ketuk tombol + untuk mencatat pengeluaran atau pemasukanmu."),
        .jaText = QStringLiteral("＋ボタンをタップして、支出や収入を記録しましょう。"),
        .koText = QStringLiteral("+ 버튼을 눌러 지출이나 수입을 기록하세요."),
        .viText = QStringLiteral("Nhấn nút + để ghi lại khoản chi hoặc thu của bạn."),
        .zhHansText = QStringLiteral("点击 + 按钮记录你的支出或收入。"),
        .zhHantText = QStringLiteral("點擊 + 按鈕記錄你的支出或收入。")});
}

// Covers the whole failure in one sentence pair and takes no error code or detail, so the caller
// must log the cause itself if it is needed. The advice to check the connection is part of the
// text and is shown whatever the cause was.
QString HomeStrings::profileSetupFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your profile could not be set up. Check your connection and try again."),
        .esText = QStringLiteral("No se pudo configurar tu perfil. Revisa tu conexión e inténtalo de nuevo."),
        .frText = QStringLiteral("Votre profil n'a pas pu être créé. Vérifiez votre connexion et réessayez."),
        .hiText = QStringLiteral("आपकी प्रोफ़ाइल सेट नहीं हो सकी। अपना कनेक्शन जाँचें और फिर से कोशिश करें।"),
        .idText = QStringLiteral("Profilmu tidak dapat disiapkan. Periksa koneksimu dan coba lagi."),
        .jaText = QStringLiteral("プロフィールを作成できませんでした。接続を確認して、もう一度お試しください。"),
        .koText = QStringLiteral("프로필을 설정하지 못했습니다. 연결을 확인하고 다시 시도하세요."),
        .viText = QStringLiteral("Không thể thiết lập hồ sơ của bạn. Hãy kiểm tra kết nối và thử lại."),
        .zhHansText = QStringLiteral("无法设置你的个人资料。请检查网络连接后重试。"),
        .zhHantText = QStringLiteral("無法設定你的個人資料。請檢查網路連線後再試一次。")});
}

// Shares its second sentence with profileSetupFailed in every language. The two are written out
// separately, so a change to that advice has to be made in both to keep them alike.
QString HomeStrings::walletsLoadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your wallets could not be loaded. Check your connection and try again."),
        .esText = QStringLiteral("No se pudieron cargar tus carteras. Revisa tu conexión e inténtalo de nuevo."),
        .frText = QStringLiteral("Vos portefeuilles n'ont pas pu être chargés. Vérifiez votre connexion et réessayez."),
        .hiText = QStringLiteral("आपके वॉलेट लोड नहीं हो सके। अपना कनेक्शन जाँचें और फिर से कोशिश करें।"),
        .idText = QStringLiteral("Dompetmu tidak dapat dimuat. Periksa koneksimu dan coba lagi."),
        .jaText = QStringLiteral("ウォレットを読み込めませんでした。接続を確認して、もう一度お試しください。"),
        .koText = QStringLiteral("지갑을 불러오지 못했습니다. 연결을 확인하고 다시 시도하세요."),
        .viText = QStringLiteral("Không thể tải ví của bạn. Hãy kiểm tra kết nối và thử lại."),
        .zhHansText = QStringLiteral("无法加载你的钱包。请检查网络连接后重试。"),
        .zhHantText = QStringLiteral("無法載入你的錢包。請檢查網路連線後再試一次。")});
}

// Both failure messages end by asking the user to try again, and this is the short label for that
// action. In English, Hindi, Indonesian and Vietnamese it repeats the words of the messages, so
// rewording one side there breaks the match.
QString HomeStrings::retry(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Try again"),
                                           .esText = QStringLiteral("Reintentar"),
                                           .frText = QStringLiteral("Réessayer"),
                                           .hiText = QStringLiteral("फिर से कोशिश करें"),
                                           .idText = QStringLiteral("Coba lagi"),
                                           .jaText = QStringLiteral("再試行"),
                                           .koText = QStringLiteral("다시 시도"),
                                           .viText = QStringLiteral("Thử lại"),
                                           .zhHansText = QStringLiteral("重试"),
                                           .zhHantText = QStringLiteral("重試")});
}

// The name stays in Latin letters in every language but changes its place: last in English, first
// in Hindi, Japanese and Korean. Each line is therefore a complete phrase and not a translated
// prefix with the name added.
QString HomeStrings::promoFrom(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("From the makers of Dovra"),
                                           .esText = QStringLiteral("De los creadores de Dovra"),
                                           .frText = QStringLiteral("Par les créateurs de Dovra"),
                                           .hiText = QStringLiteral("Dovra के निर्माताओं की ओर से"),
                                           .idText = QStringLiteral("Dari pembuat Dovra"),
                                           .jaText = QStringLiteral("Dovra の開発チームから"),
                                           .koText = QStringLiteral("Dovra 제작팀이 만든"),
                                           .viText = QStringLiteral("Từ những người tạo ra Dovra"),
                                           .zhHansText = QStringLiteral("来自 Dovra 的开发团队"),
                                           .zhHantText = QStringLiteral("來自 Dovra 的開發團隊")});
}

QString HomeStrings::promoTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Turn travels into memories"),
                                           .esText = QStringLiteral("Convierte tus viajes en recuerdos"),
                                           .frText = QStringLiteral("Transformez vos voyages en souvenirs"),
                                           .hiText = QStringLiteral("अपनी यात्राओं को यादों में बदलें"),
                                           .idText = QStringLiteral("Jadikan perjalanan sebagai kenangan"),
                                           .jaText = QStringLiteral("旅を思い出に変えよう"),
                                           .koText = QStringLiteral("여행을 추억으로 남기세요"),
                                           .viText = QStringLiteral("Biến chuyến đi thành kỷ niệm"),
                                           .zhHansText = QStringLiteral("让旅行成为回忆"),
                                           .zhHantText = QStringLiteral("讓旅行成為回憶")});
}

// All ten versions keep the same three steps in the same order: routes, stamps, reliving the trip.
// The form of address follows the other texts here, such as the formal "vous" in French and the
// familiar "tú" in Spanish.
QString HomeStrings::promoBody(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Track routes, collect stamps and relive every trip."),
        .esText = QStringLiteral("Registra rutas, colecciona sellos y revive cada viaje."),
        .frText = QStringLiteral("Suivez vos itinéraires, collectionnez des tampons et revivez chaque voyage."),
        .hiText = QStringLiteral("रास्ते दर्ज करें, स्टैम्प इकट्ठा करें और हर यात्रा को फिर से जिएँ।"),
        .idText = QStringLiteral("Lacak rute, kumpulkan stempel, dan kenang setiap perjalanan."),
        .jaText = QStringLiteral("ルートを記録し、スタンプを集めて、旅をもう一度楽しもう。"),
        .koText = QStringLiteral("경로를 기록하고 스탬프를 모으며 모든 여행을 다시 떠올려 보세요."),
        .viText = QStringLiteral("Theo dõi lộ trình, sưu tầm con dấu và sống lại từng chuyến đi."),
        .zhHansText = QStringLiteral("记录路线、收集印章，重温每一段旅程。"),
        .zhHantText = QStringLiteral("記錄路線、收集印章，重溫每一段旅程。")});
}

// Worded as an invitation to act, so it is longer than a usual button label; the French and
// Vietnamese versions need the most room to be allowed for in the layout.
QString HomeStrings::promoAction(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Start your travel passport"),
                                           .esText = QStringLiteral("Empieza tu pasaporte de viaje"),
                                           .frText = QStringLiteral("Commencez votre passeport de voyage"),
                                           .hiText = QStringLiteral("अपना ट्रैवल पासपोर्ट शुरू करें"),
                                           .idText = QStringLiteral("Mulai paspor perjalananmu"),
                                           .jaText = QStringLiteral("トラベルパスポートを始めよう"),
                                           .koText = QStringLiteral("여행 여권 시작하기"),
                                           .viText = QStringLiteral("Bắt đầu hộ chiếu du lịch của bạn"),
                                           .zhHansText = QStringLiteral("开启你的旅行护照"),
                                           .zhHantText = QStringLiteral("開啟你的旅行護照")});
}

// The method knows nothing of which kind of amount is selected: the caller decides when the income
// wording applies.
QString HomeStrings::incomeTrend(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Income trend"),
                                           .esText = QStringLiteral("Tendencia de ingresos"),
                                           .frText = QStringLiteral("Tendance des revenus"),
                                           .hiText = QStringLiteral("आय का रुझान"),
                                           .idText = QStringLiteral("Tren Pemasukan"),
                                           .jaText = QStringLiteral("収入の傾向"),
                                           .koText = QStringLiteral("수입 추세"),
                                           .viText = QStringLiteral("Xu hướng thu nhập"),
                                           .zhHansText = QStringLiteral("收入趋势"),
                                           .zhHantText = QStringLiteral("收入趨勢")});
}
