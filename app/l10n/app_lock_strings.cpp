/*
 * Supplies the wording of the app lock in ten languages, written straight into the calls. Each
 * method hands its localizations object and ten UTF-16 literals to inTenLanguages and returns the
 * result, keeping no state. The texts go by position: English, Spanish, French, Hindi, Indonesian,
 * Japanese, Korean, Vietnamese, Simplified Chinese, Traditional Chinese. Nothing in a call names
 * the language, so two swapped texts still compile and show up under the wrong one.
 */
#include "l10n/app_lock_strings.h"

#include "l10n/ten_languages.h"

// The comma after each literal matters: C++ joins adjacent string literals, so a lost comma would
// fuse two languages into one text and leave the call with nine.
QString AppLockStrings::appLock(const FFLocalizations& l) {
    return inTenLanguages(l, u"App lock", u"Bloqueo de la app", u"Verrouillage de l’app", u"ऐप लॉक", u"Kunci aplikasi",
                          u"アプリのロック", u"앱 잠금", u"Khóa ứng dụng", u"应用锁", u"App 鎖定");
}

// Unlike appLock, which names the feature, this states its effect and ties it to opening the app;
// it says nothing of locking again later.
QString AppLockStrings::requireUnlock(const FFLocalizations& l) {
    return inTenLanguages(l, u"Require unlock to open", u"Pedir desbloqueo al abrir", u"Exiger le déverrouillage à l’ouverture",
                          u"खोलते समय अनलॉक ज़रूरी", u"Wajib buka kunci saat membuka", u"起動時にロック解除を求める",
                          u"열 때 잠금 해제 필요", u"Yêu cầu mở khóa khi mở", u"打开时需要解锁", u"開啟時需要解鎖");
}

// Names the login password as the check in all ten languages, so this text and the prompt texts
// below have to change together if another kind of check is used.
QString AppLockStrings::switchHint(const FFLocalizations& l) {
    return inTenLanguages(l, u"Ask for your login password when you open Dovra",
                          u"Pide tu contraseña de inicio de sesión al abrir Dovra",
                          u"Demander votre mot de passe de session à l’ouverture de Dovra",
                          u"Dovra खोलते समय अपना लॉगिन पासवर्ड माँगें", u"Minta kata sandi login saat membuka Dovra",
                          u"Dovraを開くときにログインパスワードを求めます", u"Dovra를 열 때 로그인 비밀번호를 요구해요",
                          u"Yêu cầu mật khẩu đăng nhập khi mở Dovra", u"打开 Dovra 时需要登录密码", u"開啟 Dovra 時需要登入密碼");
}

// Speaks of turning the lock on, so it does not fit the lock screen, where unlockReason serves.
// The apostrophe is the typographic ’ and a search with the plain one misses it.
QString AppLockStrings::turnOnReason(const FFLocalizations& l) {
    return inTenLanguages(l, u"Confirm it’s you to turn on the lock", u"Confirma que eres tú para activar el bloqueo",
                          u"Confirmez que c’est vous pour activer le verrouillage",
                          u"लॉक चालू करने के लिए पुष्टि करें कि यह आप हैं", u"Pastikan ini kamu untuk mengaktifkan kunci",
                          u"ロックをオンにするため本人確認してください", u"잠금을 켜려면 본인임을 확인해 주세요",
                          u"Xác nhận là bạn để bật khóa", u"确认是你本人以开启锁定", u"確認是你本人以開啟鎖定");
}

// Gives the cause only. A lock that cannot be turned on leaves the user inside the app, so no way
// out is offered, unlike in lockedUnavailable.
QString AppLockStrings::unavailable(const FFLocalizations& l) {
    return inTenLanguages(l, u"The app lock needs a login password check, which is not available on this computer.",
                          u"El bloqueo necesita comprobar tu contraseña de inicio de sesión, y eso no está disponible en este equipo.",
                          u"Le verrouillage a besoin de vérifier votre mot de passe de session, ce qui n’est pas possible sur cet ordinateur.",
                          u"ऐप लॉक को लॉगिन पासवर्ड की जाँच चाहिए, जो इस कंप्यूटर पर उपलब्ध नहीं है।",
                          u"Kunci aplikasi memerlukan pemeriksaan kata sandi login, yang tidak tersedia di komputer ini.",
                          u"アプリのロックにはログインパスワードの確認が必要ですが、このコンピューターでは利用できません。",
                          u"앱 잠금에는 로그인 비밀번호 확인이 필요하지만 이 컴퓨터에서는 사용할 수 없어요.",
                          u"Khóa ứng dụng cần kiểm tra mật khẩu đăng nhập, nhưng máy tính này không hỗ trợ.",
                          u"应用锁需要验证登录密码，但此电脑无法使用该功能。", u"App 鎖定需要驗證登入密碼，但這台電腦無法使用此功能。");
}

// Spanish and French treat the app's name as feminine (“bloqueada”, “verrouillée”), and lockedBody
// keeps to that with “abrirla”; a new text about the app has to agree.
QString AppLockStrings::lockedTitle(const FFLocalizations& l) {
    return inTenLanguages(l, u"Dovra is locked", u"Dovra está bloqueada", u"Dovra est verrouillée", u"Dovra लॉक है",
                          u"Dovra terkunci", u"Dovraはロックされています", u"Dovra가 잠겨 있어요", u"Dovra đang bị khóa",
                          u"Dovra 已锁定", u"Dovra 已鎖定");
}

// Assumes that the password can be checked. Where it cannot, the advice would lead nowhere, which
// is the case lockedUnavailable covers.
QString AppLockStrings::lockedBody(const FFLocalizations& l) {
    return inTenLanguages(l, u"Enter your login password to open it.",
                          u"Introduce tu contraseña de inicio de sesión para abrirla.",
                          u"Saisissez votre mot de passe de session pour l’ouvrir.", u"इसे खोलने के लिए अपना लॉगिन पासवर्ड डालें।",
                          u"Masukkan kata sandi login untuk membukanya.", u"開くにはログインパスワードを入力してください。",
                          u"열려면 로그인 비밀번호를 입력하세요.", u"Nhập mật khẩu đăng nhập để mở.", u"输入登录密码即可打开。",
                          u"輸入登入密碼即可開啟。");
}

// Must not ask for a password, since none can be checked. It sends the user to log out instead, so
// the screen showing it needs a way to do that.
QString AppLockStrings::lockedUnavailable(const FFLocalizations& l) {
    return inTenLanguages(l, u"The login password check is not available on this computer. Log out to open Dovra again.",
                          u"La comprobación de la contraseña no está disponible en este equipo. Cierra sesión para volver a abrir Dovra.",
                          u"La vérification du mot de passe n’est pas possible sur cet ordinateur. Déconnectez-vous pour rouvrir Dovra.",
                          u"इस कंप्यूटर पर लॉगिन पासवर्ड की जाँच उपलब्ध नहीं है। Dovra फिर से खोलने के लिए लॉग आउट करें।",
                          u"Pemeriksaan kata sandi login tidak tersedia di komputer ini. Keluar untuk membuka Dovra lagi.",
                          u"このコンピューターではログインパスワードを確認できません。Dovraを開き直すにはログアウトしてください。",
                          u"이 컴퓨터에서는 로그인 비밀번호를 확인할 수 없어요. Dovra를 다시 열려면 로그아웃하세요.",
                          u"Máy tính này không kiểm tra được mật khẩu đăng nhập. Hãy đăng xuất để mở lại Dovra.",
                          u"此电脑无法验证登录密码。请退出登录后重新打开 Dovra。", u"這台電腦無法驗證登入密碼。請登出後重新開啟 Dovra。");
}

// A short action label without the app's name; unlockReason is the longer form, which still makes
// sense on its own in a prompt.
QString AppLockStrings::unlock(const FFLocalizations& l) {
    return inTenLanguages(l, u"Unlock", u"Desbloquear", u"Déverrouiller", u"अनलॉक करें", u"Buka kunci", u"ロック解除",
                          u"잠금 해제", u"Mở khóa", u"解锁", u"解鎖");
}

QString AppLockStrings::unlockReason(const FFLocalizations& l) {
    return inTenLanguages(l, u"Unlock Dovra", u"Desbloquear Dovra", u"Déverrouiller Dovra", u"Dovra अनलॉक करें",
                          u"Buka kunci Dovra", u"Dovraのロックを解除", u"Dovra 잠금 해제", u"Mở khóa Dovra", u"解锁 Dovra",
                          u"解鎖 Dovra");
}

// An instruction, while passwordHint is the noun for the field. Both use the same words for the
// password in each language, French “mot de passe de session” for instance, so title and field
// clearly mean one thing.
QString AppLockStrings::promptTitle(const FFLocalizations& l) {
    return inTenLanguages(l, u"Enter your login password", u"Introduce tu contraseña de inicio de sesión",
                          u"Saisissez votre mot de passe de session", u"अपना लॉगिन पासवर्ड डालें", u"Masukkan kata sandi login",
                          u"ログインパスワードを入力", u"로그인 비밀번호 입력", u"Nhập mật khẩu đăng nhập", u"输入登录密码",
                          u"輸入登入密碼");
}

QString AppLockStrings::passwordHint(const FFLocalizations& l) {
    return inTenLanguages(l, u"Login password", u"Contraseña de inicio de sesión", u"Mot de passe de session",
                          u"लॉगिन पासवर्ड", u"Kata sandi login", u"ログインパスワード", u"로그인 비밀번호", u"Mật khẩu đăng nhập",
                          u"登录密码", u"登入密碼");
}

// Carries no number of attempts left, so the same text serves after the first failure and after
// later ones. It invites another try, so the prompt has to stay usable while it is shown.
QString AppLockStrings::wrongPassword(const FFLocalizations& l) {
    return inTenLanguages(l, u"That password was not accepted. Try again.", u"No se aceptó esa contraseña. Inténtalo de nuevo.",
                          u"Ce mot de passe n’a pas été accepté. Réessayez.", u"वह पासवर्ड स्वीकार नहीं हुआ। फिर से कोशिश करें।",
                          u"Kata sandi itu tidak diterima. Coba lagi.", u"そのパスワードは受け付けられませんでした。もう一度お試しください。",
                          u"비밀번호가 맞지 않아요. 다시 시도하세요.", u"Mật khẩu không được chấp nhận. Hãy thử lại.",
                          u"密码未通过验证，请重试。", u"密碼未通過驗證，請再試一次。");
}
