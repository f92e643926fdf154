/*
 * Runs the password check as coroutines and moves the blocking PAM calls to a short-lived thread.
 * The active implementation and the prompt sit in function-local statics, shared by the whole
 * process. authenticate repeats prompt and check, feeding PAM's texts into the next request, until
 * the password passes, the user cancels or PAM cannot start.
 */
#include "platform/device_authentication/device_authentication.h"

#include <QThread>
#include <qcoro/qcorosignal.h>

#include "platform/device_authentication/pam_password_check.h"

namespace {

std::unique_ptr<DeviceAuthentication>& slot() {
    static std::unique_ptr<DeviceAuthentication> authentication;
    return authentication;
}

PasswordPrompt& promptSlot() {
    static PasswordPrompt prompt;
    return prompt;
}

// Runs `work` on a thread of its own and completes when it has finished.
QCoro::Task<void> offUiThread(std::function<void()> work) {
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    // Taken before start, because a signal sent before anyone waits for it would be missed.
    auto finished = qCoro(thread.get(), &QThread::finished);
    thread->start();
    co_await std::move(finished);
    // The finished signal comes while the thread is still winding down, and destroying a QThread
    // that is still running aborts the process.
    thread->wait();
}

}  // namespace

DeviceAuthentication& DeviceAuthentication::instance() {
    if (!slot()) slot() = std::make_unique<DeviceAuthentication>();
    return *slot();
}

// Destroys the object installed before, so references taken from instance() earlier end here.
// After a nullptr, the next instance() call makes the default one.
void DeviceAuthentication::install(std::unique_ptr<DeviceAuthentication> authentication) {
    slot() = std::move(authentication);
}

void DeviceAuthentication::setPasswordPrompt(PasswordPrompt prompt) { promptSlot() = std::move(prompt); }

QByteArray DeviceAuthentication::pamService() {
    const QByteArray configured = qgetenv("DOVRA_PAM_SERVICE");
    return configured.isEmpty() ? QByteArrayLiteral("dovra") : configured;
}

QCoro::Task<bool> DeviceAuthentication::isSupported() {
    if (!promptSlot()) co_return false;
    const QByteArray service = pamService();
    const QByteArray user = loginUserName();
    bool canStart = false;
    // canStart can be captured by reference because the coroutine frame stays in place until the
    // thread has finished.
    auto probe = [&canStart, service, user] { canStart = pamCanStart(service, user); };
    co_await offUiThread(std::move(probe));
    co_return canStart;
}

QCoro::Task<bool> DeviceAuthentication::authenticate(QString reason) {
    // A copy, so that setPasswordPrompt during an await does not replace the prompt this loop is
    // using.
    const PasswordPrompt prompt = promptSlot();
    if (!prompt) throw DeviceAuthenticationError("no password prompt");
    const QByteArray service = pamService();
    const QByteArray user = loginUserName();
    PasswordRequest request{reason, {}, false};
    for (;;) {
        std::optional<QString> typed = co_await prompt(request);
        if (!typed) co_return false;
        QByteArray password = typed->toUtf8();
        // The typed text is wiped as soon as its UTF-8 copy exists; checkLoginPassword wipes that
        // copy.
        wipeSecret(*typed);
        PamCheckOutcome outcome;
        auto check = [&outcome, &password, service, user] { outcome = checkLoginPassword(service, user, password); };
        co_await offUiThread(std::move(check));
        if (!outcome.started) throw DeviceAuthenticationError("PAM could not start");
        if (outcome.passed) co_return true;
        // Replaces the earlier texts, so the prompt shows those of the last try alone.
        request.messages = outcome.messages;
        request.retry = true;
    }
}
