/*
 * Picks the translated opening of an error message for l; the caller adds the reason behind it.
 */
#include "l10n/onboarding_invite_strings.h"

// The text ends at its colon without a space, so the caller supplies any separator. Japanese and
// Chinese use the full-width colon, which brings its own spacing.
QString OnboardingInviteStrings::linkFailedLead(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't create the invite link:"),
        .esText = QStringLiteral("No se pudo crear el enlace de invitación:"),
        .frText = QStringLiteral("Impossible de créer le lien d'invitation :"),
        .hiText = QStringLiteral("आमंत्रण लिंक नहीं बन सका:"),
        .idText = QStringLiteral("Tautan undangan tidak dapat dibuat:"),
        .jaText = QStringLiteral("招待リンクを作成できませんでした："),
        .koText = QStringLiteral("초대 링크를 만들 수 없습니다:"),
        .viText = QStringLiteral("Không thể tạo liên kết mời:"),
        .zhHansText = QStringLiteral("无法创建邀请链接："),
        .zhHantText = QStringLiteral("無法建立邀請連結：")});
}
