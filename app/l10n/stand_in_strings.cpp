/*
 * Supplies the coming-soon notice by building ten translations on each call and letting
 * getVariableText pick one.
 */
#include "l10n/stand_in_strings.h"

// The sentence says only "this page" and names no feature, so it needs no argument from the route.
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

