#pragma once

#include <QString>

// The app's folders (support, documents, cache, temporary), all under one root.
// The root is DOVRA_DATA_ROOT when set, else the user's application-data folder;
// tests point it at a fresh temporary folder with setRoot().
class AppDirectories {
public:
    static QString root();
    static void setRoot(const QString& root);  // empty restores the default

    static QString support();    // databases, preferences, the session
    static QString documents();  // files the user exports
    static QString cache();      // images and other re-creatable data
    static QString temporary();  // scratch files, may vanish

private:
    static QString ensure(const QString& sub);
};
