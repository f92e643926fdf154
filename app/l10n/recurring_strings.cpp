/*
 * Supplies the wording for recurring transactions: a method fills one VariableTexts with ten
 * translations and getVariableText on the given localizations picks one. Most methods are a single
 * lookup of a fixed sentence and keep no state, so they can be called in any order. interval()
 * does more: it picks a word by unit, a singular or plural form by count, and then joins number
 * and word by the spacing rule of the language. A unit outside its four known ones skips
 * translation and is printed as it came.
 */
#include "l10n/recurring_strings.h"

#include "l10n/count_form.h"

// Where the word shows gender, the Spanish and French labels here and in sortNewest() are feminine
// plural, agreeing with "transacciones" and "transactions"; reused over a list of something else
// they could read wrongly.
QString RecurringStrings::sortUpcoming(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Upcoming"),
                                           .esText = QStringLiteral("Próximas"),
                                           .frText = QStringLiteral("À venir"),
                                           .hiText = QStringLiteral("आगामी"),
                                           .idText = QStringLiteral("Mendatang"),
                                           .jaText = QStringLiteral("次回が近い順"),
                                           .koText = QStringLiteral("다가오는 순"),
                                           .viText = QStringLiteral("Sắp tới"),
                                           .zhHansText = QStringLiteral("即将到来"),
                                           .zhHantText = QStringLiteral("即將到來")});
}

QString RecurringStrings::sortNewest(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Newest"),
                                           .esText = QStringLiteral("Más recientes"),
                                           .frText = QStringLiteral("Plus récentes"),
                                           .hiText = QStringLiteral("नवीनतम"),
                                           .idText = QStringLiteral("Terbaru"),
                                           .jaText = QStringLiteral("新しい順"),
                                           .koText = QStringLiteral("최신순"),
                                           .viText = QStringLiteral("Mới nhất"),
                                           .zhHansText = QStringLiteral("最新"),
                                           .zhHantText = QStringLiteral("最新")});
}

// The sentence has no placeholder and can be shown as returned. It carries no cause, so a caller
// that wants the reason kept has to record it separately.
QString RecurringStrings::loadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your recurring transactions could not be loaded."),
        .esText = QStringLiteral("No se pudieron cargar tus transacciones recurrentes."),
        .frText = QStringLiteral("Impossible de charger vos transactions récurrentes."),
        .hiText = QStringLiteral("आपके आवर्ती लेनदेन लोड नहीं हो सके।"),
        .idText = QStringLiteral("Transaksi berulang Anda tidak dapat dimuat."),
        .jaText = QStringLiteral("定期取引を読み込めませんでした。"),
        .koText = QStringLiteral("반복 거래를 불러오지 못했습니다."),
        .viText = QStringLiteral("Không thể tải các giao dịch định kỳ của bạn."),
        .zhHansText = QStringLiteral("无法加载你的定期交易。"),
        .zhHantText = QStringLiteral("無法載入你的定期交易。")});
}

// Heading to go with categoryMismatchMessage(): this one states the problem, the other the remedy.
// Pass both the same l, or heading and body may come out in different languages.
QString RecurringStrings::categoryMismatchTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Category not matched with transaction type!"),
        .esText = QStringLiteral("¡La categoría no coincide con el tipo de transacción!"),
        .frText = QStringLiteral("La catégorie ne correspond pas au type de transaction !"),
        .hiText = QStringLiteral("श्रेणी लेनदेन के प्रकार से मेल नहीं खाती!"),
        .idText = QStringLiteral("Kategori tidak cocok dengan jenis transaksi!"),
        .jaText = QStringLiteral("カテゴリが取引の種類と一致しません！"),
        .koText = QStringLiteral("카테고리가 거래 유형과 일치하지 않습니다!"),
        .viText = QStringLiteral("Danh mục không khớp với loại giao dịch!"),
        .zhHansText = QStringLiteral("类别与交易类型不匹配！"),
        .zhHantText = QStringLiteral("類別與交易類型不相符！")});
}

QString RecurringStrings::categoryMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please re-select the category for this transaction."),
        .esText = QStringLiteral("Vuelve a seleccionar la categoría de esta transacción."),
        .frText = QStringLiteral("Veuillez choisir à nouveau la catégorie de cette transaction."),
        .hiText = QStringLiteral("कृपया इस लेनदेन की श्रेणी फिर से चुनें।"),
        .idText = QStringLiteral("Silakan pilih ulang kategori untuk transaksi ini."),
        .jaText = QStringLiteral("この取引のカテゴリを選び直してください。"),
        .koText = QStringLiteral("이 거래의 카테고리를 다시 선택해 주세요."),
        .viText = QStringLiteral("Vui lòng chọn lại danh mục cho giao dịch này."),
        .zhHansText = QStringLiteral("请为此交易重新选择类别。"),
        .zhHantText = QStringLiteral("請為此交易重新選擇類別。")});
}

// The limit 1 is written inside each translation rather than passed in, so a new minimum means
// editing all ten strings together with the check that leads to this message. interval() formats
// any int it is given and does not apply the limit itself.
QString RecurringStrings::intervalWholeNumber(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Enter a whole number of at least 1."),
        .esText = QStringLiteral("Introduce un número entero de al menos 1."),
        .frText = QStringLiteral("Saisissez un nombre entier d'au moins 1."),
        .hiText = QStringLiteral("कम से कम 1 की पूर्ण संख्या दर्ज करें।"),
        .idText = QStringLiteral("Masukkan bilangan bulat minimal 1."),
        .jaText = QStringLiteral("1以上の整数を入力してください。"),
        .koText = QStringLiteral("1 이상의 정수를 입력하세요."),
        .viText = QStringLiteral("Nhập một số nguyên từ 1 trở lên."),
        .zhHansText = QStringLiteral("请输入不小于 1 的整数。"),
        .zhHantText = QStringLiteral("請輸入不小於 1 的整數。")});
}

// Because the result is saved with the definition, new wording here does not reach definitions
// already stored, and a later change of language does not translate them. The same goes for
// messageOut().
QString RecurringStrings::messageIn(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Recurring transaction entry"),
                                           .esText = QStringLiteral("Registro de transacción recurrente"),
                                           .frText = QStringLiteral("Saisie de transaction récurrente"),
                                           .hiText = QStringLiteral("आवर्ती लेनदेन प्रविष्टि"),
                                           .idText = QStringLiteral("Entri transaksi berulang"),
                                           .jaText = QStringLiteral("定期取引の記録"),
                                           .koText = QStringLiteral("반복 거래 입력"),
                                           .viText = QStringLiteral("Mục giao dịch định kỳ"),
                                           .zhHansText = QStringLiteral("定期交易记录"),
                                           .zhHantText = QStringLiteral("定期交易記錄")});
}

// Each translation refers to entries shown below or as follows, so the sentence only makes sense
// placed above them.
QString RecurringStrings::messageOut(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("I have entered your scheduled recurring transactions as below."),
        .esText = QStringLiteral("He registrado tus transacciones recurrentes programadas como se indica a continuación."),
        .frText = QStringLiteral("J'ai saisi vos transactions récurrentes programmées comme ci-dessous."),
        .hiText = QStringLiteral("मैंने आपके निर्धारित आवर्ती लेनदेन नीचे दिए अनुसार दर्ज कर दिए हैं।"),
        .idText = QStringLiteral("Saya telah mencatat transaksi berulang terjadwal Anda seperti di bawah ini."),
        .jaText = QStringLiteral("予定された定期取引を以下のとおり記録しました。"),
        .koText = QStringLiteral("예정된 반복 거래를 아래와 같이 입력했습니다."),
        .viText = QStringLiteral("Tôi đã ghi lại các giao dịch định kỳ theo lịch của bạn như bên dưới."),
        .zhHansText = QStringLiteral("我已按如下方式记录了你计划的定期交易。"),
        .zhHantText = QStringLiteral("我已按如下方式記錄了你排定的定期交易。")});
}

// The unit selects a set of ten words, the count selects the form inside that set, and text()
// picks the language and adds the number. For 2 and "Week" this gives "2 weeks" in English, "2
// semaines" in French and "2週間" in Japanese.
QString RecurringStrings::interval(int value, const QString& unit, const FFLocalizations& l) {
    // Plain digits without grouping, so 1000 stays "1000" whatever the language. Zero and negative
    // counts are not rejected; they are printed like any other.
    const QString n = QString::number(value);
    const auto many = [value](const char16_t* one, const char16_t* other) {
        return countForm(value, QString::fromUtf16(one), QString::fromUtf16(other));
    };
    // French has its own helper because its choice between singular and plural does not follow the
    // rule used for English and Spanish. Using many() for a French word would apply the wrong
    // rule.
    const auto fr = [value](const char16_t* one, const char16_t* other) {
        return frenchCountForm(value, QString::fromUtf16(one), QString::fromUtf16(other));
    };
    // Takes the full set of words, already in the right form for the count, so only the language
    // is left to settle here. It captures n and l by reference and is called only inside this
    // method, while both are alive.
    const auto text = [&](VariableTexts words) {
        // Every language here writes the count first; the East Asian ones join it to the unit.
        const QString word = l.getVariableText(words);
        // The prefix test on "zh" covers Simplified and Traditional codes alike, whatever follows
        // those two letters. With 3 and "Day", Chinese gives "3天" and Japanese "3日", while
        // Vietnamese keeps the space: "3 ngày".
        const QString code = l.languageCode();
        const bool joined = code == u"ja" || code == u"ko" || code.startsWith(u"zh");
        return n + (joined ? QString() : QStringLiteral(" ")) + word;
    };
    // Units are compared exactly, including case: "day" would miss this branch and the three after
    // it and end at the last return. Hindi, Indonesian, Vietnamese and the East Asian languages
    // use one form for any count here.
    if (unit == u"Day")
        return text({.enText = many(u"day", u"days"), .esText = many(u"día", u"días"), .frText = fr(u"jour", u"jours"),
                     .hiText = QStringLiteral("दिन"), .idText = QStringLiteral("hari"), .jaText = QStringLiteral("日"),
                     .koText = QStringLiteral("일"), .viText = QStringLiteral("ngày"), .zhHansText = QStringLiteral("天"),
                     .zhHantText = QStringLiteral("天")});
    if (unit == u"Week")
        return text({.enText = many(u"week", u"weeks"), .esText = many(u"semana", u"semanas"),
                     .frText = fr(u"semaine", u"semaines"), .hiText = QStringLiteral("सप्ताह"),
                     .idText = QStringLiteral("minggu"), .jaText = QStringLiteral("週間"), .koText = QStringLiteral("주"),
                     .viText = QStringLiteral("tuần"), .zhHansText = QStringLiteral("周"), .zhHantText = QStringLiteral("週")});
    // French "mois" is the same in singular and plural, so it needs no fr() call, while Hindi does
    // change here, unlike in the other units. The Japanese, Korean and Chinese words carry a
    // counter before the month: "2か月" is two months, whereas "2月" would mean February.
    if (unit == u"Month")
        return text({.enText = many(u"month", u"months"), .esText = many(u"mes", u"meses"), .frText = QStringLiteral("mois"),
                     .hiText = many(u"महीना", u"महीने"), .idText = QStringLiteral("bulan"),
                     .jaText = QStringLiteral("か月"), .koText = QStringLiteral("개월"), .viText = QStringLiteral("tháng"),
                     .zhHansText = QStringLiteral("个月"), .zhHantText = QStringLiteral("個月")});
    if (unit == u"Year")
        return text({.enText = many(u"year", u"years"), .esText = many(u"año", u"años"), .frText = fr(u"an", u"ans"),
                     .hiText = QStringLiteral("साल"), .idText = QStringLiteral("tahun"), .jaText = QStringLiteral("年"),
                     .koText = QStringLiteral("년"), .viText = QStringLiteral("năm"), .zhHansText = QStringLiteral("年"),
                     .zhHantText = QStringLiteral("年")});
    // Reached for any unit not matched above. The stored word is kept untranslated and
    // unpluralised, with a space in every language: 3 and "Quarter" give "3 Quarter". An empty
    // unit leaves the number followed by a space.
    return n + QLatin1Char(' ') + unit;
}
