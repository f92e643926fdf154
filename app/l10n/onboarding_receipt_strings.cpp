/*
 * Supplies two fixed notices about adding transactions from a picture, one for a missing image and
 * one for entries that were saved but cannot be listed. Each call picks one of ten translations
 * through l and keeps nothing.
 */
#include "l10n/onboarding_receipt_strings.h"

// The app's name is written into each translation rather than inserted, and the Korean and
// Japanese texts attach a particle to it. A new name therefore means editing all ten sentences,
// not one constant.
QString OnboardingReceiptStrings::noImage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please upload a valid image for Dovra to add transaction"),
        .esText = QStringLiteral("Por favor, sube una imagen válida para que Dovra pueda agregar la transacción"),
        .frText = QStringLiteral("Veuillez télécharger une image valide pour que Dovra puisse ajouter la transaction"),
        .hiText = QStringLiteral("कृपया एक वैध इमेज अपलोड करें ताकि Dovra लेनदेन जोड़ सके"),
        .idText = QStringLiteral("Unggah gambar yang valid supaya Dovra bisa menambahkan transaksi"),
        .jaText = QStringLiteral("Dovra が取引を追加できるよう、有効な画像をアップロードしてください"),
        .koText = QStringLiteral("Dovra가 거래를 추가할 수 있도록 유효한 이미지를 업로드해 주세요"),
        .viText = QStringLiteral("Vui lòng tải lên hình ảnh hợp lệ để Dovra có thể thêm giao dịch"),
        .zhHansText = QStringLiteral("请上传有效的图片以便 Dovra 添加交易"),
        .zhHantText = QStringLiteral("請上傳有效的圖片，讓 Dovra 能夠新增交易")});
}

// This is true only once the write has succeeded. Shown after a failed write, it would tell the
// user that lost entries are kept; shown as a plain error, it could lead them to enter the same
// things twice.
QString OnboardingReceiptStrings::entriesNotRead(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your entries are saved, but they could not be shown."),
        .esText = QStringLiteral("Tus registros están guardados, pero no se pudieron mostrar."),
        .frText = QStringLiteral("Vos saisies sont enregistrées, mais elles n'ont pas pu être affichées."),
        .hiText = QStringLiteral("आपकी प्रविष्टियाँ सहेज ली गई हैं, पर उन्हें दिखाया नहीं जा सका।"),
        .idText = QStringLiteral("Catatanmu sudah tersimpan, tetapi tidak bisa ditampilkan."),
        .jaText = QStringLiteral("記録は保存されましたが、表示できませんでした。"),
        .koText = QStringLiteral("기록은 저장되었지만 표시할 수 없습니다."),
        .viText = QStringLiteral("Các mục của bạn đã được lưu nhưng không thể hiển thị."),
        .zhHansText = QStringLiteral("你的记录已保存，但无法显示。"),
        .zhHantText = QStringLiteral("你的紀錄已儲存，但無法顯示。")});
}
