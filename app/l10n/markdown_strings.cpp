#include "l10n/markdown_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString MarkdownStrings::openLinkTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Open this link?"), .esText = t(u"¿Abrir este enlace?"),
                              .frText = t(u"Ouvrir ce lien ?"), .hiText = t(u"यह लिंक खोलें?"),
                              .idText = t(u"Buka tautan ini?"), .jaText = t(u"このリンクを開きますか？"),
                              .koText = t(u"이 링크를 열까요?"), .viText = t(u"Mở liên kết này?"),
                              .zhHansText = t(u"打开此链接？"), .zhHantText = t(u"開啟此連結？")});
}

QString MarkdownStrings::openLinkMessage(const QString& address, const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"It opens outside the app:\n%1"),
                              .esText = t(u"Se abrirá fuera de la app:\n%1"),
                              .frText = t(u"Il s'ouvrira en dehors de l'app :\n%1"),
                              .hiText = t(u"यह ऐप के बाहर खुलेगा:\n%1"),
                              .idText = t(u"Tautan dibuka di luar aplikasi:\n%1"),
                              .jaText = t(u"アプリの外で開きます：\n%1"),
                              .koText = t(u"앱 밖에서 열려요:\n%1"),
                              .viText = t(u"Liên kết sẽ mở bên ngoài ứng dụng:\n%1"),
                              .zhHansText = t(u"将在应用外打开：\n%1"),
                              .zhHantText = t(u"將在應用程式外開啟：\n%1")})
        .arg(address);
}

QString MarkdownStrings::openLinkConfirm(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Open"), .esText = t(u"Abrir"), .frText = t(u"Ouvrir"),
                              .hiText = t(u"खोलें"), .idText = t(u"Buka"), .jaText = t(u"開く"),
                              .koText = t(u"열기"), .viText = t(u"Mở"), .zhHansText = t(u"打开"),
                              .zhHantText = t(u"開啟")});
}
