import QtQuick
import Dovra

// The round add button in a goal page's bottom corner, its "+" before the text.
FFButtonWidget {
    // A page takes it in as its add button: no parent until then.
    anchors { right: parent ? parent.right : undefined; bottom: parent ? parent.bottom : undefined; margins: 20 }
    iconName: "add"
    iconColor: "white"
    options.height: 48
    options.borderRadius: 24
}
