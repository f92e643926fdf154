#include "l10n/stand_in_strings.h"

QString StandInStrings::comingSoon(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This page is coming soon."),
        .esText = QStringLiteral("Esta página estará disponible pronto."),
        .frText = QStringLiteral("Cette page arrive bientôt."),
        .hiText = QStringLiteral("यह पेज जल्द आ रहा है।"),
        .idText = QStringLiteral("Halaman ini segera hadir."),
        .jaText = QStringLiteral("このページは近日公開予定です。"),
        .koText = QStringLiteral("이 페이지는 곧 제공될 예정입니다."),
        .viText = QStringLiteral("Trang này sắp ra mắt."),
        .zhHansText = QStringLiteral("此页面即将推出。"),
        .zhHantText = QStringLiteral("此頁面即將推出。")});
}

QString StandInStrings::addWithChat(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add with chat"),
        .esText = QStringLiteral("Añadir por chat"),
        .frText = QStringLiteral("Ajouter par chat"),
        .hiText = QStringLiteral("चैट से जोड़ें"),
        .idText = QStringLiteral("Tambah lewat chat"),
        .jaText = QStringLiteral("チャットで追加"),
        .koText = QStringLiteral("채팅으로 추가"),
        .viText = QStringLiteral("Thêm bằng trò chuyện"),
        .zhHansText = QStringLiteral("通过聊天添加"),
        .zhHantText = QStringLiteral("透過聊天新增")});
}
