/*
 * Holds the wording of the introduction's slides and picks a slide's title or subtitle by index.
 * Both functions take the same path: compare the index with 0, then with 2, and let whatever is
 * left fall through to the middle slide's text. The chosen block hands its ten translations to the
 * given localizations object, which returns one of them. Nothing is kept between calls, so the
 * result depends only on the index and that object.
 */
#include "introduction_template2_texts.h"

namespace {

// Reads up to the literal's terminating zero, so the text must not contain a zero character
// itself. The u"" literals are already UTF-16, which keeps accents and Asian scripts intact
// without any decoding step.
QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// Index 1 has no test of its own: it reaches the last return, and so do -1 or 7, so an
// out-of-range index gives a real title rather than an empty one.
QString introductionTemplate2Title(int index, const FFLocalizations& l) {
    if (index == 0) {
        // Designated initialisers must follow the order in which the fields are declared, so a new
        // language has to be added at its matching place in each block. All ten strings are built
        // on each call, before one is chosen.
        return l.getVariableText({.enText = t(u"Real-time updates"), .esText = t(u"Actualizaciones en tiempo real"),
                                  .frText = t(u"Mises à jour en temps réel"), .hiText = t(u"रियल-टाइम अपडेट"),
                                  .idText = t(u"Pembaruan real-time"), .jaText = t(u"リアルタイム更新"),
                                  .koText = t(u"실시간 업데이트"), .viText = t(u"Cập nhật theo thời gian thực"),
                                  .zhHansText = t(u"实时更新"), .zhHantText = t(u"即時更新")});
    }
    // Slide 2 is tested before the fallback below; a fourth slide with its own title would need
    // another test here and the same one in the subtitle function.
    if (index == 2) {
        return l.getVariableText({.enText = t(u"Safe and secure"), .esText = t(u"Seguro y protegido"),
                                  .frText = t(u"Sûr et sécurisé"), .hiText = t(u"सुरक्षित और भरोसेमंद"),
                                  .idText = t(u"Aman dan terlindungi"), .jaText = t(u"安心・安全"),
                                  .koText = t(u"안전하고 든든하게"), .viText = t(u"An toàn và bảo mật"),
                                  .zhHansText = t(u"安全可靠"), .zhHantText = t(u"安全可靠")});
    }
    // The middle slide's title, and the answer for an index that matched neither test.
    return l.getVariableText({.enText = t(u"Smarter savings"), .esText = t(u"Ahorro más inteligente"),
                              .frText = t(u"Une épargne plus futée"), .hiText = t(u"समझदार बचत"),
                              .idText = t(u"Menabung lebih cerdas"), .jaText = t(u"かしこく貯める"),
                              .koText = t(u"더 똑똑한 저축"), .viText = t(u"Tiết kiệm thông minh hơn"),
                              .zhHansText = t(u"更聪明的储蓄"), .zhHantText = t(u"更聰明的儲蓄")});
}

// Must branch on the same indexes as the title function, or a slide would show one slide's title
// over another's subtitle.
QString introductionTemplate2Subtitle(int index, const FFLocalizations& l) {
    if (index == 0) {
        return l.getVariableText({
            .enText = t(u"Track your expenses and savings in real time."),
            .esText = t(u"Sigue tus gastos y ahorros en tiempo real."),
            .frText = t(u"Suivez vos dépenses et votre épargne en temps réel."),
            .hiText = t(u"अपने खर्च और बचत को रियल टाइम में ट्रैक करें।"),
            .idText = t(u"Pantau pengeluaran dan tabunganmu secara real-time."),
            .jaText = t(u"支出と貯蓄をリアルタイムで把握できます。"),
            .koText = t(u"지출과 저축을 실시간으로 확인하세요."),
            .viText = t(u"Theo dõi chi tiêu và tiết kiệm theo thời gian thực."),
            .zhHansText = t(u"实时追踪你的支出和储蓄。"),
            .zhHantText = t(u"即時追蹤你的支出和儲蓄。")});
    }
    if (index == 2) {
        return l.getVariableText({
            .enText = t(u"Your money and data are protected with advanced security."),
            .esText = t(u"Tu dinero y tus datos están protegidos con seguridad avanzada."),
            .frText = t(u"Votre argent et vos données sont protégés par une sécurité avancée."),
            .hiText = t(u"आपका पैसा और डेटा उन्नत सुरक्षा से सुरक्षित है।"),
            .idText = t(u"Uang dan datamu dilindungi dengan keamanan canggih."),
            .jaText = t(u"お金とデータは高度なセキュリティで守られています。"),
            .koText = t(u"고급 보안으로 돈과 데이터를 안전하게 보호합니다."),
            .viText = t(u"Tiền và dữ liệu của bạn được bảo vệ bằng bảo mật tiên tiến."),
            .zhHansText = t(u"先进的安全技术保护你的资金和数据。"),
            .zhHantText = t(u"先進的安全技術保護你的資金和資料。")});
    }
    // Reached for index 1 and for anything outside 0 to 2, in step with the title's fallback.
    return l.getVariableText({
        .enText = t(u"Stay on top of your finances with intuitive tools and insights."),
        .esText = t(u"Controla tus finanzas con herramientas e información intuitivas."),
        .frText = t(u"Gardez le contrôle de vos finances grâce à des outils et des analyses intuitifs."),
        .hiText = t(u"आसान टूल्स और जानकारियों के साथ अपने पैसों पर नज़र रखें।"),
        .idText = t(u"Kendalikan keuanganmu dengan alat dan wawasan yang intuitif."),
        .jaText = t(u"直感的なツールとインサイトで、お金の状況をしっかり把握。"),
        .koText = t(u"직관적인 도구와 인사이트로 재정을 한눈에 관리하세요."),
        .viText = t(u"Làm chủ tài chính với công cụ và phân tích trực quan."),
        .zhHansText = t(u"借助直观的工具和洞察，轻松掌控你的财务。"),
        .zhHantText = t(u"藉由直覺的工具和洞察，輕鬆掌握你的財務。")});
}
