/*
 * Supplies the notice that confirms a feature request, picked from ten translations by the
 * localization object passed in.
 */
#include "l10n/feature_request_strings.h"

// It states that the request has arrived, so it may be shown only once storing it succeeded; shown
// earlier, it would be untrue if the write then failed.
QString FeatureRequestStrings::requestReceived(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("We have received your request and will review it."),
        .esText = QStringLiteral("Hemos recibido tu solicitud y la revisaremos."),
        .frText = QStringLiteral("Nous avons reçu votre demande et allons l'examiner."),
        .hiText = QStringLiteral("हमें आपका अनुरोध प्राप्त हो गया है और हम इसे समीक्षा करेंगे।"),
        .idText = QStringLiteral("Kami sudah menerima permintaanmu dan akan meninjaunya."),
        .jaText = QStringLiteral("ご依頼を受け取り、確認いたします。"),
        .koText = QStringLiteral("요청을 접수했으며 검토할 예정입니다."),
        .viText = QStringLiteral("Chúng tôi đã nhận được yêu cầu của bạn và sẽ xem xét nó."),
        .zhHansText = QStringLiteral("我们已收到您的请求，并将进行审核。"),
        .zhHantText = QStringLiteral("我們已收到您的請求，並將進行審核。")});
}
