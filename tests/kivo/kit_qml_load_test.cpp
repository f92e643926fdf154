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
                             "kivo/widgets/AutoSizeText.qml", "kivo/widgets/KivoText.qml",
                             "kivo/widgets/KivoDropDown.qml", "kivo/animations/KivoAnimated.qml",
                             "component/common/notice_to_user/NoticeToUserWidget.qml",
                             "component/common/empty_stats/EmptyStatsWidget.qml",
                             "component/common/backend_query_loading/BackendQueryLoadingWidget.qml",
                             "component/common/offline_feature_message/OfflineFeatureMessageWidget.qml",
                             "kivo/widgets/AdaptivePageBody.qml", "kivo/widgets/KivoExpandedImageView.qml",
                             "component/common/alert_information/AlertInformationWidget.qml",
                             "kivo/gallery/KitGalleryPage.qml", "kivo/gallery/KitGalleryWindow.qml"}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Dovra/") + QLatin1String(path)));
        EXPECT_FALSE(component.isError()) << path << ": " << component.errorString().toStdString();
    }
}
