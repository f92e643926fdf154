/*
 * Supplies the update dialog's wording by handing ten literals to inTenLanguages together with the
 * localizations that decide which one is returned.
 */
#include "l10n/app_update_strings.h"

#include "l10n/ten_languages.h"

// The argument order decides the language: English, Spanish, French, Hindi, Indonesian, Japanese,
// Korean, Vietnamese, Simplified Chinese, Traditional Chinese. Swapped literals still compile. The
// last two are equal here, yet both places must be filled.
QString AppUpdateStrings::unknownVersion(const FFLocalizations& l) {
    return inTenLanguages(l, u"Unknown", u"Desconocida", u"Inconnue", u"अज्ञात", u"Tidak diketahui", u"不明", u"알 수 없음",
                          u"Không rõ", u"未知", u"未知");
}

QString AppUpdateStrings::releasePageUnavailable(const FFLocalizations& l) {
    return inTenLanguages(l, u"The download page could not be opened. Please try again later.",
                          u"No se pudo abrir la página de descarga. Inténtalo de nuevo más tarde.",
                          u"Impossible d'ouvrir la page de téléchargement. Réessayez plus tard.",
                          u"डाउनलोड पेज नहीं खुल सका। कृपया बाद में फिर से कोशिश करें।",
                          u"Halaman unduhan tidak dapat dibuka. Silakan coba lagi nanti.",
                          u"ダウンロードページを開けませんでした。しばらくしてからもう一度お試しください。",
                          u"다운로드 페이지를 열 수 없어요. 잠시 후 다시 시도해 주세요.",
                          u"Không thể mở trang tải xuống. Vui lòng thử lại sau.",
                          u"无法打开下载页面，请稍后再试。", u"無法開啟下載頁面，請稍後再試。");
}
