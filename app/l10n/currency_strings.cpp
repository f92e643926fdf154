#include "l10n/currency_strings.h"

QString CurrencyStrings::mixedWalletMessage(const QString& code, const FFLocalizations& l) {
    const QString before = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Totals are shown in "),
        .esText = QStringLiteral("Los totales se muestran en "),
        .frText = QStringLiteral("Les totaux sont affichés en "),
        .hiText = QStringLiteral("कुल राशि आज की विनिमय दर पर "),
        .idText = QStringLiteral("Total ditampilkan dalam "),
        .jaText = QStringLiteral("合計は今日の為替レートで "),
        .koText = QStringLiteral("합계는 오늘 환율 기준 "),
        .viText = QStringLiteral("Tổng được hiển thị bằng "),
        .zhHansText = QStringLiteral("合计按今日汇率以 "),
        .zhHantText = QStringLiteral("合計按今日匯率以 "),
    });
    const QString after = l.getVariableText(VariableTexts{
        .enText = QStringLiteral(" at today's exchange rate. Change it in Account settings."),
        .esText = QStringLiteral(" con el tipo de cambio de hoy. Puedes cambiarlo en Configuraciones de la cuenta."),
        .frText = QStringLiteral(" au taux du jour. Modifiable dans les Paramètres du compte."),
        .hiText = QStringLiteral(" में दिखाई जाती है। इसे अकाउंट सेटिंग में बदलें।"),
        .idText = QStringLiteral(" dengan kurs hari ini. Ubah di Pengaturan Akun."),
        .jaText = QStringLiteral(" 表示です。アカウント設定で変更できます。"),
        .koText = QStringLiteral("(으)로 표시됩니다. 계정 설정에서 바꿀 수 있어요."),
        .viText = QStringLiteral(" theo tỷ giá hôm nay. Bạn có thể đổi trong Cài đặt tài khoản."),
        .zhHansText = QStringLiteral(" 显示，可在帐户设置中更改。"),
        .zhHantText = QStringLiteral(" 顯示，可在帳戶設定中更改。"),
    });
    return before + code + after;
}
