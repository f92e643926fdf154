/*
 * Holds the account settings wording as calls to inTenLanguages, which takes the localizations and
 * then ten texts by position. The order is English, Spanish, French, Hindi, Indonesian, Japanese,
 * Korean, Vietnamese, Simplified Chinese, Traditional Chinese. All ten have the same type, so two
 * swapped texts still compile and show up only as the wrong language on screen. Methods return one
 * finished string, except the placement hint, which returns two halves.
 */
#include "l10n/settings_strings.h"

#include "l10n/ten_languages.h"

// The caller puts its sample between the halves: with "10 $" English reads "Show currency after
// the amount (e.g: 10 $)." Any space before the sample is already in the first half, and Japanese
// and Chinese use full-width brackets without one, so nothing should be added when joining. Both
// halves are looked up with the same l, which keeps opening and closing brackets of one kind.
SettingsStrings::Around SettingsStrings::currencyPlacementHint(const FFLocalizations& l) {
    return {inTenLanguages(l, u"Show currency after the amount (e.g: ", u"Mostrar la moneda después del monto (por ejemplo: ",
                           u"Afficher la devise après le montant (par exemple : ", u"राशि के बाद मुद्रा दिखाएँ (उदाहरण: ",
                           u"Tampilkan mata uang setelah jumlah (misal: ", u"金額の後に通貨を表示します（例：",
                           u"금액 뒤에 통화를 표시합니다(예: ", u"Hiển thị loại tiền tệ sau số tiền (ví dụ: ",
                           u"在金额后显示货币（例如：", u"在金額後顯示貨幣（例如："),
            inTenLanguages(l, u").", u").", u").", u").", u").", u"）。", u").", u").", u"）。", u"）。")};
}

QString SettingsStrings::personalization(const FFLocalizations& l) {
    return inTenLanguages(l, u"Personalization", u"Personalización", u"Personnalisation", u"वैयक्तिकरण", u"Personalisasi",
                          u"パーソナライズ", u"개인 맞춤", u"Cá nhân hóa", u"个性化", u"個人化");
}

QString SettingsStrings::display(const FFLocalizations& l) {
    return inTenLanguages(l, u"Display", u"Pantalla", u"Affichage", u"डिस्प्ले", u"Tampilan", u"表示", u"화면", u"Hiển thị",
                          u"显示", u"顯示");
}

QString SettingsStrings::preferences(const FFLocalizations& l) {
    return inTenLanguages(l, u"Preferences", u"Preferencias", u"Préférences", u"प्राथमिकताएँ", u"Preferensi", u"環境設定",
                          u"환경설정", u"Tùy chọn", u"偏好设置", u"偏好設定");
}

QString SettingsStrings::mainCurrency(const FFLocalizations& l) {
    return inTenLanguages(l, u"Main currency", u"Moneda principal", u"Devise principale", u"मुख्य मुद्रा", u"Mata uang utama",
                          u"メイン通貨", u"기본 통화", u"Tiền tệ chính", u"主货币", u"主要貨幣");
}

QString SettingsStrings::notSet(const FFLocalizations& l) {
    return inTenLanguages(l, u"Not set", u"Sin definir", u"Non défini", u"सेट नहीं", u"Belum diatur", u"未設定", u"설정 안 됨",
                          u"Chưa đặt", u"未设置", u"未設定");
}

// This title, enableManualEntry() and manualEntryHint() describe the same choice, so a change of
// term in one language should be made in all three.
QString SettingsStrings::manualTransactionMode(const FFLocalizations& l) {
    return inTenLanguages(l, u"Manual transaction mode", u"Modo de transacción manual", u"Mode de transaction manuelle",
                          u"मैन्युअल लेनदेन मोड", u"Mode Transaksi Manual", u"手動取引モード", u"수동 거래 모드",
                          u"Chế độ thêm giao dịch thủ công", u"手动添加交易模式", u"手動新增交易模式");
}

QString SettingsStrings::enableManualEntry(const FFLocalizations& l) {
    return inTenLanguages(l, u"Enable manual entry", u"Activar entrada manual", u"Activer la saisie manuelle",
                          u"मैन्युअल एंट्री सक्षम करें", u"Aktifkan input manual", u"手動入力を有効にする", u"수동 입력 활성화",
                          u"Bật nhập thủ công", u"启用手动输入", u"啟用手動輸入");
}

// Spanish and French write "IA" where the other languages write "AI", so the abbreviation cannot
// be shared or inserted as a constant.
QString SettingsStrings::manualEntryHint(const FFLocalizations& l) {
    return inTenLanguages(l, u"Add transactions manually instead of using AI",
                          u"Agrega transacciones manualmente en lugar de usar IA",
                          u"Ajouter des transactions manuellement au lieu d'utiliser l'IA",
                          u"AI के बजाय लेनदेन मैन्युअल रूप से जोड़ें", u"Tambahkan transaksi manual tanpa memakai AI",
                          u"AIを使わずに手動で取引を追加", u"AI를 사용하지 않고 거래를 수동으로 추가",
                          u"Thêm giao dịch thủ công thay vì dùng AI", u"手动添加交易，而不使用AI", u"手動新增交易，不使用AI");
}

// Both Chinese texts are identical here, yet both must be passed because the position decides the
// language.
QString SettingsStrings::security(const FFLocalizations& l) {
    return inTenLanguages(l, u"Security", u"Seguridad", u"Sécurité", u"सुरक्षा", u"Keamanan", u"セキュリティ", u"보안",
                          u"Bảo mật", u"安全", u"安全");
}

// The Chinese texts differ in word and not only in script, "数据" against "資料", so one cannot be
// produced from the other by converting characters.
QString SettingsStrings::data(const FFLocalizations& l) {
    return inTenLanguages(l, u"Data", u"Datos", u"Données", u"डेटा", u"Data", u"データ", u"데이터", u"Dữ liệu", u"数据", u"資料");
}

QString SettingsStrings::account(const FFLocalizations& l) {
    return inTenLanguages(l, u"Account", u"Cuenta", u"Compte", u"खाता", u"Akun", u"アカウント", u"계정", u"Tài khoản", u"账户",
                          u"帳戶");
}
