import QtQuick
import Dovra

// Lines of the app's texts in each script it shows, rendered as the app renders them.
Rectangle {
    width: 390
    height: 420
    color: "white"

    Column {
        x: 12
        y: 12
        spacing: 8
        Repeater {
            model: ["en", "vi", "zh_Hans", "zh_Hant", "ja", "ko", "hi", "fr", "es", "id"]
            KivoText {
                required property string modelData
                objectName: "sample_" + modelData
                width: 366
                wrapMode: Text.Wrap
                text: LocalizationsScope.getVariableText({enText: "Dovra personality"}) + " | "
                      + ({"en": "Hello", "vi": "Tiếng Việt", "zh_Hans": "已记录 3 笔交易", "zh_Hant": "已記錄 3 筆交易",
                          "ja": "3 件の取引を記録しました", "ko": "거래 3건을 기록했어요", "hi": "3 लेनदेन दर्ज हुए",
                          "fr": "Français", "es": "Español", "id": "Bahasa Indonesia"})[modelData]
            }
        }
        KivoLanguageSelector {
            objectName: "selector"
            width: 200
        }
    }
}
