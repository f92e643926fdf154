import QtQuick
import Dovra

// The welcome page: language choice at the top, the typed greeting and the welcome
// picture in the middle, the headline, "Get Started" and the log-in link at the bottom.
Item {
    id: page
    objectName: "welcomePage"
    property RoutePageEntry routePage
    readonly property string language: LocalizationsScope.languageCode

    WelcomeWidgetState { id: welcome }

    // A tap outside a field takes the focus away.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => { page.forceActiveFocus(); mouse.accepted = false }
    }

    AdaptivePageBody {
        id: body
        anchors.fill: parent

        Item {
            id: frame
            width: body.width
            height: Math.max(body.height, top.height + middle.height + bottom.height + 96)

            KivoLanguageSelector {
                id: top
                objectName: "welcomeLanguageSelector"
                anchors { left: parent.left; top: parent.top; leftMargin: 16; topMargin: 16 }
                width: 180
                height: 40
                borderRadius: 12
                onChanged: code => welcome.chooseLanguage(code)
            }

            Column {
                id: middle
                anchors.horizontalCenter: parent.horizontalCenter
                y: top.y + top.height + Math.max(16, (bottom.y - top.y - top.height - height) / 2)
                width: Math.min(350, frame.width - 32)
                spacing: 40

                TypewriterText {
                    id: greeting
                    objectName: "welcomeGreeting"
                    width: parent.width
                    // Hello! My name is Dovra and I will be your money tracker...
                    fullText: CatalogueText.get("yjq1iy90", page.language)
                    textStyle: KivoTheme.titleMedium
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                KivoAnimated {
                    objectName: "welcomeImageAnimated"
                    info: welcome.imageAnimation
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(frame.width * 0.75, frame.width)
                    height: 320

                    Image {
                        objectName: "welcomeImage"
                        width: parent.width
                        height: parent.height
                        source: "qrc:/qt/qml/Dovra/assets/images/Welcome_Icon.png"
                        fillMode: Image.PreserveAspectFit
                        sourceSize.height: 640
                        smooth: true
                    }
                }
            }

            KivoAnimated {
                id: bottom
                info: welcome.columnAnimation
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                height: bottomColumn.height

                Column {
                    id: bottomColumn
                    width: parent.width
                    spacing: 0

                    KivoText {
                        objectName: "welcomeHeadline"
                        width: parent.width
                        text: CatalogueText.get("4wwsu06h", page.language) // Track Smarter With AI Assistant
                        textStyle: KivoTheme.headlineSmall
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                    Item { width: 1; height: 24 }
                    FFButtonWidget {
                        objectName: "welcomeGetStarted"
                        width: parent.width
                        text: CatalogueText.get("bu20syns", page.language) // Get Started
                        options: FFButtonOptions {
                            height: 50
                            width: bottomColumn.width
                            borderRadius: 16
                        }
                        action: function () { welcome.getStarted() }
                    }
                    Item { width: 1; height: 12 }
                    KivoText {
                        id: loginLink
                        objectName: "welcomeLoginLink"
                        width: parent.width
                        text: CatalogueText.get("65akrob2", page.language) // Returning user? Log in here
                        textStyle: KivoTheme.bodyMedium
                        color: KivoTheme.primary
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        MouseArea {
                            objectName: "welcomeLoginLinkArea"
                            anchors.fill: parent
                            onClicked: welcome.openLogin()
                        }
                    }
                }
            }
        }
    }
}
