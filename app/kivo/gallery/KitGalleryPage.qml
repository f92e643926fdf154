import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Dovra

// Every control of the kit on one page, in the theme in effect: for looking at the
// kit by eye and by screenshot. Reachable only with --kit-gallery.
Rectangle {
    id: page
    objectName: "kitGalleryPage"
    color: KivoTheme.primaryBackground
    implicitWidth: 390
    implicitHeight: column.implicitHeight + 32

    component Heading: KivoText {
        Layout.topMargin: 12
        textStyle: KivoTheme.titleMedium
    }

    FormFieldController { id: periodChoice; value: "month" }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: page.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            KivoText { Layout.fillWidth: true; text: "Dovra kit"; textStyle: KivoTheme.headlineLarge }
            KivoIconButton {
                objectName: "galleryThemeToggle"
                iconName: KivoTheme.dark ? "light_mode" : "dark_mode"
                borderRadius: 20
                fillColor: KivoTheme.primary100
                iconColor: KivoTheme.primary700
                action: function () {
                    KivoTheme.mode = KivoTheme.dark ? KivoTheme.Light : KivoTheme.Dark
                }
            }
        }

        Heading { text: "Text styles" }
        Repeater {
            model: ["displaySmall", "headlineMedium", "titleLarge", "titleSmall", "bodyLarge",
                    "bodyMedium", "bodySmall", "labelLarge", "labelMedium", "labelSmall"]
            KivoText { text: modelData + " · Inter"; textStyle: KivoTheme[modelData] }
        }

        Heading { text: "Colours" }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: ["primary", "secondary", "alternate", "primaryText", "secondaryText", "primaryBackground",
                        "secondaryBackground", "accent3", "accent4", "success", "warning", "error", "info",
                        "primary700", "primary500", "primary300", "primary200", "primary100", "primary50",
                        "lightGrey", "error300", "gold", "transparentPrimaryBackground", "inputField", "silver", "bronze"]
                Rectangle {
                    width: 48; height: 48; radius: AppRadius.smAll
                    color: KivoTheme[modelData]
                    border.color: KivoTheme.alternate
                    border.width: 1
                    KivoText {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData
                        textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {fontSize: 7})
                    }
                }
            }
        }

        Heading { text: "Buttons" }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            FFButtonWidget {
                text: "Save"
                action: function () {}
                options.paddingHorizontal: 20
                options.borderRadius: AppRadius.lgAll
            }
            FFButtonWidget {
                text: "Add income"
                iconName: "add"
                action: function () {}
                options.paddingHorizontal: 16
                options.color: KivoTheme.secondary
                options.borderRadius: AppRadius.lgAll
            }
            FFButtonWidget {
                text: "Disabled"
                options.paddingHorizontal: 16
                options.color: KivoTheme.primary
                options.disabledColor: KivoTheme.lightGrey
                options.disabledTextColor: KivoTheme.secondaryText
                options.borderRadius: AppRadius.lgAll
            }
            FFButtonWidget {
                text: "Outlined"
                action: function () {}
                options.paddingHorizontal: 16
                options.color: "transparent"
                options.borderColor: KivoTheme.primary
                options.borderWidth: 1
                options.textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.primary})
                options.borderRadius: AppRadius.lgAll
            }
            KivoIconButton { iconName: "wallet"; borderRadius: 12; fillColor: KivoTheme.primary; iconColor: "white"; action: function () {} }
            KivoIconButton { iconName: "delete"; borderRadius: 12; fillColor: KivoTheme.error300; iconColor: KivoTheme.error; action: function () {} }
            KivoIconButton { iconName: "more_horiz"; borderRadius: 20; borderColor: KivoTheme.alternate; borderWidth: 1 }
        }

        Heading { text: "Shrinking text" }
        AutoSizeText {
            Layout.fillWidth: true
            text: "A long label that shrinks to fit on one line before it is cut"
            textStyle: KivoTheme.titleLarge
        }

        Heading { text: "Drop-down and amount" }
        KivoDropDown {
            Layout.fillWidth: true
            controller: periodChoice
            options: ["week", "month", "year"]
            optionLabels: ["Weekly", "Monthly"]
            hintText: "Choose a period"
        }
        CommaTextField {
            Layout.fillWidth: true
            labelText: "Amount"
            hintText: "$"
            value: "1234567.5"
            writesGlobalValue: false
        }

        Heading { text: "Status" }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: banner.implicitHeight
            radius: AppRadius.mdAll
            color: KivoTheme.secondaryBackground
            CheckInternetWidget { id: banner; width: parent.width }
        }
        NoticeToUserWidget { Layout.fillWidth: true; text: "New: budgets can now roll over." }
        OfflineFeatureMessageWidget { Layout.fillWidth: true; compact: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            BackendQueryLoadingWidget {}
            InlineLoadingWidget {}
        }
        EmptyStatsWidget { Layout.fillWidth: true; title: "No transactions yet"; message: "Tell Dovra what you spent." }

        AlertInformationWidget { Layout.fillWidth: true; title: "Import finished"; message: "12 transactions were added." }

        Heading { text: "Charts" }
        KivoBarChart {
            id: galleryBars
            objectName: "galleryBarChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            property int tapped: -1
            values: [120, 80, 0, 240, 160, 60]
            average: 132
            labels: ["Jan", "Feb", "Mar", "Apr", "May", "Jun"]
            emphasised: [false, false, false, true, false, false]
            barColor: KivoTheme.error
            lineColor: KivoTheme.secondaryText
            labelColor: KivoTheme.labelSmall.color
            labelFont: KivoTheme.labelSmall.font
            emphasisColor: KivoTheme.primaryText
            // The chart only reports the bar; the caller draws what a tap shows.
            onBarTapped: (index) => tapped = tapped === index ? -1 : index
            Rectangle {
                visible: galleryBars.tapped >= 0
                readonly property point anchor: galleryBars.barTops[galleryBars.tapped] ?? Qt.point(0, 0)
                x: anchor.x - width / 2
                y: anchor.y - height - 6
                width: 44; height: 22; radius: 8
                color: KivoTheme.primaryText
                KivoText {
                    anchors.centerIn: parent
                    text: galleryBars.tapped >= 0 ? galleryBars.values[galleryBars.tapped] : ""
                    color: KivoTheme.secondaryBackground
                    textStyle: KivoTheme.bodySmall
                }
            }
        }

        Heading { text: "Shadows and masks" }
        Row {
            objectName: "galleryShadows"
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 20
            Repeater {
                // The dialog card's, the bottom sheet's and the soft strip's shadows.
                model: [{label: "Dialog", color: "#33000000", y: 1, blur: 3},
                        {label: "Sheet", color: "#1A000000", y: -4, blur: 20},
                        {label: "Soft", color: "#0A000000", y: 2, blur: 8}]
                Item {
                    width: 96; height: 64
                    KivoShadow { target: shadowCard; color: modelData.color; offsetY: modelData.y; blur: modelData.blur }
                    Rectangle {
                        id: shadowCard
                        objectName: "galleryShadowCard_" + index
                        anchors.fill: parent
                        radius: AppRadius.lgAll
                        color: KivoTheme.secondaryBackground
                        KivoText { anchors.centerIn: parent; text: modelData.label; textStyle: KivoTheme.labelMedium }
                    }
                }
            }
        }
        Row {
            Layout.fillWidth: true
            spacing: 20
            KivoRoundedImage {
                objectName: "galleryRoundedImage"
                width: 100; height: 100
                radius: 12
                source: "qrc:/qt/qml/Dovra/assets/images/background-img-light.png"
            }
            KivoMask {
                objectName: "galleryCircleMask"
                width: 100; height: 100
                circle: true
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: KivoTheme.primary200 }
                        GradientStop { position: 0.6; color: KivoTheme.primary50 }
                        GradientStop { position: 1; color: KivoTheme.secondaryBackground }
                    }
                }
                KivoIcon { anchors.centerIn: parent; name: "savings"; size: 40; color: KivoTheme.primary700 }
            }
            KivoRoundedImage {
                width: 130; height: 100
                radius: 8
                source: "qrc:/qt/qml/Dovra/assets/images/background-img.png"
            }
        }

        Heading { text: "Message and dialog" }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toastText.implicitHeight + 28
            radius: 16
            color: "#386783"
            Text {
                id: toastText
                anchors.fill: parent
                anchors.margins: 14
                anchors.leftMargin: 16
                text: "Transaction saved."
                color: "white"
                font.family: "Inter"
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
            }
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: galleryDialog.implicitHeight
            KivoShadow { target: galleryDialog; color: "#33000000"; offsetY: 1; blur: 3 }
            AppDialogShell {
                id: galleryDialog
                width: parent.width
                height: implicitHeight
                title: "Delete wallet?"
                message: "Its transactions stay in your history."
                destructive: true
                showDisc: true
                FFButtonWidget {
                    width: parent.width
                    text: "Delete"
                    action: function () {}
                    options.height: 44
                    options.color: KivoTheme.error
                    options.borderRadius: AppRadius.lgAll
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
                }
            }
        }
        // Room below the last card, whose height the column learns late.
        Item { Layout.preferredHeight: 200 }
    }
}
