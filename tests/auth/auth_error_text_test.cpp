/*
 * Runs a table of backend refusals through authErrorText in four languages and compares the whole
 * line shown to the user, translated prefix included. Each row also checks the log: the refusal's
 * raw message has to be there when the general text was shown, and must be absent when the refusal
 * was recognised.
 */
#include <gtest/gtest.h>

#include "auth/auth_error_text.h"

#include "log_capture.h"

namespace {

FFLocalizations in(const char* code) { return FFLocalizations(FFLocalizations::createLocale(QLatin1String(code))); }

}  // namespace

TEST(AuthErrorText, KnownCodesAreLocalisedAndOthersShowTheGeneralMessage) {
    const struct {
        const char* language;
        // Filled in the order status, code, message; the row with status 0 carries a connection
        // failure instead of an answer from the server.
        BackendError error;
        QString shown;
    } cases[] = {
        {"en", {400, "invalid_credentials", "Invalid login credentials"}, "Error: Invalid login credentials"},
        {"ja", {400, "invalid_credentials", "Invalid login credentials"},
         "エラー: メールアドレスまたはパスワードが正しくありません"},
        {"hi", {422, "weak_password", "Password should be at least 8 characters."},
         "त्रुटि: पासवर्ड कम से कम 8 अक्षरों का होना चाहिए।"},
        // The Part's rule: the message decides, whatever the code.
        {"en", {400, "", "User already registered"}, "Error: The email is already in use by a different account"},
        {"ja", {400, "validation_failed", "Unable to validate email address: invalid format"},
         "エラー: メールアドレスの形式が正しくありません"},
        {"fr", {429, "over_email_send_rate_limit", "email rate limit exceeded"},
         "Erreur : Trop de tentatives. Patientez un instant et réessayez."},
        {"hi", {0, "", "Connection refused"},
         "त्रुटि: सर्वर से संपर्क नहीं हो सका। कृपया अपना कनेक्शन जांचें और फिर से कोशिश करें।"},
        {"ja", {500, "unexpected_failure", "cannot send mail"}, "エラー: 問題が発生しました。もう一度お試しください。"},
        {"en", {400, "validation_failed", "Custom OIDC provider \"x\" not allowed"},
         "Error: Something went wrong. Please try again."},
        {"en", {422, "weak_password", "Password is known to be weak"}, "Error: Something went wrong. Please try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.message().toStdString());
        // A capture per row keeps one row's logged text from answering for the next.
        LogCapture log;
        EXPECT_EQ(authErrorText(c.error, in(c.language)), c.shown);
        // The raw text of an unknown refusal goes to the log only.
        const bool general = c.shown.contains("Something went wrong") || c.shown.contains("問題が発生しました");
        // The general text is recognised by its English or Japanese wording alone, so a row
        // expecting it in another language needs that wording added to the condition above.
        EXPECT_EQ(log.contains(c.error.message()), general);
    }
}
