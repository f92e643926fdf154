/*
 * Supplies the error sentences for two failures around creating a wallet, each written out in ten
 * languages and handed to the FFLocalizations object to choose from. The functions keep no state
 * and do not detect or log the failure.
 */
#include "l10n/wallet_creation_strings.h"

// Says "that wallet" without a name, so it needs a context where the user has just picked one. The
// two Chinese texts differ in vocabulary as well as script (类别 against 分類), so one cannot be
// converted from the other.
QString WalletCreationStrings::categoriesLoadFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't load that wallet's categories. Please try again."),
        .esText = QStringLiteral("No se pudieron cargar las categorías de esa cartera. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de charger les catégories de ce portefeuille. Veuillez réessayer."),
        .hiText = QStringLiteral("उस वॉलेट की श्रेणियाँ लोड नहीं हो सकीं। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Kategori dompet itu tidak dapat dimuat. Silakan coba lagi."),
        .jaText = QStringLiteral("そのウォレットのカテゴリを読み込めませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("그 지갑의 카테고리를 불러오지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tải danh mục của ví đó. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法加载该钱包的类别，请重试。"),
        .zhHantText = QStringLiteral("無法載入該錢包的分類，請再試一次。")});
}

// Gives no cause and invites another try, so it suits a failure that may pass, not input the user
// must correct first.
QString WalletCreationStrings::creationFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your wallet could not be created. Please try again."),
        .esText = QStringLiteral("No se pudo crear tu cartera. Inténtalo de nuevo."),
        .frText = QStringLiteral("Votre portefeuille n'a pas pu être créé. Veuillez réessayer."),
        .hiText = QStringLiteral("आपका वॉलेट नहीं बनाया जा सका। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Dompet Anda tidak dapat dibuat. Silakan coba lagi."),
        .jaText = QStringLiteral("ウォレットを作成できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("지갑을 만들지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể tạo ví của bạn. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法创建你的钱包，请重试。"),
        .zhHantText = QStringLiteral("無法建立你的錢包，請再試一次。")});
}
