/*
 * Wraps PAM in synchronous calls. Both entry points give pam_start a pointer to a Conversation on
 * their own stack, and PAM calls converse back through it: the password goes out that way and
 * PAM's texts come in. The handle is ended before either function returns, so PAM does not hold
 * the pointer longer than its target lives.
 */
#include "platform/device_authentication/pam_password_check.h"

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

namespace {

struct Conversation {
    const QByteArray* password;
    QStringList* messages;
};

// Clears the text before freeing it, as it may be the password. Entries without an answer are null
// and skipped; strlen fits the others because strndup ended them with a zero byte.
void freeAnswers(pam_response* answers, int count) {
    for (int i = 0; i < count; ++i) {
        if (!answers[i].resp) continue;
        explicit_bzero(answers[i].resp, std::strlen(answers[i].resp));
        std::free(answers[i].resp);
    }
    std::free(answers);
}

// Answers PAM's hidden prompt with the password and keeps its texts. A prompt that
// shows what is typed (a user name, a code) gets nothing: this check has only the
// password to give. Some modules send their texts without a place for answers.
int converse(int count, const struct pam_message** messages, struct pam_response** responses, void* data) {
    if (count <= 0 || count > PAM_MAX_NUM_MSG) return PAM_CONV_ERR;
    auto* conversation = static_cast<Conversation*>(data);
    // calloc's zeros matter: a null resp stands for "no answer" in text messages and visible
    // prompts, and freeAnswers relies on it.
    auto* answers = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!answers) return PAM_BUF_ERR;
    bool answered = false;
    for (int i = 0; i < count; ++i) {
        const pam_message* message = messages[i];
        switch (message->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            // PAM frees the answers itself, so they must come from malloc, as strndup's do. A zero
            // byte inside the password would end the copy there.
            answers[i].resp = strndup(conversation->password->constData(), size_t(conversation->password->size()));
            if (!answers[i].resp) {
                // Entry i is null and the later ones are untouched, so freeing the first i answers
                // is enough.
                freeAnswers(answers, i);
                return PAM_BUF_ERR;
            }
            answered = true;
            break;
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            if (message->msg && *message->msg) conversation->messages->append(QString::fromLocal8Bit(message->msg));
            break;
        default:
            break;
        }
    }
    // Texts alone succeed without a place for answers, but a hidden prompt's answer cannot be
    // delivered: one information message gives PAM_SUCCESS, the same message plus a hidden prompt
    // gives PAM_CONV_ERR.
    if (!responses) {
        freeAnswers(answers, count);
        return answered ? PAM_CONV_ERR : PAM_SUCCESS;
    }
    *responses = answers;
    return PAM_SUCCESS;
}

}  // namespace

// data() detaches a buffer shared with another QByteArray, so the zeros then reach this object's
// own copy and not the other one. Keep secrets unshared.
void wipeSecret(QByteArray& secret) {
    if (!secret.isEmpty()) explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

void wipeSecret(QString& secret) {
    // A QChar takes two bytes, so 8 characters mean 16 bytes to clear.
    if (!secret.isEmpty()) explicit_bzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

QByteArray loginUserName() {
    // The entry lies in storage that later lookups reuse, hence the copy of the name.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_name ? QByteArray(entry->pw_name) : QByteArray();
}

bool pamCanStart(const QByteArray& service, const QByteArray& user) {
    if (service.isEmpty() || user.isEmpty()) return false;
    QStringList ignored;
    const QByteArray none;
    Conversation conversation{&none, &ignored};
    const pam_conv conv{&converse, &conversation};
    pam_handle_t* handle = nullptr;
    const int started = pam_start(service.constData(), user.constData(), &conv, &handle);
    if (handle) pam_end(handle, started);
    return started == PAM_SUCCESS;
}

PamCheckOutcome checkLoginPassword(const QByteArray& service, const QByteArray& user, QByteArray& password) {
    PamCheckOutcome outcome;
    Conversation conversation{&password, &outcome.messages};
    const pam_conv conv{&converse, &conversation};
    pam_handle_t* handle = nullptr;
    // With an empty name pam_start is skipped and the handle stays null, so started is false and
    // pam_end is not called.
    int status = service.isEmpty() || user.isEmpty()
                     ? PAM_SYSTEM_ERR
                     : pam_start(service.constData(), user.constData(), &conv, &handle);
    outcome.started = status == PAM_SUCCESS;
    if (outcome.started) {
        // The flag refuses an account whose password is empty.
        status = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
        // The account must be usable too (not expired, not locked by the system).
        if (status == PAM_SUCCESS) status = pam_acct_mgmt(handle, PAM_DISALLOW_NULL_AUTHTOK);
        outcome.passed = status == PAM_SUCCESS;
    }
    if (handle) pam_end(handle, status);
    // Wiped after pam_end, since the conversation points at this buffer until then, and outside
    // the branches so that a failed start wipes it too.
    wipeSecret(password);
    return outcome;
}
