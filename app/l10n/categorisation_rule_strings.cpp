/*
 * Supplies the texts around the assistant's learned rules: the consent question, the title of the
 * rules sheet, the auto-update setting and the error for a rule that is too long. Each call hands
 * ten translations to getVariableText and returns the one it picks. Only the length error takes a
 * value, which is filled in after the language has been chosen. The product name is written into
 * the sentences themselves, so changing it means editing each translation that holds it.
 */
#include "l10n/categorisation_rule_strings.h"

// Worded as a question, so the dialog's answers have to read as a yes or a no to saving.
QString CategorisationRuleStrings::consentTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Save to Dovra Memory?"),
        .esText = QStringLiteral("¿Guardar en Memoria de Dovra?"),
        .frText = QStringLiteral("Enregistrer dans la Mémoire de Dovra ?"),
        .hiText = QStringLiteral("Dovra की याददाश्त में सहेजें?"),
        .idText = QStringLiteral("Simpan ke Memori Dovra?"),
        .jaText = QStringLiteral("Dovraのメモリに保存？"),
        .koText = QStringLiteral("Dovra 기억에 저장?"),
        .viText = QStringLiteral("Lưu vào Bộ nhớ Dovra?"),
        .zhHansText = QStringLiteral("保存到Dovra记忆？"),
        .zhHantText = QStringLiteral("儲存到Dovra記憶？")});
}

// The word for memory is the same here, in consentTitle and in autoUpdateTitle within each
// language, such as Bộ nhớ in Vietnamese. Change it in all three together, or users will see two
// names for one thing.
QString CategorisationRuleStrings::memoryTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dovra's Memory"),
        .esText = QStringLiteral("Memoria de Dovra"),
        .frText = QStringLiteral("Mémoire de Dovra"),
        .hiText = QStringLiteral("Dovra की याददाश्त"),
        .idText = QStringLiteral("Memori Dovra"),
        .jaText = QStringLiteral("Dovraのメモリ"),
        .koText = QStringLiteral("Dovra의 기억"),
        .viText = QStringLiteral("Bộ nhớ của Dovra"),
        .zhHansText = QStringLiteral("Dovra的记忆"),
        .zhHantText = QStringLiteral("Dovra的記憶")});
}

QString CategorisationRuleStrings::autoUpdateTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Auto-update memory"),
        .esText = QStringLiteral("Actualizar memoria automáticamente"),
        .frText = QStringLiteral("Mise à jour automatique de la mémoire"),
        .hiText = QStringLiteral("याददाश्त अपने आप अपडेट करें"),
        .idText = QStringLiteral("Perbarui memori otomatis"),
        .jaText = QStringLiteral("メモリを自動更新"),
        .koText = QStringLiteral("기억 자동 업데이트"),
        .viText = QStringLiteral("Tự động cập nhật bộ nhớ"),
        .zhHansText = QStringLiteral("自动更新记忆"),
        .zhHantText = QStringLiteral("自動更新記憶")});
}

// Explains what the setting named by autoUpdateTitle does while it is on: correcting a category is
// what leads to a saved rule.
QString CategorisationRuleStrings::autoUpdateSubtitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dovra saves rules as you correct categories."),
        .esText = QStringLiteral("Dovra guarda reglas cuando corriges categorías."),
        .frText = QStringLiteral("Dovra enregistre des règles quand vous corrigez des catégories."),
        .hiText = QStringLiteral("जब आप श्रेणी सुधारते हैं, Dovra नियम सहेज लेता है।"),
        .idText = QStringLiteral("Dovra menyimpan aturan setiap kali kamu mengoreksi kategori."),
        .jaText = QStringLiteral("カテゴリーを修正するとDovraがルールを保存します。"),
        .koText = QStringLiteral("카테고리를 수정하면 Dovra가 규칙을 저장합니다."),
        .viText = QStringLiteral("Dovra lưu quy tắc khi bạn sửa danh mục."),
        .zhHansText = QStringLiteral("Dovra 会在你更改分类时保存规则。"),
        .zhHantText = QStringLiteral("Dovra 會在你更改分類時儲存規則。")});
}

// maxLength is the longest length still allowed, as the text says "at most": with 500, a rule of
// 500 characters passes and one of 501 does not. The limit comes from the caller, so pass the same
// value that the check uses and the two cannot drift apart.
QString CategorisationRuleStrings::ruleTooLong(int maxLength, const FFLocalizations& l) {
    // The marker is {n} and not %1, so it is filled by replace() and not by arg(). A translation
    // that lacks {n} would simply show no number.
    return l.getVariableText(VariableTexts{
                                 .enText = QStringLiteral("A rule can be at most {n} characters long."),
                                 .esText = QStringLiteral("Una regla puede tener como máximo {n} caracteres."),
                                 .frText = QStringLiteral("Une règle ne peut pas dépasser {n} caractères."),
                                 .hiText = QStringLiteral("एक नियम अधिकतम {n} अक्षरों का हो सकता है।"),
                                 .idText = QStringLiteral("Aturan paling banyak {n} karakter."),
                                 .jaText = QStringLiteral("ルールは{n}文字以内で入力してください。"),
                                 .koText = QStringLiteral("규칙은 최대 {n}자까지 입력할 수 있습니다."),
                                 .viText = QStringLiteral("Quy tắc chỉ được dài tối đa {n} ký tự."),
                                 .zhHansText = QStringLiteral("规则最多 {n} 个字符。"),
                                 .zhHantText = QStringLiteral("規則最多 {n} 個字元。")})
        .replace(QStringLiteral("{n}"), QString::number(maxLength));
}
