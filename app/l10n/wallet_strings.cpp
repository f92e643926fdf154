/*
 * Supplies the wording in ten languages for locked wallets, combining wallets, members and
 * invitations. Each function hands a complete set of translations to getVariableText of the given
 * localizations and returns what it picks, keeping no state of its own. An opened invitation has
 * three outcomes here, an unusable link, an existing membership and a fresh one, each with a title
 * and a message meant to be shown together. The two texts that carry a name join it into every
 * translation before the choice is made, so they do more work per call than the fixed ones.
 */
#include "l10n/wallet_strings.h"

// For a check that ran and did not succeed, hence the request to try again. Where the check cannot
// run at all, that advice would send the user round in circles; authenticationUnavailable() covers
// that case.
QString WalletStrings::authenticationFailed(const FFLocalizations& l) {
    // The fields are set by name and, under C++20, have to follow their order of declaration in
    // VariableTexts. A new language needs a field there and an entry in every function here, since
    // a field without an entry silently takes its default. The literals hold characters outside
    // ASCII, so the source has to be stored and compiled as UTF-8.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Authentication failed. Please try again."),
        .esText = QStringLiteral("Falló la autenticación. Por favor, inténtalo de nuevo."),
        .frText = QStringLiteral("Échec de l’authentification. Veuillez réessayer."),
        .hiText = QStringLiteral("प्रमाणीकरण विफल हुआ। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Autentikasi gagal. Coba lagi ya."),
        .jaText = QStringLiteral("認証に失敗しました。もう一度お試しください。"),
        .koText = QStringLiteral("인증에 실패했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Xác thực thất bại. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("认证失败。请重试。"),
        .zhHantText = QStringLiteral("驗證失敗。請再試一次。")});
}

// Tells the user that the lock holds when the device cannot check who is using it. The text is
// true only if the caller treats a missing check as a refusal; letting the user in at that point
// would contradict it. It offers no retry, because repeating the attempt would not make the check
// available.
QString WalletStrings::authenticationUnavailable(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Checking who holds the device is not available here, so a locked wallet stays locked."),
        .esText = QStringLiteral("La comprobación de quién usa el dispositivo no está disponible aquí, así que una cartera bloqueada sigue bloqueada."),
        .frText = QStringLiteral("La vérification de l’utilisateur de l’appareil n’est pas disponible ici : un portefeuille verrouillé reste verrouillé."),
        .hiText = QStringLiteral("डिवाइस धारक की जाँच यहाँ उपलब्ध नहीं है, इसलिए लॉक किया गया वॉलेट लॉक ही रहेगा।"),
        .idText = QStringLiteral("Pemeriksaan pemilik perangkat tidak tersedia di sini, jadi dompet yang terkunci tetap terkunci."),
        .jaText = QStringLiteral("この端末では本人確認を利用できないため、ロックされたウォレットはロックされたままです。"),
        .koText = QStringLiteral("이 기기에서는 본인 확인을 사용할 수 없어 잠긴 지갑은 잠긴 상태로 유지됩니다."),
        .viText = QStringLiteral("Không thể xác minh người dùng thiết bị tại đây, nên ví đã khóa vẫn bị khóa."),
        .zhHansText = QStringLiteral("此设备无法进行身份验证，因此已锁定的钱包会保持锁定。"),
        .zhHantText = QStringLiteral("此裝置無法進行身分驗證，因此已鎖定的錢包會保持鎖定。")});
}

// Names the problem in general terms, without the currencies involved, so the caller has nothing
// to pass. The rule that was broken is in currencyMismatchMessage(), and the title says little
// without it.
QString WalletStrings::currencyMismatchTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Currency mismatch"),
        .esText = QStringLiteral("Moneda No Coincidente"),
        .frText = QStringLiteral("Devise Non Correspondante"),
        .hiText = QStringLiteral("मुद्रा मेल नहीं खाती"),
        .idText = QStringLiteral("Mata Uang Tidak Cocok"),
        .jaText = QStringLiteral("通貨が一致しません"),
        .koText = QStringLiteral("통화 불일치"),
        .viText = QStringLiteral("Tiền Tệ Không Khớp"),
        .zhHansText = QStringLiteral("货币不匹配"),
        .zhHantText = QStringLiteral("貨幣不匹配")});
}

// States the rule that the caller enforces: two wallets in USD may be combined, while one in USD
// and one in EUR lead to this text. It does not offer a conversion, so it would have to change if
// combining ever converted amounts.
QString WalletStrings::currencyMismatchMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You can only combine wallets with the same currency."),
        .esText = QStringLiteral("Solo puedes combinar carteras con la misma moneda."),
        .frText = QStringLiteral("Vous ne pouvez combiner que des portefeuilles ayant la même devise."),
        .hiText = QStringLiteral("आप केवल समान मुद्रा वाले वॉलेट को जोड़ सकते हैं।"),
        .idText = QStringLiteral("Kamu hanya bisa menggabungkan dompet dengan mata uang yang sama."),
        .jaText = QStringLiteral("同じ通貨のウォレットのみ統合できます。"),
        .koText = QStringLiteral("동일한 통화의 지갑만 결합할 수 있습니다."),
        .viText = QStringLiteral("Bạn chỉ có thể kết hợp các ví có cùng đơn vị tiền tệ."),
        .zhHansText = QStringLiteral("您只能合并相同货币的钱包。"),
        .zhHantText = QStringLiteral("您只能合併相同貨幣的錢包。")});
}

QString WalletStrings::gotIt(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Got it"),
        .esText = QStringLiteral("Entendido"),
        .frText = QStringLiteral("Compris"),
        .hiText = QStringLiteral("समझ गया"),
        .idText = QStringLiteral("Mengerti"),
        .jaText = QStringLiteral("了解"),
        .koText = QStringLiteral("알겠습니다"),
        .viText = QStringLiteral("Đã hiểu"),
        .zhHansText = QStringLiteral("知道了"),
        .zhHantText = QStringLiteral("知道了")});
}

// Explains what sharing the link leads to: whoever uses it joins the wallet. It says "this wallet"
// and gives no name, so it relies on the screen around it to show which one is meant.
QString WalletStrings::createInviteHint(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Share a link so others can join this wallet"),
        .esText = QStringLiteral("Comparte un enlace para que otros se unan a esta cartera"),
        .frText = QStringLiteral("Partagez un lien pour que d'autres rejoignent ce portefeuille"),
        .hiText = QStringLiteral("लिंक शेयर करें ताकि दूसरे इस वॉलेट से जुड़ सकें"),
        .idText = QStringLiteral("Bagikan tautan agar orang lain bisa bergabung ke dompet ini"),
        .jaText = QStringLiteral("リンクを共有して、このウォレットに招待しましょう"),
        .koText = QStringLiteral("링크를 공유해 다른 사람을 이 지갑에 초대하세요"),
        .viText = QStringLiteral("Chia sẻ liên kết để người khác tham gia ví này"),
        .zhHansText = QStringLiteral("分享链接，邀请他人加入此钱包"),
        .zhHantText = QStringLiteral("分享連結，邀請他人加入此錢包")});
}

// A label for display that depends on the language: the same role reads "Owner" in English and
// "Propietario" in Spanish. Code that has to tell roles apart should compare the stored role and
// not this text, or it would work in one language and fail in another.
QString WalletStrings::ownerRole(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Owner"),
        .esText = QStringLiteral("Propietario"),
        .frText = QStringLiteral("Propriétaire"),
        .hiText = QStringLiteral("मालिक"),
        .idText = QStringLiteral("Pemilik"),
        .jaText = QStringLiteral("所有者"),
        .koText = QStringLiteral("소유자"),
        .viText = QStringLiteral("Chủ sở hữu"),
        .zhHansText = QStringLiteral("拥有者"),
        .zhHantText = QStringLiteral("擁有者")});
}

// The counterpart of ownerRole() and likewise for display alone. The invitation texts call a
// person who has joined a member as well, so a new term here should be carried over to
// alreadyMemberTitle() and joinedMessage().
QString WalletStrings::memberRole(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Member"),
        .esText = QStringLiteral("Miembro"),
        .frText = QStringLiteral("Membre"),
        .hiText = QStringLiteral("सदस्य"),
        .idText = QStringLiteral("Anggota"),
        .jaText = QStringLiteral("メンバー"),
        .koText = QStringLiteral("멤버"),
        .viText = QStringLiteral("Thành viên"),
        .zhHansText = QStringLiteral("成员"),
        .zhHantText = QStringLiteral("成員")});
}

// Confirms something already done, so it belongs after the link has been put on the clipboard and
// not before. It names the link; copied() is the neutral form for other content.
QString WalletStrings::linkCopied(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Link copied"),
        .esText = QStringLiteral("Enlace copiado"),
        .frText = QStringLiteral("Lien copié"),
        .hiText = QStringLiteral("लिंक कॉपी हो गया है"),
        .idText = QStringLiteral("Tautan disalin"),
        .jaText = QStringLiteral("リンクをコピーしました"),
        .koText = QStringLiteral("링크가 복사되었습니다"),
        .viText = QStringLiteral("Đã sao chép liên kết"),
        .zhHansText = QStringLiteral("链接已复制"),
        .zhHantText = QStringLiteral("連結已複製")});
}

// Does not say what was to be removed, so one text can serve different kinds of entry. It tells
// the user that the entry is still there, and so fits only where the removal had no effect.
QString WalletStrings::removeFailed(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("This could not be removed. Please try again."),
        .esText = QStringLiteral("No se pudo eliminar. Inténtalo de nuevo."),
        .frText = QStringLiteral("Impossible de supprimer. Veuillez réessayer."),
        .hiText = QStringLiteral("इसे हटाया नहीं जा सका। कृपया फिर से प्रयास करें।"),
        .idText = QStringLiteral("Tidak dapat dihapus. Silakan coba lagi."),
        .jaText = QStringLiteral("削除できませんでした。もう一度お試しください。"),
        .koText = QStringLiteral("삭제하지 못했습니다. 다시 시도해 주세요."),
        .viText = QStringLiteral("Không thể xóa. Vui lòng thử lại."),
        .zhHansText = QStringLiteral("无法删除，请重试。"),
        .zhHantText = QStringLiteral("無法刪除，請重試。")});
}

// Expects a name that is ready to show. An empty one is not caught: the English line would then
// start with a space and read " has invited you to join their shared wallet.", so the caller has
// to choose a substitute beforehand.
QString WalletStrings::inviterLine(const QString& inviterName, const FFLocalizations& l) {
    // The name comes first in all ten languages, and the space after it belongs to the literal.
    // Hindi and Korean have none, because ने and 님이 attach directly to the name; adding one there,
    // or trimming it elsewhere, would break the line. With "Guest" the English starts "Guest has
    // invited you" and the Korean "Guest님이". Joining with + leaves a percent sign in a name
    // untouched, since nothing searches it for markers.
    return l.getVariableText(VariableTexts{
        .enText = inviterName + QStringLiteral(" has invited you to join their shared wallet."),
        .esText = inviterName + QStringLiteral(" te ha invitado a unirse a su cartera compartida."),
        .frText = inviterName + QStringLiteral(" vous a invité à rejoindre son portefeuille partagé."),
        .hiText = inviterName + QStringLiteral("ने आपको अपने साझा वॉलेट में शामिल होने के लिए आमंत्रित किया है।"),
        .idText = inviterName + QStringLiteral(" mengundangmu bergabung ke dompet bersama mereka."),
        .jaText = inviterName + QStringLiteral(" さんがあなたを共有ウォレットに招待しました。"),
        .koText = inviterName + QStringLiteral("님이 당신을 공동 지갑에 초대했습니다."),
        .viText = inviterName + QStringLiteral(" đã mời bạn tham gia ví chung của họ."),
        .zhHansText = inviterName + QStringLiteral(" 邀请你加入他们的共享钱包。"),
        .zhHantText = inviterName + QStringLiteral(" 邀請你加入他們的共享錢包。")});
}

// Covers a bad link and an outdated one under one heading; invalidLinkMessage() names both
// possibilities. The user is not told which of the two applies.
QString WalletStrings::invalidLinkTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Invalid invitation link"),
        .esText = QStringLiteral("Enlace De Invitación No Válido"),
        .frText = QStringLiteral("Lien D’invitation Invalide"),
        .hiText = QStringLiteral("अमान्य इनविटेशन लिंक"),
        .idText = QStringLiteral("Tautan Undangan Tidak Valid"),
        .jaText = QStringLiteral("無効な招待リンク"),
        .koText = QStringLiteral("유효하지 않은 초대 링크"),
        .viText = QStringLiteral("Liên Kết Mời Không Hợp Lệ"),
        .zhHansText = QStringLiteral("无效的邀请链接"),
        .zhHantText = QStringLiteral("無效的邀請連結")});
}

// Says "invalid or expired" because the text does not separate the two, and the remedy is the
// same: a new link from the wallet's owner. It offers no retry, as opening the same link again
// would not help.
QString WalletStrings::invalidLinkMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Your invitation links seems to be invalid or expired. Please request for a new link from the wallet owner."),
        .esText = QStringLiteral("Tu enlace de invitación parece ser inválido o haber expirado. Solicita un nuevo enlace al propietario de la cartera."),
        .frText = QStringLiteral("Votre lien d’invitation semble invalide ou expiré. Veuillez demander un nouveau lien au propriétaire du portefeuille."),
        .hiText = QStringLiteral("आपका इनविटेशन लिंक अमान्य या समाप्त हो गया है। कृपया वॉलेट के मालिक से नया लिंक अनुरोध करें।"),
        .idText = QStringLiteral("Tautan undanganmu sepertinya tidak valid atau kedaluwarsa. Minta tautan baru dari pemilik dompet."),
        .jaText = QStringLiteral("あなたの招待リンクは無効であるか、期限切れのようです。ウォレットの所有者に新しいリンクをリクエストしてください。"),
        .koText = QStringLiteral("초대 링크가 유효하지 않거나 만료된 것 같습니다. 지갑 소유자에게 새 링크를 요청해 주세요."),
        .viText = QStringLiteral("Liên kết mời của bạn có vẻ không hợp lệ hoặc đã hết hạn. Vui lòng yêu cầu liên kết mới từ chủ sở hữu ví."),
        .zhHansText = QStringLiteral("您的邀请链接似乎无效或已过期。请向钱包所有者请求新的链接。"),
        .zhHantText = QStringLiteral("您的邀請連結似乎無效或已過期。請向錢包擁有者請求新的連結。")});
}

// A separate text from gotIt(), although both acknowledge a notice, so the wording of one can
// change without touching the other.
QString WalletStrings::noticeOk(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("OK"),
        .esText = QStringLiteral("\tAceptar"),
        .frText = QStringLiteral("\tD'accord"),
        .hiText = QStringLiteral("ठीक है"),
        .idText = QStringLiteral("Oke"),
        .jaText = QStringLiteral("はい"),
        .koText = QStringLiteral("\t확인"),
        .viText = QStringLiteral("\tĐồng ý"),
        .zhHansText = QStringLiteral("\t好的"),
        .zhHantText = QStringLiteral("\t好的")});
}

// Describes a state that was there before the link was opened, which sets it apart from
// joinedTitle(). Showing the wrong one would tell the user that a membership was created when
// nothing changed.
QString WalletStrings::alreadyMemberTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Already a member"),
        .esText = QStringLiteral("Ya eres miembro"),
        .frText = QStringLiteral("Déjà membre"),
        .hiText = QStringLiteral("पहले से सदस्य हैं"),
        .idText = QStringLiteral("Sudah Menjadi Anggota"),
        .jaText = QStringLiteral("すでにメンバーです"),
        .koText = QStringLiteral("이미 회원입니다"),
        .viText = QStringLiteral("Đã là thành viên"),
        .zhHansText = QStringLiteral("已是会员"),
        .zhHantText = QStringLiteral("已是會員")});
}

// Leaves the wallet unnamed, unlike joinedMessage(), so it can be shown when its name is not at
// hand. It reports no error and asks for nothing, since the user already has what the link offers.
QString WalletStrings::alreadyMemberMessage(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You are already a member of the wallet."),
        .esText = QStringLiteral("Ya eres miembro de esta cartera."),
        .frText = QStringLiteral("Vous êtes déjà membre de ce portefeuille."),
        .hiText = QStringLiteral("आप पहले से ही इस वॉलेट के सदस्य हैं।"),
        .idText = QStringLiteral("Kamu sudah menjadi anggota dompet ini."),
        .jaText = QStringLiteral("あなたはすでにこのウォレットのメンバーです。"),
        .koText = QStringLiteral("이미 이 지갑의 구성원입니다."),
        .viText = QStringLiteral("Bạn đã là thành viên của ví này."),
        .zhHansText = QStringLiteral("您已经是该钱包的成员。"),
        .zhHantText = QStringLiteral("您已是此錢包的成員。")});
}

// Announces a completed join, so it should appear once the membership exists and not while the
// request is still running. The wallet's name is left to joinedMessage().
QString WalletStrings::joinedTitle(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("Successfully joined"),
        .esText = QStringLiteral("Unido Con Éxito"),
        .frText = QStringLiteral("Rejoint Avec Succès"),
        .hiText = QStringLiteral("सफलतापूर्वक शामिल हुए"),
        .idText = QStringLiteral("Berhasil Bergabung"),
        .jaText = QStringLiteral("参加に成功しました"),
        .koText = QStringLiteral("성공적으로 참여함"),
        .viText = QStringLiteral("Tham Gia Thành Công"),
        .zhHansText = QStringLiteral("成功加入"),
        .zhHantText = QStringLiteral("成功加入")});
}

// Takes the name without quotation marks, because each translation brings its own pair: curly ones
// in Spanish and Vietnamese, guillemets with inner spaces in French, corner brackets in Japanese
// and Chinese. A name passed in with quotes would show them twice. An empty name is not caught and
// would leave an empty pair.
QString WalletStrings::joinedMessage(const QString& walletName, const FFLocalizations& l) {
    // Each text is put together from left to right as opening, name and ending, so "Home" gives:
    // You are now a member of "Home". This happens for the ten languages on every call, although
    // one result is used; that is fine for a single notice but wasteful in a loop. The name is
    // inserted as it is, so characters such as % in it have no special effect.
    return l.getVariableText(VariableTexts{
        .enText = QStringLiteral("You are now a member of \"") + walletName + QStringLiteral("\"."),
        .esText = QStringLiteral("Ahora eres miembro de “") + walletName + QStringLiteral("”."),
        .frText = QStringLiteral("Vous êtes maintenant membre de « ") + walletName + QStringLiteral(" »."),
        .hiText = QStringLiteral("\tअब आप \"") + walletName + QStringLiteral("\" के सदस्य हैं।"),
        .idText = QStringLiteral("Kamu sekarang anggota dari \"") + walletName + QStringLiteral("\"."),
        .jaText = QStringLiteral("あなたは現在、「") + walletName + QStringLiteral("」のメンバーです。"),
        .koText = QStringLiteral("\t이제 ‘") + walletName + QStringLiteral("’의 구성원입니다."),
        .viText = QStringLiteral("Bạn hiện là thành viên của “") + walletName + QStringLiteral("”."),
        .zhHansText = QStringLiteral("您现在是「") + walletName + QStringLiteral("」的成员。"),
        .zhHantText = QStringLiteral("\t您現在是「") + walletName + QStringLiteral("」的成員。")});
}

// Has no noun, so it can confirm any copied content, but Spanish "Copiado" and French "Copié" are
// masculine singular. When a link was copied, linkCopied() is the more precise choice.
QString WalletStrings::copied(const FFLocalizations& l) {
    return l.getVariableText(VariableTexts{.enText = QStringLiteral("Copied"),
                                           .esText = QStringLiteral("Copiado"),
                                           .frText = QStringLiteral("Copié"),
                                           .hiText = QStringLiteral("कॉपी हो गया"),
                                           .idText = QStringLiteral("Disalin"),
                                           .jaText = QStringLiteral("コピーしました"),
                                           .koText = QStringLiteral("복사됨"),
                                           .viText = QStringLiteral("Đã sao chép"),
                                           .zhHansText = QStringLiteral("已复制"),
                                           .zhHantText = QStringLiteral("已複製")});
}
