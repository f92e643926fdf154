/*
 * Supplies the wording for saving transactions to a CSV file and reading them back, from the
 * labels of the export to the outcome of an import. Most methods hand ten fixed translations to
 * the given localizations and return the one chosen. The two import results first write a count
 * into the translations, and importDone may join a second sentence to the first. Nothing is stored
 * between calls, and whether an export or import succeeded is decided by the caller, which picks
 * the method that fits.
 */
#include "l10n/csv_transfer_strings.h"

// Speaks of a spreadsheet file, while the later messages say CSV, so the user meets the plainer
// term first.
QString CsvTransferStrings::exportSubtitle(const FFLocalizations& l) {
    // French uses "vous" throughout these texts, whereas the chat tour uses "tu". A sentence
    // copied from one set to the other needs its verbs and pronouns changed.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Download your transactions as a spreadsheet file."),
        .esText = QStringLiteral("Descarga tus transacciones como archivo de hoja de cálculo."),
        .frText = QStringLiteral("Téléchargez vos transactions sous forme de fichier tableur."),
        .hiText = QStringLiteral("अपने लेनदेन स्प्रेडशीट फ़ाइल के रूप में डाउनलोड करें।"),
        .idText = QStringLiteral("Unduh transaksimu sebagai file spreadsheet."),
        .jaText = QStringLiteral("取引をスプレッドシートファイルとしてダウンロードします。"),
        .koText = QStringLiteral("거래 내역을 스프레드시트 파일로 내려받으세요."),
        .viText = QStringLiteral("Tải giao dịch của bạn xuống dưới dạng tệp bảng tính."),
        .zhHansText = QStringLiteral("将你的交易下载为电子表格文件。"),
        .zhHantText = QStringLiteral("將你的交易下載為試算表檔案。"),
    });
}

// A label and not a sentence, so it carries no full stop or colon; a layout that wants a colon has
// to add it.
QString CsvTransferStrings::walletToExport(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Wallet to export"),
        .esText = QStringLiteral("Billetera a exportar"),
        .frText = QStringLiteral("Portefeuille à exporter"),
        .hiText = QStringLiteral("निर्यात करने के लिए वॉलेट"),
        .idText = QStringLiteral("Dompet yang diekspor"),
        .jaText = QStringLiteral("エクスポートするウォレット"),
        .koText = QStringLiteral("내보낼 지갑"),
        .viText = QStringLiteral("Ví cần xuất"),
        .zhHansText = QStringLiteral("要导出的钱包"),
        .zhHantText = QStringLiteral("要匯出的錢包"),
    });
}

// Here the Traditional Chinese text equals the Japanese one, while Simplified Chinese uses another
// word. The Chinese variants are therefore looked after separately.
QString CsvTransferStrings::period(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Period"),
        .esText = QStringLiteral("Periodo"),
        .frText = QStringLiteral("Période"),
        .hiText = QStringLiteral("अवधि"),
        .idText = QStringLiteral("Periode"),
        .jaText = QStringLiteral("期間"),
        .koText = QStringLiteral("기간"),
        .viText = QStringLiteral("Khoảng thời gian"),
        .zhHansText = QStringLiteral("时间段"),
        .zhHantText = QStringLiteral("期間"),
    });
}

// States that the download is finished, so it belongs after the file has been written and not when
// the export starts. A failed write has its own pair, saveFailedTitle and saveFailedMessage.
QString CsvTransferStrings::exportCompleted(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your CSV file download has been completed."),
        .esText = QStringLiteral("La descarga de tu archivo CSV se ha completado."),
        .frText = QStringLiteral("Le téléchargement de votre fichier CSV est terminé."),
        .hiText = QStringLiteral("आपकी CSV फ़ाइल का डाउनलोड पूरा हो गया है।"),
        .idText = QStringLiteral("Unduhan file CSV-mu sudah selesai."),
        .jaText = QStringLiteral("CSVファイルのダウンロードが完了しました。"),
        .koText = QStringLiteral("CSV 파일 다운로드가 완료되었어요."),
        .viText = QStringLiteral("Đã tải xong tệp CSV của bạn."),
        .zhHansText = QStringLiteral("你的 CSV 文件已下载完成。"),
        .zhHantText = QStringLiteral("你的 CSV 檔案已下載完成。"),
    });
}

// Blames the wallet alone and doesn't mention the period. It fits a wallet without entries; for
// one whose entries merely lie outside the chosen period the sentence would be untrue.
QString CsvTransferStrings::noDataTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("There is no data in the selected wallet yet!"),
        .esText = QStringLiteral("¡Todavía no hay datos en la billetera seleccionada!"),
        .frText = QStringLiteral("Il n'y a encore aucune donnée dans le portefeuille choisi !"),
        .hiText = QStringLiteral("चुने गए वॉलेट में अभी कोई डेटा नहीं है!"),
        .idText = QStringLiteral("Belum ada data di dompet yang dipilih!"),
        .jaText = QStringLiteral("選択したウォレットにはまだデータがありません！"),
        .koText = QStringLiteral("선택한 지갑에 아직 데이터가 없어요!"),
        .viText = QStringLiteral("Ví đã chọn chưa có dữ liệu nào!"),
        .zhHansText = QStringLiteral("所选钱包中还没有数据！"),
        .zhHantText = QStringLiteral("所選錢包中還沒有資料！"),
    });
}

// Gives the remedy for the state that noDataTitle names. It says neither which wallet is meant nor
// that it is empty, so it needs that title above it.
QString CsvTransferStrings::noDataMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please enter some data before downloading as CSV file."),
        .esText = QStringLiteral("Introduce algunos datos antes de descargarlos como archivo CSV."),
        .frText = QStringLiteral("Saisissez des données avant de les télécharger en fichier CSV."),
        .hiText = QStringLiteral("CSV फ़ाइल के रूप में डाउनलोड करने से पहले कुछ डेटा दर्ज करें।"),
        .idText = QStringLiteral("Masukkan beberapa data sebelum mengunduhnya sebagai file CSV."),
        .jaText = QStringLiteral("CSVファイルとしてダウンロードする前に、データを入力してください。"),
        .koText = QStringLiteral("CSV 파일로 내려받기 전에 데이터를 입력해 주세요."),
        .viText = QStringLiteral("Vui lòng nhập dữ liệu trước khi tải xuống dưới dạng tệp CSV."),
        .zhHansText = QStringLiteral("请先录入一些数据，再下载为 CSV 文件。"),
        .zhHantText = QStringLiteral("請先輸入一些資料，再下載為 CSV 檔案。"),
    });
}

// Tells only that saving failed, without a cause, so it holds for a full disk as well as for a
// folder that can't be written to.
QString CsvTransferStrings::saveFailedTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your CSV file could not be saved"),
        .esText = QStringLiteral("No se pudo guardar tu archivo CSV"),
        .frText = QStringLiteral("Votre fichier CSV n'a pas pu être enregistré"),
        .hiText = QStringLiteral("आपकी CSV फ़ाइल सहेजी नहीं जा सकी"),
        .idText = QStringLiteral("File CSV-mu tidak dapat disimpan"),
        .jaText = QStringLiteral("CSVファイルを保存できませんでした"),
        .koText = QStringLiteral("CSV 파일을 저장하지 못했어요"),
        .viText = QStringLiteral("Không thể lưu tệp CSV của bạn"),
        .zhHansText = QStringLiteral("无法保存你的 CSV 文件"),
        .zhHantText = QStringLiteral("無法儲存你的 CSV 檔案"),
    });
}

// "It" is the file named in saveFailedTitle, and Spanish and French use a pronoun for it too.
// Shown without the title, the sentence would lose what it refers to.
QString CsvTransferStrings::saveFailedMessage(const FFLocalizations& l) {
    // Offers two ways on, trying again and choosing another folder, so it suits a flow in which
    // the user can pick where the file goes.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Please try again, or choose a different folder to save it in."),
        .esText = QStringLiteral("Inténtalo de nuevo o elige otra carpeta para guardarlo."),
        .frText = QStringLiteral("Réessayez ou choisissez un autre dossier pour l'enregistrer."),
        .hiText = QStringLiteral("कृपया फिर से कोशिश करें, या इसे सहेजने के लिए कोई दूसरा फ़ोल्डर चुनें।"),
        .idText = QStringLiteral("Coba lagi, atau pilih folder lain untuk menyimpannya."),
        .jaText = QStringLiteral("もう一度お試しいただくか、別の保存先フォルダを選んでください。"),
        .koText = QStringLiteral("다시 시도하거나 저장할 다른 폴더를 선택해 주세요."),
        .viText = QStringLiteral("Vui lòng thử lại hoặc chọn thư mục khác để lưu."),
        .zhHansText = QStringLiteral("请重试，或选择其他文件夹保存。"),
        .zhHantText = QStringLiteral("請再試一次，或選擇其他資料夾儲存。"),
    });
}

// A noun phrase without a full stop, in the singular: it describes one transaction and not a whole
// import. Despite the ending of the name, the text says nothing about money coming in.
QString CsvTransferStrings::importedMessageIn(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Imported transaction"),
        .esText = QStringLiteral("Transacción importada"),
        .frText = QStringLiteral("Transaction importée"),
        .hiText = QStringLiteral("आयात किया गया लेनदेन"),
        .idText = QStringLiteral("Transaksi yang diimpor"),
        .jaText = QStringLiteral("インポートされた取引"),
        .koText = QStringLiteral("가져온 거래"),
        .viText = QStringLiteral("Giao dịch đã nhập"),
        .zhHansText = QStringLiteral("已导入的交易"),
        .zhHantText = QStringLiteral("已匯入的交易"),
    });
}

// Also speaks of a single transaction, but as a full sentence reporting success, so it should be
// used only once that transaction has really been imported. For the total of a file importDone
// gives the count.
QString CsvTransferStrings::importedMessageOut(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your transaction has been imported successfully!"),
        .esText = QStringLiteral("¡Tu transacción se ha importado correctamente!"),
        .frText = QStringLiteral("Votre transaction a bien été importée !"),
        .hiText = QStringLiteral("आपका लेनदेन सफलतापूर्वक आयात हो गया!"),
        .idText = QStringLiteral("Transaksimu berhasil diimpor!"),
        .jaText = QStringLiteral("取引のインポートが完了しました！"),
        .koText = QStringLiteral("거래를 성공적으로 가져왔어요!"),
        .viText = QStringLiteral("Giao dịch của bạn đã được nhập thành công!"),
        .zhHansText = QStringLiteral("你的交易已成功导入！"),
        .zhHantText = QStringLiteral("你的交易已成功匯入！"),
    });
}

// Reports an import in one or two sentences. With 12 imported and 3 skipped, English gives "You
// have imported 12 transactions. 3 rows were skipped" with the lead-in and the advice around it.
// Both counts are plain ints, so swapping them compiles and merely reports the wrong numbers.
QString CsvTransferStrings::importDone(int imported, int skipped, const FFLocalizations& l) {
    // Gives plain digits without grouping, so 1200 becomes "1200" in every language.
    const QString n = QString::number(imported);
    // The count is filled in before the language is chosen, so ten strings are formatted and one
    // is used. The marker %1 lets each translation put the number where its grammar wants it; a
    // translation without the marker would show no count, and Qt would log a warning.
    QString text = l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your CSV file import has been completed. You have imported %1 transactions.").arg(n),
        .esText = QStringLiteral("La importación de tu archivo CSV se ha completado. Has importado %1 transacciones.").arg(n),
        .frText = QStringLiteral("L'import de votre fichier CSV est terminé. Vous avez importé %1 transactions.").arg(n),
        .hiText = QStringLiteral("आपकी CSV फ़ाइल का आयात पूरा हो गया है। आपने %1 लेनदेन आयात किए हैं।").arg(n),
        .idText = QStringLiteral("Impor file CSV-mu sudah selesai. Kamu telah mengimpor %1 transaksi.").arg(n),
        .jaText = QStringLiteral("CSVファイルのインポートが完了しました。%1件の取引をインポートしました。").arg(n),
        .koText = QStringLiteral("CSV 파일 가져오기가 완료되었어요. 거래 %1건을 가져왔어요.").arg(n),
        .viText = QStringLiteral("Đã nhập xong tệp CSV của bạn. Bạn đã nhập %1 giao dịch.").arg(n),
        .zhHansText = QStringLiteral("你的 CSV 文件已导入完成。你导入了 %1 笔交易。").arg(n),
        .zhHantText = QStringLiteral("你的 CSV 檔案已匯入完成。你匯入了 %1 筆交易。").arg(n),
    });
    // Zero skipped rows end the message after the first sentence, and a negative count is treated
    // the same way. An import count of zero has no such case and is reported as 0.
    if (skipped <= 0) return text;
    const QString s = QString::number(skipped);
    // Each sentence is filled in before the two are joined, so both can use %1. Joined first, a
    // single arg(12) would replace both markers and leave no place for the 3. The advice names
    // date and category, so another reason for skipping rows would need new wording. Traditional
    // Chinese uses 列 for a row where Simplified uses 行.
    return text + u' ' + l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 rows were skipped — check their date and category.").arg(s),
        .esText = QStringLiteral("Se omitieron %1 filas — revisa su fecha y categoría.").arg(s),
        .frText = QStringLiteral("%1 lignes ont été ignorées — vérifiez leur date et leur catégorie.").arg(s),
        .hiText = QStringLiteral("%1 पंक्तियाँ छोड़ दी गईं — उनकी तारीख और श्रेणी जाँचें।").arg(s),
        .idText = QStringLiteral("%1 baris dilewati — periksa tanggal dan kategorinya.").arg(s),
        .jaText = QStringLiteral("%1行をスキップしました — 日付とカテゴリを確認してください。").arg(s),
        .koText = QStringLiteral("%1개 행을 건너뛰었어요 — 날짜와 카테고리를 확인해 주세요.").arg(s),
        .viText = QStringLiteral("Đã bỏ qua %1 dòng — hãy kiểm tra ngày và danh mục của chúng.").arg(s),
        .zhHansText = QStringLiteral("已跳过 %1 行 — 请检查其日期和类别。").arg(s),
        .zhHantText = QStringLiteral("已略過 %1 列 — 請檢查其日期和類別。").arg(s),
    });
}

// Counts transactions that failed to save, apart from the skipped rows of importDone. There is no
// check for zero: importNotSaved(0) gives "0 could not be saved.", so the caller decides whether
// to show it. No space is put in front, so a caller that appends it to another sentence adds the
// separator.
QString CsvTransferStrings::importNotSaved(int failed, const FFLocalizations& l) {
    const QString n = QString::number(failed);
    // English leaves out what is counted, but the others depend on it: the French ending agrees
    // with a feminine plural, and Vietnamese names the transactions outright. Using the text for
    // files or wallets would break those translations.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("%1 could not be saved.").arg(n),
        .esText = QStringLiteral("%1 no se pudieron guardar.").arg(n),
        .frText = QStringLiteral("%1 n'ont pas pu être enregistrées.").arg(n),
        .hiText = QStringLiteral("%1 सहेजे नहीं जा सके।").arg(n),
        .idText = QStringLiteral("%1 tidak dapat disimpan.").arg(n),
        .jaText = QStringLiteral("%1件を保存できませんでした。").arg(n),
        .koText = QStringLiteral("%1건을 저장하지 못했어요.").arg(n),
        .viText = QStringLiteral("Không thể lưu %1 giao dịch.").arg(n),
        .zhHansText = QStringLiteral("有 %1 笔未能保存。").arg(n),
        .zhHantText = QStringLiteral("有 %1 筆未能儲存。").arg(n),
    });
}
