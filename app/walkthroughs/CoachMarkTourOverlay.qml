import QtQuick
import Dovra

// Shows a page's coach-mark tour over the page while it runs: the current step's hole
// and card, Skip at the top right.
Loader {
    id: host
    property CoachMarkTour tour: null
    active: tour !== null && tour.showing
    sourceComponent: CoachMarkOverlay {
        objectName: "coachMarkTour"
        targetItem: host.tour ? host.tour.currentItem : null
        roundedRect: host.tour ? host.tour.roundedRect : false
        cornerRadius: host.tour ? host.tour.cornerRadius : 0
        skipAtRight: true
        skipText: host.tour ? host.tour.skipText : ""
        onSkipped: host.tour.skip()
        onTargetTapped: host.tour.next()
        onOverlayTapped: host.tour.next()

        Loader {
            width: parent.width
            readonly property var content: host.tour ? host.tour.currentContent : ({})
            sourceComponent: content.content === "intro" ? introCard : stepCard
            Component { id: introCard; Walkthrough2Widget {} }
            Component {
                id: stepCard
                WalkthroughCard {
                    icon: host.tour ? host.tour.currentContent.icon : ""
                    title: host.tour ? host.tour.currentContent.title : ""
                    text: host.tour ? host.tour.currentContent.text : ""
                }
            }
        }
    }
}
