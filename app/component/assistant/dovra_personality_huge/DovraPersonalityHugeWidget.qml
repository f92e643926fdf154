import QtQuick
import Dovra

// The assistant's figure in the large size of the onboarding pages, without an entrance.
Row {
    objectName: "dovraPersonalityHuge"
    DovraPersonalityAnimation {
        personalityId: FFAppState.dovraMoodId
        large: true
    }
}
