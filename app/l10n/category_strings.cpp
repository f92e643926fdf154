#include "l10n/category_strings.h"

QString CategoryStrings::copyFromWallet(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Copy from wallet"),
        .esText = QStringLiteral("Copiar de cartera"),
        .frText = QStringLiteral("Copier d'un portefeuille"),
        .hiText = QStringLiteral("वॉलेट से कॉपी करें"),
        .idText = QStringLiteral("Salin dari dompet"),
        .jaText = QStringLiteral("ウォレットからコピー"),
        .koText = QStringLiteral("지갑에서 복사"),
        .viText = QStringLiteral("Sao chép từ ví"),
        .zhHansText = QStringLiteral("从钱包复制"),
        .zhHantText = QStringLiteral("從錢包複製")});
}

QString CategoryStrings::notOwnerNotice(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You are not allowed to edit this wallet's categories as you are not the owner of the wallet."),
        .esText = QStringLiteral("No tienes permiso para editar las categorías de este monedero porque no eres el propietario."),
        .frText = QStringLiteral("Vous n’êtes pas autorisé à modifier les catégories de ce portefeuille car vous n’en êtes pas le propriétaire."),
        .hiText = QStringLiteral("आप इस वॉलेट के मालिक नहीं हैं, इसलिए इसकी श्रेणियाँ संपादित नहीं कर सकते।"),
        .idText = QStringLiteral("Kamu tidak boleh mengubah kategori dompet ini karena kamu bukan pemiliknya."),
        .jaText = QStringLiteral("このウォレットの所有者ではないため、そのカテゴリを編集することはできません。"),
        .koText = QStringLiteral("이 지갑의 소유자가 아니므로 카테고리를 수정할 수 없습니다."),
        .viText = QStringLiteral("Bạn không được phép chỉnh sửa danh mục của ví này vì bạn không phải là chủ sở hữu của ví."),
        .zhHansText = QStringLiteral("您无权编辑此钱包的类别，因为您不是该钱包的所有者。"),
        .zhHantText = QStringLiteral("您無權編輯此錢包的分類，因為您不是該錢包的擁有者。")});
}

QString CategoryStrings::noticeButton(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("OK"),
        .esText = QStringLiteral("Aceptar"),
        .frText = QStringLiteral("D'accord"),
        .hiText = QStringLiteral("ठीक है"),
        .idText = QStringLiteral("Oke"),
        .jaText = QStringLiteral("はい"),
        .koText = QStringLiteral("확인"),
        .viText = QStringLiteral("Đồng ý"),
        .zhHansText = QStringLiteral("好的"),
        .zhHantText = QStringLiteral("好的")});
}

QString CategoryStrings::editSubcategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Edit subcategory"),
        .esText = QStringLiteral("Editar subcategoría"),
        .frText = QStringLiteral("Modifier la sous-catégorie"),
        .hiText = QStringLiteral("उपश्रेणी संपादित करें"),
        .idText = QStringLiteral("Ubah subkategori"),
        .jaText = QStringLiteral("サブカテゴリを編集"),
        .koText = QStringLiteral("하위 카테고리 편집"),
        .viText = QStringLiteral("Chỉnh sửa danh mục con"),
        .zhHansText = QStringLiteral("编辑子类别"),
        .zhHantText = QStringLiteral("編輯子類別")});
}

QString CategoryStrings::deleteSubcategory(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Delete subcategory"),
        .esText = QStringLiteral("Eliminar subcategoría"),
        .frText = QStringLiteral("Supprimer la sous-catégorie"),
        .hiText = QStringLiteral("उपश्रेणी हटाएं"),
        .idText = QStringLiteral("Hapus subkategori"),
        .jaText = QStringLiteral("サブカテゴリを削除"),
        .koText = QStringLiteral("하위 카테고리 삭제"),
        .viText = QStringLiteral("Xóa danh mục con"),
        .zhHansText = QStringLiteral("删除子类别"),
        .zhHantText = QStringLiteral("刪除子類別")});
}

QString CategoryStrings::chooseIcon(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose an icon"),
        .esText = QStringLiteral("Elige un icono"),
        .frText = QStringLiteral("Choisir une icône"),
        .hiText = QStringLiteral("आइकन चुनें"),
        .idText = QStringLiteral("Pilih ikon"),
        .jaText = QStringLiteral("アイコンを選択"),
        .koText = QStringLiteral("아이콘 선택"),
        .viText = QStringLiteral("Chọn biểu tượng"),
        .zhHansText = QStringLiteral("选择图标"),
        .zhHantText = QStringLiteral("選擇圖示")});
}

QString CategoryStrings::untitledCategory() { return QStringLiteral("title"); }

QString CategoryStrings::writeFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This could not be saved. Please try again."),
        .esText = QStringLiteral("No se pudo guardar. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible d'enregistrer. Veuillez réessayer."),
        .hiText = QStringLiteral("इसे सहेजा नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat disimpan. Silakan coba lagi."),
        .jaText = QStringLiteral("保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("저장하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存，请重试。"),
        .zhHantText = QStringLiteral("無法儲存，請再試一次。")});
}

QString CategoryStrings::categoryMissing(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This category could not be opened."),
        .esText = QStringLiteral("No se pudo abrir esta categoría."),
        .frText = QStringLiteral("Impossible d'ouvrir cette catégorie."),
        .hiText = QStringLiteral("यह श्रेणी खोली नहीं जा सकी।"),
        .idText = QStringLiteral("Kategori ini tidak dapat dibuka."),
        .jaText = QStringLiteral("このカテゴリを開けませんでした。"),
        .koText = QStringLiteral("이 카테고리를 열 수 없습니다."),
        .viText = QStringLiteral("Không thể mở danh mục này."),
        .zhHansText = QStringLiteral("无法打开此类别。"),
        .zhHantText = QStringLiteral("無法開啟此分類。")});
}
