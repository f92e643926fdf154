#pragma once

// Readies the web engine; call before the application object is made. Only the programs
// that show a web view call it; none links the engine, which comes with its QML module.
//
// As root (CI) the engine's sandbox cannot start, so it is turned off there
// (QTWEBENGINE_DISABLE_SANDBOX); without a GPU (offscreen tests) the engine draws in
// software.
void prepareWebViewEngine();
