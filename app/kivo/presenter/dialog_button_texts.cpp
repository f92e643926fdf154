/*
 * Supplies the presenter's standard button labels, used where a dialog's caller passes no text and
 * for the file and save dialogs. Each method hands all ten translations to the given localizations
 * object, which picks one. The default argument is evaluated anew at each call, so no label is
 * stored here.
 */
#include "kivo/presenter/dialog_button_texts.h"

QString DialogButtonTexts::cancel(const FFLocalizations& l) {
    // The designated initialisers must follow the order in which VariableTexts declares its
    // members; C++ rejects any other order.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Cancel"),
        .esText = QStringLiteral("Cancelar"),
        .frText = QStringLiteral("Annuler"),
        .hiText = QStringLiteral("रद्द करना"),
        .idText = QStringLiteral("Batal"),
        .jaText = QStringLiteral("キャンセル"),
        .koText = QStringLiteral("취소"),
        .viText = QStringLiteral("Hủy bỏ"),
        .zhHansText = QStringLiteral("取消"),
        .zhHantText = QStringLiteral("取消")});
}

QString DialogButtonTexts::ok(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("OK"),
        .esText = QStringLiteral("Aceptar"),
        .frText = QStringLiteral("OK"),
        .hiText = QStringLiteral("ठीक है"),
        .idText = QStringLiteral("Oke"),
        .jaText = QStringLiteral("OK"),
        .koText = QStringLiteral("확인"),
        .viText = QStringLiteral("OK"),
        .zhHansText = QStringLiteral("好的"),
        .zhHantText = QStringLiteral("好的")});
}

// Here the Simplified and Traditional Chinese labels differ, while cancel and ok use one wording
// for both, so neither entry can stand in for the other.
QString DialogButtonTexts::save(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Save"),
        .esText = QStringLiteral("Guardar"),
        .frText = QStringLiteral("Enregistrer"),
        .hiText = QStringLiteral("सहेजें"),
        .idText = QStringLiteral("Simpan"),
        .jaText = QStringLiteral("保存"),
        .koText = QStringLiteral("저장"),
        .viText = QStringLiteral("Lưu"),
        .zhHansText = QStringLiteral("保存"),
        .zhHantText = QStringLiteral("儲存")});
}
