/*
 * Supplies short messages about adding a transaction: logged, failed, or waiting for a tap. The
 * caller passes a language code instead of an FFLocalizations, so the texts can be made without
 * one. Each method builds the ten translations, lets forLanguage pick one, and where needed
 * replaces a named marker in the picked text. How an unknown code is handled is decided in
 * forLanguage alone.
 */
#include "l10n/quick_add_strings.h"

#include "kivo/internationalization/variable_texts.h"

// There is no singular form: n = 1 would read "Logged 1 transactions", so a single entry belongs
// to loggedOne. The number is written as plain digits without grouping, 1200 as "1200", and zero
// or a negative value is not treated specially.
QString QuickAddStrings::loggedMany(const QString& languageCode, int n) {
    // The marker lets each language place the number, first in French and in the middle in
    // English. It must be spelled {n} in all ten texts, since replace leaves anything else as it
    // is and the user would see the braces.
    return VariableTexts{
        .enText = QStringLiteral("Logged {n} transactions"),
        .esText = QStringLiteral("Se registraron {n} transacciones"),
        .frText = QStringLiteral("{n} transactions enregistrées"),
        .hiText = QStringLiteral("{n} लेनदेन दर्ज हुए"),
        .idText = QStringLiteral("{n} transaksi tercatat"),
        .jaText = QStringLiteral("{n} 件の取引を記録しました"),
        .koText = QStringLiteral("거래 {n}건을 기록했어요"),
        .viText = QStringLiteral("Đã ghi {n} giao dịch"),
        .zhHansText = QStringLiteral("已记录 {n} 笔交易"),
        .zhHantText = QStringLiteral("已記錄 {n} 筆交易")}
        .forLanguage(languageCode)
        .replace(QLatin1String("{n}"), QString::number(n));
}

QString QuickAddStrings::loggedOne(const QString& languageCode, const QString& title) {
    return VariableTexts{
        .enText = QStringLiteral("Logged: {title}"),
        .esText = QStringLiteral("Registrado: {title}"),
        .frText = QStringLiteral("Enregistré : {title}"),
        .hiText = QStringLiteral("दर्ज हुआ: {title}"),
        .idText = QStringLiteral("Tercatat: {title}"),
        .jaText = QStringLiteral("記録しました：{title}"),
        .koText = QStringLiteral("기록함: {title}"),
        .viText = QStringLiteral("Đã ghi: {title}"),
        .zhHansText = QStringLiteral("已记录：{title}"),
        .zhHantText = QStringLiteral("已記錄：{title}")}
        .forLanguage(languageCode)
        .replace(QLatin1String("{title}"), title);
}

// With no marker to fill, the picked text is returned directly. English and French share one word,
// as do both Chinese scripts, so the result does not reveal the language.
QString QuickAddStrings::untitledTransaction(const QString& languageCode) {
    return VariableTexts{
        .enText = QStringLiteral("Transaction"),
        .esText = QStringLiteral("Transacción"),
        .frText = QStringLiteral("Transaction"),
        .hiText = QStringLiteral("लेनदेन"),
        .idText = QStringLiteral("Transaksi"),
        .jaText = QStringLiteral("取引"),
        .koText = QStringLiteral("거래"),
        .viText = QStringLiteral("Giao dịch"),
        .zhHansText = QStringLiteral("交易"),
        .zhHantText = QStringLiteral("交易")}
        .forLanguage(languageCode);
}

// The text is inserted as given, without trimming or shortening: "coffee 5" gives Tap to open
// Dovra and add "coffee 5". Braces inside it are harmless, because replace does not search what it
// has just inserted. The Korean text offers both object particles, 을(를), as the right one depends
// on the last sound of the inserted text.
QString QuickAddStrings::tapToOpenAndAdd(const QString& languageCode, const QString& text) {
    return VariableTexts{
        .enText = QStringLiteral("Tap to open Dovra and add \"{text}\"."),
        .esText = QStringLiteral("Toca para abrir Dovra y añadir \"{text}\"."),
        .frText = QStringLiteral("Touchez pour ouvrir Dovra et ajouter « {text} »."),
        .hiText = QStringLiteral("Dovra खोलकर \"{text}\" जोड़ने के लिए टैप करें।"),
        .idText = QStringLiteral("Ketuk untuk membuka Dovra dan mencatat \"{text}\"."),
        .jaText = QStringLiteral("タップして Dovra を開き「{text}」を記録します。"),
        .koText = QStringLiteral("탭하여 Dovra를 열고 \"{text}\"을(를) 기록하세요."),
        .viText = QStringLiteral("Chạm để mở Dovra và thêm \"{text}\"."),
        .zhHansText = QStringLiteral("点击打开 Dovra 记录「{text}」。"),
        .zhHantText = QStringLiteral("點擊開啟 Dovra 記錄「{text}」。")}
        .forLanguage(languageCode)
        .replace(QLatin1String("{text}"), text);
}

// Says only that the entry was not added, with no cause and no next step, so anything the user
// should do has to come from another text.
QString QuickAddStrings::failedTitle(const QString& languageCode) {
    return VariableTexts{
        .enText = QStringLiteral("Couldn't add that"),
        .esText = QStringLiteral("No se pudo añadir"),
        .frText = QStringLiteral("Impossible d'ajouter"),
        .hiText = QStringLiteral("इसे जोड़ा नहीं जा सका"),
        .idText = QStringLiteral("Gagal mencatat"),
        .jaText = QStringLiteral("記録できませんでした"),
        .koText = QStringLiteral("기록하지 못했어요"),
        .viText = QStringLiteral("Không thêm được khoản này"),
        .zhHansText = QStringLiteral("无法记录"),
        .zhHantText = QStringLiteral("無法記錄")}
        .forLanguage(languageCode);
}

// Promises that the tap itself adds the entry and does not mention opening the app. Where the tap
// leads into the app, tapToOpenAndAdd is the text that says so.
QString QuickAddStrings::tapToAdd(const QString& languageCode, const QString& text) {
    return VariableTexts{
        .enText = QStringLiteral("Tap to add \"{text}\"."),
        .esText = QStringLiteral("Toca para añadir \"{text}\"."),
        .frText = QStringLiteral("Touchez pour ajouter « {text} »."),
        .hiText = QStringLiteral("\"{text}\" जोड़ने के लिए टैप करें।"),
        .idText = QStringLiteral("Ketuk untuk mencatat \"{text}\"."),
        .jaText = QStringLiteral("タップして「{text}」を記録します。"),
        .koText = QStringLiteral("탭하여 \"{text}\"을(를) 기록하세요."),
        .viText = QStringLiteral("Chạm để thêm \"{text}\"."),
        .zhHansText = QStringLiteral("点击即可记录「{text}」。"),
        .zhHantText = QStringLiteral("點擊即可記錄「{text}」。")}
        .forLanguage(languageCode)
        .replace(QLatin1String("{text}"), text);
}

// Refers to the entry only as "this", so it needs the entry's text near it to make sense, as
// tapToOpenAndAdd gives it.
QString QuickAddStrings::openAppTitle(const QString& languageCode) {
    return VariableTexts{
        .enText = QStringLiteral("Open Dovra to add this"),
        .esText = QStringLiteral("Abre Dovra para añadir esto"),
        .frText = QStringLiteral("Ouvrez Dovra pour l'ajouter"),
        .hiText = QStringLiteral("इसे जोड़ने के लिए Dovra खोलें"),
        .idText = QStringLiteral("Buka Dovra untuk mencatat ini"),
        .jaText = QStringLiteral("Dovra を開いて記録しましょう"),
        .koText = QStringLiteral("Dovra를 열어 기록하세요"),
        .viText = QStringLiteral("Mở Dovra để thêm khoản này"),
        .zhHansText = QStringLiteral("打开 Dovra 来记录"),
        .zhHantText = QStringLiteral("開啟 Dovra 來記錄")}
        .forLanguage(languageCode);
}

// A bare day word, not computed from a date; the caller must have worked out that the day is
// yesterday. The Hindi कल can also mean tomorrow, so it relies on standing beside something past.
QString QuickAddStrings::yesterday(const QString& languageCode) {
    return VariableTexts{
        .enText = QStringLiteral("Yesterday"),
        .esText = QStringLiteral("Ayer"),
        .frText = QStringLiteral("Hier"),
        .hiText = QStringLiteral("कल"),
        .idText = QStringLiteral("Kemarin"),
        .jaText = QStringLiteral("昨日"),
        .koText = QStringLiteral("어제"),
        .viText = QStringLiteral("Hôm qua"),
        .zhHansText = QStringLiteral("昨天"),
        .zhHantText = QStringLiteral("昨天")}
        .forLanguage(languageCode);
}
