/*
 * Gives the reason part of a message about a write that failed, as one of four fixed texts in the
 * user's language. Each method passes its ten translations to getVariableText and returns the one
 * chosen. Sorting an error into one of the four causes happens in the caller, since no error or
 * status is passed in. The texts continue a line that ends in a colon, so they start in lower case
 * where the script has it, and each closes the sentence with its own full stop.
 */
#include "l10n/failed_write_strings.h"

// Names only what is known on the device, that the server gave no answer. It doesn't say that the
// write was lost, which a missing answer alone can't prove.
QString FailedWriteStrings::noConnection(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("no connection to the server."),
                                           .esText = QStringLiteral("sin conexión con el servidor."),
                                           .frText = QStringLiteral("pas de connexion au serveur."),
                                           .hiText = QStringLiteral("सर्वर से कनेक्शन नहीं है।"),
                                           .idText = QStringLiteral("tidak ada koneksi ke server."),
                                           .jaText = QStringLiteral("サーバーに接続できません。"),
                                           .koText = QStringLiteral("서버에 연결할 수 없습니다."),
                                           .viText = QStringLiteral("không kết nối được máy chủ."),
                                           .zhHansText = QStringLiteral("无法连接服务器。"),
                                           .zhHantText = QStringLiteral("無法連線到伺服器。")});
}

// Gives no advice to try again, in contrast to serverProblem, because repeating a refused change
// would meet the same refusal.
QString FailedWriteStrings::notAllowed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("this change isn't allowed."),
                                           .esText = QStringLiteral("este cambio no está permitido."),
                                           .frText = QStringLiteral("cette modification n'est pas autorisée."),
                                           .hiText = QStringLiteral("यह बदलाव अनुमत नहीं है।"),
                                           .idText = QStringLiteral("perubahan ini tidak diizinkan."),
                                           .jaText = QStringLiteral("この変更は許可されていません。"),
                                           .koText = QStringLiteral("이 변경은 허용되지 않습니다."),
                                           .viText = QStringLiteral("không được phép thay đổi này."),
                                           .zhHansText = QStringLiteral("不允许此更改。"),
                                           .zhHantText = QStringLiteral("不允許此變更。")});
}

// The one reason that asks the user to try again, as a server fault can pass without any change on
// the user's side. It holds two sentences, so it needs more room than the other three.
QString FailedWriteStrings::serverProblem(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("the server had a problem. Please try again."),
                                           .esText = QStringLiteral("el servidor tuvo un problema. Inténtalo de nuevo."),
                                           .frText = QStringLiteral("le serveur a rencontré un problème. Réessayez."),
                                           .hiText = QStringLiteral("सर्वर में समस्या हुई। फिर से कोशिश करें।"),
                                           .idText = QStringLiteral("server mengalami masalah. Coba lagi."),
                                           .jaText = QStringLiteral("サーバーで問題が発生しました。もう一度お試しください。"),
                                           .koText = QStringLiteral("서버에 문제가 발생했습니다. 다시 시도해 주세요."),
                                           .viText = QStringLiteral("máy chủ gặp sự cố. Vui lòng thử lại."),
                                           .zhHansText = QStringLiteral("服务器出现问题，请重试。"),
                                           .zhHantText = QStringLiteral("伺服器發生問題，請再試一次。")});
}

// The fallback for a failure that fits none of the other reasons. It claims no cause, so it stays
// true for an error kind that is added later and not yet sorted.
QString FailedWriteStrings::unknown(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("something went wrong."),
                                           .esText = QStringLiteral("algo salió mal."),
                                           .frText = QStringLiteral("une erreur s'est produite."),
                                           .hiText = QStringLiteral("कुछ गलत हो गया।"),
                                           .idText = QStringLiteral("terjadi kesalahan."),
                                           .jaText = QStringLiteral("問題が発生しました。"),
                                           .koText = QStringLiteral("문제가 발생했습니다."),
                                           .viText = QStringLiteral("đã xảy ra lỗi."),
                                           .zhHansText = QStringLiteral("出现了问题。"),
                                           .zhHantText = QStringLiteral("發生了問題。")});
}
