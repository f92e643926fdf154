/*
 * Builds two fallback messages that give the user an address when a link could not be opened. The
 * language is chosen first, then the address replaces %1 in the chosen sentence, so each
 * translation can put it where its grammar needs it.
 */
#include "l10n/settings_hub_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

// Shortens the tables below. It reads up to the terminating zero, so it must be given a terminated
// string such as a u"" literal.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString SettingsHubStrings::mailUnavailable(const QString& address, const FFLocalizations& l) {
    // Every translation must keep its %1, or the address would be missing in that language. Korean
    // writes "(으)로" because the right particle depends on how the address ends.
    return l.getVariableText({.enText = t(u"Couldn't open a mail app. Write to us at %1."),
                              .esText = t(u"No se pudo abrir una app de correo. Escríbenos a %1."),
                              .frText = t(u"Impossible d'ouvrir une app de messagerie. Écrivez-nous à %1."),
                              .hiText = t(u"कोई मेल ऐप नहीं खुल सका। हमें %1 पर लिखें।"),
                              .idText = t(u"Aplikasi email tidak bisa dibuka. Tulis ke kami di %1."),
                              .jaText = t(u"メールアプリを開けませんでした。%1 までご連絡ください。"),
                              .koText = t(u"메일 앱을 열 수 없어요. %1(으)로 문의해 주세요."),
                              .viText = t(u"Không mở được ứng dụng thư. Hãy viết cho chúng tôi tại %1."),
                              .zhHansText = t(u"无法打开邮件应用。请发邮件至 %1。"),
                              .zhHantText = t(u"無法打開郵件 App。請寄信至 %1。")})
        .arg(address);
}

QString SettingsHubStrings::pageUnavailable(const QString& address, const FFLocalizations& l) {
    // There is a single arg() call, so percent signs inside the address, as in "%20", are inserted
    // unchanged and not taken for placeholders.
    return l.getVariableText({.enText = t(u"Couldn't open the page. You'll find it at %1."),
                              .esText = t(u"No se pudo abrir la página. La encontrarás en %1."),
                              .frText = t(u"Impossible d'ouvrir la page. Elle se trouve à l'adresse %1."),
                              .hiText = t(u"पेज नहीं खुल सका। यह %1 पर मिलेगा।"),
                              .idText = t(u"Halaman tidak bisa dibuka. Kamu bisa menemukannya di %1."),
                              .jaText = t(u"ページを開けませんでした。%1 でご覧いただけます。"),
                              .koText = t(u"페이지를 열 수 없어요. %1 에서 볼 수 있어요."),
                              .viText = t(u"Không mở được trang. Bạn có thể xem tại %1."),
                              .zhHansText = t(u"无法打开页面。你可以在 %1 查看。"),
                              .zhHantText = t(u"無法打開頁面。你可以在 %1 查看。")})
        .arg(address);
}
