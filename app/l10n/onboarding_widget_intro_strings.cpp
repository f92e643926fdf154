/*
 * Supplies the labels of two buttons, one to accept and one to put off, translated for l. Only
 * text comes from here; what a press does is up to the caller.
 */
#include "l10n/onboarding_widget_intro_strings.h"

// The label speaks of the home screen in the words a phone user knows from the system, so a
// translation should follow the platform's term for it.
QString OnboardingWidgetIntroStrings::addToHomeScreen(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Add to Home Screen"),
        .esText = QStringLiteral("Agregar a la pantalla de inicio"),
        .frText = QStringLiteral("Ajouter à l'écran d'accueil"),
        .hiText = QStringLiteral("होम स्क्रीन पर जोड़ें"),
        .idText = QStringLiteral("Tambahkan ke Layar Utama"),
        .jaText = QStringLiteral("ホーム画面に追加"),
        .koText = QStringLiteral("홈 화면에 추가"),
        .viText = QStringLiteral("Thêm vào Màn hình chính"),
        .zhHansText = QStringLiteral("添加到主屏幕"),
        .zhHantText = QStringLiteral("加入主畫面")});
}

// The wording leaves the offer open instead of refusing it; French and Hindi say simply "later".
QString OnboardingWidgetIntroStrings::maybeLater(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Maybe later"),
        .esText = QStringLiteral("Quizás más tarde"),
        .frText = QStringLiteral("Plus tard"),
        .hiText = QStringLiteral("बाद में"),
        .idText = QStringLiteral("Mungkin nanti"),
        .jaText = QStringLiteral("後で"),
        .koText = QStringLiteral("나중에"),
        .viText = QStringLiteral("Để sau"),
        .zhHansText = QStringLiteral("以后再说"),
        .zhHantText = QStringLiteral("稍後再說")});
}
