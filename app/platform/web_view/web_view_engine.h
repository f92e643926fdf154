#pragma once

// Readies the web engine; call before the application object is made. It lives in a
// library of its own: only the programs that show a web view link the engine.
//
// As root (CI) the engine's sandbox cannot start, so it is turned off there
// (QTWEBENGINE_DISABLE_SANDBOX); without a GPU (offscreen tests) the engine draws in
// software.
void prepareWebViewEngine();
