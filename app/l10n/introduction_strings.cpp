/*
 * Supplies the words and the money amounts of a scripted demonstration: a dinner typed into a
 * chat, a receipt with tissues and milk, and a question about the month's spending. The two come
 * from separate places: the IntroductionStrings functions choose by FFLocalizations, while
 * IntroMoney::of chooses by a language code, so a caller must use the same language for both. Two
 * of the texts carry a %1 where an amount has to be put in. The amounts are ready-made strings
 * that nothing here calculates, yet they add up, and several sentences depend on their
 * proportions.
 */
#include "l10n/introduction_strings.h"

#include <QHash>

namespace {

// fromUtf16 is given no length, so it reads up to the terminating null, and s must be a
// null-terminated literal. It copies the characters, so the QString does not depend on the pointer
// afterwards. As each function converts all ten languages before one is picked, a call makes ten
// such copies.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

namespace IntroductionStrings {

// The %1 is returned unfilled, for the caller to replace with QString::arg; without that step the
// user would see the marker itself. The short amount from IntroMoney fits here, since the line
// imitates quick typing: "50" gives "dinner 50 last night".
QString chatMessage(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"dinner %1 last night"), .esText = t(u"cena %1 anoche"),
                              .frText = t(u"dîner %1 hier soir"), .hiText = t(u"कल रात डिनर %1"),
                              .idText = t(u"makan malam %1 semalam"), .jaText = t(u"昨日の夜ごはん %1"),
                              .koText = t(u"어젯밤 저녁 %1"), .viText = t(u"ăn tối %1 tối qua"),
                              .zhHansText = t(u"昨晚晚餐 %1"), .zhHantText = t(u"昨晚晚餐 %1")});
}

// The tone is teasing on purpose of the text itself: Japanese and Korean use the casual form here,
// while the answer in monthSpent is polite. The reply takes up the dinner of chatMessage, so a
// different meal there would leave this answer without sense.
QString chatReply(const FFLocalizations& l) {
    return l.getVariableText({
        .enText = t(u"Dinner again? Did the first one not fill you up? You can’t keep throwing money at food like this."),
        .esText = t(u"¿Otra cena? ¿La primera no te llenó? No puedes seguir tirando dinero en comida así."),
        .frText = t(u"Encore un dîner\u00a0? Le premier ne vous a pas suffi\u00a0? Vous ne pouvez pas continuer à jeter "
                    u"votre argent dans la nourriture comme ça."),
        .hiText = t(u"फिर से डिनर? पहले वाले से पेट नहीं भरा? ऐसे खाने पर पैसे उड़ाते नहीं रह सकते।"),
        .idText = t(u"Makan malam lagi? Yang pertama belum bikin kenyang? Kamu nggak bisa terus buang uang buat makanan "
                    u"kayak gini."),
        .jaText = t(u"また夜ごはん？ 1回目じゃ足りなかったの？ こんなふうに食べ物にお金を使い続けるのはダメだよ。"),
        .koText = t(u"또 저녁이야? 첫 번째로는 배가 안 찼어? 이렇게 계속 음식에 돈을 쏟아부으면 안 돼."),
        .viText = t(u"Lại ăn tối à? Bữa đầu chưa no sao? Bạn không thể cứ vung tiền vào đồ ăn như thế này mãi đâu."),
        .zhHansText = t(u"又吃晚饭？第一顿没吃饱吗？你不能一直这样把钱砸在吃上。"),
        .zhHantText = t(u"又吃晚餐？第一頓沒吃飽嗎？你不能一直這樣把錢砸在吃上。")});
}

// Label and value form one text because the separator differs: French has a non-breaking space
// before the colon, and Japanese and Chinese use a full-width colon with no space after it.
QString recordedExpense(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Recorded: Expense"), .esText = t(u"Registrado: Gasto"),
                              .frText = t(u"Enregistré\u00a0: Dépense"), .hiText = t(u"दर्ज: खर्च"),
                              .idText = t(u"Tercatat: Pengeluaran"), .jaText = t(u"記録済み：支出"),
                              .koText = t(u"기록됨: 지출"), .viText = t(u"Đã ghi: Chi tiêu"),
                              .zhHansText = t(u"已记录：支出"), .zhHantText = t(u"已記錄：支出")});
}

QString foodAndDrinks(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Food & Drinks"), .esText = t(u"Comida y bebida"),
                              .frText = t(u"Repas & boissons"), .hiText = t(u"खाना-पीना"),
                              .idText = t(u"Makanan & Minuman"), .jaText = t(u"飲食"), .koText = t(u"식음료"),
                              .viText = t(u"Ăn uống"), .zhHansText = t(u"餐饮"), .zhHantText = t(u"餐飲")});
}

// In every language this is the same word for dinner that chatMessage uses, so the recorded note
// looks as if it had been taken from the typed line. Change the two together.
QString dinnerNote(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"dinner"), .esText = t(u"cena"), .frText = t(u"dîner"),
                              .hiText = t(u"डिनर"), .idText = t(u"makan malam"), .jaText = t(u"夜ごはん"),
                              .koText = t(u"저녁"), .viText = t(u"ăn tối"), .zhHansText = t(u"晚餐"),
                              .zhHantText = t(u"晚餐")});
}

QString analysingImage(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Analysing image"), .esText = t(u"Analizando imagen"),
                              .frText = t(u"Analyse de l’image"), .hiText = t(u"इमेज का विश्लेषण"),
                              .idText = t(u"Menganalisis gambar"), .jaText = t(u"画像を解析中"),
                              .koText = t(u"이미지 분석 중"), .viText = t(u"Đang phân tích ảnh"),
                              .zhHansText = t(u"正在分析图片"), .zhHantText = t(u"正在分析圖片")});
}

// The wider heading that suits the tissues, as grocery suits the milk. The Chinese pair happens to
// be identical here, but elsewhere the Simplified and Traditional texts differ in their words and
// not just their characters, so one cannot be made from the other by conversion.
QString homeSupply(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Home Supply"), .esText = t(u"Artículos del hogar"),
                              .frText = t(u"Maison"), .hiText = t(u"घरेलू सामान"),
                              .idText = t(u"Perlengkapan Rumah"), .jaText = t(u"日用品"), .koText = t(u"생활용품"),
                              .viText = t(u"Đồ gia dụng"), .zhHansText = t(u"家居用品"),
                              .zhHantText = t(u"家居用品")});
}

// The long form of the item, with ply and pack size. receiptTissues names the same item in a
// shorter form without the 24, so a change of product has to reach both.
QString tissuesNote(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Tissues 3 ply 24pk"), .esText = t(u"Pañuelos 3 capas, 24 uds"),
                              .frText = t(u"Mouchoirs 3 plis, lot de 24"), .hiText = t(u"टिशू 3 प्लाई 24 पैक"),
                              .idText = t(u"Tisu 3 ply isi 24"), .jaText = t(u"ティッシュ 3枚重ね 24個"),
                              .koText = t(u"3겹 화장지 24팩"), .viText = t(u"Khăn giấy 3 lớp 24 gói"),
                              .zhHansText = t(u"三层纸巾 24包"), .zhHantText = t(u"三層面紙 24包")});
}

// Not interchangeable with groceries below: French and Japanese use the same word for both, but
// English, Spanish, Hindi, Korean, Vietnamese and Chinese do not, so merging the two would change
// the wording there.
QString grocery(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Grocery"), .esText = t(u"Supermercado"), .frText = t(u"Courses"),
                              .hiText = t(u"किराना"), .idText = t(u"Belanja Dapur"), .jaText = t(u"食料品"),
                              .koText = t(u"식료품"), .viText = t(u"Tạp hóa"), .zhHansText = t(u"食品杂货"),
                              .zhHantText = t(u"食品雜貨")});
}

// The unit is part of the text because its form varies: "2L" in English, "2 L" with a space in
// Spanish and French, and a written-out word in Hindi and Chinese.
QString milk(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Milk 2L"), .esText = t(u"Leche 2 L"), .frText = t(u"Lait 2 L"),
                              .hiText = t(u"दूध 2 लीटर"), .idText = t(u"Susu 2L"), .jaText = t(u"牛乳 2L"),
                              .koText = t(u"우유 2L"), .viText = t(u"Sữa 2L"), .zhHansText = t(u"牛奶 2升"),
                              .zhHantText = t(u"牛奶 2公升")});
}

// The capitals are typed into the Latin-script texts, giving the look of a printed receipt
// heading, so no upper-casing is needed at display time. The other scripts have no capitals.
QString shopName(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"CORNER GROCER"), .esText = t(u"TIENDA DE LA ESQUINA"),
                              .frText = t(u"ÉPICERIE DU COIN"), .hiText = t(u"कॉर्नर किराना"),
                              .idText = t(u"TOKO SUDUT"), .jaText = t(u"まちかど商店"), .koText = t(u"모퉁이 마트"),
                              .viText = t(u"TẠP HÓA GÓC PHỐ"), .zhHansText = t(u"街角杂货店"),
                              .zhHantText = t(u"街角雜貨店")});
}

QString receiptTissues(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Tissues 3ply"), .esText = t(u"Pañuelos 3c"), .frText = t(u"Mouchoirs 3p"),
                              .hiText = t(u"टिशू 3 प्लाई"), .idText = t(u"Tisu 3ply"), .jaText = t(u"ティッシュ3枚重ね"),
                              .koText = t(u"화장지 3겹"), .viText = t(u"Khăn giấy 3 lớp"),
                              .zhHansText = t(u"三层纸巾"), .zhHantText = t(u"三層面紙")});
}

// Stands for the sum of the two receipt items. The amount that goes with it is a separate string
// in IntroMoney, such as $18.60 for $13.60 and $5.00.
QString receiptTotal(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"TOTAL"), .esText = t(u"TOTAL"), .frText = t(u"TOTAL"),
                              .hiText = t(u"कुल"), .idText = t(u"TOTAL"), .jaText = t(u"合計"), .koText = t(u"합계"),
                              .viText = t(u"TỔNG"), .zhHansText = t(u"合计"), .zhHantText = t(u"合計")});
}

// Asked in the user's own voice, in the first person; monthSpent answers it in the second person.
QString monthQuestion(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"How much did I spend this month?"),
                              .esText = t(u"¿Cuánto gasté este mes?"),
                              .frText = t(u"Combien ai-je dépensé ce mois-ci\u00a0?"),
                              .hiText = t(u"इस महीने मैंने कितना खर्च किया?"),
                              .idText = t(u"Berapa pengeluaranku bulan ini?"), .jaText = t(u"今月いくら使った？"),
                              .koText = t(u"이번 달에 얼마 썼어?"), .viText = t(u"Tháng này mình đã tiêu bao nhiêu?"),
                              .zhHansText = t(u"我这个月花了多少钱？"), .zhHantText = t(u"我這個月花了多少錢？")});
}

// %1 takes the month's total and is left for the caller to fill: with the dollar amounts the text
// starts "You’ve spent $2,327 this month." Japanese and Chinese have no spaces around the marker,
// so the amount should be passed without padding. Every version ends in a colon, so the breakdown
// has to come straight after it. The claim that rent is the biggest piece holds only while rent is
// the largest of the four amounts in each set.
QString monthSpent(const FFLocalizations& l) {
    return l.getVariableText({
        .enText = t(u"You’ve spent %1 this month. Rent is the biggest piece, but dining out keeps creeping up:"),
        .esText = t(u"Has gastado %1 este mes. El alquiler es la mayor parte, pero comer fuera no deja de subir:"),
        .frText = t(u"Vous avez dépensé %1 ce mois-ci. Le loyer est le plus gros poste, mais les restaurants "
                    u"grimpent peu à peu\u00a0:"),
        .hiText = t(u"इस महीने आपने %1 खर्च किए। किराया सबसे बड़ा हिस्सा है, लेकिन बाहर खाना धीरे-धीरे बढ़ रहा है:"),
        .idText = t(u"Kamu sudah menghabiskan %1 bulan ini. Sewa jadi bagian terbesar, tapi makan di luar terus naik:"),
        .jaText = t(u"今月は%1使いました。いちばん大きいのは家賃ですが、外食がじわじわ増えています："),
        .koText = t(u"이번 달에 %1 썼어요. 월세가 가장 크지만, 외식비가 점점 늘고 있어요:"),
        .viText = t(u"Tháng này bạn đã tiêu %1. Tiền nhà là khoản lớn nhất, nhưng ăn ngoài cứ tăng dần:"),
        .zhHansText = t(u"你这个月已经花了%1。房租是最大的一块，但外出就餐在悄悄上涨："),
        .zhHantText = t(u"你這個月已經花了%1。房租是最大的一塊，但外出用餐在悄悄上漲：")});
}

// Uses the same word for rent as the sentence in monthSpent, so the reader can find the row the
// sentence speaks of.
QString rentHome(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Rent/Home"), .esText = t(u"Alquiler/Hogar"),
                              .frText = t(u"Loyer/Logement"), .hiText = t(u"किराया/घर"), .idText = t(u"Sewa/Rumah"),
                              .jaText = t(u"家賃・住まい"), .koText = t(u"월세/주거"), .viText = t(u"Tiền nhà"),
                              .zhHansText = t(u"房租/住房"), .zhHantText = t(u"房租/住房")});
}

// The term here is repeated in monthSpent and diningShare in each language, for example
// "Restaurants" in French. A new term has to be changed in all three.
QString diningOut(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Dining out"), .esText = t(u"Comer fuera"), .frText = t(u"Restaurants"),
                              .hiText = t(u"बाहर खाना"), .idText = t(u"Makan di luar"), .jaText = t(u"外食"),
                              .koText = t(u"외식"), .viText = t(u"Ăn ngoài"), .zhHansText = t(u"外出就餐"),
                              .zhHantText = t(u"外出用餐")});
}

QString groceries(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Groceries"), .esText = t(u"Compras del súper"), .frText = t(u"Courses"),
                              .hiText = t(u"राशन"), .idText = t(u"Belanja dapur"), .jaText = t(u"食料品"),
                              .koText = t(u"장보기"), .viText = t(u"Đi chợ"), .zhHansText = t(u"日常食品"),
                              .zhHantText = t(u"日常食品")});
}

// Chinese shows why the two scripts are kept as separate texts: the Simplified and Traditional
// versions name the gas part of the bill with different words.
QString utilities(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Utilities"), .esText = t(u"Servicios"), .frText = t(u"Charges"),
                              .hiText = t(u"बिजली-पानी"), .idText = t(u"Tagihan utilitas"), .jaText = t(u"光熱費"),
                              .koText = t(u"공과금"), .viText = t(u"Điện nước"), .zhHansText = t(u"水电煤"),
                              .zhHantText = t(u"水電瓦斯")});
}

// The share is written out in words and not worked out from the amounts. When the dining amount or
// the month's total changes in any set of IntroMoney, this sentence has to be checked against it.
QString diningShare(const FFLocalizations& l) {
    return l.getVariableText({
        .enText = t(u"Dining out is nearly a fifth of your spend."),
        .esText = t(u"Comer fuera es casi una quinta parte de tu gasto."),
        .frText = t(u"Les restaurants représentent près d’un cinquième de vos dépenses."),
        .hiText = t(u"बाहर खाना आपके खर्च का लगभग पाँचवाँ हिस्सा है।"),
        .idText = t(u"Makan di luar hampir seperlima dari pengeluaranmu."),
        .jaText = t(u"外食は支出のほぼ5分の1です。"),
        .koText = t(u"외식이 지출의 거의 5분의 1이에요."),
        .viText = t(u"Ăn ngoài chiếm gần một phần năm chi tiêu của bạn."),
        .zhHansText = t(u"外出就餐几乎占了你支出的五分之一。"),
        .zhHantText = t(u"外出用餐幾乎占了你支出的五分之一。")});
}

// "That’s the one" points back to dining out, so this text makes sense only directly after
// diningShare.
QString steadyElsewhere(const FFLocalizations& l) {
    return l.getVariableText({
        .enText = t(u"Everything else has held steady, so that’s the one worth watching."),
        .esText = t(u"Todo lo demás se ha mantenido estable, así que eso es lo que conviene vigilar."),
        .frText = t(u"Tout le reste est resté stable\u00a0: c’est donc ce poste-là qu’il faut surveiller."),
        .hiText = t(u"बाकी सब स्थिर रहा है, इसलिए इसी पर नज़र रखना ज़रूरी है।"),
        .idText = t(u"Yang lain stabil, jadi itulah yang perlu kamu awasi."),
        .jaText = t(u"ほかは横ばいなので、注目すべきはここです。"),
        .koText = t(u"나머지는 그대로라서, 여기만 잘 지켜보면 돼요."),
        .viText = t(u"Mọi khoản khác đều ổn định, nên đó là khoản đáng để ý."),
        .zhHansText = t(u"其他开销都很稳定，所以这一项最值得留意。"),
        .zhHantText = t(u"其他開銷都很穩定，所以這一項最值得留意。")});
}

// Slides are picked by position: 0 is real-time updates, 1 is savings, 2 is security. Only 0 and 2
// are tested, so any other value, such as -1 or 3, also gets the savings title instead of an empty
// text. template2Subtitle maps the index in the same way, and the two must be changed together or
// a title would stand over the wrong subtitle.
QString template2Title(int index, const FFLocalizations& l) {
    if (index == 0) {
        return l.getVariableText({.enText = t(u"Real-time updates"), .esText = t(u"Actualizaciones en tiempo real"),
                                  .frText = t(u"Mises à jour en temps réel"), .hiText = t(u"रियल-टाइम अपडेट"),
                                  .idText = t(u"Pembaruan real-time"), .jaText = t(u"リアルタイム更新"),
                                  .koText = t(u"실시간 업데이트"), .viText = t(u"Cập nhật theo thời gian thực"),
                                  .zhHansText = t(u"实时更新"), .zhHantText = t(u"即時更新")});
    }
    if (index == 2) {
        return l.getVariableText({.enText = t(u"Safe and secure"), .esText = t(u"Seguro y protegido"),
                                  .frText = t(u"Sûr et sécurisé"), .hiText = t(u"सुरक्षित और भरोसेमंद"),
                                  .idText = t(u"Aman dan terlindungi"), .jaText = t(u"安心・安全"),
                                  .koText = t(u"안전하고 든든하게"), .viText = t(u"An toàn và bảo mật"),
                                  .zhHansText = t(u"安全可靠"), .zhHantText = t(u"安全可靠")});
    }
    // Reached by index 1 and by every index outside 0 to 2. A fourth slide needs a test of its own
    // above this line, or it would repeat the savings text.
    return l.getVariableText({.enText = t(u"Smarter savings"), .esText = t(u"Ahorro más inteligente"),
                              .frText = t(u"Une épargne plus futée"), .hiText = t(u"समझदार बचत"),
                              .idText = t(u"Menabung lebih cerdas"), .jaText = t(u"かしこく貯める"),
                              .koText = t(u"더 똑똑한 저축"), .viText = t(u"Tiết kiệm thông minh hơn"),
                              .zhHansText = t(u"更聪明的储蓄"), .zhHantText = t(u"更聰明的儲蓄")});
}

// Takes the same index as template2Title and has the same fallback, so an out-of-range index still
// gives a title and subtitle that belong together.
QString template2Subtitle(int index, const FFLocalizations& l) {
    if (index == 0) {
        return l.getVariableText({
            .enText = t(u"Track your expenses and savings in real time."),
            .esText = t(u"Sigue tus gastos y ahorros en tiempo real."),
            .frText = t(u"Suivez vos dépenses et votre épargne en temps réel."),
            .hiText = t(u"अपने खर्च और बचत को रियल टाइम में ट्रैक करें।"),
            .idText = t(u"Pantau pengeluaran dan tabunganmu secara real-time."),
            .jaText = t(u"支出と貯蓄をリアルタイムで把握できます。"),
            .koText = t(u"지출과 저축을 실시간으로 확인하세요."),
            .viText = t(u"Theo dõi chi tiêu và tiết kiệm theo thời gian thực."),
            .zhHansText = t(u"实时追踪你的支出和储蓄。"),
            .zhHantText = t(u"即時追蹤你的支出和儲蓄。")});
    }
    if (index == 2) {
        return l.getVariableText({
            .enText = t(u"Your money and data are protected with advanced security."),
            .esText = t(u"Tu dinero y tus datos están protegidos con seguridad avanzada."),
            .frText = t(u"Votre argent et vos données sont protégés par une sécurité avancée."),
            .hiText = t(u"आपका पैसा और डेटा उन्नत सुरक्षा से सुरक्षित है।"),
            .idText = t(u"Uang dan datamu dilindungi dengan keamanan canggih."),
            .jaText = t(u"お金とデータは高度なセキュリティで守られています。"),
            .koText = t(u"고급 보안으로 돈과 데이터를 안전하게 보호합니다."),
            .viText = t(u"Tiền và dữ liệu của bạn được bảo vệ bằng bảo mật tiên tiến."),
            .zhHansText = t(u"先进的安全技术保护你的资金和数据。"),
            .zhHantText = t(u"先進的安全技術保護你的資金和資料。")});
    }
    // The savings slide again, as the counterpart of the last return in template2Title.
    return l.getVariableText({
        .enText = t(u"Stay on top of your finances with intuitive tools and insights."),
        .esText = t(u"Controla tus finanzas con herramientas e información intuitivas."),
        .frText = t(u"Gardez le contrôle de vos finances grâce à des outils et des analyses intuitifs."),
        .hiText = t(u"आसान टूल्स और जानकारियों के साथ अपने पैसों पर नज़र रखें।"),
        .idText = t(u"Kendalikan keuanganmu dengan alat dan wawasan yang intuitif."),
        .jaText = t(u"直感的なツールとインサイトで、お金の状況をしっかり把握。"),
        .koText = t(u"직관적인 도구와 인사이트로 재정을 한눈에 관리하세요."),
        .viText = t(u"Làm chủ tài chính với công cụ và phân tích trực quan."),
        .zhHansText = t(u"借助直观的工具和洞察，轻松掌控你的财务。"),
        .zhHantText = t(u"藉由直覺的工具和洞察，輕鬆掌握你的財務。")});
}

}  // namespace IntroductionStrings

namespace {

// Puts ten amounts into one IntroMoney purely by position. All are of the same type, so two
// swapped arguments would compile and simply show wrong figures. Note the order: utilities come
// before dining out, and the receipt's total before its items. In each set the four spending
// amounts add up to monthTotal, tissues plus milk make receiptTotal, and chat and recorded are the
// same sum in short and full form.
IntroMoney set(const char16_t* chat, const char16_t* recorded, const char16_t* rent, const char16_t* utilities,
               const char16_t* diningOut, const char16_t* groceries, const char16_t* monthTotal,
               const char16_t* receiptTotal, const char16_t* tissues, const char16_t* milk) {
    const auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    return {t(chat), t(recorded), t(rent), t(utilities), t(diningOut), t(groceries), t(monthTotal), t(receiptTotal),
            t(tissues), t(milk)};
}

}  // namespace

// Returns a reference to one of several sets built on the first call and kept until the program
// ends, so callers may hold on to it. The initialisation of local statics is thread-safe, and the
// sets are const afterwards. Codes are compared exactly, including case and underscore: "zh_Hans"
// is found, while "zh" or "fr_FR" is not.
const IntroMoney& IntroMoney::of(const QString& languageCode) {
    // The fallback, used for every code without an entry below; English has none and gets its
    // amounts this way. The sums work out as $1,600 + $127 + $500 + $100 = $2,327 and $13.60 +
    // $5.00 = $18.60.
    static const IntroMoney dollars = set(u"50", u"$50", u"$1,600", u"$127", u"$500", u"$100", u"$2,327", u"$18.60",
                                          u"$13.60", u"$5.00");
    // yuan and euros each serve two languages. They must stand before byLanguage, which copies
    // them into its entries while it is being built.
    static const IntroMoney yuan = set(u"180", u"¥180", u"¥5,000", u"¥450", u"¥1,800", u"¥400", u"¥7,650", u"¥66",
                                       u"¥48", u"¥18");
    // Written in the continental manner, with a dot for thousands, a comma for decimals and the
    // sign last: 950 + 75 + 300 + 60 gives "1.385 €".
    static const IntroMoney euros = set(u"30", u"30 €", u"950 €", u"75 €", u"300 €", u"60 €", u"1.385 €", u"10,80 €",
                                        u"8,20 €", u"2,60 €");
    // Each entry keeps its own notation, since the strings are shown as they are: Vietnamese
    // shortens the chat amount to "250k" for 250.000₫, and Indonesian writes "150rb" for
    // Rp150.000. A new entry has to keep the sums right by hand, as in Japanese: 95,000 + 9,800 +
    // 35,000 + 8,000 = 147,800.
    static const QHash<QString, IntroMoney> byLanguage{
        {QStringLiteral("vi"), set(u"250k", u"250.000₫", u"8.000.000₫", u"650.000₫", u"2.500.000₫", u"600.000₫",
                                   u"11.750.000₫", u"93.000₫", u"68.000₫", u"25.000₫")},
        {QStringLiteral("ja"), set(u"3500", u"¥3,500", u"¥95,000", u"¥9,800", u"¥35,000", u"¥8,000", u"¥147,800",
                                   u"¥1,280", u"¥980", u"¥300")},
        {QStringLiteral("ko"), set(u"35000", u"₩35,000", u"₩900,000", u"₩90,000", u"₩350,000", u"₩80,000",
                                   u"₩1,420,000", u"₩12,800", u"₩9,800", u"₩3,000")},
        {QStringLiteral("zh_Hans"), yuan},
        {QStringLiteral("zh_Hant"), yuan},
        {QStringLiteral("hi"), set(u"800", u"₹800", u"₹25,000", u"₹2,200", u"₹8,000", u"₹2,000", u"₹37,200", u"₹310",
                                   u"₹230", u"₹80")},
        {QStringLiteral("id"), set(u"150rb", u"Rp150.000", u"Rp4.500.000", u"Rp400.000", u"Rp1.500.000", u"Rp350.000",
                                   u"Rp6.750.000", u"Rp57.000", u"Rp42.000", u"Rp15.000")},
        {QStringLiteral("es"), euros},
        {QStringLiteral("fr"), euros},
    };
    const auto found = byLanguage.constFind(languageCode);
    // Both sides of the choice are stored objects, so the returned reference never points to a
    // temporary. The end check has to come first, because an iterator at constEnd must not be
    // dereferenced.
    return found == byLanguage.constEnd() ? dollars : *found;
}
