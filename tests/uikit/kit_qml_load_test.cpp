#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

// Every kit view compiles and its bindings resolve: a typo in a property name or a
// type shows up here as a load error rather than as a blank control on a page.
TEST(KitQml, EveryKitComponentLoads) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const char* path : {"kivo/presenter/PresenterHost.qml", "kivo/presenter/DialogHost.qml",
                             "kivo/presenter/AppToast.qml", "kivo/presenter/AppDialogShell.qml",
                             "kivo/widgets/FFButtonWidget.qml", "kivo/widgets/KivoIconButton.qml",
                             "kivo/widgets/AutoSizeText.qml", "kivo/widgets/KivoText.qml"}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Dovra/") + QLatin1String(path)));
        EXPECT_FALSE(component.isError()) << path << ": " << component.errorString().toStdString();
    }
}
