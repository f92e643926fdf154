#include <QByteArray>

#include "platform/web_view/web_view_engine.h"
#include "test_program.h"

#if defined(__SANITIZE_ADDRESS__)
// In the sanitized build: the engine's own code, which is not instrumented, frees some of
// its objects with a sized delete that does not match their allocation, and that check
// would stop every web test inside the engine. Every other check stays on for our code.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

// The web view tests' program: the engine readied (software drawing offscreen, no
// sandbox as root). Its pages reach only the loopback: every other host name resolves
// to nothing, so no test can reach the internet.
int main(int argc, char** argv) {
    return runTestProgram(argc, argv, [] {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                                                  " --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
        prepareWebViewEngine();
    });
}
