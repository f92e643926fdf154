import QtQuick
import Dovra

// The window's hosts of the personality and reply-language dialogs that
// AssistantDialogPresenter opens.
Item {
    AssistantDialogHost {
        id: personalityHost
        objectName: "personalitySelectionHost"
        dialog: AssistantDialogPresenter.personalitySelection
        card: DovraPersonalitySelectionWidget {
            dialogState: AssistantDialogPresenter.personalitySelection
            maxHeight: personalityHost.height - 48
        }
    }
    AssistantDialogHost {
        id: languageHost
        objectName: "replyLanguageHost"
        dialog: AssistantDialogPresenter.replyLanguage
        card: DovraReplyLanguageWidget {
            dialogState: AssistantDialogPresenter.replyLanguage
            maxHeight: languageHost.height - 48
        }
    }
}
