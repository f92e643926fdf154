#include "l10n/ai_connect_strings.h"

#include "kivo/internationalization/variable_texts.h"

namespace {

QString t(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

QString AiConnectStrings::title(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Use Dovra in Claude or ChatGPT"),
                              .esText = t(u"Usa Dovra en Claude o ChatGPT"),
                              .frText = t(u"Utiliser Dovra dans Claude ou ChatGPT"),
                              .hiText = t(u"Claude या ChatGPT में Dovra इस्तेमाल करें"),
                              .idText = t(u"Gunakan Dovra di Claude atau ChatGPT"),
                              .jaText = t(u"ClaudeやChatGPTでDovraを使う"),
                              .koText = t(u"Claude 또는 ChatGPT에서 Dovra 사용하기"),
                              .viText = t(u"Dùng Dovra trong Claude hoặc ChatGPT"),
                              .zhHansText = t(u"在 Claude 或 ChatGPT 中使用 Dovra"),
                              .zhHantText = t(u"在 Claude 或 ChatGPT 中使用 Dovra")});
}

QString AiConnectStrings::intro(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Ask your AI about your spending, or have it add and fix transactions for you."),
         .esText = t(u"Pregúntale a tu IA sobre tus gastos o pídele que añada y corrija transacciones por ti."),
         .frText = t(u"Interrogez votre IA sur vos dépenses, ou laissez-la ajouter et corriger des transactions pour vous."),
         .hiText = t(u"अपने AI से अपने खर्च के बारे में पूछें, या उससे अपने लिए लेनदेन जुड़वाएँ और ठीक करवाएँ।"),
         .idText = t(u"Tanyakan pengeluaranmu ke AI, atau minta AI menambah dan memperbaiki transaksi untukmu."),
         .jaText = t(u"AIに支出について質問したり、取引の追加や修正を任せたりできます。"),
         .koText = t(u"AI에게 지출에 대해 묻거나, 거래를 추가하고 고치도록 맡겨 보세요."),
         .viText = t(u"Hỏi AI về chi tiêu của bạn, hoặc để AI thêm và sửa giao dịch giúp bạn."),
         .zhHansText = t(u"向你的 AI 询问开支情况，或让它帮你添加和修正交易。"),
         .zhHantText = t(u"向你的 AI 詢問支出情況，或讓它幫你新增和修正交易。")});
}

QString AiConnectStrings::copyLinkTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Copy your Dovra link"), .esText = t(u"Copia tu enlace de Dovra"),
                              .frText = t(u"Copiez votre lien Dovra"), .hiText = t(u"अपना Dovra लिंक कॉपी करें"),
                              .idText = t(u"Salin tautan Dovra-mu"), .jaText = t(u"Dovraのリンクをコピー"),
                              .koText = t(u"Dovra 링크 복사하기"), .viText = t(u"Sao chép liên kết Dovra của bạn"),
                              .zhHansText = t(u"复制你的 Dovra 链接"), .zhHantText = t(u"複製你的 Dovra 連結")});
}

QString AiConnectStrings::addToAppTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Add it to your AI app"), .esText = t(u"Añádelo a tu app de IA"),
                              .frText = t(u"Ajoutez-le à votre app d'IA"), .hiText = t(u"इसे अपने AI ऐप में जोड़ें"),
                              .idText = t(u"Tambahkan ke aplikasi AI-mu"), .jaText = t(u"AIアプリに追加"),
                              .koText = t(u"AI 앱에 추가하기"), .viText = t(u"Thêm vào ứng dụng AI của bạn"),
                              .zhHansText = t(u"将它添加到你的 AI 应用"), .zhHantText = t(u"將它加入你的 AI 應用程式")});
}

QString AiConnectStrings::addToAppBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"In Claude or ChatGPT, add a custom connector and paste the link."),
         .esText = t(u"En Claude o ChatGPT, añade un conector personalizado y pega el enlace."),
         .frText = t(u"Dans Claude ou ChatGPT, ajoutez un connecteur personnalisé et collez le lien."),
         .hiText = t(u"Claude या ChatGPT में एक कस्टम कनेक्टर जोड़ें और लिंक पेस्ट करें।"),
         .idText = t(u"Di Claude atau ChatGPT, tambahkan konektor khusus lalu tempel tautannya."),
         .jaText = t(u"ClaudeまたはChatGPTでカスタムコネクタを追加し、リンクを貼り付けます。"),
         .koText = t(u"Claude 또는 ChatGPT에서 사용자 지정 커넥터를 추가하고 링크를 붙여 넣으세요."),
         .viText = t(u"Trong Claude hoặc ChatGPT, thêm một trình kết nối tùy chỉnh rồi dán liên kết."),
         .zhHansText = t(u"在 Claude 或 ChatGPT 中添加自定义连接器，然后粘贴链接。"),
         .zhHantText = t(u"在 Claude 或 ChatGPT 中新增自訂連接器，然後貼上連結。")});
}

QString AiConnectStrings::signInTitle(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Sign in and start using it"), .esText = t(u"Inicia sesión y empieza a usarlo"),
                              .frText = t(u"Connectez-vous et commencez"), .hiText = t(u"साइन इन करें और इस्तेमाल शुरू करें"),
                              .idText = t(u"Masuk dan mulai gunakan"), .jaText = t(u"サインインして使い始める"),
                              .koText = t(u"로그인하고 사용 시작하기"), .viText = t(u"Đăng nhập và bắt đầu sử dụng"),
                              .zhHansText = t(u"登录并开始使用"), .zhHantText = t(u"登入並開始使用")});
}

QString AiConnectStrings::signInBody(const FFLocalizations& l) {
    return l.getVariableText(
        {.enText = t(u"Sign in with your Dovra account. Then ask about your data, make bulk edits, or connect it to "
                     u"your other services."),
         .esText = t(u"Inicia sesión con tu cuenta de Dovra. Después pregunta por tus datos, haz ediciones masivas o "
                     u"conéctalo a tus otros servicios."),
         .frText = t(u"Connectez-vous avec votre compte Dovra. Posez ensuite des questions sur vos données, faites des "
                     u"modifications groupées ou reliez-le à vos autres services."),
         .hiText = t(u"अपने Dovra खाते से साइन इन करें। फिर अपने डेटा के बारे में पूछें, एक साथ कई बदलाव करें, या इसे "
                     u"अपनी दूसरी सेवाओं से जोड़ें।"),
         .idText = t(u"Masuk dengan akun Dovra-mu. Lalu tanyakan datamu, lakukan edit massal, atau hubungkan ke "
                     u"layanan lainnya."),
         .jaText = t(u"Dovraのアカウントでサインインします。あとはデータについて質問したり、まとめて編集したり、"
                     u"ほかのサービスとつないだりできます。"),
         .koText = t(u"Dovra 계정으로 로그인하세요. 그런 다음 데이터에 대해 묻거나, 한꺼번에 수정하거나, 다른 "
                     u"서비스와 연결해 보세요."),
         .viText = t(u"Đăng nhập bằng tài khoản Dovra. Sau đó hỏi về dữ liệu của bạn, sửa hàng loạt hoặc kết nối với "
                     u"các dịch vụ khác."),
         .zhHansText = t(u"使用你的 Dovra 账户登录。然后就可以询问你的数据、批量编辑，或将它连接到你的其他服务。"),
         .zhHantText = t(u"使用你的 Dovra 帳戶登入。接著就能詢問你的資料、批次編輯，或將它連接到你的其他服務。")});
}

QString AiConnectStrings::linkCopied(const FFLocalizations& l) {
    return l.getVariableText({.enText = t(u"Link copied"), .esText = t(u"Enlace copiado"), .frText = t(u"Lien copié"),
                              .hiText = t(u"लिंक कॉपी हो गया"), .idText = t(u"Tautan disalin"),
                              .jaText = t(u"リンクをコピーしました"), .koText = t(u"링크를 복사했어요"),
                              .viText = t(u"Đã sao chép liên kết"), .zhHansText = t(u"链接已复制"),
                              .zhHantText = t(u"連結已複製")});
}
