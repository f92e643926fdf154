#include "l10n/media_strings.h"

QString MediaStrings::chooseSource(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Choose source"),
        .esText = QStringLiteral("Elegir fuente"),
        .frText = QStringLiteral("Choisir la source"),
        .hiText = QStringLiteral("स्रोत चुनें"),
        .idText = QStringLiteral("Pilih Sumber"),
        .jaText = QStringLiteral("ソースを選択"),
        .koText = QStringLiteral("소스 선택"),
        .viText = QStringLiteral("Chọn nguồn"),
        .zhHansText = QStringLiteral("选择来源"),
        .zhHantText = QStringLiteral("選擇來源"),
    });
}

QString MediaStrings::photoGallery(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Photo gallery"),
        .esText = QStringLiteral("Galería de fotos"),
        .frText = QStringLiteral("Galerie photos"),
        .hiText = QStringLiteral("फोटो गैलरी"),
        .idText = QStringLiteral("Galeri Foto"),
        .jaText = QStringLiteral("フォトギャラリー"),
        .koText = QStringLiteral("사진 갤러리"),
        .viText = QStringLiteral("Thư viện ảnh"),
        .zhHansText = QStringLiteral("照片图库"),
        .zhHantText = QStringLiteral("照片圖庫"),
    });
}

QString MediaStrings::camera(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Camera"),
        .esText = QStringLiteral("Cámara"),
        .frText = QStringLiteral("Appareil photo"),
        .hiText = QStringLiteral("कैमरा"),
        .idText = QStringLiteral("Kamera"),
        .jaText = QStringLiteral("カメラ"),
        .koText = QStringLiteral("카메라"),
        .viText = QStringLiteral("Máy ảnh"),
        .zhHansText = QStringLiteral("相机"),
        .zhHantText = QStringLiteral("相機"),
    });
}
