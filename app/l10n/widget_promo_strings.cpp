/*
 * Builds two string-keyed maps of display texts, one for a promotion of the home-screen widget and
 * one for the steps that add it. Both functions work the same way: each text is written inline in
 * ten languages, reduced to one by VariableTexts::forLanguage for the given language code, and
 * stored under a fixed key. Nothing is cached or shared between calls, so a map holds texts for
 * the code it was built with, and a change of language takes a new call. The keys are the contract
 * with whoever reads the maps, while the texts can change freely.
 */
#include "l10n/widget_promo_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace WidgetPromoStrings {

// Fills ten entries with no branch between them, so the same keys are present for any language
// code and only the values differ. The code goes to forLanguage unchanged; it is not checked or
// normalised here, so how an unknown or empty code is treated is decided there alone.
QVariantMap promo(const QString& lang) {
    // Keeps each entry down to its key and its texts. The language is captured by reference, which
    // holds because the lambda is only called inside this function and is not stored. The texts
    // arrive as a temporary that lives until the end of the assignment, by which time the chosen
    // one is in the map.
    const auto t = [&](const VariableTexts& texts) { return texts.forLanguage(lang); };
    // QVariantMap sorts by key, so the order of the assignments below is for reading only: a walk
    // over the map meets "add" first and "title" last. Display order has to come from the reader
    // asking for keys by name.
    QVariantMap m;
    // Designated initializers must follow the order in which VariableTexts declares its fields, so
    // a new text has to list the languages in this same order to compile. A language left out
    // still compiles and gets the field's default, so a forgotten translation does not stop the
    // build.
    m[QStringLiteral("title")] = t({.enText = "Keep Dovra on your home screen",
                                    .esText = "Ten Dovra en tu pantalla de inicio",
                                    .frText = "Gardez Dovra sur votre écran d'accueil",
                                    .hiText = "Dovra को अपनी होम स्क्रीन पर रखें",
                                    .idText = "Simpan Dovra di layar utama Anda",
                                    .jaText = "Dovra をホーム画面に",
                                    .koText = "홈 화면에 Dovra를 두세요",
                                    .viText = "Đặt Dovra trên màn hình chính",
                                    .zhHansText = "把 Dovra 放在主屏幕上",
                                    .zhHantText = "把 Dovra 放在主畫面上"});
    // Names the same three figures as the "balance", "income" and "expense" labels further down.
    // Nine languages use the same words in both places, such as "Saldo", "ingresos" and "gastos"
    // in Spanish; English says "spending" here and "Expense" there. A reworded label should be
    // checked against this sentence.
    m[QStringLiteral("subtitle")] = t({.enText = "Your balance, income and spending — right where you can see them.",
                                       .esText = "Tu saldo, ingresos y gastos, justo donde puedes verlos.",
                                       .frText = "Votre solde, vos revenus et vos dépenses, là où vous les voyez.",
                                       .hiText = "आपका बैलेंस, आय और खर्च — ठीक वहीं जहाँ आप उन्हें देख सकें।",
                                       .idText = "Saldo, pemasukan, dan pengeluaran Anda — tepat di depan mata.",
                                       .jaText = "残高・収入・支出が、いつでも見える場所に。",
                                       .koText = "잔액, 수입, 지출을 바로 보이는 곳에서 확인하세요.",
                                       .viText = "Số dư, thu nhập và chi tiêu — ngay nơi bạn nhìn thấy.",
                                       .zhHansText = "余额、收入和支出，一眼就能看到。",
                                       .zhHantText = "餘額、收入和支出，一眼就能看到。"});
    // The three benefits have a key each instead of sharing a list, so a fourth one needs its own
    // key here and a reader that asks for it.
    m[QStringLiteral("benefitSee")] = t({.enText = "See your balance without opening the app",
                                         .esText = "Mira tu saldo sin abrir la app",
                                         .frText = "Voyez votre solde sans ouvrir l'app",
                                         .hiText = "ऐप खोले बिना अपना बैलेंस देखें",
                                         .idText = "Lihat saldo tanpa membuka aplikasi",
                                         .jaText = "アプリを開かずに残高を確認",
                                         .koText = "앱을 열지 않고 잔액 확인",
                                         .viText = "Xem số dư mà không cần mở ứng dụng",
                                         .zhHansText = "无需打开应用即可查看余额",
                                         .zhHantText = "無需開啟 App 即可查看餘額"});
    m[QStringLiteral("benefitTap")] = t({.enText = "Tap once to log a transaction",
                                         .esText = "Un toque para registrar una transacción",
                                         .frText = "Un geste pour noter une transaction",
                                         .hiText = "एक टैप में लेनदेन दर्ज करें",
                                         .idText = "Sekali ketuk untuk mencatat transaksi",
                                         .jaText = "ワンタップで取引を記録",
                                         .koText = "한 번 탭으로 거래 기록",
                                         .viText = "Chạm một lần để ghi giao dịch",
                                         .zhHansText = "轻点一下即可记账",
                                         .zhHantText = "輕點一下即可記帳"});
    m[QStringLiteral("benefitTrack")] = t({.enText = "Stay on top of your spending every day",
                                           .esText = "Controla tus gastos cada día",
                                           .frText = "Suivez vos dépenses chaque jour",
                                           .hiText = "हर दिन अपने खर्च पर नज़र रखें",
                                           .idText = "Pantau pengeluaran Anda setiap hari",
                                           .jaText = "毎日の支出をしっかり把握",
                                           .koText = "매일 지출을 놓치지 마세요",
                                           .viText = "Nắm rõ chi tiêu mỗi ngày",
                                           .zhHansText = "每天掌握你的支出",
                                           .zhHantText = "每天掌握你的支出"});
    // The texts are complete, without placeholders, so a reader can show them as they are.
    m[QStringLiteral("add")] = t({.enText = "Add to Home Screen",
                                  .esText = "Añadir a la pantalla de inicio",
                                  .frText = "Ajouter à l'écran d'accueil",
                                  .hiText = "होम स्क्रीन पर जोड़ें",
                                  .idText = "Tambahkan ke Layar Utama",
                                  .jaText = "ホーム画面に追加",
                                  .koText = "홈 화면에 추가",
                                  .viText = "Thêm vào màn hình chính",
                                  .zhHansText = "添加到主屏幕",
                                  .zhHantText = "加入主畫面"});
    m[QStringLiteral("later")] = t({.enText = "Maybe later",
                                    .esText = "Quizás más tarde",
                                    .frText = "Plus tard",
                                    .hiText = "शायद बाद में",
                                    .idText = "Nanti saja",
                                    .jaText = "あとで",
                                    .koText = "나중에",
                                    .viText = "Để sau",
                                    .zhHansText = "以后再说",
                                    .zhHantText = "以後再說"});
    // Short labels rather than sentences, so longer wording may need more room where they are
    // shown.
    m[QStringLiteral("balance")] = t({.enText = "Balance", .esText = "Saldo", .frText = "Solde", .hiText = "बैलेंस",
                                      .idText = "Saldo", .jaText = "残高", .koText = "잔액", .viText = "Số dư",
                                      .zhHansText = "余额", .zhHantText = "餘額"});
    // Simplified and Traditional Chinese are the same here and in "expense", yet differ in
    // "balance" (余额 and 餘額). Both fields are filled even when equal, since each script is its own
    // entry in VariableTexts.
    m[QStringLiteral("income")] = t({.enText = "Income", .esText = "Ingresos", .frText = "Revenus", .hiText = "आय",
                                     .idText = "Pemasukan", .jaText = "収入", .koText = "수입", .viText = "Thu nhập",
                                     .zhHansText = "收入", .zhHantText = "收入"});
    m[QStringLiteral("expense")] = t({.enText = "Expense", .esText = "Gastos", .frText = "Dépenses", .hiText = "खर्च",
                                      .idText = "Pengeluaran", .jaText = "支出", .koText = "지출", .viText = "Chi tiêu",
                                      .zhHansText = "支出", .zhHantText = "支出"});
    // A misspelled key raises no error in either place: assigning through it adds an extra entry,
    // and looking up a missing one gives an invalid QVariant. Rename a key together with its
    // readers.
    return m;
}

// Works like promo() with five entries of its own. Both maps have a "title" key with different
// texts, so they must stay separate: merged into one, the later title would replace the earlier.
QVariantMap instructions(const QString& lang) {
    const auto t = [&](const VariableTexts& texts) { return texts.forLanguage(lang); };
    QVariantMap m;
    m[QStringLiteral("title")] = t({.enText = "Add the Dovra widget",
                                    .esText = "Añade el widget de Dovra",
                                    .frText = "Ajoutez le widget Dovra",
                                    .hiText = "Dovra विजेट जोड़ें",
                                    .idText = "Tambahkan widget Dovra",
                                    .jaText = "Dovra ウィジェットを追加",
                                    .koText = "Dovra 위젯 추가",
                                    .viText = "Thêm tiện ích Dovra",
                                    .zhHansText = "添加 Dovra 小组件",
                                    .zhHantText = "加入 Dovra 小工具"});
    // The quoted name “Dovra Widgets” stays untranslated in all ten languages, because the user
    // has to find it in the menu by that spelling. Only the quotation marks follow each language's
    // habit.
    m[QStringLiteral("step1")] = t({.enText = "Open “Dovra Widgets” from your applications menu.",
                                    .esText = "Abre “Dovra Widgets” desde el menú de aplicaciones.",
                                    .frText = "Ouvrez « Dovra Widgets » depuis le menu des applications.",
                                    .hiText = "ऐप्लिकेशन मेनू से “Dovra Widgets” खोलें।",
                                    .idText = "Buka “Dovra Widgets” dari menu aplikasi.",
                                    .jaText = "アプリケーションメニューから「Dovra Widgets」を開きます。",
                                    .koText = "애플리케이션 메뉴에서 “Dovra Widgets”를 여세요.",
                                    .viText = "Mở “Dovra Widgets” từ menu ứng dụng.",
                                    .zhHansText = "从应用程序菜单打开“Dovra Widgets”。",
                                    .zhHantText = "從應用程式選單開啟「Dovra Widgets」。"});
    // Unlike the name in step1, the quoted button label is translated, so each language's wording
    // has to agree with the button the user will see.
    m[QStringLiteral("step2")] = t({.enText = "Click “Add widget”.",
                                    .esText = "Haz clic en “Añadir widget”.",
                                    .frText = "Cliquez sur « Ajouter un widget ».",
                                    .hiText = "“विजेट जोड़ें” पर क्लिक करें।",
                                    .idText = "Klik “Tambah widget”.",
                                    .jaText = "「ウィジェットを追加」をクリックします。",
                                    .koText = "“위젯 추가”를 클릭하세요.",
                                    .viText = "Nhấn “Thêm tiện ích”.",
                                    .zhHansText = "点击“添加小组件”。",
                                    .zhHantText = "點按「加入小工具」。"});
    // Uses the same noun for the widget as the title and step2 do in each language, for example
    // “tiện ích” in Vietnamese and 小工具 in Traditional Chinese. Change the term in all three
    // together. The step number is only in the key, not in the text.
    m[QStringLiteral("step3")] = t({.enText = "Pick the widget you want and place it.",
                                    .esText = "Elige el widget que quieras y colócalo.",
                                    .frText = "Choisissez le widget voulu et placez-le.",
                                    .hiText = "अपना पसंदीदा विजेट चुनें और उसे रखें।",
                                    .idText = "Pilih widget yang Anda mau lalu letakkan.",
                                    .jaText = "好きなウィジェットを選んで配置します。",
                                    .koText = "원하는 위젯을 골라 배치하세요.",
                                    .viText = "Chọn tiện ích bạn muốn và đặt nó.",
                                    .zhHansText = "选择想要的小组件并放好。",
                                    .zhHantText = "選擇想要的小工具並放好。"});
    m[QStringLiteral("gotIt")] = t({.enText = "Got it", .esText = "Entendido", .frText = "Compris",
                                    .hiText = "समझ गया", .idText = "Mengerti", .jaText = "OK",
                                    .koText = "알겠어요", .viText = "Đã hiểu", .zhHansText = "知道了",
                                    .zhHantText = "知道了"});
    return m;
}

}  // namespace WidgetPromoStrings
