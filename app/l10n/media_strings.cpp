/*
 * Words the choice of where a photo comes from: a title, two sources and a message for when one of
 * them cannot be used. The methods share no state and need no order of calls; each hands its full
 * set of translations to l and returns the one picked.
 */
#include "l10n/media_strings.h"

// A translation left out of such a list is not a compile error: the field silently takes its
// default value. When a text is added, check that it has all ten.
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

// This label and the one from camera() are the two answers to chooseSource(), so they name places
// and not actions; a reworded one should keep that form beside the other.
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

// Unlike the short labels above, this is two full sentences, what went wrong and what to do
// instead, so it needs room to wrap. It sends the user to the gallery, the choice that
// photoGallery() names; if that label changes, this text has to be looked at too.
QString MediaStrings::noCamera(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("No camera was found on this device. Choose a photo from the gallery instead."),
        .esText = QStringLiteral("No se encontró ninguna cámara en este dispositivo. Elige una foto de la galería."),
        .frText = QStringLiteral("Aucune caméra trouvée sur cet appareil. Choisissez plutôt une photo de la galerie."),
        .hiText = QStringLiteral("इस डिवाइस पर कोई कैमरा नहीं मिला। इसके बजाय गैलरी से फ़ोटो चुनें।"),
        .idText = QStringLiteral("Tidak ada kamera di perangkat ini. Pilih foto dari galeri saja."),
        .jaText = QStringLiteral("この端末にカメラが見つかりません。ギャラリーから写真を選んでください。"),
        .koText = QStringLiteral("이 기기에서 카메라를 찾을 수 없어요. 대신 갤러리에서 사진을 선택하세요."),
        .viText = QStringLiteral("Không tìm thấy máy ảnh trên thiết bị này. Hãy chọn ảnh từ thư viện."),
        .zhHansText = QStringLiteral("此设备上未找到相机。请改为从相册中选择照片。"),
        .zhHantText = QStringLiteral("此裝置上找不到相機。請改為從相簿中選擇照片。")});
}
