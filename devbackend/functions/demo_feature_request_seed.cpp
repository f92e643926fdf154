/*
 * Seeds the feature_request table from constant, translated texts. Every text is an array whose
 * positions match the list of column suffixes, and putTexts() spreads one such array over the
 * language columns of a row. addDemoFeatureRequests() does this for title, description and status,
 * adds the plain fields and inserts one row per request. The order of languages is therefore a
 * rule shared by all the tables here.
 */
#include "functions/demo_feature_request_seed.h"

#include <QJsonObject>
#include <QStringList>
#include <array>

#include "functions/demo_seed.h"

namespace DemoSeed {
namespace {

// One text in the languages of the columns: English (also read for Indonesian), then
// es, fr, hi, jp, kr, vn, hans and hant.
using Texts = std::array<const char*, 9>;

// The position in this list is the position in every Texts: index 3 is "_hi", so the title at
// index 3 lands in title_hi. The empty first suffix stands for the column without a language
// ending. Reordering this list alone would put texts under the wrong language.
const QStringList kColumnSuffixes{"", "_es", "_fr", "_hi", "_jp", "_kr", "_vn", "_hans", "_hant"};

// Statuses are shared constants, so requests in the same state carry identical wording in every
// language.
const Texts kPlanned{"Planned", "Planificado", "Prévu", "योजना में", "予定", "예정", "Đã lên kế hoạch", "计划中", "計劃中"};
const Texts kInProgress{"In progress", "En curso", "En cours", "प्रगति पर", "開発中", "진행 중", "Đang thực hiện", "进行中", "進行中"};
const Texts kUnderReview{"Under review", "En revisión", "En examen", "समीक्षा में", "検討中", "검토 중", "Đang xem xét", "审核中", "審核中"};
const Texts kCompleted{"Completed", "Completado", "Terminé", "पूर्ण", "完了", "완료", "Đã hoàn thành", "已完成", "已完成"};

// Filled by position in kRequests, so the order of the fields must not change without changing
// each entry there.
struct Request {
    Texts title;
    Texts description;
    // Points at one of the status constants above, which live as long as the program. It must not
    // be null, because it is dereferenced when the row is built.
    const Texts* status;
    qint64 votes;
    // Set by hand and not derived from status: an entry that uses kCompleted also needs true here.
    bool completed;
};

// The size is part of the type. A seventh entry needs the 6 raised or it will not compile, while a
// number larger than the entries given would leave a blank Request with a null status.
const std::array<Request, 6> kRequests{{
    {{"Split bills with friends", "Dividir gastos con amigos", "Partager les dépenses entre amis",
      "दोस्तों के साथ बिल बाँटें", "友達と割り勘", "친구와 더치페이", "Chia hóa đơn với bạn bè", "与朋友分摊账单",
      "與朋友分攤帳單"},
     {"Share an expense with friends and see who owes whom.",
      "Comparte un gasto con amigos y mira quién debe a quién.",
      "Partagez une dépense avec vos amis et voyez qui doit quoi à qui.",
      "दोस्तों के साथ खर्च बाँटें और देखें कि किसका कितना बकाया है।",
      "友達と支出を分け合い、誰が誰にいくら払うかを確認できます。",
      "친구와 지출을 나누고 누가 누구에게 얼마를 줘야 하는지 확인하세요.",
      "Chia sẻ một khoản chi với bạn bè và xem ai nợ ai.", "与朋友分摊一笔支出，看看谁欠谁。",
      "與朋友分攤一筆支出，看看誰欠誰。"},
     &kPlanned, 1, false},
    {{"Savings goal widget", "Widget de metas de ahorro", "Widget des objectifs d'épargne", "बचत लक्ष्य विजेट",
      "貯金目標ウィジェット", "저축 목표 위젯", "Tiện ích mục tiêu tiết kiệm", "储蓄目标小组件", "儲蓄目標小工具"},
     {"See your savings goals on the home screen.", "Mira tus metas de ahorro en la pantalla de inicio.",
      "Voyez vos objectifs d'épargne sur l'écran d'accueil.", "अपने बचत लक्ष्य होम स्क्रीन पर देखें।",
      "ホーム画面で貯金目標を確認できます。", "홈 화면에서 저축 목표를 확인하세요.",
      "Xem mục tiêu tiết kiệm ngay trên màn hình chính.", "在主屏幕上查看你的储蓄目标。",
      "在主畫面上查看你的儲蓄目標。"},
     &kPlanned, 0, false},
    {{"Scan several receipts at once", "Escanear varios recibos a la vez", "Scanner plusieurs reçus à la fois",
      "एक साथ कई रसीदें स्कैन करें", "レシートをまとめてスキャン", "영수증 여러 장 한 번에 스캔",
      "Quét nhiều hóa đơn cùng lúc", "一次扫描多张收据", "一次掃描多張收據"},
     {"Photograph a stack of receipts and log them together.", "Fotografía varios recibos y regístralos juntos.",
      "Photographiez plusieurs reçus et enregistrez-les ensemble.",
      "कई रसीदों की फ़ोटो लें और उन्हें एक साथ दर्ज करें।", "複数のレシートを撮影して、まとめて記録できます。",
      "영수증 여러 장을 찍어 한꺼번에 기록하세요.", "Chụp nhiều hóa đơn và ghi lại tất cả một lần.",
      "拍下一叠收据，一次全部记账。", "拍下一疊收據，一次全部記帳。"},
     &kInProgress, 4, false},
    {{"Yearly summary", "Resumen anual", "Bilan annuel", "वार्षिक सारांश", "年間まとめ", "연간 요약", "Tổng kết năm",
      "年度总结", "年度總結"},
     {"A look back at your spending and saving over the whole year.",
      "Un repaso de tus gastos y ahorros de todo el año.",
      "Un retour sur vos dépenses et votre épargne de toute l'année.",
      "पूरे साल के आपके खर्च और बचत पर एक नज़र।", "1年間の支出と貯金を振り返ります。",
      "한 해 동안의 지출과 저축을 돌아보세요.", "Nhìn lại chi tiêu và tiết kiệm của bạn trong cả năm.",
      "回顾你全年的支出与储蓄。", "回顧你全年的支出與儲蓄。"},
     &kUnderReview, 2, false},
    {{"Dark mode", "Modo oscuro", "Mode sombre", "डार्क मोड", "ダークモード", "다크 모드", "Chế độ tối", "深色模式",
      "深色模式"},
     {"A dark theme that is easier on the eyes at night.", "Un tema oscuro más cómodo para la vista por la noche.",
      "Un thème sombre plus reposant pour les yeux le soir.", "रात में आँखों के लिए आरामदायक गहरी थीम।",
      "夜でも目にやさしいダークテーマ。", "밤에도 눈이 편한 어두운 테마.",
      "Giao diện tối dễ chịu cho mắt vào ban đêm.", "夜间更护眼的深色主题。", "夜間更護眼的深色主題。"},
     &kCompleted, 12, true},
    {{"Export to CSV", "Exportar a CSV", "Export en CSV", "CSV में निर्यात", "CSVエクスポート", "CSV로 내보내기",
      "Xuất ra CSV", "导出为 CSV", "匯出為 CSV"},
     {"Export your transactions to a spreadsheet file.",
      "Exporta tus transacciones a un archivo de hoja de cálculo.",
      "Exportez vos transactions dans un fichier de tableur.",
      "अपने लेन-देन को स्प्रेडशीट फ़ाइल में निर्यात करें।", "取引をスプレッドシートのファイルに書き出せます。",
      "거래 내역을 스프레드시트 파일로 내보내세요.", "Xuất các giao dịch của bạn ra tệp bảng tính.",
      "将你的交易导出为电子表格文件。", "將你的交易匯出為試算表檔案。"},
     &kCompleted, 9, true},
}};

// For the column "status" this writes status, status_es, status_fr and so on, nine keys in all.
void putTexts(QJsonObject& row, const QString& column, const Texts& texts) {
    // The loop is bounded by the suffix list, not by the array, so a tenth suffix needs Texts
    // widened too, or the read runs past its end. A text left out of an initialiser is a null
    // pointer, which becomes an empty string without any warning.
    for (int i = 0; i < kColumnSuffixes.size(); ++i) row.insert(column + kColumnSuffixes[i], QString::fromUtf8(texts[i]));
}

}  // namespace

// Nothing here checks for rows already present or opens a transaction; running it once, and
// grouping it with other writes, is up to the caller.
void addDemoFeatureRequests(SqliteConnection& conn, const SchemaCatalog& catalog) {
    for (const Request& request : kRequests) {
        QJsonObject row;
        putTexts(row, QStringLiteral("title"), request.title);
        putTexts(row, QStringLiteral("description"), request.description);
        putTexts(row, QStringLiteral("status"), *request.status);
        row.insert(QStringLiteral("votes"), request.votes);
        row.insert(QStringLiteral("is_completed"), request.completed);
        insert(conn, catalog, QStringLiteral("feature_request"), row);
    }
}

}  // namespace DemoSeed
