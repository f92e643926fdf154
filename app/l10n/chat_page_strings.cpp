/*
 * Supplies the texts of the chat screen itself, from day labels and the selection bar to the
 * delete dialog and the notices. Most methods pass a table of ten wordings to getVariableText and
 * return the string it yields. Those that take a count first work out the singular or plural form
 * for the languages that need one, so the caller passes plain numbers and gets a finished text. A
 * few hand the request to the string classes of other screens, so that one wording serves both
 * places. Nothing is stored between calls, and the methods can be called in any order.
 */
#include "l10n/chat_page_strings.h"

#include "kivo/internationalization/variable_texts.h"
#include "l10n/categorisation_rule_strings.h"
#include "l10n/count_form.h"
#include "l10n/quick_add_strings.h"
#include "l10n/transactions_strings.h"

namespace {

// Returns the ending to append to a noun: the given one from 2 upwards, an empty string for
// anything lower. plural(1, "s") leaves "message" as it is, and plural(3, "s") makes "messages".
// It suits words whose singular is the bare stem; a word that changes inside needs its own choice,
// as the Spanish "transacción" does below.
QString plural(int count, const QString& ending) { return count >= 2 ? ending : QString(); }

}  // namespace

// Label for the current day, with its wordings kept here, while yesterday() borrows its text from
// QuickAddStrings. A change of style, such as capital letters, has to be made in both places to
// keep the two labels alike.
QString ChatPageStrings::today(const FFLocalizations& l) {
    // Both Chinese fields hold the same characters, because this word is written alike in the two
    // scripts. Each still has to be set, or one script would be left with the field's default.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Today"),
                                           .esText = QStringLiteral("Hoy"),
                                           .frText = QStringLiteral("Aujourd'hui"),
                                           .hiText = QStringLiteral("आज"),
                                           .idText = QStringLiteral("Hari ini"),
                                           .jaText = QStringLiteral("今日"),
                                           .koText = QStringLiteral("오늘"),
                                           .viText = QStringLiteral("Hôm nay"),
                                           .zhHansText = QStringLiteral("今天"),
                                           .zhHantText = QStringLiteral("今天")});
}

// The returned text does not contain the number; count serves to pick the form, and the caller
// puts the figure in front. Placing it after the text would break the Japanese and Korean
// wordings, which begin with the counters 件 and 개 that belong right behind a number.
QString ChatPageStrings::selected(int count, const FFLocalizations& l) {
    // Spanish and French participles agree with the count, so these two have a singular and a
    // plural: 1 gives "seleccionado", 2 gives "seleccionados". French goes through a helper of its
    // own, so its rule can differ from the general one. The other eight use one form for every
    // count.
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("selected"),
                                           .esText = countForm(count, QStringLiteral("seleccionado"),
                                                               QStringLiteral("seleccionados")),
                                           .frText = frenchCountForm(count, QStringLiteral("sélectionné"),
                                                                     QStringLiteral("sélectionnés")),
                                           .hiText = QStringLiteral("चयनित"),
                                           .idText = QStringLiteral("dipilih"),
                                           .jaText = QStringLiteral("件選択中"),
                                           .koText = QStringLiteral("개 선택됨"),
                                           .viText = QStringLiteral("đã chọn"),
                                           .zhHansText = QStringLiteral("已选择"),
                                           .zhHantText = QStringLiteral("已選擇")});
}

// Takes no count, and the wordings speak of a single message, so it fits the copying of one
// message and not of a selection.
QString ChatPageStrings::messageCopied(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Message copied!"),
                                           .esText = QStringLiteral("¡Mensaje copiado!"),
                                           .frText = QStringLiteral("Message copié !"),
                                           .hiText = QStringLiteral("संदेश कॉपी हो गया!"),
                                           .idText = QStringLiteral("Pesan disalin!"),
                                           .jaText = QStringLiteral("メッセージをコピーしました！"),
                                           .koText = QStringLiteral("메시지를 복사했어요!"),
                                           .viText = QStringLiteral("Đã sao chép tin nhắn!"),
                                           .zhHansText = QStringLiteral("消息已复制！"),
                                           .zhHantText = QStringLiteral("訊息已複製！")});
}

// Question at the head of the delete dialog. It depends on the number of messages alone;
// transactions that go with them are mentioned in deleteMessagesDescription, so both methods
// should be given the same message count.
QString ChatPageStrings::deleteMessagesTitle(int count, const FFLocalizations& l) {
    // English, Spanish and French switch between two complete sentences and not just an ending,
    // because the article can change too: "le message" becomes "les messages". The other seven
    // wordings are the same for every count.
    return l.getVariableText(VariableTexts{.enText = countForm(count, QStringLiteral("Delete message?"),
                                                               QStringLiteral("Delete messages?")),
                                           .esText = countForm(count, QStringLiteral("¿Eliminar mensaje?"),
                                                               QStringLiteral("¿Eliminar mensajes?")),
                                           .frText = frenchCountForm(count, QStringLiteral("Supprimer le message ?"),
                                                                     QStringLiteral("Supprimer les messages ?")),
                                           .hiText = QStringLiteral("संदेश हटाएँ?"),
                                           .idText = QStringLiteral("Hapus pesan?"),
                                           .jaText = QStringLiteral("メッセージを削除しますか？"),
                                           .koText = QStringLiteral("메시지를 삭제할까요?"),
                                           .viText = QStringLiteral("Xóa tin nhắn?"),
                                           .zhHansText = QStringLiteral("删除消息？"),
                                           .zhHantText = QStringLiteral("刪除訊息？")});
}

// Builds the warning from m, the number of messages, and t, the number of transactions that go
// with them. With m = 3 and t = 2 the English text is "This will delete 3 messages and 2
// transactions. This action cannot be undone."; with m = 1 and t = 0 it is "This will delete 1
// message. This action cannot be undone."
QString ChatPageStrings::deleteMessagesDescription(int m, int t, const FFLocalizations& l) {
    // QString::number writes plain digits without grouping, so 1200 appears as "1200" in all ten
    // languages.
    const QString ms = QString::number(m);
    const QString ts = QString::number(t);
    // Decides for every language whether transactions are mentioned. At 0 that part is dropped, so
    // the dialog does not speak of deleting 0 transactions.
    const bool with = t > 0;
    // Put together piece by piece because two nouns take their endings independently. The brackets
    // around the conditional are required: + binds tighter than ?:, so without them the condition
    // would swallow the text before it. The last piece begins with the full stop, which closes the
    // sentence with or without the transaction part.
    const QString en = QStringLiteral("This will delete ") + ms + QStringLiteral(" message") + plural(m, QStringLiteral("s")) +
                       (with ? QStringLiteral(" and ") + ts + QStringLiteral(" transaction") + plural(t, QStringLiteral("s"))
                             : QString()) +
                       QStringLiteral(". This action cannot be undone.");
    // "transacción" loses its accent in the plural, so the shared stem stops at "transacci" and
    // the rest is chosen: 1 gives "transacción", 2 gives "transacciones". plural() cannot do this,
    // since it adds nothing in the singular.
    const QString es = QStringLiteral("Esto eliminará ") + ms + QStringLiteral(" mensaje") + plural(m, QStringLiteral("s")) +
                       (with ? QStringLiteral(" y ") + ts + QStringLiteral(" transacci") +
                                   (t >= 2 ? QStringLiteral("ones") : QStringLiteral("ón"))
                             : QString()) +
                       QStringLiteral(". Esta acción no se puede deshacer.");
    // Both French nouns just add "s", so plural() is enough here, with 2 as the first plural
    // count.
    const QString fr = QStringLiteral("Cela supprimera ") + ms + QStringLiteral(" message") + plural(m, QStringLiteral("s")) +
                       (with ? QStringLiteral(" et ") + ts + QStringLiteral(" transaction") + plural(t, QStringLiteral("s"))
                             : QString()) +
                       QStringLiteral(". Cette action est irréversible.");
    // Takes the sentence without transactions first and the one with them second; swapped
    // arguments would still compile and show the wrong sentence. As both are ordinary arguments,
    // both are built on each call before one is kept.
    auto pick = [with](const QString& without, const QString& withTx) { return with ? withTx : without; };
    // The remaining seven languages use one sentence pattern for every count, so the numbers are
    // simply filled in. Where there are two places, arg(ms, ts) replaces %1 and %2 in one pass: 3
    // and 2 give "3件のメッセージと2件の取引を削除します。" in Japanese. A translation may put %2 before %1, since
    // the places are matched by number and not by position.
    return l.getVariableText(VariableTexts{
        .enText = en,
        .esText = es,
        .frText = fr,
        .hiText = pick(QStringLiteral("इससे %1 संदेश हट जाएँगे। यह क्रिया पूर्ववत नहीं की जा सकती।").arg(ms),
                       QStringLiteral("इससे %1 संदेश और %2 लेनदेन हट जाएँगे। यह क्रिया पूर्ववत नहीं की जा सकती।").arg(ms, ts)),
        .idText = pick(QStringLiteral("Ini akan menghapus %1 pesan. Tindakan ini tidak dapat dibatalkan.").arg(ms),
                       QStringLiteral("Ini akan menghapus %1 pesan dan %2 transaksi. Tindakan ini tidak dapat dibatalkan.")
                           .arg(ms, ts)),
        .jaText = pick(QStringLiteral("%1件のメッセージを削除します。この操作は取り消せません。").arg(ms),
                       QStringLiteral("%1件のメッセージと%2件の取引を削除します。この操作は取り消せません。").arg(ms, ts)),
        .koText = pick(QStringLiteral("메시지 %1개가 삭제됩니다. 이 작업은 되돌릴 수 없어요.").arg(ms),
                       QStringLiteral("메시지 %1개와 거래 %2개가 삭제됩니다. 이 작업은 되돌릴 수 없어요.").arg(ms, ts)),
        .viText = pick(QStringLiteral("Thao tác này sẽ xóa %1 tin nhắn. Không thể hoàn tác.").arg(ms),
                       QStringLiteral("Thao tác này sẽ xóa %1 tin nhắn và %2 giao dịch. Không thể hoàn tác.").arg(ms, ts)),
        .zhHansText = pick(QStringLiteral("这将删除 %1 条消息。此操作无法撤销。").arg(ms),
                           QStringLiteral("这将删除 %1 条消息和 %2 笔交易。此操作无法撤销。").arg(ms, ts)),
        .zhHantText = pick(QStringLiteral("這將刪除 %1 則訊息。此操作無法復原。").arg(ms),
                           QStringLiteral("這將刪除 %1 則訊息和 %2 筆交易。此操作無法復原。").arg(ms, ts))});
}

// Explains why the list is empty and is meant to be followed by offlineHistoryBody, which says
// what still works. Used alone it would leave the user thinking that the chat cannot be used at
// all.
QString ChatPageStrings::offlineHistoryTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your chat history isn't available offline."),
        .esText = QStringLiteral("Tu historial de chat no está disponible sin conexión."),
        .frText = QStringLiteral("Ton historique de discussion n'est pas disponible hors ligne."),
        .hiText = QStringLiteral("आपका चैट इतिहास ऑफ़लाइन उपलब्ध नहीं है।"),
        .idText = QStringLiteral("Riwayat obrolanmu tidak tersedia saat offline."),
        .jaText = QStringLiteral("オフラインではチャット履歴を表示できません。"),
        .koText = QStringLiteral("오프라인에서는 채팅 기록을 볼 수 없어요."),
        .viText = QStringLiteral("Lịch sử trò chuyện không khả dụng khi ngoại tuyến."),
        .zhHansText = QStringLiteral("离线时无法查看聊天记录。"),
        .zhHantText = QStringLiteral("離線時無法查看聊天記錄。")});
}

// Promises that entries made offline are recorded later, the same promise
// ChatStrings::pendingWaitingReply gives for a single message. If offline entries stop being kept,
// both texts become untrue and have to change together.
QString ChatPageStrings::offlineHistoryBody(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You can still add transactions — they'll be recorded once you're back online."),
        .esText = QStringLiteral("Aún puedes añadir transacciones: se registrarán cuando vuelvas a estar en línea."),
        .frText = QStringLiteral("Tu peux toujours ajouter des transactions — elles seront enregistrées dès ton retour en ligne."),
        .hiText = QStringLiteral("आप अब भी लेनदेन जोड़ सकते हैं — ऑनलाइन होते ही वे दर्ज हो जाएँगे।"),
        .idText = QStringLiteral("Kamu tetap bisa menambah transaksi — semuanya akan dicatat saat kamu kembali online."),
        .jaText = QStringLiteral("取引の追加はできます。オンラインに戻ると記録されます。"),
        .koText = QStringLiteral("거래는 계속 추가할 수 있어요. 다시 온라인이 되면 기록돼요."),
        .viText = QStringLiteral("Bạn vẫn có thể thêm giao dịch — chúng sẽ được ghi lại khi bạn trực tuyến trở lại."),
        .zhHansText = QStringLiteral("你仍可以添加交易——恢复联网后就会记录。"),
        .zhHantText = QStringLiteral("你仍可以新增交易——恢復連線後就會記錄。")});
}

// States as a fact that the transaction is gone, so it belongs where that is known. For a search
// that merely found nothing, ChatStrings::entryNotFound makes the weaker claim.
QString ChatPageStrings::transactionGone(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This transaction no longer exists."),
        .esText = QStringLiteral("Esta transacción ya no existe."),
        .frText = QStringLiteral("Cette transaction n'existe plus."),
        .hiText = QStringLiteral("यह लेनदेन अब मौजूद नहीं है।"),
        .idText = QStringLiteral("Transaksi ini sudah tidak ada."),
        .jaText = QStringLiteral("この取引はもう存在しません。"),
        .koText = QStringLiteral("이 거래는 더 이상 존재하지 않아요."),
        .viText = QStringLiteral("Giao dịch này không còn tồn tại."),
        .zhHansText = QStringLiteral("这笔交易已不存在。"),
        .zhHantText = QStringLiteral("這筆交易已不存在。")});
}

// French and Korean use their everyday word for deleting, the same verb as in deleteMessagesTitle,
// while English and Spanish keep a separate word for discarding.
QString ChatPageStrings::discard(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Discard"),
                                           .esText = QStringLiteral("Descartar"),
                                           .frText = QStringLiteral("Supprimer"),
                                           .hiText = QStringLiteral("हटा दें"),
                                           .idText = QStringLiteral("Buang"),
                                           .jaText = QStringLiteral("破棄"),
                                           .koText = QStringLiteral("삭제"),
                                           .viText = QStringLiteral("Bỏ"),
                                           .zhHansText = QStringLiteral("放弃"),
                                           .zhHantText = QStringLiteral("放棄")});
}

// Takes no count, so English, Spanish and French speak of messages in the plural whatever the size
// of the selection. It does not say how many were removed before the error, and asks for another
// try.
QString ChatPageStrings::deleteFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't delete the messages. Please try again."),
        .esText = QStringLiteral("No se pudieron eliminar los mensajes. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de supprimer les messages. Réessaie."),
        .hiText = QStringLiteral("संदेश हटाए नहीं जा सके। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Pesan tidak dapat dihapus. Silakan coba lagi."),
        .jaText = QStringLiteral("メッセージを削除できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("메시지를 삭제하지 못했어요. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể xóa tin nhắn. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法删除消息，请重试。"),
        .zhHantText = QStringLiteral("無法刪除訊息，請再試一次。")});
}

// Shared with the quick-add notices, the bulk delete of the transactions tab and the
// rules sheet's title.
QString ChatPageStrings::yesterday(const FFLocalizations& l) { return QuickAddStrings::yesterday(l.languageCode()); }

// Hands the whole localizations object on, where yesterday() passes just the language code. The
// label has to fit messages and transactions alike, so rewording it for one dialog changes the
// other.
QString ChatPageStrings::deleteMessagesConfirm(const FFLocalizations& l) {
    return TransactionStrings::deleteTransactionsConfirm(l);
}

// Because the link borrows the title of the sheet, the two read the same in each language without
// being kept in step by hand.
QString ChatPageStrings::memoryLink(const FFLocalizations& l) { return CategorisationRuleStrings::memoryTitle(l); }
