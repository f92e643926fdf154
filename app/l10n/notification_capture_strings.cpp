/*
 * Builds, in one call, the map of texts for the page that offers to record payments from bank
 * notifications. Nearly all of them are written here in ten languages and chosen by the code
 * passed in; one button label is borrowed from AppStrings. The caller finds a text by its key, so
 * the keys are a contract with the page that reads the map. Nothing is kept between calls.
 */
#include "l10n/notification_capture_strings.h"

#include "kivo/internationalization/variable_texts.h"
#include "l10n/app_strings.h"

namespace NotificationCaptureStrings {

// The map holds finished texts, not translations, so after a change of language it has to be built
// again. Each call converts every language of every entry before one is chosen, 16 entries of 10
// texts, so keep the result rather than calling this for a single text.
QVariantMap page(const QString& lang) {
    // Chooses one text out of a set for the language asked for. lang is captured by reference,
    // which holds because t does not outlive this call. The code is passed on unchecked, so an
    // unknown or empty one is left to forLanguage() to settle.
    const auto t = [&](const VariableTexts& texts) { return texts.forLanguage(lang); };
    // The keys are plain strings that the compiler cannot check: a misspelt or renamed one makes
    // the reader's lookup come back empty instead of failing the build. The order of the entries
    // below has no effect, as a QVariantMap sorts by key.
    QVariantMap m;
    // The literals here are plain ones, turned into QString at run time and read as UTF-8, so this
    // source has to stay saved in that encoding or the accented and Asian texts would come out
    // garbled.
    m[QStringLiteral("introTitle")] = t({.enText = "Log payments right from your bank notifications",
                                         .esText = "Registra pagos desde las notificaciones de tu banco",
                                         .frText = "Notez vos paiements depuis les notifications de votre banque",
                                         .hiText = "अपने बैंक की सूचनाओं से ही भुगतान दर्ज करें",
                                         .idText = "Catat pembayaran langsung dari notifikasi bank Anda",
                                         .jaText = "銀行の通知からそのまま支払いを記録",
                                         .koText = "은행 알림에서 바로 결제를 기록하세요",
                                         .viText = "Ghi khoản thanh toán ngay từ thông báo ngân hàng",
                                         .zhHansText = "直接从银行通知记录付款",
                                         .zhHantText = "直接從銀行通知記錄付款"});
    // The sentence quotes a button by its label in each language, "Add", "Añadir", "添加", "新增". If
    // the label is reworded, the quoted word has to follow, or the user is told to tap something
    // that is not there.
    m[QStringLiteral("introText")] =
        t({.enText = "When your bank or e-wallet app notifies you of a payment, Dovra can offer it as a transaction — you just tap Add.",
           .esText = "Cuando tu banco o billetera te avise de un pago, Dovra puede ofrecértelo como transacción: solo toca Añadir.",
           .frText = "Quand votre banque ou votre portefeuille vous signale un paiement, Dovra le propose en transaction — il suffit de toucher Ajouter.",
           .hiText = "जब आपका बैंक या ई-वॉलेट ऐप भुगतान की सूचना दे, Dovra उसे लेनदेन के रूप में सुझा सकता है — बस जोड़ें पर टैप करें।",
           .idText = "Saat aplikasi bank atau e-wallet memberi tahu pembayaran, Dovra dapat menawarkannya sebagai transaksi — cukup ketuk Tambah.",
           .jaText = "銀行や電子マネーのアプリが支払いを通知すると、Dovra が取引として提案します。追加をタップするだけです。",
           .koText = "은행이나 전자지갑 앱이 결제를 알리면 Dovra가 거래로 제안해요. 추가만 탭하세요.",
           .viText = "Khi ứng dụng ngân hàng hoặc ví điện tử báo một khoản thanh toán, Dovra có thể đề xuất nó thành giao dịch — bạn chỉ cần chạm Thêm.",
           .zhHansText = "当银行或电子钱包应用通知你一笔付款时，Dovra 可将其作为交易提供给你——只需点按添加。",
           .zhHantText = "當銀行或電子錢包 App 通知你一筆付款時，Dovra 可將其作為交易提供給你——只需點按新增。"});
    // Says why the access is needed, before the user is asked for it. The English term
    // "notification access" comes back in accessListTitle and allow, so a change of term touches
    // all three.
    m[QStringLiteral("accessText")] = t({.enText = "Dovra needs notification access to spot your payments.",
                                         .esText = "Dovra necesita acceso a las notificaciones para detectar tus pagos.",
                                         .frText = "Dovra a besoin de l'accès aux notifications pour repérer vos paiements.",
                                         .hiText = "आपके भुगतान पहचानने के लिए Dovra को सूचना पहुँच चाहिए।",
                                         .idText = "Dovra memerlukan akses notifikasi untuk menemukan pembayaran Anda.",
                                         .jaText = "支払いを見つけるために、Dovra には通知へのアクセスが必要です。",
                                         .koText = "결제를 찾으려면 Dovra에 알림 접근 권한이 필요해요.",
                                         .viText = "Dovra cần quyền truy cập thông báo để nhận ra các khoản thanh toán.",
                                         .zhHansText = "Dovra 需要通知访问权限来识别你的付款。",
                                         .zhHantText = "Dovra 需要通知存取權限來辨識你的付款。"});
    // Simplified Chinese says 通知使用权 here but 通知访问 in accessText and allow, so a search for one
    // wording does not find the other.
    m[QStringLiteral("accessListTitle")] = t({.enText = "Notification access", .esText = "Acceso a notificaciones",
                                              .frText = "Accès aux notifications", .hiText = "सूचना पहुँच",
                                              .idText = "Akses notifikasi", .jaText = "通知へのアクセス",
                                              .koText = "알림 접근", .viText = "Truy cập thông báo",
                                              .zhHansText = "通知使用权", .zhHantText = "通知存取權"});
    // Guides the user through a screen that belongs to Android, where the app has to be found in a
    // list and switched on by hand. It speaks of a next step, so it makes sense only ahead of that
    // screen.
    m[QStringLiteral("accessCaption")] = t({.enText = "Next, find Dovra in Android's list and switch it on.",
                                            .esText = "Luego, busca Dovra en la lista de Android y actívalo.",
                                            .frText = "Ensuite, trouvez Dovra dans la liste d'Android et activez-le.",
                                            .hiText = "फिर Android की सूची में Dovra ढूँढें और उसे चालू करें।",
                                            .idText = "Lalu, cari Dovra di daftar Android dan aktifkan.",
                                            .jaText = "次に、Android の一覧で Dovra を探してオンにします。",
                                            .koText = "다음으로 Android 목록에서 Dovra를 찾아 켜세요.",
                                            .viText = "Tiếp theo, tìm Dovra trong danh sách của Android và bật lên.",
                                            .zhHansText = "接着在 Android 的列表中找到 Dovra 并打开。",
                                            .zhHantText = "接著在 Android 的清單中找到 Dovra 並開啟。"});
    // The three points follow one pattern of keys, pointNTitle with pointNText, so a reader can
    // form them from a number. A further point needs both keys.
    m[QStringLiteral("point1Title")] = t({.enText = "Only your bank apps", .esText = "Solo tus apps bancarias",
                                          .frText = "Seulement vos apps bancaires", .hiText = "सिर्फ़ आपके बैंक ऐप",
                                          .idText = "Hanya aplikasi bank Anda", .jaText = "銀行アプリだけ",
                                          .koText = "은행 앱만", .viText = "Chỉ ứng dụng ngân hàng của bạn",
                                          .zhHansText = "仅限你的银行应用", .zhHantText = "僅限你的銀行 App"});
    // This tells the user what is read: chosen apps only, and only messages with an amount. A
    // change to what is captured has to be matched here in all ten languages, or the page would
    // promise something else than the app does.
    m[QStringLiteral("point1Text")] = t({.enText = "Only the apps you pick, and only messages with an amount.",
                                         .esText = "Solo las apps que elijas y solo mensajes con un importe.",
                                         .frText = "Seulement les apps choisies, et seulement les messages avec un montant.",
                                         .hiText = "सिर्फ़ आपके चुने ऐप, और सिर्फ़ राशि वाले संदेश।",
                                         .idText = "Hanya aplikasi pilihan Anda, dan hanya pesan yang berisi jumlah.",
                                         .jaText = "選んだアプリの、金額を含むメッセージだけです。",
                                         .koText = "고른 앱의, 금액이 있는 메시지만요.",
                                         .viText = "Chỉ những ứng dụng bạn chọn, và chỉ tin nhắn có số tiền.",
                                         .zhHansText = "只读取你选择的应用中带金额的消息。",
                                         .zhHantText = "只讀取你選擇的 App 中帶金額的訊息。"});
    // The title says who reads the payments and point2Text what happens to them, so the two are to
    // be changed together.
    m[QStringLiteral("point2Title")] = t({.enText = "Read by Dovra's AI", .esText = "Lo lee la IA de Dovra",
                                          .frText = "Lu par l'IA de Dovra", .hiText = "Dovra का AI पढ़ता है",
                                          .idText = "Dibaca AI Dovra", .jaText = "Dovra の AI が読み取り",
                                          .koText = "Dovra AI가 읽어요", .viText = "AI của Dovra đọc",
                                          .zhHansText = "由 Dovra 的 AI 读取", .zhHantText = "由 Dovra 的 AI 讀取"});
    // Tells the user that captured payments are sent to the AI and that adding them remains the
    // user's choice. Both halves are statements about behaviour, so they must stay in step with
    // the capture itself.
    m[QStringLiteral("point2Text")] =
        t({.enText = "Captured payments go to Dovra's AI to fill in the details. You choose what gets added.",
           .esText = "Los pagos capturados van a la IA de Dovra para completar los detalles. Tú eliges qué se añade.",
           .frText = "Les paiements captés passent par l'IA de Dovra pour remplir les détails. Vous choisissez ce qui est ajouté.",
           .hiText = "पकड़े गए भुगतान विवरण भरने के लिए Dovra के AI को जाते हैं। क्या जुड़ेगा, आप चुनते हैं।",
           .idText = "Pembayaran yang tertangkap dikirim ke AI Dovra untuk melengkapi detail. Anda yang memilih apa yang ditambahkan.",
           .jaText = "取り込んだ支払いは Dovra の AI が詳細を補います。追加するものはあなたが選びます。",
           .koText = "잡힌 결제는 Dovra AI가 세부 내용을 채워요. 무엇을 추가할지는 직접 골라요.",
           .viText = "Các khoản thanh toán được gửi tới AI của Dovra để điền chi tiết. Bạn chọn những gì được thêm.",
           .zhHansText = "捕获的付款会交给 Dovra 的 AI 补全细节。添加什么由你决定。",
           .zhHantText = "擷取的付款會交給 Dovra 的 AI 補全細節。新增什麼由你決定。"});
    // Short enough for a heading; where to switch capture off is left to point3Text.
    m[QStringLiteral("point3Title")] = t({.enText = "Off whenever you like", .esText = "Desactívalo cuando quieras",
                                          .frText = "Désactivable à tout moment", .hiText = "जब चाहें बंद करें",
                                          .idText = "Matikan kapan saja", .jaText = "いつでもオフに",
                                          .koText = "언제든 끌 수 있어요", .viText = "Tắt bất cứ lúc nào",
                                          .zhHansText = "随时可以关闭", .zhHantText = "隨時可以關閉"});
    // Names two places to switch off, this page and Android's settings, so the text relies on the
    // page keeping a switch of its own.
    m[QStringLiteral("point3Text")] = t({.enText = "Turn it off here or in Android Settings.",
                                         .esText = "Desactívalo aquí o en los Ajustes de Android.",
                                         .frText = "Désactivez-le ici ou dans les Réglages d'Android.",
                                         .hiText = "इसे यहाँ या Android सेटिंग में बंद करें।",
                                         .idText = "Matikan di sini atau di Setelan Android.",
                                         .jaText = "ここか Android の設定でオフにできます。",
                                         .koText = "여기나 Android 설정에서 끌 수 있어요.",
                                         .viText = "Tắt tại đây hoặc trong Cài đặt Android.",
                                         .zhHansText = "可在此处或 Android 设置中关闭。",
                                         .zhHantText = "可在此處或 Android 設定中關閉。"});
    // A button label that starts with the verb, unlike accessListTitle, which is the same access
    // as a bare name.
    m[QStringLiteral("allow")] = t({.enText = "Allow notification access", .esText = "Permitir acceso a notificaciones",
                                    .frText = "Autoriser l'accès aux notifications", .hiText = "सूचना पहुँच की अनुमति दें",
                                    .idText = "Izinkan akses notifikasi", .jaText = "通知へのアクセスを許可",
                                    .koText = "알림 접근 허용", .viText = "Cho phép truy cập thông báo",
                                    .zhHansText = "允许通知访问", .zhHantText = "允許通知存取"});
    // The verb is the one used for payments in point2Text, in Chinese 捕获 and 擷取, so rename it in
    // both places to keep the page's terms alike.
    m[QStringLiteral("captureTitle")] = t({.enText = "Capture payments", .esText = "Capturar pagos",
                                           .frText = "Capter les paiements", .hiText = "भुगतान पकड़ें",
                                           .idText = "Tangkap pembayaran", .jaText = "支払いを取り込む",
                                           .koText = "결제 가져오기", .viText = "Ghi nhận thanh toán",
                                           .zhHansText = "捕获付款", .zhHantText = "擷取付款"});
    // Describes the off state only. There is no matching key for the on state, so a page that
    // needs such a line has to take it from elsewhere.
    m[QStringLiteral("captureOff")] = t({.enText = "Off. Nothing is being read.", .esText = "Desactivado. No se lee nada.",
                                         .frText = "Désactivé. Rien n'est lu.", .hiText = "बंद। कुछ भी नहीं पढ़ा जा रहा।",
                                         .idText = "Mati. Tidak ada yang dibaca.", .jaText = "オフ。何も読み取っていません。",
                                         .koText = "꺼짐. 아무것도 읽지 않아요.", .viText = "Tắt. Không đọc gì cả.",
                                         .zhHansText = "已关闭。不会读取任何内容。", .zhHantText = "已關閉。不會讀取任何內容。"});
    // A fixed translation, not a lookup among the user's own categories, so it reads the same
    // whatever categories exist.
    m[QStringLiteral("foodDrinks")] = t({.enText = "Food & Drinks", .esText = "Comida y bebida", .frText = "Repas et boissons",
                                         .hiText = "खाना-पीना", .idText = "Makanan & Minuman", .jaText = "飲食",
                                         .koText = "식음료", .viText = "Ăn uống", .zhHansText = "餐饮",
                                         .zhHantText = "餐飲"});
    // The word alone, like foodDrinks, without amount or currency; anything of that kind has to be
    // added by whoever shows it.
    m[QStringLiteral("salary")] = t({.enText = "Salary", .esText = "Salario", .frText = "Salaire", .hiText = "वेतन",
                                     .idText = "Gaji", .jaText = "給与", .koText = "급여", .viText = "Lương",
                                     .zhHansText = "工资", .zhHantText = "薪資"});
    // Does not go through t: the label comes ready-made from AppStrings, so its wording is changed
    // there and not in this map.
    m[QStringLiteral("continue")] = AppStrings::continueAction();
    return m;
}

}  // namespace NotificationCaptureStrings
