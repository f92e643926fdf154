/*
 * Supplies the wording of the personality and reply-language dialogs. Each method fills a
 * VariableTexts with one literal per language and passes it to getVariableText on the given
 * localizations, which yields the text to return. The methods share no state and can be called in
 * any order. The placeholders are fragments, while the streak hint and the failure messages are
 * whole sentences.
 */
#include "l10n/assistant_dialog_strings.h"

#include "kivo/internationalization/variable_texts.h"

// The default for the localizations stands in the class declaration only; repeating it in this
// definition would not compile.
QString AssistantDialogStrings::streakToUnlock(const FFLocalizations& l) {
    // The designated initializers tie each text to its language by field name, so a misspelt field
    // fails to compile. They have to follow the order in which VariableTexts declares its fields.
    // A field left out still compiles and gets its default value, so a missing translation is easy
    // to overlook.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Continue on your streak to unlock more Dovra personality."),
        .esText = QStringLiteral("Continúa con tu racha para desbloquear más personalidades de Dovra."),
        .frText = QStringLiteral("Continuez votre série pour débloquer plus de personnalités Dovra !"),
        .hiText = QStringLiteral("अपनी स्ट्रीक जारी रखें और अधिक Dovra व्यक्तित्व अनलॉक करें!"),
        .idText = QStringLiteral("Lanjutkan rentetanmu untuk membuka kepribadian Dovra lainnya."),
        .jaText = QStringLiteral("連続日数を続けて、さらに多くのDovraの個性をアンロックしよう！"),
        .koText = QStringLiteral("연속 기록을 유지하여 더 많은 Dovra의 개성을 잠금 해제하세요!"),
        .viText = QStringLiteral("Tiếp tục chuỗi ngày của bạn để mở khóa thêm tính cách Dovra!"),
        .zhHansText = QStringLiteral("继续你的连续天数，以解锁更多 Dovra 个性！"),
        .zhHantText = QStringLiteral("繼續你的連續天數，以解鎖更多 Dovra 個性！")});
}

// A bare noun, without punctuation and in lower case where the script has case, so that it can
// stand inside a description. A capital letter or a full stop would show up in the middle of that
// text.
QString AssistantDialogStrings::moodPlaceholder(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("mood"),
                                           .esText = QStringLiteral("estado de ánimo"),
                                           .frText = QStringLiteral("humeur"),
                                           .hiText = QStringLiteral("मूड"),
                                           .idText = QStringLiteral("suasana hati"),
                                           .jaText = QStringLiteral("ムード"),
                                           .koText = QStringLiteral("분위기"),
                                           .viText = QStringLiteral("tâm trạng"),
                                           .zhHansText = QStringLiteral("情绪"),
                                           .zhHantText = QStringLiteral("情緒")});
}

// Kept in the same form as moodPlaceholder, because both fill gaps in the same description. The
// two differ in wording in each language, so the reader can tell which of the two texts is
// missing.
QString AssistantDialogStrings::responseTonePlaceholder(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("response tone"),
                                           .esText = QStringLiteral("tono de respuesta"),
                                           .frText = QStringLiteral("ton de réponse"),
                                           .hiText = QStringLiteral("जवाब का लहजा"),
                                           .idText = QStringLiteral("nada bicara"),
                                           .jaText = QStringLiteral("話し方"),
                                           .koText = QStringLiteral("말투"),
                                           .viText = QStringLiteral("giọng điệu trả lời"),
                                           .zhHansText = QStringLiteral("回复语气"),
                                           .zhHantText = QStringLiteral("回覆語氣")});
}

// Asks for another try right away, which fits a dialog that still holds the choice. The text gives
// no cause, so it stays true whatever made the write fail.
QString AssistantDialogStrings::saveFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't save your choice. Please try again."),
        .esText = QStringLiteral("No se pudo guardar tu elección. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'enregistrer ton choix. Réessaie."),
        .hiText = QStringLiteral("आपकी पसंद सहेजी नहीं जा सकी। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Pilihanmu tidak dapat disimpan. Silakan coba lagi."),
        .jaText = QStringLiteral("選択を保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("선택을 저장하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu lựa chọn của bạn. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存你的选择，请重试。"),
        .zhHantText = QStringLiteral("無法儲存你的選擇，請再試一次。")});
}

// Unlike saveFailed, this asks the user to come back later, since repeating the save at once would
// have no texts to store. It speaks of loading, not saving, so the two messages should not be
// exchanged. The personality is not named, so no argument is needed.
QString AssistantDialogStrings::personalityUnavailable(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This personality couldn't be loaded. Please try again later."),
        .esText = QStringLiteral("No se pudo cargar esta personalidad. Inténtalo más tarde."),
        .frText = QStringLiteral("Impossible de charger cette personnalité. Réessaie plus tard."),
        .hiText = QStringLiteral("यह व्यक्तित्व लोड नहीं हो सका। कृपया बाद में फिर से कोशिश करें।"),
        .idText = QStringLiteral("Kepribadian ini tidak dapat dimuat. Silakan coba lagi nanti."),
        .jaText = QStringLiteral("この個性を読み込めませんでした。後でもう一度お試しください。"),
        .koText = QStringLiteral("이 개성을 불러오지 못했어요. 나중에 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tải tính cách này. Vui lòng thử lại sau."),
        .zhHansText = QStringLiteral("无法加载这个个性，请稍后再试。"),
        .zhHantText = QStringLiteral("無法載入這個個性，請稍後再試。")});
}

// A button label: short and without a full stop, unlike the messages above. Hindi needs two words
// and Vietnamese one, so the width of the control should not be fixed to the English label.
QString AssistantDialogStrings::close(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Close"),
                                           .esText = QStringLiteral("Cerrar"),
                                           .frText = QStringLiteral("Fermer"),
                                           .hiText = QStringLiteral("बंद करें"),
                                           .idText = QStringLiteral("Tutup"),
                                           .jaText = QStringLiteral("閉じる"),
                                           .koText = QStringLiteral("닫기"),
                                           .viText = QStringLiteral("Đóng"),
                                           .zhHansText = QStringLiteral("关闭"),
                                           .zhHantText = QStringLiteral("關閉")});
}
