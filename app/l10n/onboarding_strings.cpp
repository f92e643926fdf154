/*
 * Supplies the labels of five spending habits and one failure notice, each picked from ten
 * translations for l. The labels double as stored values, so their exact spelling is data as well
 * as wording. The notice is display text only and can be reworded freely.
 */
#include "l10n/onboarding_strings.h"

// The stored value depends on the language at the time of the answer: "Coffee" in English, "Kopi"
// in Indonesian. A QString comparison is case-sensitive by default, so even the capital P in the
// Vietnamese "Cà Phê" counts.
QString OnboardingStrings::coffee(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Coffee"),
        .esText = QStringLiteral("Café"),
        .frText = QStringLiteral("Café"),
        .hiText = QStringLiteral("कॉफी"),
        .idText = QStringLiteral("Kopi"),
        .jaText = QStringLiteral("コーヒー"),
        .koText = QStringLiteral("커피"),
        .viText = QStringLiteral("Cà Phê"),
        .zhHansText = QStringLiteral("咖啡"),
        .zhHantText = QStringLiteral("咖啡")});
}

// The French text has the typographic apostrophe. Swapping it for a straight one looks harmless
// but makes a different string from the one already stored.
QString OnboardingStrings::diningOut(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Dining out"),
        .esText = QStringLiteral("Comer fuera"),
        .frText = QStringLiteral("Manger à l’extérieur"),
        .hiText = QStringLiteral("बाहर खाना"),
        .idText = QStringLiteral("Makan di luar"),
        .jaText = QStringLiteral("外食"),
        .koText = QStringLiteral("외식"),
        .viText = QStringLiteral("Ăn uống ngoài hàng"),
        .zhHansText = QStringLiteral("外出就餐"),
        .zhHantText = QStringLiteral("外出用餐")});
}

// Within a language the five labels must differ from one another, because the stored text is all
// that tells one answer from the next.
QString OnboardingStrings::subscriptions(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Subscriptions"),
        .esText = QStringLiteral("Suscripciones"),
        .frText = QStringLiteral("Abonnements"),
        .hiText = QStringLiteral("सब्सक्रिप्शन"),
        .idText = QStringLiteral("Langganan"),
        .jaText = QStringLiteral("サブスクリプション"),
        .koText = QStringLiteral("구독"),
        .viText = QStringLiteral("Gói đăng ký"),
        .zhHansText = QStringLiteral("订阅"),
        .zhHantText = QStringLiteral("訂閱")});
}

// The two Chinese scripts use different words here, not just different characters, so neither text
// can be derived from the other by converting it.
QString OnboardingStrings::onlineShopping(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Online shopping"),
        .esText = QStringLiteral("Compras en línea"),
        .frText = QStringLiteral("Achats en ligne"),
        .hiText = QStringLiteral("ऑनलाइन शॉपिंग"),
        .idText = QStringLiteral("Belanja online"),
        .jaText = QStringLiteral("オンラインショッピング"),
        .koText = QStringLiteral("온라인 쇼핑"),
        .viText = QStringLiteral("Mua sắm trực tuyến"),
        .zhHansText = QStringLiteral("网上购物"),
        .zhHantText = QStringLiteral("網路購物")});
}

// Kept apart from diningOut in each language, as the two are separate answers: "Food delivery"
// beside "Dining out", 外卖 beside 外出就餐.
QString OnboardingStrings::foodDelivery(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Food delivery"),
        .esText = QStringLiteral("Entrega de comida"),
        .frText = QStringLiteral("Livraison de nourriture"),
        .hiText = QStringLiteral("फूड डिलीवरी"),
        .idText = QStringLiteral("Pesan antar makanan"),
        .jaText = QStringLiteral("フードデリバリー"),
        .koText = QStringLiteral("음식 배달"),
        .viText = QStringLiteral("Giao đồ ăn"),
        .zhHansText = QStringLiteral("外卖"),
        .zhHantText = QStringLiteral("外送")});
}

// Asks the user to try again, so it suits a place where the answers are still at hand and can be
// sent a second time. It gives no reason for the failure.
QString OnboardingStrings::answersNotSaved(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your answers could not be saved. Please try again."),
        .esText = QStringLiteral("No se pudieron guardar tus respuestas. Inténtalo de nuevo."),
        .frText = QStringLiteral("Vos réponses n’ont pas pu être enregistrées. Veuillez réessayer."),
        .hiText = QStringLiteral("आपके उत्तर सहेजे नहीं जा सके। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Jawaban Anda tidak dapat disimpan. Silakan coba lagi."),
        .jaText = QStringLiteral("回答を保存できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("답변을 저장하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể lưu câu trả lời của bạn. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法保存你的回答，请重试。"),
        .zhHantText = QStringLiteral("無法儲存你的回答，請再試一次。")});
}
