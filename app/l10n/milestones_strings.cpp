/*
 * Names two badges in the reader's language. Each method returns a bare name picked by l from
 * translations written in place; no count or progress is part of the text, and neither method
 * depends on the other.
 */
#include "l10n/milestones_strings.h"

// The names are adapted to each language rather than translated word for word, so a new wording in
// one language does not call for a change in the others.
QString MilestonesStrings::steadySaver(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Steady Saver"),
        .esText = QStringLiteral("Ahorrador constante"),
        .frText = QStringLiteral("Épargnant régulier"),
        .hiText = QStringLiteral("नियमित बचतकर्ता"),
        .idText = QStringLiteral("Penabung Tekun"),
        .jaText = QStringLiteral("コツコツ貯金家"),
        .koText = QStringLiteral("꾸준한 저축가"),
        .viText = QStringLiteral("Người tiết kiệm đều đặn"),
        .zhHansText = QStringLiteral("稳健储蓄者"),
        .zhHantText = QStringLiteral("穩健儲蓄者")});
}

// Returns the name only; a number earned has to be joined to it by the caller.
QString MilestonesStrings::smartSpender(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Smart Spender"),
        .esText = QStringLiteral("Gasto inteligente"),
        .frText = QStringLiteral("Dépensier avisé"),
        .hiText = QStringLiteral("समझदार खर्चकर्ता"),
        .idText = QStringLiteral("Pembelanja Cerdas"),
        .jaText = QStringLiteral("賢い消費者"),
        .koText = QStringLiteral("현명한 소비자"),
        .viText = QStringLiteral("Người chi tiêu thông minh"),
        .zhHansText = QStringLiteral("精明消费者"),
        .zhHantText = QStringLiteral("精明消費者")});
}
