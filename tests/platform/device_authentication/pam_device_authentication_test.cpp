/*
 * Runs one set of tests in two processes. In the normal run the PamWrapped fixtures skip
 * themselves and the last test writes a password file and a PAM service file, then starts this
 * same program with the wrapper preloaded and a filter for those fixtures. In that child the
 * fixtures install a scripted prompt, so each password the check asks for comes from a queue and
 * each request is recorded. The parent then judges the child by its exit code and its printed
 * count of passed tests.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

#include "../../app_pages/home/home_cards_fixture.h"
#include "app_pages/settings/account_settings/account_settings_widget_state.h"
#include "app_state_fixture.h"
#include "component/security/app_lock/app_lock_gate_state.h"
#include "event_loop.h"
#include "platform/device_authentication/device_authentication.h"
#include "platform/device_authentication/pam_password_check.h"

// The device check through real PAM: this program runs its wrapped tests again in a
// child process under pam_wrapper, whose service file hands the check to pam_matrix and
// a password file of the test's own. In the child: the right password passes, a wrong
// one asks again with PAM's text, a cancel gives up; the app lock gate and its switch,
// and a locked wallet on the home cards, over that check.
namespace {

// One name in three places that have to agree: the third field of the password file, the file name
// in the services folder, and the environment variable handed to the child.
const QByteArray kService = QByteArrayLiteral("dovra-test");
const QString kRightPassword = QStringLiteral("correct horse");

// Only the presence of the variable counts, not its value, so even an empty one makes a process
// the child.
bool inWrappedChild() { return qEnvironmentVariableIsSet("DOVRA_PAM_WRAPPED_CHILD"); }

// The first path in list order that exists. An empty string means none does, which the caller
// turns into a skip.
QString firstExisting(const QStringList& paths) {
    for (const QString& path : paths)
        if (QFile::exists(path)) return path;
    return {};
}

// The prompt as a user answers it: the typed answers in turn (none: cancel), and what
// each request showed.
struct ScriptedPrompt {
    std::deque<std::optional<QString>> answers;
    QList<PasswordRequest> requests;

    void install() {
        // The lambda keeps a pointer to this object, so the prompt has to be taken out again
        // before the object goes; the fixtures do that in TearDown.
        DeviceAuthentication::setPasswordPrompt([this](PasswordRequest request) -> QCoro::Task<std::optional<QString>> {
            requests.append(request);
            // An empty queue is the cancel. With the answers {"wrong"}, the first request gets
            // "wrong" and the second gets nullopt, so one refused try leaves two requests.
            if (answers.empty()) co_return std::nullopt;
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            co_return answer;
        });
    }
};

class PamWrappedTest : public AppStateTest {
protected:
    void SetUp() override {
        if (!inWrappedChild()) GTEST_SKIP() << "run under pam_wrapper by PamDeviceAuthenticationTest";
        AppStateTest::SetUp();
        // Comes after the base SetUp, so that this call has the last word over a check installed
        // there.
        DeviceAuthentication::install(nullptr);
        prompt.install();
    }
    // googletest calls TearDown even when SetUp skipped, so in the parent this runs without a
    // prompt having been installed.
    void TearDown() override {
        DeviceAuthentication::setPasswordPrompt({});
        AppStateTest::TearDown();
    }
    ScriptedPrompt prompt;
};

TEST_F(PamWrappedTest, RightPasswordPassesAWrongOneAsksAgainWithPamsText) {
    DeviceAuthentication& device = DeviceAuthentication::instance();
    ASSERT_TRUE(runTask(device.isSupported()));
    prompt.answers = {QStringLiteral("wrong"), kRightPassword};
    EXPECT_TRUE(runTask(device.authenticate(QStringLiteral("Unlock Dovra")), 30000));
    ASSERT_EQ(prompt.requests.size(), 2);
    EXPECT_EQ(prompt.requests[0].reason, "Unlock Dovra");
    EXPECT_FALSE(prompt.requests[0].retry);
    EXPECT_TRUE(prompt.requests[1].retry);
    EXPECT_FALSE(prompt.requests[1].messages.isEmpty()) << "PAM's own text of the refusal";

    // Only the requests need clearing: the first check has used up both answers, and the count
    // below has to start from zero.
    prompt.requests.clear();
    prompt.answers = {QStringLiteral("wrong")};
    EXPECT_FALSE(runTask(device.authenticate(QStringLiteral("Unlock Dovra")), 30000)) << "then cancelled";
    EXPECT_EQ(prompt.requests.size(), 2);
}

TEST_F(PamWrappedTest, GateOpensOnlyForTheRightPassword) {
    FFAppState::instance().setAppLockEnabled(true);
    // One gate serves both tries, so the second also shows that a refused check leaves it able to
    // open.
    AppLockGateState gate;
    prompt.answers = {QStringLiteral("wrong")};
    runTask(gate._unlock(), 30000);
    EXPECT_TRUE(gate.locked());
    prompt.answers = {kRightPassword};
    runTask(gate._unlock(), 30000);
    EXPECT_FALSE(gate.locked());

}

// The same skip and prompt handling as PamWrappedTest, repeated because the home cards need
// another base class.
class PamWrappedHomeCardsTest : public HomeCardsTest {
protected:
    void SetUp() override {
        if (!inWrappedChild()) GTEST_SKIP() << "run under pam_wrapper by PamDeviceAuthenticationTest";
        HomeCardsTest::SetUp();
        prompt.install();
    }
    void TearDown() override {
        DeviceAuthentication::setPasswordPrompt({});
        HomeCardsTest::TearDown();
    }
    ScriptedPrompt prompt;
};

TEST_F(PamWrappedHomeCardsTest, TheRightPasswordOpensALockedWallet) {
    const LockedWalletView view = openWithLockedWallet();
    HomePageWidgetState* home = view.home;
    ASSERT_TRUE(home);
    const int i = view.secretCard;

    prompt.answers = {QStringLiteral("wrong")};
    home->tapWalletCard(i);
    // The tap gives nothing to wait on, so the recorded requests show how far the check is: one
    // for the wrong password, one that is cancelled.
    ASSERT_TRUE(waitUntil([&] { return prompt.requests.size() == 2; }, 30000));
    // The condition is never true, so this just runs the event loop for 200 ms. The wait above can
    // end before the cancel has taken effect, and a wallet opened by mistake needs time to show up
    // in the list.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{view.cash});

    prompt.answers = {kRightPassword};
    home->tapWalletCard(i);
    EXPECT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletIdList() == QList<qint64>{view.secret}; }, 30000));
    EXPECT_EQ(card(home, i).value("amountText").toString(), "$900");
}

TEST_F(PamWrappedHomeCardsTest, AppLockSwitchStaysOffAfterARefusedCheck) {
    addProfile();
    AccountSettingsWidgetState settings;
    prompt.answers = {QStringLiteral("wrong")};
    // Waits for the whole check, so the setting read next is the final one.
    runTask(settings.setAppLock(true), 30000);
    EXPECT_FALSE(FFAppState::instance().appLockEnabled());
    EXPECT_EQ(prompt.requests.size(), 2) << "asked again after the refusal, then cancelled";
    prompt.answers = {kRightPassword};
    runTask(settings.setAppLock(true), 30000);
    EXPECT_TRUE(FFAppState::instance().appLockEnabled());
}

TEST(PamDeviceAuthenticationTest, LoginPasswordChecksRunUnderPamWrapper) {
    // Stops the child from starting a child of its own, should the filter ever let this test
    // through.
    if (inWrappedChild()) GTEST_SKIP() << "this is the child";
    const QString wrapper = firstExisting({"/usr/lib/x86_64-linux-gnu/libpam_wrapper.so", "/usr/lib/libpam_wrapper.so",
                                           "/usr/lib64/libpam_wrapper.so"});
    const QString matrix =
        firstExisting({"/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so", "/usr/lib/pam_wrapper/pam_matrix.so",
                       "/usr/lib64/pam_wrapper/pam_matrix.so"});
    if (wrapper.isEmpty() || matrix.isEmpty()) GTEST_SKIP() << "pam_wrapper is not installed (scripts/install-deps)";
#if defined(__SANITIZE_ADDRESS__)
    // The wrapper opens PAM with RTLD_DEEPBIND, which the address sanitizer cannot run;
    // the normal build runs these checks.
    GTEST_SKIP() << "pam_wrapper cannot run under the address sanitizer";
#endif

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString passdb = dir.filePath("passdb");
    QFile users(passdb);
    ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    // One user per line as name:password:service. The file is closed before the child starts, so
    // that the buffered text is on disk when it is read.
    users.write(loginUserName() + ':' + kRightPassword.toUtf8() + ':' + kService + '\n');
    users.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("services"));
    QFile service(dir.filePath("services/" + QString::fromLatin1(kService)));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    // The same module and password file serve both the auth and the account step, as a service
    // needs an answer for each.
    const QByteArray line = matrix.toUtf8() + " passdb=" + passdb.toUtf8() + " verbose\n";
    service.write("auth required " + line + "account required " + line);
    service.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A preloaded library takes effect only when a process starts, which is why the checks need a
    // child and cannot run here.
    env.insert("LD_PRELOAD", wrapper);
    env.insert("PAM_WRAPPER", "1");
    env.insert("PAM_WRAPPER_SERVICE_DIR", dir.filePath("services"));
    env.insert("DOVRA_PAM_SERVICE", QString::fromLatin1(kService));
    env.insert("DOVRA_PAM_WRAPPED_CHILD", "1");
    child.setProcessEnvironment(env);
    // Joins the error output to the standard output, so that readAll and the password check below
    // see both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The pattern matches the two PamWrapped fixtures but not PamDeviceAuthenticationTest.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PamWrapped*")});
    ASSERT_TRUE(child.waitForStarted());
    // The child's tests make eight waits of up to 30000 ms each, 240000 ms together. A further
    // slow test there needs a higher limit.
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is also 0 when tests are skipped or none match, so the count is checked too.
    // Skipped tests are not in it; adding a PamWrapped test means changing the 4.
    EXPECT_TRUE(output.contains("[  PASSED  ] 4 tests.")) << output.toStdString();
    EXPECT_FALSE(output.contains("correct horse")) << "the password is never written out";
}

}  // namespace
