/*
 * Supplies the wording for selecting and deleting several cards at once. Each method fills a
 * VariableTexts with its translations on every call and lets l pick one, so nothing is kept
 * between calls and a text already fetched does not follow a later change of language.
 */
#include "l10n/list_selection_strings.h"

// Holds the word alone, without a number or a %1, so the caller joins the count itself, as in "3
// selected". C++ wants named fields in the order the struct declares them, so a new language has
// to go in at the same place here as in VariableTexts.
QString ListSelectionStrings::selected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("selected"),
        .esText = QStringLiteral("seleccionado"),
        .frText = QStringLiteral("sélectionné"),
        .hiText = QStringLiteral("चयनित"),
        .idText = QStringLiteral("dipilih"),
        .jaText = QStringLiteral("選択済み"),
        .koText = QStringLiteral("선택됨"),
        .viText = QStringLiteral("đã chọn"),
        .zhHansText = QStringLiteral("已选择"),
        .zhHantText = QStringLiteral("已選擇")});
}

// Both Chinese fields are filled although they read the same, because each script is a language of
// its own to VariableTexts; one left out would only hold the field's default.
QString ListSelectionStrings::cancel(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Cancel"),
                                           .esText = QStringLiteral("Cancelar"),
                                           .frText = QStringLiteral("Annuler"),
                                           .hiText = QStringLiteral("रद्द करें"),
                                           .idText = QStringLiteral("Batal"),
                                           .jaText = QStringLiteral("キャンセル"),
                                           .koText = QStringLiteral("취소"),
                                           .viText = QStringLiteral("Huỷ"),
                                           .zhHansText = QStringLiteral("取消"),
                                           .zhHantText = QStringLiteral("取消")});
}

// The label names the action and not the number of cards, so it fits a selection of any size.
QString ListSelectionStrings::deleteSelected(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Delete"),
                                           .esText = QStringLiteral("Eliminar"),
                                           .frText = QStringLiteral("Supprimer"),
                                           .hiText = QStringLiteral("हटाएं"),
                                           .idText = QStringLiteral("Hapus"),
                                           .jaText = QStringLiteral("削除"),
                                           .koText = QStringLiteral("삭제"),
                                           .viText = QStringLiteral("Xoá"),
                                           .zhHansText = QStringLiteral("删除"),
                                           .zhHantText = QStringLiteral("刪除")});
}
