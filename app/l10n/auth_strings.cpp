/*
 * Supplies the messages for signing in, changing a password and deleting an account. Each method
 * builds a VariableTexts with one wording per language and returns what getVariableText picks from
 * it for the given localizations. Nothing is stored and no method depends on another, so the
 * caller alone decides which message fits an outcome. Two differ from the rest: errorPrefix is
 * only the start of a message, and passwordTooShort puts a number into its text. VariableTexts
 * reaches this file through auth_strings.h.
 */
#include "l10n/auth_strings.h"

// Meant for two typed entries that differ, not for a wrong password at sign-in: the Chinese texts
// speak outright of the password entered twice. A rejected sign-in has invalidCredentials.
QString AuthStrings::passwordsDontMatch(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Passwords don't match!"),
        .esText = QStringLiteral("¡Las contraseñas no coinciden!"),
        .frText = QStringLiteral("Les mots de passe ne correspondent pas !"),
        .hiText = QStringLiteral("पासवर्ड मेल नहीं खाते!"),
        .idText = QStringLiteral("Kata sandi tidak cocok!"),
        .jaText = QStringLiteral("パスワードが一致しません！"),
        .koText = QStringLiteral("비밀번호가 일치하지 않습니다!"),
        .viText = QStringLiteral("Mật khẩu không khớp!"),
        .zhHansText = QStringLiteral("两次输入的密码不一致！"),
        .zhHantText = QStringLiteral("兩次輸入的密碼不一致！")});
}

// Fits an empty field. The Japanese, Korean, Vietnamese and Chinese texts ask the user to enter an
// address, which would mislead someone who typed a malformed one; that case has invalidEmail.
QString AuthStrings::emailRequired(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Email required!"),
        .esText = QStringLiteral("¡Se requiere un correo electrónico!"),
        .frText = QStringLiteral("E-mail requis !"),
        .hiText = QStringLiteral("ईमेल आवश्यक है!"),
        .idText = QStringLiteral("Email wajib diisi!"),
        .jaText = QStringLiteral("メールアドレスを入力してください！"),
        .koText = QStringLiteral("이메일을 입력해 주세요!"),
        .viText = QStringLiteral("Vui lòng nhập email!"),
        .zhHansText = QStringLiteral("请输入电子邮箱！"),
        .zhHantText = QStringLiteral("請輸入電子郵件！")});
}

// States that the mail has gone out, so it is true only once the request has succeeded. It does
// not repeat the address, which is why no argument is taken. Like the other short notices, it
// carries no full stop in any language.
QString AuthStrings::passwordResetEmailSent(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Password reset email sent"),
        .esText = QStringLiteral("Se envió el correo para restablecer la contraseña"),
        .frText = QStringLiteral("E-mail de réinitialisation du mot de passe envoyé"),
        .hiText = QStringLiteral("पासवर्ड रीसेट ईमेल भेज दिया गया"),
        .idText = QStringLiteral("Email atur ulang kata sandi telah dikirim"),
        .jaText = QStringLiteral("パスワード再設定メールを送信しました"),
        .koText = QStringLiteral("비밀번호 재설정 이메일을 보냈습니다"),
        .viText = QStringLiteral("Đã gửi email đặt lại mật khẩu"),
        .zhHansText = QStringLiteral("密码重置邮件已发送"),
        .zhHantText = QStringLiteral("密碼重設郵件已寄出")});
}

// Reports a finished change and therefore belongs after the update has succeeded. Shown earlier,
// it could be contradicted by a refusal such as samePassword or passwordTooShort.
QString AuthStrings::passwordUpdated(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Password updated successfully"),
        .esText = QStringLiteral("Contraseña actualizada correctamente"),
        .frText = QStringLiteral("Mot de passe mis à jour"),
        .hiText = QStringLiteral("पासवर्ड सफलतापूर्वक अपडेट हो गया"),
        .idText = QStringLiteral("Kata sandi berhasil diperbarui"),
        .jaText = QStringLiteral("パスワードを更新しました"),
        .koText = QStringLiteral("비밀번호가 변경되었습니다"),
        .viText = QStringLiteral("Đã cập nhật mật khẩu thành công"),
        .zhHansText = QStringLiteral("密码已成功更新"),
        .zhHantText = QStringLiteral("密碼已成功更新")});
}

// Says that sign-in did not finish and points to the connection, without claiming that the details
// were wrong. With invalidCredentials in its place, the user would retype a password that may be
// correct. noConnection is the more general text, as it does not mention sign-in.
QString AuthStrings::signInIncomplete(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't complete sign-in. Please check your connection and try again."),
        .esText = QStringLiteral("No se pudo completar el inicio de sesión. Revisa tu conexión e inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de terminer la connexion. Vérifiez votre connexion et réessayez."),
        .hiText = QStringLiteral("साइन इन पूरा नहीं हो सका। कृपया अपना कनेक्शन जांचें और फिर से कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat menyelesaikan proses masuk. Periksa koneksi Anda dan coba lagi."),
        .jaText = QStringLiteral("ログインを完了できませんでした。接続を確認して、もう一度お試しください。"),
        .koText = QStringLiteral("로그인을 완료하지 못했습니다. 연결을 확인한 후 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể hoàn tất đăng nhập. Vui lòng kiểm tra kết nối và thử lại."),
        .zhHansText = QStringLiteral("无法完成登录。请检查网络连接后重试。"),
        .zhHantText = QStringLiteral("無法完成登入。請檢查網路連線後再試一次。")});
}

// The start of a message, to which the detail is appended. Each text brings its own separator:
// eight end in a colon and a space, while the two Chinese ones end in a full-width colon with no
// space after it. The detail can thus be joined directly; "Error: " followed by "timeout" gives
// "Error: timeout". Adding or trimming a space at the join would break one group or the other.
QString AuthStrings::errorPrefix(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Error: "),
        .esText = QStringLiteral("Error: "),
        .frText = QStringLiteral("Erreur : "),
        .hiText = QStringLiteral("त्रुटि: "),
        .idText = QStringLiteral("Kesalahan: "),
        .jaText = QStringLiteral("エラー: "),
        .koText = QStringLiteral("오류: "),
        .viText = QStringLiteral("Lỗi: "),
        .zhHansText = QStringLiteral("错误："),
        .zhHantText = QStringLiteral("錯誤：")});
}

// Names neither the address nor the account that holds it, so the text fits a new registration as
// well as a change of address.
QString AuthStrings::emailInUse(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("The email is already in use by a different account"),
        .esText = QStringLiteral("El correo electrónico ya está en uso por otra cuenta"),
        .frText = QStringLiteral("Cet e-mail est déjà utilisé par un autre compte"),
        .hiText = QStringLiteral("यह ईमेल पहले से किसी दूसरे खाते में उपयोग हो रहा है"),
        .idText = QStringLiteral("Email sudah digunakan oleh akun lain"),
        .jaText = QStringLiteral("このメールアドレスは別のアカウントで使用されています"),
        .koText = QStringLiteral("이 이메일은 이미 다른 계정에서 사용 중입니다"),
        .viText = QStringLiteral("Email này đã được một tài khoản khác sử dụng"),
        .zhHansText = QStringLiteral("该电子邮箱已被其他账户使用"),
        .zhHantText = QStringLiteral("此電子郵件已被其他帳戶使用")});
}

// Covers two cases in one sentence, a link that is not valid and one that is too old, so the
// caller need not tell them apart. A translation that mentions only the expiry would be untrue for
// the first case.
QString AuthStrings::linkExpired(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Email link is invalid or has expired"),
        .esText = QStringLiteral("El enlace del correo no es válido o ha caducado"),
        .frText = QStringLiteral("Le lien de l'e-mail est invalide ou a expiré"),
        .hiText = QStringLiteral("ईमेल लिंक अमान्य है या उसकी अवधि समाप्त हो गई है"),
        .idText = QStringLiteral("Tautan email tidak valid atau sudah kedaluwarsa"),
        .jaText = QStringLiteral("メールのリンクが無効か、有効期限が切れています"),
        .koText = QStringLiteral("이메일 링크가 유효하지 않거나 만료되었습니다"),
        .viText = QStringLiteral("Liên kết trong email không hợp lệ hoặc đã hết hạn"),
        .zhHansText = QStringLiteral("邮件链接无效或已过期"),
        .zhHantText = QStringLiteral("郵件連結無效或已過期")});
}

// Does not tell which part was wrong. The Japanese and Korean texts name the email address or the
// password as the possible cause, and the others speak of the login details as a whole. Keep new
// wordings equally open, since a text that blames one field would say more than this method knows.
QString AuthStrings::invalidCredentials(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Invalid login credentials"),
        .esText = QStringLiteral("Credenciales de inicio de sesión no válidas"),
        .frText = QStringLiteral("Identifiants de connexion invalides"),
        .hiText = QStringLiteral("लॉग इन विवरण गलत हैं"),
        .idText = QStringLiteral("Kredensial masuk tidak valid"),
        .jaText = QStringLiteral("メールアドレスまたはパスワードが正しくありません"),
        .koText = QStringLiteral("이메일 또는 비밀번호가 올바르지 않습니다"),
        .viText = QStringLiteral("Thông tin đăng nhập không hợp lệ"),
        .zhHansText = QStringLiteral("登录凭据无效"),
        .zhHantText = QStringLiteral("登入憑證無效")});
}

// The caller supplies the minimum length, so the rule itself is not stored here. The number goes
// into the text as given, without a range check. With a count of 8 the English result is "Password
// should be at least 8 characters."
QString AuthStrings::passwordTooShort(int count, const FFLocalizations& l) {
    // All ten texts get their number before getVariableText chooses one, so each literal needs its
    // own %1 and its own arg call. The marker's place varies with the grammar: in Japanese and
    // Korean it touches the next word, so 8 gives "8文字以上". No digit may directly follow %1,
    // because QString reads up to two digits as the marker's number.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Password should be at least %1 characters.").arg(count),
        .esText = QStringLiteral("La contraseña debe tener al menos %1 caracteres.").arg(count),
        .frText = QStringLiteral("Le mot de passe doit contenir au moins %1 caractères.").arg(count),
        .hiText = QStringLiteral("पासवर्ड कम से कम %1 अक्षरों का होना चाहिए।").arg(count),
        .idText = QStringLiteral("Kata sandi minimal %1 karakter.").arg(count),
        .jaText = QStringLiteral("パスワードは%1文字以上にしてください。").arg(count),
        .koText = QStringLiteral("비밀번호는 %1자 이상이어야 합니다.").arg(count),
        .viText = QStringLiteral("Mật khẩu phải có ít nhất %1 ký tự.").arg(count),
        .zhHansText = QStringLiteral("密码至少需要 %1 个字符。").arg(count),
        .zhHantText = QStringLiteral("密碼至少需要 %1 個字元。").arg(count)});
}

// About the form of the address, not about whether it exists or is taken; the latter has
// emailInUse. The colon inside most of these texts belongs to the sentence, so putting errorPrefix
// in front gives two colons: "Error: Unable to validate email address: invalid format". The
// Japanese and Korean texts state only that the format is not correct.
QString AuthStrings::invalidEmail(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Unable to validate email address: invalid format"),
        .esText = QStringLiteral("No se pudo validar el correo electrónico: formato no válido"),
        .frText = QStringLiteral("Impossible de valider l'adresse e-mail : format invalide"),
        .hiText = QStringLiteral("ईमेल पता सत्यापित नहीं हो सका: प्रारूप गलत है"),
        .idText = QStringLiteral("Tidak dapat memvalidasi alamat email: format tidak valid"),
        .jaText = QStringLiteral("メールアドレスの形式が正しくありません"),
        .koText = QStringLiteral("이메일 주소 형식이 올바르지 않습니다"),
        .viText = QStringLiteral("Không thể xác thực địa chỉ email: định dạng không hợp lệ"),
        .zhHansText = QStringLiteral("无法验证电子邮箱地址：格式无效"),
        .zhHantText = QStringLiteral("無法驗證電子郵件地址：格式無效")});
}

// Concerns only a new password equal to the old one. It says nothing of length, so a password that
// is too short needs passwordTooShort to explain the refusal.
QString AuthStrings::samePassword(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("New password should be different from the old password."),
        .esText = QStringLiteral("La nueva contraseña debe ser distinta de la anterior."),
        .frText = QStringLiteral("Le nouveau mot de passe doit être différent de l'ancien."),
        .hiText = QStringLiteral("नया पासवर्ड पुराने पासवर्ड से अलग होना चाहिए।"),
        .idText = QStringLiteral("Kata sandi baru harus berbeda dari kata sandi lama."),
        .jaText = QStringLiteral("新しいパスワードは以前のパスワードと異なるものにしてください。"),
        .koText = QStringLiteral("새 비밀번호는 이전 비밀번호와 달라야 합니다."),
        .viText = QStringLiteral("Mật khẩu mới phải khác mật khẩu cũ."),
        .zhHansText = QStringLiteral("新密码必须与旧密码不同。"),
        .zhHantText = QStringLiteral("新密碼必須與舊密碼不同。")});
}

// Gives no waiting time, only a moment, so it stays true whatever the limit is. Showing the
// seconds would take an argument and a %1 in each of the ten texts, as in passwordTooShort.
QString AuthStrings::tooManyAttempts(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Too many attempts. Please wait a moment and try again."),
        .esText = QStringLiteral("Demasiados intentos. Espera un momento e inténtalo de nuevo."),
        .frText = QStringLiteral("Trop de tentatives. Patientez un instant et réessayez."),
        .hiText = QStringLiteral("बहुत अधिक प्रयास हुए। कृपया थोड़ी देर बाद फिर से कोशिश करें।"),
        .idText = QStringLiteral("Terlalu banyak percobaan. Tunggu sebentar lalu coba lagi."),
        .jaText = QStringLiteral("試行回数が多すぎます。しばらく待ってから、もう一度お試しください。"),
        .koText = QStringLiteral("시도 횟수가 너무 많습니다. 잠시 후 다시 시도해 주세요."),
        .viText = QStringLiteral("Quá nhiều lần thử. Vui lòng đợi một lát rồi thử lại."),
        .zhHansText = QStringLiteral("尝试次数过多。请稍后重试。"),
        .zhHantText = QStringLiteral("嘗試次數過多。請稍後再試一次。")});
}

// For a request that did not reach the server at all. Once the server has answered, even with a
// refusal, the text is untrue and one of the specific messages fits better. It shares its advice
// with signInIncomplete but names no action, so it can be used for any request.
QString AuthStrings::noConnection(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Couldn't reach the server. Please check your connection and try again."),
        .esText = QStringLiteral("No se pudo conectar con el servidor. Revisa tu conexión e inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de joindre le serveur. Vérifiez votre connexion et réessayez."),
        .hiText = QStringLiteral("सर्वर से संपर्क नहीं हो सका। कृपया अपना कनेक्शन जांचें और फिर से कोशिश करें।"),
        .idText = QStringLiteral("Tidak dapat menghubungi server. Periksa koneksi Anda dan coba lagi."),
        .jaText = QStringLiteral("サーバーに接続できませんでした。接続を確認して、もう一度お試しください。"),
        .koText = QStringLiteral("서버에 연결하지 못했습니다. 연결을 확인한 후 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể kết nối tới máy chủ. Vui lòng kiểm tra kết nối và thử lại."),
        .zhHansText = QStringLiteral("无法连接服务器。请检查网络连接后重试。"),
        .zhHantText = QStringLiteral("無法連線到伺服器。請檢查網路連線後再試一次。")});
}

// Names neither a cause nor an action, which makes it fit a failure that no other message here
// describes. Choosing it where a specific text applies would hide what the user could do, such as
// waiting after tooManyAttempts or checking the connection after noConnection.
QString AuthStrings::somethingWentWrong(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Something went wrong. Please try again."),
        .esText = QStringLiteral("Algo salió mal. Inténtalo de nuevo."),
        .frText = QStringLiteral("Une erreur s'est produite. Veuillez réessayer."),
        .hiText = QStringLiteral("कुछ गलत हो गया। कृपया फिर से कोशिश करें।"),
        .idText = QStringLiteral("Terjadi kesalahan. Silakan coba lagi."),
        .jaText = QStringLiteral("問題が発生しました。もう一度お試しください。"),
        .koText = QStringLiteral("문제가 발생했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Đã xảy ra lỗi. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("出了点问题，请重试。"),
        .zhHantText = QStringLiteral("發生錯誤，請再試一次。")});
}

// Speaks of the deletion as done, so it should be shown only after the deletion is confirmed. The
// comma after the last field is allowed in an initializer list and adds no further entry.
QString AuthStrings::accountDeleted(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your account has been deleted."),
        .esText = QStringLiteral("Tu cuenta ha sido eliminada."),
        .frText = QStringLiteral("Votre compte a été supprimé."),
        .hiText = QStringLiteral("आपका खाता हटा दिया गया है।"),
        .idText = QStringLiteral("Akun Anda telah dihapus."),
        .jaText = QStringLiteral("アカウントを削除しました。"),
        .koText = QStringLiteral("계정이 삭제되었습니다."),
        .viText = QStringLiteral("Tài khoản của bạn đã bị xóa."),
        .zhHansText = QStringLiteral("你的账户已删除。"),
        .zhHantText = QStringLiteral("你的帳戶已刪除。"),
    });
}

// The counterpart of accountDeleted for a deletion that failed. It tells the user that the account
// is still there and invites another try, so the outcome should be known before one of the two is
// chosen. Neither text gives a cause; a lost connection can be explained with noConnection.
QString AuthStrings::accountNotDeleted(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Could not delete account. Please try again."),
        .esText = QStringLiteral("No se pudo eliminar la cuenta. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de supprimer le compte. Veuillez réessayer."),
        .hiText = QStringLiteral("खाता हटाया नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat menghapus akun. Silakan coba lagi."),
        .jaText = QStringLiteral("アカウントを削除できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("계정을 삭제할 수 없습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể xóa tài khoản. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法删除账户，请重试。"),
        .zhHantText = QStringLiteral("無法刪除帳戶，請再試一次。"),
    });
}
